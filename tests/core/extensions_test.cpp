#include "base/files.h"
#include "core/bindings/bindings.h"
#include "core/extensions.h"
#include "core/file_tools.h"
#include "core/ip_manager.h"
#include "core/log_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/grid.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/table.h"

namespace Quill::Core {
namespace {

using namespace Testing;
using Plinth::SceneObject;

class Toolbox : public testing::Test {
protected:
    Toolbox() {
        Core::BindCore();
        CLogMgr::EnableLog = true;
        SetGlobal("folder", folder.Path().string() + "/");
    }

    TempDir folder;
    LogCapture log;
};

TEST_F(Toolbox, ChineseNumerals) {
    const std::pair<int, const char*> CASES[] = {
        {0, "零"},
        {10, "十"},
        {15, "十五"},
        {-20, "负二十"},
        {105, "一百零五"},
        {110, "一百一十"},
        {1001, "一千零一"},
        {1010, "一千零一十"},
        {10001, "一万零一"},
        {1000001, "一百万零一"},
        {100000001, "一亿零一"},
        {100010000, "一亿零一万"},
        {INT32_MIN, "负二十一亿四千七百四十八万三千六百四十八"},
    };
    for (const auto& [number, text] : CASES)
        EXPECT_EQ(Extensions::ToChinese(number), text);
}

TEST_F(Toolbox, ColoursNumbersAndDigits) {
    EXPECT_EQ(Extensions::Truncate(0.7f, 1), 0.7f);
    EXPECT_EQ(Extensions::Truncate(double{0.7f}, 1), 0.6);
    RunScript(R"(
        local X, Color = Extensions, Plinth.Color
        assert(X.Truncate(-1.239, 2) == -1.23)
        assert(X.StringHexToColor("FF0033ffrest") == Color(1, 0, 0.2, 1))
        assert(X.SetColorFromRGBA32({}, 300, -5, 51, 0) == Color(1, 0, 0.2, 0))
        for _, bad in ipairs({ "#FF0033FF", "FF0033", "FF 00 33 FF", "GG000000" }) do
            assert(not pcall(X.StringHexToColor, bad), bad)
        end
        assert(X.IsNumeric("0042") and X.IsNumeric("7\n"))
        assert(not X.IsNumeric("") and not X.IsNumeric("12a") and not X.IsNumeric("１"))
        assert(X.NumericString("a1-２ 三٣") == "1２٣" and X.RemoveBlank(" a\t b ") == "a\tb")
    )");
}

TEST_F(Toolbox, ChildrenLeaveAtOnceAndDieWithTheFrame) {
    SceneObject& root = SceneObject::Create("Root");
    SetGlobal("root", &root);
    for (const char* name : {"a", "b", "c"})
        SetGlobal(name, &SceneObject::Create(name, &root));
    SceneObject::Create("deep", root.Find("a"));
    RunScript(R"(
        Extensions.SetLayerRecursively(root, 5)
        assert(Quill.Engine.Utility.FindTransformFromAllSub(root, "deep").Layer == 5)
        Extensions.RemoveLastChild(root)
        assert(c.Parent == nil and b.Parent == root)
        Extensions.RemoveAllChildren(root)
        Extensions.RemoveAllChildren(nil)
        Extensions.RemoveLastChild(root)
        assert(a.Parent == nil and not PlinthEngineObjectExtention.IsNull(a))
    )");
    StepFrames();
    RunScript(R"(
        local IsDestroyed = Quill.Engine.Utility.IsStagelDestroyed
        assert(PlinthEngineObjectExtention.IsNull(a) and IsDestroyed(b) and IsDestroyed(c) and IsDestroyed(nil))
        assert(not IsDestroyed(root))
    )");
}

TEST_F(Toolbox, ATableOrAGridListsItsOwnChildrenAndTheInactiveOnesOnlyWhenAsked) {
    Vellum::BindToolkit();
    SceneObject& list = SceneObject::Create("List");
    const Ref<Vellum::ToolkitTable> table = list.AddComponent<Vellum::ToolkitTable>();
    SceneObject& sheet = SceneObject::Create("Sheet");
    sheet.AddComponent<Vellum::ToolkitGrid>();
    for (SceneObject* parent : {&list, &sheet}) {
        for (const char* name : {"A", "B", "C"})
            SceneObject::Create(name, parent);
        SceneObject::Create("Inner", parent->Find("A"));
        parent->Find("B")->SetActive(false);
    }
    // Inactive below an inactive parent is not inactive itself.
    list.SetActive(false);
    std::vector<Ref<SceneObject>> children = {Ref<SceneObject>(&list)};
    Extensions::GetChildren(*table, children, false);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]->Name(), "C");
    Extensions::GetChildren(*table, children, true);
    EXPECT_EQ(children.size(), 3u);

    SetGlobal("sheet", Ref<SceneObject>(&sheet));
    EXPECT_EQ(RunScript<std::string>(R"(
        local grid = sheet:GetComponent(ToolkitGrid)
        local names = ""
        for _, all in ipairs({ false, true }) do
            local children = Extensions.GetChildren(grid, all)
            for i = 0, #children - 1 do names = names .. children[i].Name end
            names = names .. " "
        end
        return names)"),
              "AC ABC ");
}

