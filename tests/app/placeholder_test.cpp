/*
 * Drives the bound classes from scripts and checks the slot types that cross to them. Each test
 * calls Wire() itself, so neither relies on the other.
 */
#include "app/wiring.h"
#include "script/hotfix.h"
#include "support/scripting.h"

namespace Quill::App {
namespace {

// The YuanQiWnd made between the two hooked classes must leave `made` at 2.
TEST(Placeholders, AreConstructedThroughTheirOwnSlots) {
    Wire();
    Testing::RunScript(R"(
        local made = {}
        hotfix(Quill.UI.LoginWnd, "ctor", function(self) made[#made + 1] = self end)
        hotfix(Quill.Game.CFFMgr, { ctor = function(self) made[#made + 1] = self end })
        local login, other, manager = Quill.UI.LoginWnd(), Quill.UI.YuanQiWnd(), Quill.Game.CFFMgr()
        assert(#made == 2 and made[1] == login and made[2] == manager and tostring(other):find("YuanQiWnd"))
        hotfix(Quill.UI.LoginWnd, "ctor")
        assert(Quill.UI.LoginWnd() ~= login and #made == 2))");
}

TEST(Slots, EveryTypeThatASlotConvertsCanCross) {
    Wire();
    EXPECT_THAT(Script::UncrossedSlotTypes(), testing::IsEmpty());
}

} // namespace
} // namespace Quill::App
