#include "core/log_mgr.h"
#include "records/bindings/bindings.h"
#include "records/enums/item_places.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Records {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::RunScript;
using Testing::ScriptError;

TEST(ScriptEnums, MembersComeFromTheScriptsAtEachLookup) {
    BindRecords();
    RunScript(R"(
        EnumGender, EnumColor = {eMale = 0, eFemale = 1}, {Red = 1}
        local Gender, Color = Quill.Game.EnumGender, Quill.Game.EnumColor
        local female = Gender.Inst["eFemale"]
        assert(female == Gender.Inst.eFemale and female ~= Gender.Inst and Gender.Inst == Gender.Inst.eMale)
        assert(female:GetHashCode() == 1 and Gender.op_Implicit(Gender.op_Implicit(-1)) == -1)
        assert(female:Equals(Gender.op_Implicit(1)) and not female:Equals(Color.Inst.Red))
        assert(not female:Equals(nil) and not female:Equals(1) and not pcall(Gender.op_Equality, female, nil))
        EnumGender.eFemale = 7
        assert(female:GetHashCode() == 1 and CommonDefs.GetPCGameEnum("EnumGender", "eFemale") == 7)
    )");
    EXPECT_EQ(EnumGender::Inst["eFemale"], EnumGender(7));
}

TEST(ScriptEnums, FailedLookupIsLoggedAndGivesZero) {
    Core::CLogMgr::EnableLog = true;
    const Testing::LogCapture log;
    EXPECT_EQ(EnumColor::Inst["Red"], 0);
    RunScript("EnumColor = {Red = 'one'}");
    EXPECT_EQ(EnumColor::Inst["Red"], 0);
    EXPECT_EQ(EnumColor::Inst["Blue"], 0);
    const auto red = HasSubstr(", enum:EnumColor, key:Red; 请检查CommonDefs_Enums.lua");
    EXPECT_THAT(log.errors, ElementsAre(red, red, HasSubstr("key:Blue")));
}

TEST(ItemPlaces, TablesAreBuiltOnceTheScriptsHaveDefinedThePlaces) {
    BindRecords();
    RunScript("Place, At = Quill.Game.EnumItemPlace.Inst, Quill.Game.EnumItemPageBeginIndex.GetPlaceIndex");
    EXPECT_THAT(ScriptError("At(1, 1)"), HasSubstr("duplicate key"));
    RunScript(R"(
        EnumItemPlace = {eBody = 1, eBag = 2, eTask = 3, eWareHouse = 4, eDecoration = 5, eServant = 6, eBoxGrid = 7,
                         eSold = 8}
        assert(At(Place.eBag, 0) == 1 and At(Place.eBag, 3) == 89 and At(Place.eWareHouse, 8) == 281)
        assert(At(Place.eBag, 4) == 0 and At(Place.eBag, -1) == 0 and At(Place.eBody, 1) == 0)
        local sizes = Quill.Game.EnumItemPlaceSize.m_Place2Size
        assert(sizes[4] == 320 and sizes[2] == nil)
        EnumItemPlace.eBag = 9
        assert(At(2, 2) == 41 and At(Place.eBag, 2) == 0)
    )");
    EXPECT_THAT(ScriptError("At(nil, 1)"), HasSubstr("EnumItemPlace expected"));
    EXPECT_THAT(ScriptError("At(Quill.Game.EnumColor.Inst, 1)"), HasSubstr("EnumItemPlace expected, got EnumColor"));
}

} // namespace
} // namespace Quill::Records
