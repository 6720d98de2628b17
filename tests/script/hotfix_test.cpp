/*
 * Checks that a script function can stand in for a compiled `Animal` method, for C++ callers as
 * well as for scripts. Each test installs replacements through the script function `hotfix`, calls
 * the C++ method, and reads the result, `age` or `s_Born` to tell whether the compiled body ran. A
 * replacement stays until it is cleared or the machine is disposed of, so the order of script runs
 * and calls inside a test matters.
 */
#include "menagerie.h"

namespace Quill::Testing {
namespace {

using Hotfix = Menagerie;
using testing::HasSubstr;

TEST_F(Hotfix, ReplacesAMethodForCompiledCallersUntilRestored) {
    RunScript("hotfix(Zoo.Animal, 'Grow', function(self, by) return self.lives + by end)");
    // The script answers 9 lives + 1 = 10, and `age` stays 0 because the compiled body is skipped.
    EXPECT_EQ(cat->Grow(1), 10);
    EXPECT_EQ(cat->age, 0);
    RunScript("hotfix(Zoo.Animal, 'Grow')");
    EXPECT_EQ(cat->Grow(1), 1);
}

// As docs/scripting.md shows it: the slot is emptied for one call of the compiled body, and filled again after,
// also when the body fails.
TEST_F(Hotfix, AReplacementRunsTheCompiledBodyByEmptyingItsSlotForTheCall) {
    RunScript(R"(
        local function Grow(self, by)
            hotfix(Zoo.Animal, "Grow")
            local ok, result = pcall(self.Grow, self, by * 2)
            hotfix(Zoo.Animal, "Grow", Grow)
            if not ok then error(result, 0) end
            return result + 100
        end
        hotfix(Zoo.Animal, "Grow", Grow)
    )");
    // Grow(1) hands 2 to the compiled body: `age` goes from 0 to 2, and 2 + 100 comes back.
    // Grow(-1) hands over -2, which throws before `age` changes, so Grow(2) adds 4 to 2 and gives
    // 6 + 100.
    EXPECT_EQ(cat->Grow(1), 102);
    EXPECT_EQ(cat->age, 2);
    EXPECT_THROW(cat->Grow(-1), Script::Error);
    EXPECT_EQ(cat->Grow(2), 106) << "the replacement is back after a failing body";
    EXPECT_EQ(cat->age, 6);
}

TEST_F(Hotfix, CoversConstructorsOverloadsStaticsOutParametersAndRoutines) {
    RunScript(R"(hotfix(Zoo.Animal, {
        ctor = function(self) self.age = 40 newborn = self end,
        Describe = function(_, what) return type(what) .. "!" end,
        Echo = function(id) return id + 1 end,
        TryCount = function(_, food) return true, #food end,
        Title = function() return "Sir" end,
        Wander = function(self) coroutine.yield(self) end,
    }))");
    const int born = Animal::s_Born;
    // The replaced constructor skips `++s_Born`, yet the member initialisers still run, which is
    // why `lives` is 9.
    RunScript("local made = Zoo.Cat() assert(made == newborn and made.age == 40 and made.lives == 9)");
    EXPECT_EQ(Animal::s_Born, born);
    EXPECT_EQ(cat->Describe(1) + cat->Describe("x"), "number!string!");
    EXPECT_EQ(Animal::Echo(1), 2U);
    EXPECT_EQ(cat->Title(), "Sir");

    int count = 0;
    EXPECT_TRUE(cat->TryCount("fish", count));
    EXPECT_EQ(count, 4);

    const Routine wander = cat->Wander(5);
    EXPECT_TRUE(wander.Step());
    EXPECT_EQ(wander.Current(), cat.Get());
    EXPECT_FALSE(wander.Step());
}

TEST_F(Hotfix, ReleaseAllLeavesThoseGivenInATableToTheMachinesEnd) {
    RunScript(R"(
        hotfix(Zoo.Animal, "Grow", function() return -1 end)
        hotfix(Zoo.Animal, { Echo = function() return 0 end })
        ReleaseAllHotFix()
    )");
    EXPECT_EQ(cat->Grow(1), 1);
    EXPECT_EQ(Animal::Echo(1), 0U);
    Script::Machine::Inst().Dispose();
    EXPECT_EQ(Animal::Echo(1), 1U);
}

TEST_F(Hotfix, MistakesAreErrorsAndChangeNothing) {
    // The bad `Call` fails the whole table: Grow(1) giving 1 below shows that the valid `Grow`
    // entry was not installed either.
    EXPECT_THAT(ScriptError("hotfix(Zoo.Animal, { Grow = error, Call = print })"),
                HasSubstr("'Animal.Call' has no hot-fix slot"));
    EXPECT_THAT(ScriptError("hotfix(Zoo.Animal, 'Grow', 1)"), HasSubstr("#3"));
    EXPECT_THAT(ScriptError("hotfix({}, 'Grow', print)"), HasSubstr("class expected"));
    EXPECT_EQ(cat->Grow(1), 1);

    RunScript("hotfix(Zoo.Animal, 'Grow', function() return 'tall' end)");
    EXPECT_THROW(cat->Grow(1), Script::Error);
    EXPECT_THAT(ScriptError("cat:Grow(1)"), HasSubstr("a script's result is wrong: integer expected, got string"));
}

} // namespace
} // namespace Quill::Testing
