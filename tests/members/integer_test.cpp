/*
 * Feeds numbers too large, too small or not finite to members that work with integers, one script
 * for each kind of member. Two outcomes are accepted: a script error with a clear message or a
 * plain refusal, or a value stopped at the ends of a 32-bit integer, with NaN becoming 0. Each
 * case runs as a test of its own against the fully wired program, in a temporary directory. The
 * anchor case also fixes the rounding: halves go upward, so 2.5 gives 3 and -2.5 gives -2.
 */
#include "app/wiring.h"
#include "data/design/bdd_lua_api.h"
#include "engine/paths.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>

namespace Quill {
namespace {

struct Case {
    // Serves as the printed description and, cut down to letters and digits, as the test's name,
    // so it must differ between cases even without spaces and punctuation.
    std::string_view what;
    // Runs with `HUGE`, the numbers that no integer of the member holds, as a global.
    std::string_view script;
};

// A number that an integer parameter cannot hold is a clear error; one that a body turns into an integer stops at
// the integer's ends.
const Case CASES[] = {
    {"a loading window's percentage", R"(
        local window = Plinth.SceneObject("loading"):AddComponent(Quill.UI.CLoadingWnd)
        window.percentageLabel = Plinth.SceneObject("percentage"):AddComponent(ToolkitLabel)
        for _, progress in ipairs(HUGE) do window:UpdateProgress(progress) end
        window:UpdateProgress(math.maxinteger)
        assert(window.percentageLabel.text == "2147483647%", window.percentageLabel.text)
        window:UpdateProgress(0 / 0)
        assert(window.percentageLabel.text == "0%", window.percentageLabel.text))"},
    {"an anchor's offset", R"(
        local anchor = ToolkitRect.AnchorPoint()
        for _, offset in ipairs(HUGE) do anchor:Set(0, offset) end
        local expected = { [math.maxinteger] = 2147483647, [-1e308] = -2147483648, [2.5] = 3, [-2.5] = -2 }
        for offset, absolute in pairs(expected) do
            anchor:Set(0, offset)
            assert(anchor.absolute == absolute, offset .. " gave " .. anchor.absolute)
        end
        anchor:Set(0, 0 / 0)
        assert(anchor.absolute == 0))"},
    {"a byte buffer's index", R"(
        local buffer = Quill.ByteBuffer(4)
        for _, at in ipairs(HUGE) do
            for _, access in ipairs({ function() return buffer[at] end, function() buffer[at] = 1 end }) do
                local ok, message = pcall(access)
                assert(not ok and (message:find("outside a buffer of 4 bytes") or message:find("integer expected")),
                       message)
            end
        end)"},
    {"a part of a package to write", R"(
        for _, start in ipairs({ math.maxinteger, math.mininteger, -1, 2^53 }) do
            assert(not SubPackageInfo.WriteData("part", "bytes", start, 1))
            assert(not SubPackageInfo.WriteData("part", "bytes", 1, start))
        end)"},
    {"a design table's handle or text", R"(
        for _, call in ipairs({ _bdd_get_str_by_ref, _bdd_get_ud_by_ref, _bdd_next }) do
            for _, number in ipairs({ 2^32, -1, 2^32 + 5, math.maxinteger, math.mininteger }) do
                local ok, message = pcall(call, number)
                assert(not ok and message:find("is outside 0 to 4294967295"), tostring(message))
            end
        end)"},
    {"an integer property", R"(
        local object = Plinth.SceneObject("layered")
        for _, layer in ipairs(HUGE) do
            local ok, message = pcall(function() object.Layer = layer end)
            assert(not ok and message:find("bad value for 'SceneObject.Layer'"), message)
        end
        assert(object.Layer == 0))"},
};

// GoogleTest finds this by the argument's type and prints the short description in place of the
// whole script.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.what;
}

class OutOfRangeNumbers : public testing::TestWithParam<Case> {};

TEST_P(OutOfRangeNumbers, AreRefusedOrStopAtTheEnds) {
    const Testing::TempDir home;
    // Relative paths now resolve inside the temporary directory, and both this and the home are
    // set before the program is wired.
    ASSERT_EQ(chdir(home.Path().c_str()), 0);
    Plinth::Paths::SetHome(home.Path());
    App::Wire();
    Data::BddLuaAPI::Init();
    // The list mixes Lua's two kinds of number: `math.maxinteger` is an integer, while `2^53` is a
    // float with a whole value, so a binding has to cope with both.
    Testing::RunScript("HUGE = { math.maxinteger, math.mininteger, 2^53, 2^63, 1e308, -1e308, math.huge, -math.huge }");
    Testing::RunScript(GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(Members, OutOfRangeNumbers, testing::ValuesIn(CASES), [](const auto& info) {
    std::string name;
    // GoogleTest takes no spaces or apostrophes in a test's name: "a byte buffer's index" becomes
    // "abytebuffersindex". The cast is needed because `std::isalnum` is undefined for a negative
    // `char`.
    for (const char c : info.param.what)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
});

} // namespace
} // namespace Quill