TEST_F(Toolbox, AScrollViewsTopAndLeftEdgesLieInsideItsPanelsSoftClip) {
    Vellum::BindToolkit();
    SceneObject& view = SceneObject::Create("View");
    const Ref<Vellum::ToolkitScrollView> scrollView = view.AddComponent<Vellum::ToolkitScrollView>();
    EXPECT_THROW(Extensions::GetTopPos(*scrollView), std::invalid_argument);
    const Ref<Vellum::ToolkitPanel> panel = view.AddComponent<Vellum::ToolkitPanel>();
    panel->SetClipping(Vellum::Clipping::SoftClip);
    panel->SetBaseClipRegion({10, 20, 300, 200});
    panel->SetClipOffset({5, -3});
    panel->SetClipSoftness({4, 6});
    EXPECT_EQ(Extensions::GetTopPos(*scrollView), (Plinth::Vector3{15, 111, 0}));
    EXPECT_EQ(Extensions::GetLeftPos(*scrollView), (Plinth::Vector3{-131, 17, 0}));
    SetGlobal("view", Ref<SceneObject>(&view));
    EXPECT_EQ(RunScript<float>("return Extensions.GetLeftPos(view:GetComponent(ToolkitScrollView)).x"), -131);
}

TEST_F(Toolbox, OneAxisKeepsThePositionsOthersButNotTheRotations) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    parent.SetLocalPosition({10, 20, 30});
    Extensions::SetLocalPositionX(child, 1);
    Extensions::SetPositionY(child, 22);
    EXPECT_EQ(child.LocalPosition(), (Plinth::Vector3{1, 2, 0}));
    Extensions::SetLocalRotationX(child, 45);
    Extensions::SetLocalRotationY(child, 90);
    EXPECT_EQ(child.LocalRotation(), Plinth::Quaternion::FromEuler({0, 90, 0}));
}

TEST_F(Toolbox, FilesAreSavedWholeAndMissingOnesAreNil) {
    RunScript(R"(
        local Files = CFileTools
        assert(Files.LoadFile(folder .. "none") == nil and Files.LoadBinaryFile(folder) == nil)
        Files.SaveBinaryFile(folder .. "new/file", "a\0\xff")
        assert(Files.LoadBinaryFile(folder .. "new/file") == "a\0\xff")
        assert(Files.LoadFile(folder .. "new/file") == "a\0\u{fffd}")
        Files.SaveFile(folder .. "new/file", "")
        assert(Files.LoadFile(folder .. "new/file") == "")
        assert(not pcall(Files.SaveFile, "bare", "") and not pcall(Files.SaveFile, folder .. "new/file/below", ""))
        assert(Files.AppendByteArrays("abc", 2, "def", 1) == "abd" and not pcall(Files.AppendByteArrays, "a", 2, "", 0))
    )");
}

// Cut at the NUL, each of these would reach the file or folder before it.
TEST_F(Toolbox, APathFromAScriptWithANulIsRefused) {
    RunScript(R"(
        CFileTools.SaveFile(folder .. "a", "kept")
        local function refused(f, ...)
            local ok, problem = pcall(f, ...)
            assert(not ok and problem:find("holds a NUL", 1, true), problem)
        end
        refused(CFileTools.LoadFile, folder .. "a\0b")
        refused(CFileTools.LoadBinaryFile, folder .. "a\0b")
        refused(CFileTools.SaveFile, folder .. "a\0b", "lost")
        refused(Quill.LineReader.Open, folder .. "a\0b")
        refused(Quill.Engine.Utility.GetDirsInDirRec, folder .. "\0b", {})
        refused(Quill.Engine.Lua.VynDoFile, Quill.Engine.Lua.Inst, "\0")
        CFileTools.SaveSerializableObj(folder .. "a\0b", "lost")
        assert(CFileTools.LoadFile(folder .. "a") == "kept")
    )");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("holds a NUL")));
}

TEST_F(Toolbox, SavedValuesComeBackAndFailuresAreOnlyLogged) {
    RunScript(R"(
        Save, Load, path = CFileTools.SaveSerializableObj, CFileTools.LoadSerializableObj, folder .. "saved"
        Save(path, { 1.0, math.mininteger, { [true] = false }, name = "a\0b", list = Quill.Engine.Lua.paths })
        local back = Load(path)
        assert(math.type(back[1]) == "float" and back[2] == math.mininteger and back[3][true] == false)
        assert(back.name == "a\0b" and #back.list == 37 and back.list[2] == "module/")
        Save(path, "short")
        assert(Load(path) == "short" and Load(folder .. "none") == nil)
    )");
    EXPECT_THAT(log.errors, testing::IsEmpty());

    RunScript(R"(
        local cycle = {}
        cycle[1] = cycle
        Save(path, cycle)
        Save(path, { print })
        assert(Load(path) == "short")
        for _, damaged in ipairs({ "", "tt", "s\255\255\255\255\255\255\255\127", ("{"):rep(1000), "{d" .. ("d"):pack(0 / 0) .. "tn" }) do
            CFileTools.SaveBinaryFile(path, damaged)
            assert(Load(path) == nil)
        end
    )");
    EXPECT_EQ(log.errors.size(), 7u);
}

TEST_F(Toolbox, OwnAddressIsOfTheFamilyAskedFor) {
    EXPECT_THAT(Extensions::GetLocalIp().value(), testing::MatchesRegex("([0-9]+\\.){3}[0-9]+"));
    EXPECT_THAT(IPManager::GetIP(ADDRESSFAM::IPv6).value_or(""), testing::MatchesRegex("(.*:.*)?"));
}

} // namespace
} // namespace Quill::Core
