#include "base/files.h"
#include "base/settings.h"
#include "core/bindings/bindings.h"
#include "core/common_defs.h"
#include "engine/scene_object.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "toolkit/input_relay.h"

namespace Quill::Core {
namespace {

TEST(CommonDefs, FileSizesRoundToEvenAndStopAtPetabytes) {
    const std::pair<double, std::string_view> cases[] = {
        {0, "0B"},
        {1023, "1023B"},
        {1024, "1KB"},
        {1536, "2KB"},
        {2560, "2KB"},
        {3584, "4KB"},
        {1048576, "1MB"},
        {0.5, "0B"},
        {1024.0 * (1ull << 50), "1024PB"},
        {1e300 * 1e300, "InfinityPB"},
        {-5, "-5B"},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(CommonDefs::HumanReadableFilesize(size), text) << size;
}

TEST(CommonDefs, FiltersKeepTheFirstMatchesOrExpandGroups) {
    EXPECT_EQ(CommonDefs::GenericStringFilter("aaaa", "a", 2, "*"), "aa**");
    EXPECT_EQ(CommonDefs::GenericStringFilter("aaaa", "a", 0, "*"), "****");
    EXPECT_EQ(CommonDefs::GenericStringFilter("ab12cd34", "([a-z]+)(\\d+)", 0, "$2$1"), "12ab34cd");
    EXPECT_EQ(CommonDefs::GenericStringFilter("a1", "(\\d)", 0, "[${1}$$$&$9]"), "a[1$1$9]");
    EXPECT_EQ(CommonDefs::GenericStringFilter("a1b2", "(\\d)", 1, "$1"), "a1b$1");
    EXPECT_EQ(CommonDefs::GenericStringFilter(std::nullopt, "a", 0, "*"), std::nullopt);
    EXPECT_EQ(CommonDefs::GenericStringFilter("", "a", 0, "*"), "");
}

TEST(CommonDefs, UnicodeEscapesOfFourDigitsOnly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\\u4e2d", "中"},          {"x\\u4E2Dy\\u4e", "x中y\\u4e"},
        {"\\ud83d\\ude00!", "😀!"}, {"\\ud83d?", "\xEF\xBF\xBD?"},
        {"\\\\u0041", "\\A"},
    };
    for (const auto& [escaped, text] : cases)
        EXPECT_EQ(CommonDefs::DecodeUnicode(std::string(escaped)), text) << escaped;
    EXPECT_EQ(CommonDefs::DecodeUnicode(std::nullopt), std::nullopt);
}

TEST(CommonDefs, NamesScenesAndEndpointsForScripts) {
    Core::BindCore();
    Settings::Set("role_info.server", "roles.example");
    Settings::Set("role_info.backup_server", "backup.example");
    Testing::RunScript(R"(
        assert(CommonDefs.ConstainsInvalidCharsInName("a|b") and CommonDefs.ConstainsInvalidCharsInName("[x"))
        assert(not CommonDefs.ConstainsInvalidCharsInName("") and not CommonDefs.ConstainsInvalidCharsInName(nil))
        assert(not CommonDefs.ConstainsInvalidCharsInName("羽毛"))
        assert(CommonDefs.IdIsRandomMap(17199999) and not CommonDefs.IdIsRandomMap(17200000))
        assert(CommonDefs.IdIsCopyMap(16100000) and CommonDefs.IdIsCopyMap(17100000))
        assert(not CommonDefs.IdIsCopyMap(17000000))
        assert(CommonDefs.PUBLIC_SERVER_ROLE_INFO == "https://roles.example/public/RoleInfo_Request?Platform=ad&Uid={0}")
        assert(CommonDefs.PUBLIC_SERVER_ROLE_INFO_BACKUP == "http://backup.example:8082/RoleInfo_Request?Platform=ad&Uid={0}")
        assert(CommonDefs.IsInMobileDevice() and CommonDefs.GetPatchedServerName(3) == nil)
        assert(CommonDefs.GAME_ID == "k88" and CommonDefs.XINSHOUFUBEN_SCENEID == 16100000)
        assert(CommonDefs.HOENGCHENG_COST_FORMULA_ID == 11700165 and CommonDefs.GameScreenWidth > 0)

        function UUIDToReadableString(bytes) return (bytes:gsub(".", function(c) return ("%02x"):format(c:byte()) end)) end
        function GetTemplateIdFromStringUUID(bytes) return #bytes * 1000000, "extra" end
        assert(CommonDefs.UuidToReadableString("\1\171") == "01ab")
        assert(CommonDefs.SceneIdToTemplateId("0123456789abcdefg") == 17000000)
        local ids = CommonDefs.GetTemplateIdFromStringUUID("")
        assert(#ids == 2 and ids[0] == 0 and ids[1] == "extra")
        function GetTemplateIdFromStringUUID() return "north" end
        assert(not pcall(CommonDefs.SceneIdToTemplateId, "x")))");
}

TEST(CommonDefs, FoldersAreCopiedWithoutOverwritingAndDeletedWhole) {
    const Testing::TempDir dir;
    WriteFileAtomically(dir / "from/a.txt", "a");
    WriteFileAtomically(dir / "from/sub/b.txt", "b");
    WriteFileAtomically(dir / "from/sub/skip.log", "c");
    std::filesystem::permissions(dir / "from/sub/b.txt", std::filesystem::perms::owner_read);

    CommonDefs::CopyDirectory((dir / "from").string(), (dir / "to").string(),
                              [](std::string path) { return path.ends_with(".log"); });
    EXPECT_EQ(ReadFile(dir / "to/sub/b.txt"), "b");
    EXPECT_FALSE(std::filesystem::exists(dir / "to/sub/skip.log"));
    EXPECT_THROW(CommonDefs::CopyDirectory((dir / "from").string(), (dir / "to").string(), nullptr),
                 std::filesystem::filesystem_error);

    CommonDefs::DeleteFolder((dir / "from").string());
    EXPECT_FALSE(std::filesystem::exists(dir / "from"));
    CommonDefs::DeleteFolder((dir / "from").string());
}

TEST(CommonDefs, ListenersJoinOrReplaceThoseOnTheRelay) {
    Core::BindCore();
    Plinth::SceneObject& button = Plinth::SceneObject::Create("Button");
    Testing::SetGlobal("button", &button);
    Testing::RunScript(R"(
        heard = {}
        CommonDefs.AddOnClickListener(nil, print, true)
        CommonDefs.AddOnClickListener(button, function(go) heard[#heard + 1] = "first " .. go.Name end, true)
        CommonDefs.AddOnClickListener(button, function() heard[#heard + 1] = "second" end, true)
        CommonDefs.AddOnDoubleClickListener(button, function() heard[#heard + 1] = "double" end, false)
        CommonDefs.AddOnPressListener(button, function(_, down) heard[#heard + 1] = tostring(down) end, false))");
    Vellum::ToolkitInputRelay& relay = *Vellum::ToolkitInputRelay::Get(button);
    relay.onClick(&button);
    relay.onDoubleClick(&button);
    relay.onPress(&button, true);
    Testing::RunScript(R"(
        CommonDefs.AddOnClickListener(button, function() heard[#heard + 1] = "only" end, false))");
    relay.onClick(&button);
    EXPECT_EQ(Testing::RunScript<std::string>("return table.concat(heard, ', ')"),
              "first Button, second, double, true, only");
}

TEST(CommonDefs, CollectionHelpersConvertThenLeaveTheCollectionToCheck) {
    Core::BindCore();
    Testing::SetGlobal("ints", std::vector<std::int32_t>{1, 2, 3});
    Testing::SetGlobal("set", std::set<std::uint32_t>{});
    Testing::SetGlobal("names", std::set<std::string>{});
    Testing::SetGlobal("dict", std::map<std::int32_t, std::string>{{5, "five"}});
    Testing::RunScript(R"(
        CommonDefs.ListAdd(ints, "int32", 2.5)
        CommonDefs.ListAdd(ints, "int32", nil)
        CommonDefs.ListAdd(nil, "int32", 1)
        assert(#ints == 4 and ints[3] == 2)
        assert(not pcall(CommonDefs.ListAdd, ints, "int32", 2 ^ 40))
        assert(not pcall(CommonDefs.ListAdd, ints, "int32", "seven"))
        CommonDefs.ListRemove(ints, "int32", 2.0)
        assert(#ints == 3 and ints[0] == 1 and ints[1] == 3 and ints[2] == 2)
        CommonDefs.ListRemove(ints, "int32", 9)
        CommonDefs.ListRemoveAt(ints, 3)
        CommonDefs.ListRemoveAt(ints, -1)
        assert(#ints == 3)
        CommonDefs.ListRemoveAt(ints, 0)
        assert(#ints == 2 and ints[0] == 3)
        CommonDefs.ListClear(ints)
        assert(#ints == 0)

        CommonDefs.HashSetAddUInt(set, 7)
        CommonDefs.HashSetAddUInt(set, 7)
        CommonDefs.HashSetRemoveUInt(set, 8)
        assert(#set == 1 and set[7])
        CommonDefs.HashSetRemoveUInt(set, 7)
        assert(#set == 0)
        CommonDefs.HashSetAddString(names, "quill")
        assert(names.quill and not pcall(CommonDefs.HashSetAddInt, names, 3))

        CommonDefs.DictAdd(dict, "int32", 5.0, "string", "FIVE")
        CommonDefs.DictAdd(dict, "int32", 6.0, "string", 6)
        assert(dict[5] == "five" and dict[6] == "6")
        assert(CommonDefs.DictContains(dict, "int32", 6.0) and not CommonDefs.DictContains(nil, "int32", 6))
        assert(CommonDefs.DictGetValue(dict, "int32", 7) == nil and CommonDefs.DictGetValue(dict, "int32", 5) == "five")
        local seen = {}
        CommonDefs.DictIterate(dict, function(key, value) seen[#seen + 1] = key .. "=" .. value end)
        assert(table.concat(seen, ",") == "5=five,6=6")
        assert(not pcall(CommonDefs.DictIterate, dict, function() error("stop") end))
        local keys = CommonDefs.DictGetAllKeys(dict)
        assert(#keys == 2 and keys[0] == 5 and CommonDefs.DictGetAllKeys(nil) == nil)
        CommonDefs.DictRemove(dict, "int32", 5.0)
        assert(dict[5] == nil and #dict == 1)
        CommonDefs.DictClear(dict)
        assert(#dict == 0))");
}

} // namespace
} // namespace Quill::Core
