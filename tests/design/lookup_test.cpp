/*
 * Checks that packed design tables behave like plain Lua tables in scripts and like typed values
 * in compiled code. The Design fixture loads a small set of tables before each test, which then
 * reads them through script globals, native functions, DesignData::_G or the checker that compares
 * two tables. Several of these paths remember rows, values or texts, so many tests read twice,
 * then replace the data and read again. The DesignIndex tests load tables of their own and hold
 * remembered or hashed lookups against the expected answers.
 */
#include "core/log_mgr.h"
#include "data/design/design_data.h"
#include "support/design_data.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill {
namespace {

using namespace Testing;
using Data::DesignData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Design : public testing::Test {
protected:
    Design() {
        Core::CLogMgr::EnableLog = true;
        LoadDesignTables(R"({
            Item_Item = { [1001] = { Name = "Sword", Weight = -2.9, Rare = true }, [7] = { Name = "Primer" } },
            Gaps = { "a", "b", [4] = "d", x = { 1 } },
            Empty = {},
            AppMirra_Plot = { { Status = 3 }, { Status = 1 }, {} },
            GameSetting_Client = { BaseSkillBookShopId = { numVal = 10 } },
            Shop_Shop = { [10] = { Good1 = 5 }, [11] = { Good1 = 0 } },
            Shop_ShopItem = { [5] = { TemplateId = 7 } },
        })");
        // walk takes the results of pairs or ipairs as the iterator of its loop and writes a
        // nested table as its length, so x = { 1 } gives "x=1". fails searches for the message as
        // plain text, without patterns.
        RunScript(R"(
            function walk(...)
                local seen = {}
                for key, value in ... do seen[#seen + 1] = key .. "=" .. (type(value) == "userdata" and #value or value) end
                return table.concat(seen, " ")
            end
            function fails(message, f, ...)
                local ok, problem = pcall(f, ...)
                assert(not ok and problem:find(message, 1, true), problem)
            end)");
    }

    static Ref<Data::BddValue> Items() { return DesignData::_G->Item("Item_Item"); }

    LogCapture m_Log;
};

TEST_F(Design, ScriptsReadTablesLikePlainOnes) {
    // Both reads of Item_Item[7] must give the same userdata, or the second would miss the entry
    // in chosen. ipairs and table.concat stop before the missing index 3, while pairs goes on to 4
    // and x.
    RunScript(R"(
        assert(Item_Item[1001].Name == "Sword" and Item_Item[1001].Rare == true and Item_Item[7].Rare == nil)
        assert(Item_Item[8] == nil and Item_Item[nil] == nil and Item_Item["7"] == nil)
        local chosen = { [Item_Item[7]] = true }
        collectgarbage()
        assert(chosen[Item_Item[7]])
        assert(walk(pairs(Gaps)) == "1=a 2=b 4=d x=1" and walk(ipairs(Gaps)) == "1=a 2=b" and walk(pairs(Empty)) == "")
        assert(table.concat(Gaps, "+") == "a+b")
        fails("Binary design data can not be set", function() Gaps[1] = 0 end))");
}

TEST_F(Design, EveryReadOfOneTableGivesOneUserdata) {
    // NaN cannot be a key of a Lua table, so the code that keeps rows must answer nil for it
    // without trying to store anything.
    RunScript(R"(
        local row, nested = tostring(Item_Item[1001]), tostring(Gaps.x)
        collectgarbage()
        -- A row read by key is kept; a nested table is the same while a script holds it.
        assert(tostring(Item_Item[1001]) == row and tostring(Item_Item[1001.0]) == row)
        local held = Gaps.x
        collectgarbage()
        assert(rawequal(held, Gaps.x) and held[1] == 1)
        assert(Item_Item[0 / 0] == nil and Item_Item[7].Name == "Primer" and Gaps[4] == "d")
        fails("index type must be number or string or nil!", function() return Item_Item[{}] end)
        fails("index type must be number or string or nil!", function() return Item_Item[7][true] end))");
    LoadDesignTables("{ Item_Item = { [7] = { Name = 'Quill' } } }");
    EXPECT_EQ(RunScript<std::string>("return Item_Item[7].Name"), "Quill");
}

// A table of the root keeps the rows read from it in a metatable of its own, which must not change what it answers.
TEST_F(Design, ATableThatKeepsItsRowsReadsWalksAndRefusesAsBefore) {
    // Row 8 is read twice because a remembered miss must also be nil. Comparing the length with
    // that of a fresh userdata for the same handle shows that a metatable of its own still answers
    // #.
    RunScript(R"(
        local sword = Item_Item[1001]
        assert(rawequal(Item_Item[1001], sword) and rawequal(Item_Item[1001.0], sword) and sword.Name == "Sword")
        assert(Item_Item[8] == nil and Item_Item[8] == nil and Item_Item[0 / 0] == nil and Item_Item[nil] == nil)
        for id, row in pairs(Item_Item) do assert(rawequal(row, Item_Item[id])) end
        fails("Binary design data can not be set", function() Item_Item[1001] = 1 end)
        fails("index type must be number or string or nil!", function() return Item_Item[true] end)
        local root = _bdd_get_g_tbl()
        assert(rawequal(root.Gaps, Gaps) and _bdd_get_tbl_handle(Gaps) == _bdd_get_tbl_handle(root.Gaps))
        assert(#Gaps == _bdd_len(_bdd_get_ud_by_ref(_bdd_get_tbl_handle(Gaps))) and tostring(Gaps):find("^design table"))
        assert(Gaps[1] == "a" and Gaps[1] == "a" and walk(ipairs(Gaps)) == "1=a 2=b" and walk(pairs(Empty)) == "")
        fails("design table expected", _bdd_keep_rows, {}, print))");
}

TEST_F(Design, AColumnFoundInRowsOfOneShapeIsLookedUpAnewInRowsOfAnother) {
    // Rows 1, 3 and 5 have the columns A and B, row 2 has only B and row 4 neither. Within a pass
    // the shape changes at each step, so a position remembered from one row would give a wrong
    // value in the next.
    LoadDesignTables(R"({ Rows = {
        { A = 1, B = "b1" }, { B = "b2" }, { A = 3, B = "b3" }, { C = 4 }, { A = 5, B = "b5" } } })");
    RunScript(R"(
        local seen = {}
        for pass = 1, 2 do
            for i = 1, 5 do seen[#seen + 1] = tostring(Rows[i].B) .. "/" .. tostring(Rows[i].A) end
        end
        assert(table.concat(seen, " ") == "b1/1 b2/nil b3/3 nil/nil b5/5 b1/1 b2/nil b3/3 nil/nil b5/5",
            table.concat(seen, " "))
        fails("design table expected", getmetatable(Rows[1]).__index, io.stdout, "B"))");
}

TEST_F(Design, NativeFunctionsAnswerInReferenceForm) {
    // A second result tells the form: 1 for the address of a text, 2 for the handle of a table,
    // none for a plain number. After the last key _bdd_next gives two results, after an absent key
    // none. _bdd_common_metatable is overwritten last because fetching the root fails from then
    // on.
    RunScript(R"(
        local gaps, count = _bdd_get_tbl_handle(Gaps), function(...) return select("#", ...) end
        local text, form = _bdd_tbl_getvalue_from_bin(gaps, 4)
        assert(form == 1 and _bdd_get_str_by_ref(text) == "d")
        local x = BddReader.Inst.Colname2Addr.x
        local handle, form = _bdd_tbl_getvalue_from_bin_by_strref(gaps, x)
        assert(form == 2 and _bdd_get_ud_by_ref(handle)[1] == 1 and count(_bdd_tbl_getvalue_from_bin(handle, 1)) == 1)
        assert(not rawequal(_bdd_get_ud_by_ref(handle), _bdd_get_ud_by_ref(handle)))
        assert(_bdd_next(gaps) == 1 and _bdd_next(gaps, 4) == "x" and count(_bdd_next(gaps, 3)) == 0)
        assert(count(_bdd_next(gaps, "x")) == 2 and _bdd_next_with_strKeyRef(gaps, x) == nil)

        fails("_bdd_next: Unsuported lua type:LUA_TBOOLEAN", _bdd_next, gaps, true)
        fails("_bdd_tbl_getvalue_from_bin: index type must be number or string or nil!", _bdd_tbl_getvalue_from_bin, gaps, {})
        fails("_lua_get_table_pointer: expect a table as input!", _lua_get_table_pointer, 1)
        fails("-1 is outside 0 to 4294967295", _bdd_next, -1)
        for _, foreign in ipairs { io.stdout, BddKey(), {}, gaps } do fails("design table expected", _bdd_len, foreign) end
        _bdd_common_metatable = 1
        fails("_bdd_common_metatable", _bdd_get_g_tbl))");
}

TEST_F(Design, NativeIteratorsSurviveBeingNested) {
    // Each value read through the replaced function starts another walk, which would spoil the
    // outer one if they shared state; the coroutine does this on a second Lua thread. In the last
    // line _bdd_pairs(Gaps) is evaluated before pcall begins, so the expected error has to come
    // from a step of the walk.
    RunScript(R"(
        local plain = _bdd_getvalue_from_bdd
        function _bdd_getvalue_from_bdd(...)
            _bdd_pairs(Item_Item)
            return plain(...)
        end
        coroutine.wrap(function()
            assert(walk(_bdd_pairs(Gaps)) == "1=a 2=b 4=d x=1" and walk(_bdd_ipairs(Gaps)) == "1=a 2=b")
        end)()
        assert(walk(_bdd_pairs(Empty)) == "")
        _bdd_ref2val = function() error("no", 0) end
        fails("BddValue2LuaValue Error: no", walk, _bdd_pairs(Gaps)))");
}

TEST_F(Design, CompiledCodeReadsTypedValues) {
    const Ref<Data::BddValue> sword = Items()->Item(1001);
    EXPECT_EQ(sword->Item("Name")->StrValue(), "Sword");
    // The fraction is cut off towards zero: -2.9 gives -2, not -3.
    EXPECT_EQ(sword->Item("Weight")->IntValue(), -2);
    EXPECT_TRUE(sword->Item("Rare")->BoolValue());
    EXPECT_EQ(sword->Item("Absent")->StrValue(), std::nullopt);
    // A value of the wrong type raises an error that names the property, unlike an absent one,
    // whose StrValue is just empty. sword.Weight is passed to GetEnumerator as its self.
    RunScript(R"(
        local sword = Quill.Engine.Lua._G.Item_Item[1001]
        assert(sword.Name.StrValue == "Sword" and sword.TblValue:IsBinTbl() and sword[BddKey()].IsNil)
        fails("BddValue.IntValue: try get a non-num value", function() return sword.Name.IntValue end)
        fails("BddValue.StrValue: try get a non-string value", function() return sword.Rare.StrValue end)
        fails("BddValue.Item: Try index a non-table value!5", function() return sword.Weight[5] end)
        fails("BddValue.GetEnumerator: Try foreach a non-table value!", sword.GetEnumerator, sword.Weight)
        fails("BddValue.NumValue: try set a read only bdd-value", function() sword.Weight.NumValue = 1 end)
        fails("BddValue.ReadOnly: try set a read only bdd-value", function() sword.ReadOnly = false end)
        fails("Binary design data can not be set", function() sword.Name = 1 end)
        fails("BddReader.Inst: Can not be set!", function() BddReader.Inst = nil end))");
}

TEST_F(Design, CompiledCodeWalksTheRootAndTablesThatScriptsReplaced) {
    // The script puts a plain Lua table in the place of the packed one, and the root must find the
    // new one under the same name.
    RunScript("Item_Item = { [5] = { Name = 'Patched' } }");
    EXPECT_EQ(Items()->Item(5)->Item("Name")->StrValue(), "Patched");
    const auto keysOf = [](const Data::BddTable& table) {
        std::vector<std::string> keys;
        for (const auto rows = table.GetEnumerator(); rows->MoveNext();)
            keys.push_back(rows->Current()->Key->ToString());
        return keys;
    };
    EXPECT_THAT(keysOf(*Items()->TblValue()), ElementsAre("5"));
    EXPECT_THAT(keysOf(*DesignData::_G->Item("Gaps")->TblValue()), ElementsAre("1", "2", "4", "x"));
    EXPECT_THAT(keysOf(*DesignData::_G), testing::AllOf(testing::SizeIs(7), Contains("Item_Item")));
}

TEST_F(Design, TheCacheAnswersUntilItIsDisplacedOrCleared) {
    // The replaced function returns its call count, so the value read shows whether the cache
    // answered: an unchanged number is a hit.
    RunScript("calls = 0 function _bdd_getvalue_from_bdd() calls = calls + 1 return calls end");
    // 97 * 131^2 + 98 * 131 + 99 = 1677554. The hash runs over UTF-16 units, so the second text
    // counts as two, its surrogates.
    EXPECT_EQ(Data::BddTable::StrHash("abc"), 1677554);
    EXPECT_EQ(Data::BddTable::StrHash("😀"), 0xD83D * 131 + 0xDE00);
    const Data::BddTable table(0, true);
    const Ref<Data::BddValue> first = table.Item("abc");
    EXPECT_EQ(table.Item("abc"), first);
    Data::BddTable::ClearCache();
    EXPECT_EQ(table.Item("abc")->IntValue(), 2);
    // A handle higher by CACHE_COUNT falls into the same slot for the same key and displaces the
    // entry of handle 0, which must then be read again.
    EXPECT_EQ(Data::BddTable(Data::BddTable::CACHE_COUNT, true).Item("abc")->IntValue(), 3);
    EXPECT_EQ(table.Item("abc")->IntValue(), 4);
    EXPECT_NE(Items(), Items());
}

TEST_F(Design, AReloadForgetsTheOldKeysAndValues) {
    EXPECT_EQ(Items()->Item(7)->Item("Name")->StrValue(), "Primer");
    LoadDesignTables("{ T = { Old = 1 } }");
    const Data::BddTable table = *DesignData::_G->Item("T")->TblValue();
    EXPECT_EQ(table.Item("Old")->IntValue(), 1);
    LoadDesignTables("{ T = { New = 2 } }");
    // Both files must give T the same handle, or the next check would prove nothing: the value
    // cached for Old under that handle has to be gone.
    ASSERT_TRUE(DesignData::_G->Item("T")->TblValue()->Equals(table));
    EXPECT_TRUE(table.Item("Old")->IsNil());
    EXPECT_TRUE(Items()->IsNil());
}

TEST_F(Design, AFailingScriptIsLoggedForNumbersAndRaisedForTexts) {
    const Ref<Data::BddValue> items = Items();
    // items is fetched before the functions are broken. A number key then logs the error and reads
    // as nil, a text key throws, and so does a walk without bddnext.
    RunScript("plain = _bdd_getvalue_from_bdd function _bdd_getvalue_from_bdd() error('broken', 0) end bddnext = nil");
    EXPECT_TRUE(items->Item(7)->IsNil());
    EXPECT_THAT(m_Log.errors, ElementsAre(HasSubstr("broken")));
    EXPECT_THAT([&] { items->Item("a"); },
                ThrowsMessage<Data::BddError>(StartsWith("BddTable get value exception:broken")));
    EXPECT_THAT([&] { items->GetEnumerator()->MoveNext(); },
                ThrowsMessage<Data::BddError>(StartsWith("GetBddTblNextKey exception:")));
    RunScript("_bdd_getvalue_from_bdd = plain Foreign = io.stdout");
    // The nil from the failed read must not be remembered: 7 is found again once the function is
    // back.
    EXPECT_TRUE(items->Item(7)->IsNotNil());
    EXPECT_THAT([] { DesignData::_G->Item("Foreign"); },
                ThrowsMessage<Data::BddError>("unsupported lua type:LUA_TUSERDATA"));
}

TEST_F(Design, TheHostFindsPlotsAndSkillBooks) {
    // Plot 1 has Status 3 and is held back, 4 does not exist, and 3 is given although it has no
    // Status. The book for 1 is found through numVal = 10, Shop_Shop[10].Good1 = 5,
    // Shop_ShopItem[5].TemplateId = 7 and Item_Item[7].Name.
    RunScript(R"(
        local Lua = Quill.Engine.Lua
        assert(Lua.Inst:GetPlotTable(1) == nil and Lua.Inst:GetPlotTable(4) == nil)
        assert(Lua.Inst:GetPlotTable(2).Status.IntValue == 1 and Lua.Inst:GetPlotTable(3).IsNotNil)
        assert(Lua.GetSkillBook(1) == "Primer" and Lua.GetSkillBook(2) == "" and Lua.GetSkillBook(3) == ""))");
}

TEST_F(Design, TheCheckerNamesTheFirstDifference) {
    // The longest messages give a code, the innermost key, the kind of the design value and the
    // script's value: 1.1 against the stored 1 in x is "5 1 NumVal 1.1". Tables with __index have
    // no keys of their own, so their differences show only when the keys of Gaps are looked up in
    // them.
    const std::pair<const char*, const char*> differences[] = {
        {"{ ___DDC_MATCH_BIN_TBLS = 1 }, Empty", "1"},
        {"{ [true] = 1 }, Empty", "2"},
        {"{ {} }, Gaps", "3 1"},
        {"{ x = { 1.1 } }, Gaps", "5 1 NumVal 1.1"},
        {"{ k = 'v' }, Empty", "6 k NilVal v"},
        {"{ true }, Gaps", "7 1 StrVal True"},
        {"setmetatable({}, { __index = { {} } }), Gaps", "8 1"},
        {"{ 'a' }, Gaps", "9 2"},
        {"setmetatable({}, { __index = { 'z' } }), Gaps", "11 1 StrVal z"},
        {"{ print }, Empty", "13 1"},
    };
    for (const auto& [arguments, message] : differences) {
        m_Log.lines.clear();
        EXPECT_FALSE(RunScript<bool>(fmt::format("return _bdd_cpp_test_match({})", arguments))) << arguments;
        EXPECT_EQ(m_Log.lines.at(0), std::string("BDDCheckFailed") + message);
    }
    RunScript("assert(not DesignData.Matches({ a = { b = { 1 } } }, { a = { b = { 2 } } }))");
    EXPECT_THAT(m_Log.lines.back(), HasSubstr("root[a][b]"));
}

TEST_F(Design, TheCheckerRemembersMatchesAndStopsAtCycles) {
    // A match is remembered for the pair of tables: plain still matches Gaps after its change but
    // is compared afresh with Empty. 1.000001 passes for 1, and a function passes against "b".
    // Some wrong arguments come back as a second result, whereas an unsupported type or a failing
    // __index raises an error.
    RunScript(R"(
        local plain = { "a", print, [4] = "d", x = { 1.000001 }, ___DDC_FATHER = {} }
        assert(_bdd_cpp_test_match(plain, Gaps))
        plain[1] = "changed"
        assert(_bdd_cpp_test_match(plain, Gaps) and not _bdd_cpp_test_match(plain, Empty))

        assert(select(2, _bdd_cpp_test_match({})) == "bdd_test_check_match need 2 args!")
        assert(select(2, _bdd_cpp_test_match(Gaps, Gaps)) == "arg1 must be a lua table!")
        assert(select(2, _bdd_cpp_test_match({}, 1)) == "arg2 is not a table!")
        fails("unsupported lua type:LUA_TFUNCTION", _bdd_cpp_test_match, {}, print)
        fails("trap", _bdd_cpp_test_match, setmetatable({}, { __index = function() error("trap") end }), Gaps)

        local cycle = {}
        cycle.next = cycle
        fails("cyclic", DesignData.Matches, cycle, cycle))");
}

TEST_F(Design, TheCheckerComparesWithAScriptTableToo) {
    RunScript(R"(
        assert(_bdd_cpp_test_match({ 1, x = { "a" } }, { 1, x = { "a" } }))
        assert(not _bdd_cpp_test_match({ 1, x = { "a" } }, { 1, x = { "b" } })))");
    EXPECT_EQ(m_Log.lines.at(0), "BDDCheckFailed6 1 StrVal a");
    EXPECT_THAT(m_Log.errors, testing::IsEmpty());
}

TEST_F(Design, AFailingImportLeavesTheRootEmpty) {
    RunScript("function _import_bddtable() error('no tables', 0) end");
    EXPECT_THAT([] { Data::BddLuaAPI::BuildGTable(); },
                ThrowsMessage<Data::BddError>(StartsWith("_import_bddtable exception:no tables")));
    // The root that the fixture loaded must not survive the failed import.
    EXPECT_EQ(DesignData::_G->GetTblHandle(), 0);
    EXPECT_FALSE(DesignData::_G->IsBinTbl());
}

// Tables with many integer keys are found through a hash, which must answer as the sorted search does.
TEST(DesignIndex, LongTablesFindWhatTheSearchFinds) {
    // The keys of Bytes fit an unsigned byte, those of Signed a signed 16-bit number, and those of
    // Wide lie between 2^31 and 2^32. Halves has no integer keys at all.
    LoadDesignTables(R"({
        Bytes = (function() local t = {} for k = 0, 250, 2 do t[k] = k end return t end)(),
        Signed = (function() local t = {} for k = -30000, 30000, 401 do t[k] = k end return t end)(),
        Wide = (function() local t = {} for k = 0, 99 do t[4000000000 - k * 7] = k end return t end)(),
        Halves = (function() local t = {} for k = 0, 99 do t[k + 0.5] = k end return t end)(),
    })");
    // A key slightly off must be rounded, not cut: 3.999991 belongs to 4. Adding 2^40 leaves the
    // low 32 bits unchanged, so a key narrowed too early would turn 250 + 2^40 back into 250 and
    // find it. The loop over Signed ends at 29749, its last key.
    RunScript(R"(
        local get = _bdd_tbl_getvalue_from_bin
        local function same(name, key, expected)
            local found = get(_G[name], key)
            assert(found == expected, name .. "[" .. tostring(key) .. "] is " .. tostring(found))
        end
        for _, case in ipairs({ { "Bytes", 0, 250, 2 }, { "Signed", -30000, 30000, 401 }, { "Wide", 3999999307, 4000000000, 7 } }) do
            local name, first, last, step = table.unpack(case)
            for key = first, last, step do
                local expected = name == "Wide" and (4000000000 - key) // 7 or key
                same(name, key, expected)
                same(name, key + 0.000009, expected)
                same(name, key - 0.000009, expected)
                same(name, key + 0.00002, nil)
                same(name, key + 1, nil)
            end
            same(name, first - step, nil)
            same(name, last + 2 ^ 40, nil)
            same(name, 0 / 0, nil)
            same(name, -2 ^ 63, nil)
        end
        same("Halves", 10.5, 10)
        same("Halves", 10.500001, 10)
        same("Halves", 10, nil))");
}

