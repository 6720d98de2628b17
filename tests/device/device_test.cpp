#include "base/files.h"
#include "device/android_notch_support.h"
#include "device/android_utility.h"
#include "device/app_side.h"
#include "device/bindings/bindings.h"
#include "device/desktop/desktop.h"
#include "device/gallery.h"
#include "device/native_utility.h"
#include "device/time_of_day.h"
#include "device/zembla_mgr.h"
#include "engine/paths.h"
#include "engine/platform.h"
#include "engine/screen.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <fmt/format.h>

namespace Quill::Device {
namespace {

namespace fs = std::filesystem;
using namespace Testing;
using Plinth::JavaError;
using Plinth::JavaObject;
using Plinth::LogType;
using Plinth::Screen;
using Plinth::Log::Write;
using testing::ElementsAre;
using testing::HasSubstr;

class Device : public testing::Test {
protected:
    Device() {
        setenv("HOME", home.Path().c_str(), 1);
        setenv("TZ", "XXX-8", 1);
        setenv("LC_ALL", "C", 1);
        unsetenv("XDG_CONFIG_HOME");
        Plinth::Paths::SetHome(home.Path());
        Plinth::Log::SetEnabled(false);
    }

    TempDir home;
    const Ref<JavaObject> activity = AppSide::Activity();
};

TEST_F(Device, ScriptsReadTheDesktopsFacts) {
    BindDevice();
    SetGlobal("megabytes", fs::space(home.Path()).capacity >> 20);
    RunScript(R"(
        local expected = {[0] = EnumNetworkType.None, EnumNetworkType.Mobile, EnumNetworkType.Wifi}
        assert(NativeUtility.GetNetworkInfo() == expected[Plinth.Platform.InternetReachability])
        assert(NativeUtility.GetFreeDiskSizeInM() > 0 and NativeUtility.GetFreeDiskSizeInM() <= megabytes + 1)
        assert(NativeUtility.GetCarrierName() == "" and NativeUtility.GetPushToken() == "")
        assert(AndroidUtility.GetBundleVersion() == "4188" and AndroidUtility.GetObbFilePath_Android():find("%.obb$"))
        assert(NativeUtility.hasPermission("android.permission.CAMERA") and not NativeUtility.OpenWeiXin())
        assert(NativeUtility.GetKeyboardHeight(true) == 0)
        NativeUtility.SetContentToClipboard("你好")
        assert(ClipboardUtility.GetClipboard() == "你好" and NativeUtility.GetContentFromClipboard() == "你好")
        hotfix(AndroidUtility, "GetMacAddress_Android", function() return "replaced" end)
    )");
    EXPECT_EQ(NativeUtility::GetMacAddress(), "replaced");
}

TEST_F(Device, JavaSideGetsArgumentsAndGivesAnswersUnchanged) {
    std::vector<std::string> calls;
    AndroidUtility::jc()
        .Define("GetDetailNetworkInfo", [] { return 77; })
        .Define("GetBatteryLevel", []() -> float { throw JavaError("no power service"); })
        .Define("BindAccount", [&](std::string id, bool unbind, bool cover) {
            calls.push_back(fmt::format("{} {} {}", id, unbind, cover));
        });
    activity->Define("isAppAvilible", [](std::string name) { return name == "com.tencent.mm"; })
        .Define("OpenWeiXin", [&] { calls.push_back("opened"); });

    EXPECT_EQ(static_cast<int>(NativeUtility::GetDetailNetworkInfo()), 77);
    EXPECT_THROW(NativeUtility::GetBatteryLevel(), JavaError);
    NativeUtility::BindAccount("7", true, false);
    EXPECT_TRUE(NativeUtility::OpenWeiXin());
    EXPECT_THAT(calls, ElementsAre("7 true false", "opened"));
}

TEST_F(Device, IdIsAStoredRandomUuid) {
    const std::string id = NativeUtility::GetMacAddress();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(NativeUtility::GetMacAddress(), id);
    WriteFileAtomically(home / "data/device_id", "torn");
    EXPECT_THAT(NativeUtility::GetMacAddress(), testing::AllOf(testing::Ne(id), testing::SizeIs(id.size())));
}

TEST_F(Device, BatteryLevelCountsOnlyTheMachinesBatteries) {
    EXPECT_EQ(Desktop::BatteryLevel(home / "power"), -1);
    const std::pair<const char*, const char*> files[] = {
        {"AC/type", "Mains\n"},      {"BAT0/type", "Battery\n"},  {"BAT0/capacity", "100\n"},
        {"BAT1/type", "Battery\n"},  {"BAT1/capacity", "50\n"},   {"BAT2/type", "Battery\n"},
        {"mouse/type", "Battery\n"}, {"mouse/scope", "Device\n"}, {"mouse/capacity", "5\n"},
    };
    for (const auto& [name, text] : files)
        WriteFileAtomically(home / "power" / name, text);
    EXPECT_EQ(Desktop::BatteryLevel(home / "power"), 0.75f);
}

TEST_F(Device, BrightnessIsClampedAndChangesInTheNextFrame) {
    for (const auto& [wanted, kept] : {std::pair(0.0f, 0.01f), {5, 1}, {0.5f, 0.5f}}) {
        NativeUtility::SetScreenBrightness(wanted);
        EXPECT_NE(NativeUtility::GetScreenBrightness(), kept);
        StepFrames();
        EXPECT_EQ(NativeUtility::GetScreenBrightness(), kept);
    }
    NativeUtility::RestoreScreenBrightness();
    StepFrames();
    EXPECT_EQ(NativeUtility::GetScreenBrightness(), -1);

    activity->Define("getWindow", [] { return Ref<JavaObject>(); }).Define("runOnUiThread", [](Action) {
        throw JavaError("the activity is gone");
    });
    EXPECT_NO_THROW(NativeUtility::SetScreenBrightness(1));
    EXPECT_EQ(NativeUtility::GetScreenBrightness(), -1);
}

TEST_F(Device, KeyboardHeightAddsTheInputBoxOnlyWhenItCounts) {
    const auto player = activity->Get<Ref<JavaObject>>(AppSide::PLAYER_FIELD);
    player->Call<Ref<JavaObject>>("getView")->Define(
        "getWindowVisibleDisplayFrame", [](Ref<JavaObject> frame) { frame->Set("bottom", Screen::height - 300); });
    const Ref<JavaObject> dialog = New<JavaObject>("Dialog");
    player->Set("b", dialog);
    LogCapture log;
    EXPECT_EQ(NativeUtility::GetKeyboardHeight(true), 300);
    EXPECT_THAT(log.errors, ElementsAre("Android EditText Get Height Error!"));

    const auto self = [raw = dialog.Get()] { return Ref<JavaObject>(raw); };
    dialog->Define("getWindow", self).Define("getDecorView", self).Define("getHeight", [] { return 40; });
    EXPECT_EQ(NativeUtility::GetKeyboardHeight(true), 340);
    EXPECT_EQ(NativeUtility::GetKeyboardHeight(false), 300);
    Screen::keyboardHidesInput = true;
    EXPECT_EQ(NativeUtility::GetKeyboardHeight(true), 300);
}

TEST_F(Device, NotchIsGuessedOnceFromShapeAndModel) {
    const auto firstQuery = [](int width, int height) {
        AndroidNotchSupport::m_bInit = false;
        Screen::width = width;
        Screen::height = height;
        return AndroidNotchSupport::SafeArea().height;
    };
    EXPECT_EQ(firstQuery(1080, 2160), 2160);
    EXPECT_EQ(firstQuery(1080, 2400), 2220);
    std::swap(Screen::width, Screen::height);
    Screen::orientation = Plinth::ScreenOrientation::Landscape;
    EXPECT_EQ(AndroidNotchSupport::SafeArea(), (Plinth::Rect{0, 0, 2220, 1080}));

    Screen::orientation = Plinth::ScreenOrientation::Portrait;
    AndroidNotchSupport::NotchDeviecs = AndroidNotchSupport::NormalDeviecs = {ToLower(Plinth::Platform::DeviceModel())};
    EXPECT_EQ(firstQuery(1080, 2160), 1980);
    EXPECT_EQ(firstQuery(1080, 2400), 2400);
}

TEST_F(Device, PicturesOfOneSecondAreAllKeptAndScanned) {
    std::vector<std::string> scanned;
    activity->Define("sendBroadcast", [&](Ref<JavaObject> intent) {
        scanned.push_back(intent->Get<Ref<JavaObject>>("mData")->Call<std::string>("toString"));
    });
    WriteFileAtomically(home / ".config/user-dirs.dirs",
                        "XDG_MUSIC_DIR=\"$HOME/m\"\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    Gallery::AddPicture("first", 61);
    Gallery::AddPicture("second", 61);
    const std::string stem = home / "图片/MirraPhoto/1970-01-01-08-01-01";
    EXPECT_EQ(ReadFile(stem + ".png"), "first");
    EXPECT_EQ(ReadFile(stem + "-2.png"), "second");
    EXPECT_THROW(NativeUtility::SaveToGallery(home / "missing.jpg", true), fs::filesystem_error);
    EXPECT_THAT(scanned, ElementsAre("file://" + stem + ".png", "file://" + stem + "-2.png"));
    EXPECT_EQ(ShortTimeOfDay(61), "08:01");
}

TEST_F(Device, CopyReplacesItsNamesakeAndSurvivesBeingItsOwnSource) {
    const fs::path saved = home / "Pictures/Camera/pic.jpg";
    WriteFileAtomically(saved, "old");
    WriteFileAtomically(home / "any/pic.jpg", "new");
    NativeUtility::SaveToGallery(home / "any/pic.jpg", true);
    NativeUtility::SaveToGallery(saved, false);
    EXPECT_EQ(ReadFile(saved), "new");
}

using CrashReports = Device;

TEST_F(CrashReports, ErrorsBetweenStartAndStopArePosted) {
    std::vector<std::string> posted;
    activity->Define("PostToDump", [&](std::string key, std::string category, std::string content) {
        posted.push_back(key.substr(0, 8) + '|' + category + '|' + content);
    });
    Plinth::Log::SetEnabled(true);
    Write(LogType::Error, "before");
    ZemblaMgr::Inst().start();
    ZemblaMgr::Inst().start();
    Write(LogType::Log, "abc");
    Write(LogType::Warning, "abc");
    Write(LogType::Error, "abc");
    Write(LogType::Assert, " abc\t");
    Write(LogType::Exception, "abc");
    ZemblaMgr::Inst().stop();
    Write(LogType::Error, "after");
    EXPECT_THAT(posted, ElementsAre("90015098|PLINTH_ERROR|abc\n", "90015098|PLINTH_ERROR| abc\t\n",
                                    "90015098|PLINTH_ERROR|abc\n"));
}

TEST_F(CrashReports, ScriptErrorIsFiledWithVersionsAndCharacter) {
    BindDevice();
    ZemblaMgr::s_PatchVersion = [] { return 12; };
    RunScript(R"(
        ZemblaMgr.Inst:start()
        ZemblaMgr.Inst:SetCharForCrashHandler("Lin", "East", "42")
        Plinth.JavaClass.CurrentActivity:Call("runOnUiThread", function() error("broken rule") end)
    )");
    StepFrames();
    const Bytes report = ReadFile(*fs::directory_iterator(home / "data/CrashReports"));
    for (const char* part : {"SCRIPT_ERROR", "engine version: 4188", "resource version: 12", "character: Lin",
                             "server: East", "user: 42", "broken rule\nstack traceback:"})
        EXPECT_THAT(report, HasSubstr(part));
}

TEST_F(CrashReports, FolderIsBoundedAndKeysStayInIt) {
    for (int i = 0; i < 120; ++i)
        ZemblaMgr::Inst().PostToDump(std::to_string(i), "content", "TYPE");
    EXPECT_EQ(std::distance(fs::directory_iterator(home / "data/CrashReports"), {}), 100);
    EXPECT_TRUE(fs::exists(home / "data/CrashReports/119.txt"));
    EXPECT_THROW(ZemblaMgr::Inst().PostToDump("../escaped", "content", "TYPE"), FormatError);
}

TEST_F(CrashReports, FailedReportDoesNotReportItself) {
    int attempts = 0;
    activity->Define("PostToDump", [&](std::string, std::string, std::string) {
        ++attempts;
        Write(LogType::Error, "the disc is full");
        throw JavaError("the disc is full");
    });
    ZemblaMgr::Inst().start();
    Write(LogType::Error, "first");
    StepFrames(2);
    Write(LogType::Error, "second");
    EXPECT_EQ(attempts, 2);
}

} // namespace
} // namespace Quill::Device
