/*
 * Tests the bridge between Lua scripts and C++ classes from both sides. The fixture supplies
 * `cat`, which scripts see as a global, and the Zoo classes; RunScript runs a chunk and can
 * convert its result, while ScriptError gives the message of a chunk that fails. Many checks are
 * asserts inside the Lua text, so a failed one surfaces as a script error, and the C++ lines after
 * it look at the same objects natively. The tests go from conversions and error texts through live
 * views, lifetimes and routines to stored fields and signatures.
 */
#include "menagerie.h"
#include "script/bind.h"
#include "support/allocations.h"

namespace Quill::Testing {
namespace {

using Binding = Menagerie;
using Script::FieldValue;
using Script::Machine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Binding, MembersOfEveryKindCrossBothWays) {
    // Some results need tracing. Constructing an Animal raises s_Born from 7 to 8, and the base
    // class has no `lives`, so that reads as nil. Count sees three extra arguments, nil, "x" and
    // nil, so trailing nils must not be dropped. Visit takes a plain table as the interface and
    // passes it 2, giving 2 + 5 = 7. A Spot may mix positional and named fields: { 1, y = 2 }
    // doubled equals Spot(2, 4).
    RunScript(R"(
        assert(cat:Grow(2) == 2 and cat.age == 2 and cat.lives == 9 and cat.unknown == nil)
        cat.name, cat.mood = "T\0m", Zoo.Mood.Angry
        assert(cat.Title == "T\0m" and Zoo.Cat.LEGS == 4 and Zoo.Animal.SOUND == "purr")
        Zoo.Animal.s_Born = 7
        assert(Zoo.Animal().lives == nil and Zoo.Animal.s_Born == 8)

        assert(cat:Describe(1) == "number" and cat:Describe("1") == "text")
        assert(cat:Describe(1.5) == "fraction" and cat:Describe(1, true) == "fraction")
        cat.meals = { fish = 3 }
        local found, count = cat:TryCount("fish")
        assert(found == true and count == 3)
        assert(select(2, Zoo.Animal.Count(1, nil, "x", nil)) == 3)
        assert(Zoo.Animal.Visit({ extra = 5, Feed = function(self, n) return n + self.extra end }) == 7)

        cat.mate = cat
        assert(rawequal(cat.mate, cat))
        cat.spot = { 1, y = 2 }
        assert(2 * cat.spot == Zoo.Spot(2, 4) and cat.spot * 1 ~= cat and cat.spot ~= Zoo.Spot(0, 0))
    )");
    // The length is given because a string built from the bare literal would end at the zero byte.
    EXPECT_EQ(cat->name, std::string("T\0m", 3));
    EXPECT_EQ(cat->mood, Mood::Angry);
}

TEST_F(Binding, NumbersCrossExactly) {
    // -2 keeps its bit pattern as an unsigned 64-bit number, which is the maximum less one.
    EXPECT_EQ(RunScript<std::uint64_t>("return Zoo.Animal.Echo(-2)"), UINT64_MAX - 1);
    // A whole result crosses as an integer, so the text is "id5" and not "id5.0", while 0.5 stays
    // a fraction.
    EXPECT_EQ(RunScript<std::string>("return 'id' .. Zoo.Animal.Half(10) .. ' ' .. Zoo.Animal.Half(1)"), "id5 0.5");
    // Half of 2^60 is 2^59, whole but beyond the range in which a double holds all integers, and
    // it stays a float.
    EXPECT_EQ(RunScript<std::string>("return math.type(Zoo.Animal.Half(2^60))"), "float");
}

TEST_F(Binding, MistakesAreErrorsThatNameThePlace) {
    // Pairs of a script and a part of the message it must cause. 1 << 31 is 2147483648, one above
    // the largest 32-bit integer. A dot in place of the colon makes the first argument the object,
    // hence "bad object". The last case recurses through the event and must end in an error before
    // the native stack runs out. It leaves its handler on cat.Called, so a case placed after it
    // that raises the event would recurse as well.
    const std::pair<const char*, const char*> cases[] = {
        {"cat:Grow('1')", "test:1: bad argument #1 to 'Animal.Grow' (integer expected, got string)"},
        {"cat:Grow(1.5)", "integer expected, got number"},
        {"cat:Grow(1 << 31)", "2147483648 is outside -2147483648 to 2147483647"},
        {"cat.Grow(1)", "bad object for 'Animal.Grow' (Animal expected, got number)"},
        {"cat.Grow(io.stdout, 1)", "Animal expected, got userdata"},
        {"cat:Grow(-1)", "animals do not shrink"},
        {"cat:Describe({})", "no form of 'Animal.Describe' takes (Cat, table)"},
        {"cat.mate = Zoo.Spot(1, 2)", "bad value for 'Animal.mate' (Animal expected, got Spot)"},
        {"cat.marks = { 1, 'two' }", "bad value for 'Animal.marks' (inside it: integer expected, got string)"},
        {"cat.spot = { z = 1 }", "Spot has no field 'z'"},
        {"cat.Title = 'x'", "'Cat.Title' is read-only"},
        {"Zoo.Animal.LEGS = 3", "'Animal.LEGS' is read-only"},
        {"Zoo.IKeeper()", "Zoo.IKeeper cannot be constructed"},
        {"Zoo.Animal.Visit({})", "no function \"Feed\""},
        {"return cat.marks[0]", "position 0 is out of range"},
        {"Quill.ByteBuffer(2)[2] = 1", "byte 2 is outside a buffer of 2 bytes"},
        {"assert(load(string.dump(function() end)))", "attempt to load a binary chunk"},
        {"getmetatable(cat).__gc(cat)", "attempt to call a nil value"},
        {"error(setmetatable({}, { __tostring = function() return 'own text' end }))", "own text"},
        {"local function loop() cat:Call('') end cat.Called:Add(loop) loop()", "nest too deeply"},
    };
    // The script is added to the failure text, since the cases share this one line.
    for (const auto& [source, message] : cases)
        EXPECT_THAT(ScriptError(source), HasSubstr(message)) << source;
}

TEST_F(Binding, ErrorsLeaveCompiledFramesBeforeTheyReachTheScript) {
    // s_Held is back at 0 after each failure, which shows that the C++ frames of Hold were unwound
    // and their clean-up ran; a plain Lua error may jump over such frames. This covers an error
    // two Holds deep, an exception thrown by Grow and a yield, which cannot cross a C++ frame and
    // so becomes an error. The last line checks that an ordinary return still works afterwards.
    RunScript(R"(
        local Animal = Zoo.Animal
        local ok, message = pcall(Animal.Hold, function() Animal.Hold(function() error("deep") end) end)
        assert(not ok and message:find("deep") and message:find("traceback"), message)
        assert(Animal.s_Held == 0)
        ok, message = pcall(Animal.Hold, function() return cat:Grow(-1) end)
        assert(not ok and message:find("animals do not shrink") and Animal.s_Held == 0)
        local routine = coroutine.wrap(function() return Animal.Hold(function() coroutine.yield() end) end)
        ok, message = pcall(routine)
        assert(not ok and message:find("attempt to yield") and Animal.s_Held == 0, message)
        assert(Animal.Hold(function() return 1 end) == 101)
    )");
    EXPECT_EQ(Animal::s_Held, 0);
}

TEST_F(Binding, AnErrorQuotesOnlyTheStartOfAHugeArgument) {
    // The class name is ten million characters long. The message must show its beginning and say
    // how many bytes are left out, and so stay below 4000 in all.
    const std::string message = ScriptError("hotfix(string.rep('x', 10000000), 'Grow', print)");
    EXPECT_THAT(message, HasSubstr("there is no class \"xxx"));
    EXPECT_THAT(message, HasSubstr("bytes more"));
    EXPECT_LT(message.size(), 4000U);
}

TEST_F(Binding, AShortNameThatTwoClassesShareIsAnErrorWhereItIsUsed) {
    struct Twin : Object {};
    // Registering the second Animal is not an error in itself. Only looking up the short name is,
    // and the message lists the full names to choose from.
    Script::Class<Twin>("Park.Animal");
    EXPECT_THAT(ScriptError("hotfix('Animal', 'Grow', print)"),
                HasSubstr("the class name \"Animal\" is ambiguous: give one of Zoo.Animal, Park.Animal"));
    RunScript("hotfix('Zoo.Animal', 'Grow', function() return 7 end)");
    // The replacement also takes effect for calls from C++: without it, growing by 1 would not
    // return 7.
    EXPECT_EQ(cat->Grow(1), 7);
    // A short name that is still unique finds the same entry as the full one.
    EXPECT_EQ(Script::ClassInfo::Find("Cat"), Script::ClassInfo::Find("Zoo.Cat"));
}

TEST_F(Binding, CollectionsAreLiveAndMayChangeDuringAWalk) {
    cat->marks = {10, 20, 30};
    for (const char* food : {"milk", "fish", "Count"})
        cat->meals[food] = 1;
    // After the edits the list is 5, 30, 40. The walk drops the last element at each step, so it
    // sees 5 and 30 and then ends, as only one is left. In the map, `fish` is removed before it is
    // reached and the keys added on the way are not visited; milk, Count and the two new keys make
    // 4. `orphan` belongs to a Cat that nothing else holds, so the view must keep that Cat alive
    // through the collection.
    RunScript(R"(
        local marks, seen = cat.marks, {}
        marks:Add(40)
        marks[0] = 5
        assert(#marks == 4 and marks:Contains(40) and marks:Remove(20) and not marks:Remove(21))
        for i, mark in pairs(marks) do
            seen[#seen + 1] = i .. "=" .. mark
            marks:RemoveAt(#marks - 1)
        end
        for food in pairs(cat.meals) do
            seen[#seen + 1] = food
            cat.meals.fish, cat.meals[food .. "!"] = nil, 2
        end
        assert(table.concat(seen, " ") == "0=5 1=30 milk Count", table.concat(seen, " "))
        cat.tags[3] = true
        assert(cat.tags[3] and not cat.tags[4] and #cat.meals == 4)

        local orphan = Zoo.Cat().marks
        collectgarbage()
        orphan:Add(1)
        cat.marks = orphan

        -- A list inside a value lives with the value, which its view keeps.
        local steps, path = Zoo.Trail().steps, Zoo.Trail().DenList
        collectgarbage()
        steps:Add(7)
        path:Add(8)
        assert(#steps == 1 and steps[0] == 7 and path[0] == 8)
    )");
    // The assignment replaced the whole list with the single 1 added to the orphan.
    EXPECT_THAT(cat->marks, ElementsAre(1));
}

// Each view is reached afresh and kept; then its owner is given a new collection or event, and the kept view must
// reach that one.
TEST_F(Binding, AKeptViewOfEveryKindReachesWhatItsOwnerHoldsNow) {
    // A collection behind a property is not assigned but rebuilt by its owner, so `anew` rebuilds
    // and then fills it through a fresh view, adding for integer keys and setting for others.
    // Growing to 100 elements and shrinking to one would expose a view that remembered an address
    // or a length. List views count from 0, so kept[1] is out of range when one element is left.
    // The copied property skips the write check, as it is marked read-only. In the event cases,
    // only the ring between Add and Clear is heard, hence 2.
    RunScript(R"(
        local Animal, trail = Zoo.Animal, Zoo.Trail()
        local function anew(rebuild, reach)
            return function(content)
                rebuild()
                for key, value in pairs(content) do
                    if math.type(key) then reach():Add(value) else reach()[key] = value end
                end
            end
        end
        local lists = {
            { "field", function() return cat.marks end, function(values) cat.marks = values end },
            { "property", function() return cat.DenList end, anew(function() cat:Rebuild() end, function() return cat.DenList end) },
            { "copied property", function() return cat.Scores end, function(values) cat.Scores = values end, true },
            { "static property", function() return Animal.SharedList end, anew(Animal.RebuildShared, function() return Animal.SharedList end) },
            { "field of a value", function() return trail.steps end, function(values) trail.steps = values end },
            { "property of a value", function() return trail.DenList end, anew(function() trail:Rebuild() end, function() return trail.DenList end) },
        }
        local many = {}
        for i = 1, 100 do many[i] = i * 2 end
        for _, case in ipairs(lists) do
            local name, reach, replace, readOnly = table.unpack(case)
            replace({ 1, 2, 3 })
            local kept = reach()
            replace(many)
            assert(#kept == 100 and kept[99] == 200 and kept:IndexOf(200) == 99, name)
            replace({ 9 })
            local seen = {}
            for i, value in pairs(kept) do seen[#seen + 1] = i .. "=" .. value end
            assert(table.concat(seen, " ") == "0=9" and kept.Count == 1 and kept:Contains(9), name)
            local ok, message = pcall(function() return kept[1] end)
            assert(not ok and message:find("out of range"), name)
            if not readOnly then
                kept:Add(4)
                assert(reach()[1] == 4, name)
            end
        end

        local maps = {
            { "field", function() return cat.meals end, function(entries) cat.meals = entries end },
            { "property", function() return cat.DenMap end, anew(function() cat:Rebuild() end, function() return cat.DenMap end) },
            { "static property", function() return Animal.SharedMap end, anew(Animal.RebuildShared, function() return Animal.SharedMap end) },
            { "property of a value", function() return trail.DenMap end, anew(function() trail:Rebuild() end, function() return trail.DenMap end) },
        }
        for _, case in ipairs(maps) do
            local name, reach, replace = table.unpack(case)
            replace({ a = 1 })
            local kept = reach()
            replace({ b = 2, c = 3 })
            local seen = {}
            for key, value in pairs(kept) do seen[#seen + 1] = key .. value end
            table.sort(seen)
            assert(#kept == 2 and kept.a == nil and kept.b == 2 and table.concat(seen, " ") == "b2 c3", name)
            kept.d = 4
            assert(reach().d == 4, name)
        end

        local events = {
            { "property", function() return cat.DenEvent end, function() cat:Rebuild() end, function(n) cat:Ring(n) end },
            { "static property", function() return Animal.SharedEvent end, Animal.RebuildShared, Animal.RingShared },
            { "property of a value", function() return trail.DenEvent end, function() trail:Rebuild() end, function(n) trail:Ring(n) end },
        }
        for _, case in ipairs(events) do
            local name, reach, rebuild, ring = table.unpack(case)
            local kept, heard = reach(), 0
            rebuild()
            kept:Add(function(n) heard = heard + n end)
            ring(2)
            kept:Clear()
            ring(2)
            assert(heard == 2, name)
        end
    )");
}

TEST_F(Binding, CollectionsHandedInAreFilledInPlace) {
    // Collect appends the age once per requested time, so 3 is the value to look for below.
    cat->age = 3;
    // A Lua table counts from 1 and a view from 0, which is why the new element is list[2] in one
    // and steps[0] in the other. Index refuses a key that exists, so the second call with `report`
    // fails. A copied list, a map and a byte buffer are rejected as arguments. When a handler
    // rebuilds DenList during the call, the result goes to the list the owner holds by then and
    // replaces the 8 added meanwhile. The replacement receives no collection; the table it returns
    // becomes the content of `list`.
    RunScript(R"(
        local list = { 1 }
        assert(rawequal(cat:Collect(list, 1), list) and #list == 2 and list[2] == 3)
        local marks = cat.marks
        assert(rawequal(cat:Collect(marks, 2), marks) and #cat.marks == 2 and cat.marks[1] == 3)
        local steps = Zoo.Trail().steps
        cat:Collect(steps, 1)
        assert(steps[0] == 3)
        -- Left out or nil, the collection is a new one.
        local made = cat:Collect(1)
        assert(#made == 1 and made[0] == 3 and #cat:Collect(nil, 2) == 2)

        local report = { lives = 9 }
        cat:Index(report)
        assert(report.lives == 9 and report.age == 3)
        local ok, message = pcall(cat.Index, cat, report)
        assert(not ok and message:find('holds "age" already'), message)
        cat:Index(cat.meals)
        assert(cat.meals.age == 3)

        for _, wrong in ipairs({ cat.Scores, Zoo.Trail().DenMap, Quill.ByteBuffer(1) }) do
            ok, message = pcall(cat.Collect, cat, wrong, 1)
            assert(not ok and message:find("bad argument #"), message)
        end

        -- What the call runs may replace the list that was handed in, or destroy its owner.
        cat.Called:Add(function() cat:Rebuild() cat.DenList:Add(8) end)
        cat:Collect(cat.DenList, 1)
        assert(#cat.DenList == 1 and cat.DenList[0] == 3)
        local doomed = Zoo.Animal()
        doomed.Called:Add(function() doomed:Die() end)
        ok, message = pcall(doomed.Collect, doomed, doomed.marks, 1)
        assert(not ok and message:find("has been destroyed"), message)

        -- A replacement gives what it fills as a result, as compiled callers take it.
        hotfix(Zoo.Animal, "Collect", function(self, times) return { 7, times } end)
        cat:Collect(list, 8)
        assert(#list == 2 and list[1] == 7 and list[2] == 8)
    )");
}

TEST_F(Binding, CallbacksKeepTheirIdentityBothWays) {
    cat->trick = [](int n) { return n * 2; };
    // A copy taken before the round trip, to compare with afterwards.
    const Callback<int(int)> compiled = cat->trick;
    // Storing the callback read from the field must give back the original, not a new wrapper
    // around it, or the comparison below fails.
    RunScript("assert(cat.trick(4) == 8) cat.trick = cat.trick");
    EXPECT_TRUE(cat->trick == compiled);

    // The reverse direction: a Lua function read back from the field is the very same function.
    // `once` removes itself while the event is being raised.
    RunScript(R"(
        local function plus(n) return n + 1 end
        cat.trick = plus
        assert(cat.trick == plus)
        heard = ""
        local function once(word) heard = heard .. word cat.Called:Remove(once) end
        cat.Called:Add(once)
    )");
    EXPECT_EQ(cat->trick(1), 2);
    // This is the second call, so a cost paid once in the first would not be counted.
    EXPECT_EQ(CountAllocations([&] { cat->trick(1); }), 0U);
    cat->Called("a");
    cat->Called("b");
    // The second raise finds no handler, so "b" is not added.
    EXPECT_EQ(RunScript<std::string>("return heard"), "a");
}

TEST_F(Binding, DeadObjectsRaiseEvenWhenTheyDieInTheirOwnCallback) {
    // `marks` is a view kept from before the death, and the handler destroys the cat and collects
    // garbage while the cat's own event is still being raised.
    RunScript("marks = cat.marks; cat.Called:Add(function() cat:Die() collectgarbage() end)");
    // Drops the reference held on the C++ side, so that it does not keep the object alive through
    // the callback.
    cat = nullptr;
    RunScript("cat:Call('x') assert(not isalive(cat))");
    // The message still gives the class of an object that is gone.
    EXPECT_THAT(ScriptError("return cat.age"), HasSubstr("got destroyed Cat"));
    EXPECT_THAT(ScriptError("return #marks"), HasSubstr("has been destroyed"));

    {
        // Lives on the stack and is passed by reference, so scripts cannot keep it alive: it dies
        // at the closing brace while `lent` and `views` remain in the script.
        Animal lent;
        SetGlobal("lent", lent);
        RunScript(
            "views = { lent.marks, lent.meals, lent.DenList, lent.DenMap, lent.Scores, lent.Called, lent.DenEvent }");
    }
    EXPECT_THAT(ScriptError("lent:Grow(1)"), HasSubstr("got destroyed Animal"));
    // One use for each of the seven views in the order they were stored: length, key read, index,
    // write, walk, adding a handler and clearing. They must raise an error and not touch the dead
    // object.
    for (const char* use : {"return #views[1]", "return views[2].x", "return views[3][0]", "views[4].x = 1",
                            "for _ in pairs(views[5]) do end", "views[6]:Add(print)", "views[7]:Clear()"})
        EXPECT_THAT(ScriptError(use), HasSubstr("has been destroyed")) << use;
}

TEST_F(Binding, ScriptsReleaseWhatTheyNoLongerHold) {
    // The Handle does not own the Cat, so it tells whether the script's global alone keeps it
    // alive.
    const Handle<Animal> made = RunScript<Handle<Animal>>("kept = Zoo.Cat() return kept");
    Machine::Inst().CollectGarbage();
    EXPECT_TRUE(made);
    // The object is handed out again while its first userdata waits for its finaliser.
    RunScript(R"(
        cat.mate = kept
        setmetatable({}, { __gc = function() again = cat.mate end })
        kept = nil
        collectgarbage()
        assert(again.age == 0)
        again = nil
    )");
    // Nothing clears cat.mate, yet the object goes: that field does not keep its target alive.
    Machine::Inst().CollectGarbage();
    EXPECT_FALSE(made);
}

TEST_F(Binding, FunctionsAreRoutines) {
    // Step by step: the first step yields the cat, the second yields nothing, and the third runs
    // on to the return. What Wander gives back accounts for the third step still reporting true;
    // the fourth finds the end.
    const auto routine = RunScript<Routine>(R"(
        return function()
            coroutine.yield(cat)
            coroutine.yield()
            cat.spot = { 3, y = 4 }
            return cat:Wander(1)
        end)");
    ASSERT_TRUE(routine.Step());
    EXPECT_EQ(routine.Current(), cat.Get());
    EXPECT_TRUE(routine.Step());
    // A yield without a value reads as null, so the cat from the step before is not left behind.
    EXPECT_EQ(routine.Current(), nullptr);
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(cat->spot, (Spot{3, 4}));

    // The error leaves through Step as a C++ exception. The routine is then finished: another step
    // returns false and does not throw again.
    const auto failing = RunScript<Routine>("return function() error('tripped') end");
    EXPECT_THAT([&] { failing.Step(); }, testing::ThrowsMessage<Script::Error>(HasSubstr("tripped")));
    EXPECT_FALSE(failing.Step());
}

TEST_F(Binding, LoadersServeRequireInOrder) {
    // A loader answers with no value for a module it does not have, and the next one is asked.
    Machine::Inst().AddLoader(
        [](const std::string& name) { return name == "a" ? NullableText("return 1") : std::nullopt; });
    // This one would serve "a" as well, with 2. The script gets 1, which proves that loaders are
    // asked in the order they were added.
    Machine::Inst().AddLoader(
        [](const std::string& name) { return name != "c" ? NullableText("return 2") : std::nullopt; });
    RunScript("assert(require 'a' == 1 and require 'b' == 2)");
    // Both loaders decline "c", so require itself reports the failure.
    EXPECT_THAT(ScriptError("require 'c'"), HasSubstr("module 'c' not found"));
}

TEST_F(Binding, ReferencesOutliveAMachineDisposedOfFromInsideAScript) {
    // Lets a script dispose of the machine that is running it.
    SetGlobal("dispose", Action([] { Machine::Inst().Dispose(); }));
    // Leaves C++ holding two references into the machine, a function in a field and a table, both
    // of which outlive it.
    const auto table = RunScript<Script::Table>("cat.trick = print return {}");
    // The statement after dispose() must still run and reach the cat, so the machine cannot be
    // torn down beneath the running script.
    RunScript("dispose() cat.age = 3");
    EXPECT_EQ(cat->age, 3);
    // One reference remains, so what the scripts held has been released.
    EXPECT_EQ(cat->RefCount(), 1U);
    // References into the disposed machine throw when used.
    EXPECT_THROW(table.Get("x"), Script::Error);
    EXPECT_THROW(cat->trick(1), Script::Error);
}

TEST_F(Binding, StoredFieldsAreCopiedAndCheckedWithoutScripts) {
    // Only sets up the values; the reading and writing below run no script.
    RunScript("cat.lives, cat.spot, cat.mate, cat.marks, cat.meals = 3, { 1, 2 }, cat, { 4 }, { fish = 5 }");
    const Script::ClassInfo& info = *Script::ClassInfo::Find("Cat");
    const Ref<Cat> copy = info.create().As<Cat>();
    // Read turns the stored fields into a value and Write puts that into a fresh Cat, with no
    // knowledge of Cat here.
    info.Write(*copy, info.Read(*cat));
    EXPECT_EQ(copy->lives, 3);
    EXPECT_EQ(copy->spot, (Spot{1, 2}));
    // The reference is copied, not what it points to: the copy's mate is the original cat.
    EXPECT_EQ(copy->mate.Get(), cat.Get());
    EXPECT_THAT(copy->marks, ElementsAre(4));
    EXPECT_EQ(copy->meals["fish"], 5);

    // Writes a record that names a single field, to test that field's check alone.
    const auto write = [&](const char* field, FieldValue value) {
        info.Write(*copy, {FieldValue::Record{{field, std::move(value)}}});
    };
    // An enumeration is stored by the name of its value, and a name it does not have is an error.
    write("mood", {"Angry"});
    EXPECT_EQ(copy->mood, Mood::Angry);
    EXPECT_THROW(write("mood", {"Sleepy"}), FormatError);
    // 2^40 does not fit the field's integer type and is refused, not cut down.
    EXPECT_THROW(write("age", {std::int64_t{1} << 40}), FormatError);
    // A callback has no stored form, so even an empty value is refused.
    EXPECT_THROW(write("trick", {}), FormatError);
}

} // namespace
} // namespace Quill::Testing

namespace Quill::Testing {
namespace {

TEST_F(Binding, EachOverloadKnowsItsSignatureForTheReference) {
    using Script::MemberKind;
    struct Case {
        MemberKind kind;
        const char* member;
        // Position among the forms of one name. Describe has at least three, of which 1 takes a
        // string and 2 a number with an optional boolean.
        std::size_t overload;
        const char* signature;
    };
    // What C++ passes back through a parameter is listed as a further result, so TryCount gives a
    // boolean and an integer. Something that may be empty ends in |nil, and a method without a
    // result has nothing after the bracket.
    const Case cases[] = {
        {MemberKind::Method, "Grow", 0, "fun(self, arg1: integer): integer"},
        {MemberKind::Method, "Describe", 1, "fun(self, arg1: string): string"},
        {MemberKind::Method, "Describe", 2, "fun(self, arg1: number, arg2: boolean|nil): string"},
        {MemberKind::Method, "TryCount", 0, "fun(self, arg1: string): boolean, integer"},
        {MemberKind::Method, "Call", 0, "fun(self, arg1: string)"},
        {MemberKind::StaticMethod, "Count", 0, "fun(arg1: integer, ...): integer, integer"},
        {MemberKind::StaticMethod, "Visit", 0, "fun(arg1: Zoo.IKeeper): integer"},
        {MemberKind::StaticGetter, "LEGS", 0, "fun(): integer"},
        {MemberKind::StaticSetter, "s_Born", 0, "fun(arg1: integer)"},
        {MemberKind::Getter, "mate", 0, "fun(self): Zoo.Animal|nil"},
        {MemberKind::Getter, "mood", 0, "fun(self): Zoo.Mood"},
        {MemberKind::Getter, "spot", 0, "fun(self): Zoo.Spot"},
        {MemberKind::Getter, "marks", 0, "fun(self): integer[]"},
        {MemberKind::Getter, "tags", 0, "fun(self): table<integer, boolean>"},
        {MemberKind::Getter, "trick", 0, "fun(self): (fun(arg1: integer): integer)|nil"},
        {MemberKind::Getter, "Called", 0, "fun(self): Quill.Event<fun(arg1: string)>"},
        {MemberKind::Setter, "name", 0, "fun(self, arg1: string)"},
    };
    const Script::ClassInfo* animal = Script::ClassInfo::Find("Zoo.Animal");
    ASSERT_TRUE(animal);
    for (const Case& c : cases) {
        // The checks are shared by all cases, so the member's name is attached to a failure.
        SCOPED_TRACE(c.member);
        const Script::Member* member = animal->FindMember(c.kind, c.member);
        // The null test comes first, as the second half reads through the pointer. Both this and
        // the next check are fatal, since the last line indexes the overload and calls its
        // signature function.
        ASSERT_TRUE(member && c.overload < member->overloads.size());
        ASSERT_TRUE(member->overloads[c.overload].signature);
        EXPECT_EQ(member->overloads[c.overload].signature(), c.signature);
    }
}

} // namespace
} // namespace Quill::Testing