// The texts that were looked up last are remembered by address, which a new file or a reused address must not fool.
TEST(DesignIndex, ColumnNamesAreFoundAfterAReload) {
    LoadDesignTables("{ Row = { Price = 5, Name = 'a' } }");
    RunScript("assert(Row.Price == 5 and Row.Name == 'a')");
    LoadDesignTables("{ Row = { Name = 'b', Extra = 1, Price = 6 }, Other = { Cost = 2 } }");
    // The loop builds "Price" and "Prie" in turn and collects after each, so a new string may get
    // the address of an old one. The first has a column and the second has none.
    RunScript(R"(
        assert(Row.Price == 6 and Row.Name == 'b' and Row.Extra == 1 and Other.Cost == 2 and Other.Price == nil)
        for i = 1, 200 do
            local name = "Pri" .. string.rep("c", i % 2) .. "e"
            assert(Row[name] == (i % 2 == 1 and 6 or nil))
            collectgarbage()
        end)");
}

// A name that a lookup is given may be changed in place, or freed and its place taken, by one of the same length.
TEST(DesignIndex, ANameInThePlaceOfTheOneBeforeIsNotTakenForIt) {
    LoadDesignTables("{ Row = { Id = 1, Price = 2, ShopCategory = 3, ADescriptionOfTheRow = 4 } }");
    const Data::BddReader& file = Data::BddReader::Inst();
    const std::uint32_t keyStart =
        file.ReadHeader(RunScript<std::uint32_t>("return _bdd_get_tbl_handle(Row)")).keyStart;
    for (const std::string_view name : {"Id", "Price", "ShopCategory", "ADescriptionOfTheRow"}) {
        std::string text(name);
        const std::uint32_t entry = file.SearchKey(keyStart, text);
        ASSERT_NE(entry, 0U) << name;
        // The text keeps its buffer and length while one character changes, so address and length
        // alone cannot tell the names apart. Each change is undone and searched again, since the
        // miss must not stick to the right name either.
        for (const std::size_t at : {std::size_t{0}, text.size() / 2, text.size() - 1}) {
            text[at] = '#';
            EXPECT_EQ(file.SearchKey(keyStart, text), 0U) << text;
            text[at] = name[at];
            EXPECT_EQ(file.SearchKey(keyStart, text), entry) << text;
        }
    }
}

// A table that a script holds reads a file loaded in its place as one looked up anew by its handle does.
TEST(DesignIndex, AHeldTableReadsTheFileLoadedAfterIt) {
    LoadDesignTables("{ T = { { Name = 'aa' } } }");
    RunScript("held = T[1] assert(held.Name == 'aa') handle = _bdd_get_tbl_handle(held)");
    // Only the reader gets the new file; without an import, held and the globals stay as they
    // were. The handle may lead elsewhere in the new file, so both reads run under pcall and need
    // only agree, whether they succeed or fail.
    Data::BddReader::Inst()._BddLoad(PackTables("{ T = { { Name = 'aa', Price = 7, Weight = 2.5 } } }"));
    RunScript(R"(
        local function read(t, key) return pcall(function() return t[key] end) end
        for _, key in ipairs({ "Name", "Price", "Weight" }) do
            local heldOk, heldValue = read(held, key)
            local freshOk, freshValue = read(_bdd_get_ud_by_ref(handle), key)
            assert(heldOk == freshOk and heldValue == freshValue, key)
        end)");
}

// A text that is read again is kept as a string, which a file loaded in place of the first must not bring back.
TEST(DesignIndex, TextsReadAgainFollowAFileLoadedWithoutAnImport) {
    LoadDesignTables("{ T = { { Name = 'aa' } } }");
    RunScript("assert(T[1].Name == 'aa' and T[1].Name == 'aa')");
    Data::BddReader::Inst()._BddLoad(PackTables("{ T = { { Name = 'bb' } } }"));
    // The root is fetched anew because the global T has not been imported again.
    EXPECT_EQ(RunScript<std::string>("return _bdd_get_g_tbl().T[1].Name"), "bb");
}

} // namespace
} // namespace Quill
