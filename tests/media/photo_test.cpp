/*
 * Drives the picking of a photo from a tap on a slot, through the Java activity, to the saved file
 * and the script's callback. A setting names the picture that counts as picked, and a static
 * observer records what is asked of the activity. Answers come back over later frames, so the
 * tests step frames between an ask and its checks. The slot last clicked and the save name stay in
 * the controller between ask and answer, as the answer itself carries neither.
 */
#include "base/files.h"
#include "base/settings.h"
#include "core/log_mgr.h"
#include "device/app_side.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/texture.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "media/bindings/bindings.h"
#include "media/native_handle.h"
#include "media/photo_controler.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "toolkit/input_relay.h"
#include "toolkit/texture.h"
#include "ui/buttons_stage.h"

namespace Quill::Media {
namespace {

namespace fs = std::filesystem;
using Plinth::JavaObject;
using Plinth::JavaValue;
using Plinth::Picture;
using Plinth::Pixel;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunScript;
using Testing::StepFrames;
using Testing::StepUntil;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

// Three slots in a row, each a button with its picture beside it, on the object that the activity answers.
std::string Slots() {
    std::string children;
    for (int slot = 1; slot <= 3; ++slot) {
        // The buttons stand 35 apart around the middle: slot 1 at x = -35, slot 2 at 0 and slot 3
        // at 35. The tests tap at these places, so a change here must be made there too.
        children += UI::ButtonAt("Panel/otoContainer/photoBtn" + std::to_string(slot), -35 + 35 * (slot - 1), 0,
                                 "Quill.UI.BexaButton") +
                    fmt::format(R"(, {{ "name": "texture{}", "components": [{{ "class": "ToolkitTexture",
                                   "width": 20, "height": 20 }}] }},)",
                                slot);
    }
    // Each slot's text ends in a comma, and the one after the last slot would break the JSON
    // array.
    children.pop_back();
    return R"({ "name": "otoContainer", "components": [{ "class": "Quill.UI.PhotoControler" }], "children": [)" +
           children + "] }";
}

class Photos : public UI::ButtonStage {
protected:
    Photos() {
        Plinth::Paths::SetHome(home.Path());
        Device::AppSide::Prepare();
        BindMedia();
        JavaObject::s_CallObserver = [this](const JavaObject& owner, std::string_view method,
                                            std::span<const JavaValue> arguments) {
            // `sendMessage` is left out, so that the exact lists in the tests hold only what is
            // asked of the activity.
            if (method != "sendMessage")
                calls.push_back(Plinth::DescribeCall(owner, method, arguments));
        };
        // Wider than high, red on the left and blue on the right, so that the middle square holds both.
        Picture wide(40, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                wide.Set(x, y, x < 20 ? RED : BLUE);
        WriteFileAtomically(home.Path() / "chosen.png", wide.EncodePng());
        Settings::Set("media.picture_file", (home.Path() / "chosen.png").string());
    }
    // Both the observer and the setting are static state: the one holds this fixture, the other a
    // path inside its home.
    ~Photos() override {
        JavaObject::s_CallObserver = nullptr;
        Settings::Set("media.picture_file", "");
    }

    // Needs `ShowScreen(Slots())` first, since the object and its component are dereferenced as
    // found.
    PhotoControler& Controler() { return *Plinth::Scene::Find("otoContainer")->GetComponent<PhotoControler>(); }

    Testing::TempDir home;
    // Each entry gives the owner, the method and the types of the arguments, not their values, so
    // a wrong file name would not show here.
    std::vector<std::string> calls;
};

TEST_F(Photos, AClickedSlotGetsThePickedPictureCroppedToItsMiddleSquare) {
    ShowScreen(Slots());
    RunScript(R"(
        photos = Plinth.Scene.Find("otoContainer"):GetComponent("Quill.UI.PhotoControler")
        heard = {}
        photos.personalInfoCallback = function(event, params) heard[#heard + 1] = event .. " " .. params end
        photos.callBackFunc = function(path, index)
            heard[#heard + 1] = index
            picked = path
        end)");
    EXPECT_FALSE(Plinth::Scene::Find("otoContainer")->Find("texture3")->ActiveSelf());

    // The middle of slot 3, at -35 + 35 * 2.
    Tap(35, 0);
    EXPECT_EQ(Controler().indexFlag, 3);
    EXPECT_EQ(PhotoControler::PortraitSaveName, "Croped_Photo3.png");
    // The permission is checked before the picture is asked for, and `ElementsAre` holds the calls
    // to that order.
    EXPECT_THAT(calls, ElementsAre("com.velmora.MainActivity.hasPermission(String)",
                                   "com.velmora.MainActivity.SettingAvaterFormMobile(String, String, String)"));
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return picked ~= nil"); }));

    const auto path = RunScript<std::string>("return picked");
    EXPECT_EQ(path, Plinth::Paths::PersistentData() + "/Croped_Photo3.png");
    // `personalInfoCallback` is heard first, with "photos" and "NULL", and `callBackFunc` after it
    // with index 3.
    EXPECT_EQ(RunScript<std::string>("return table.concat(heard, ',')"), "photos NULL,3");
    const Picture saved = Picture::Decode(ReadFile(path));
    // The middle square of 40 × 20 is source columns 10 to 29. Saved column 9 is therefore source
    // column 19, the last red one, and saved column 10 is source column 20, the first blue one.
    ASSERT_EQ(saved.Size(), (Plinth::PixelSize{20, 20}));
    EXPECT_EQ(saved.At(9, 10), RED);
    EXPECT_EQ(saved.At(10, 10), BLUE);

    // `FileGetTex` takes only a path; the picture goes to `texture3` because the index is still 3
    // from the tap, and its object is made active.
    RunScript("photos:FileGetTex(picked)");
    auto* shown = Plinth::Scene::Find("otoContainer")->Find("texture3")->GetComponent<Vellum::ToolkitTexture>();
    EXPECT_TRUE(shown->Owner().ActiveSelf());
    ASSERT_NE(shown->MainTexture(), nullptr);
    EXPECT_EQ(shown->MainTexture()->Width(), 20);

    // A path without an address prefix is loaded as a local file, and bytes that are no picture as 8 × 8.
    WriteFileAtomically(home.Path() / "broken.png", Bytes{1, 2, 3});
    NativeHandle::s_FindMain = [this]() -> Plinth::Behaviour* { return &Controler(); };
    auto* other = Plinth::Scene::Find("otoContainer")->Find("texture1")->GetComponent<Vellum::ToolkitTexture>();
    Controler().m_Native->LoadPicture(other, path);
    Controler().m_Native->LoadPicture(shown, (home.Path() / "broken.png").string());
    // The loads are checked only after some frames, as a texture need not be there when
    // `LoadPicture` returns.
    StepFrames(3);
    ASSERT_NE(other->MainTexture(), nullptr);
    EXPECT_EQ(other->MainTexture()->Width(), 20);
    // This texture was 20 wide before, so 8 shows that the broken file did replace it.
    EXPECT_EQ(shown->MainTexture()->Width(), 8);
    NativeHandle::s_FindMain = nullptr;
}

TEST_F(Photos, APickIsSavedUnderTheBaseNameOnlyAndABadAskSendsNothing) {
    ShowScreen(Slots());
    Core::CLogMgr::EnableLog = true;
    Testing::LogCapture heard;
    // A handle made here asks without a click, so the file name is the test's own and the
    // controller's index plays no part.
    const auto native = New<NativeHandle>();
    native->SettingAvaterFormMobile("otoContainer", "GetPhoto", "", 300, 300);
    native->SettingAvaterFormMobile(std::nullopt);
    EXPECT_THAT(calls, IsEmpty());
    // One line for each of the two asks above.
    EXPECT_EQ(
        std::count(heard.lines.begin(), heard.lines.end(), "NativeHandle::SettingAvaterFormMobile params is invalid"),
        2);

    // The directories in the name are dropped: "../../outside/face.png" is saved as "face.png" in
    // the persistent data, and no "outside" appears in the home.
    native->SettingAvaterFormMobile("otoContainer", "GetPhoto", "../../outside/face.png", 300, 300);
    StepFrames(2);
    EXPECT_TRUE(fs::exists(fs::path(Plinth::Paths::PersistentData()) / "face.png"));
    EXPECT_FALSE(fs::exists(home.Path() / "outside"));

    // Without a configured file and without zenity, the pick fails.
    Settings::Set("media.picture_file", (home.Path() / "missing.png").string());
    native->SettingAvaterFormMobile("otoContainer", "GetPhoto", "other.png", 300, 300);
    StepFrames(2);
    EXPECT_FALSE(fs::exists(fs::path(Plinth::Paths::PersistentData()) / "other.png"));
}

// The answer names no slot, so while one pick is open another is refused, and the next after its answer is taken.
TEST_F(Photos, OnePickIsOpenAtATime) {
    ShowScreen(Slots());
    Testing::LogCapture heard;
    const auto native = New<NativeHandle>();
    const fs::path saved = Plinth::Paths::PersistentData();
    native->SettingAvaterFormMobile("otoContainer", "GetPhoto", "first.png", 300, 300);
    // No frame has passed since the first ask, so that pick is still open and this one meets it.
    native->SettingAvaterFormMobile("otoContainer", "GetPhoto", "second.png", 300, 300);
    StepFrames(2);
    EXPECT_TRUE(fs::exists(saved / "first.png"));
    EXPECT_FALSE(fs::exists(saved / "second.png"));
    EXPECT_THAT(heard.warnings, testing::Contains(testing::HasSubstr("this pick is refused")));

    // The two frames above delivered the first answer, which frees the way for this ask.
    native->SettingAvaterFormMobile("otoContainer", "GetPhoto", "third.png", 300, 300);
    StepFrames(2);
    EXPECT_TRUE(fs::exists(saved / "third.png"));
}

TEST_F(Photos, PickAnswersAreReadByTheirResult) {
    ShowScreen(Slots());
    // Sets by hand what a click on slot 2 would leave behind, because `GetPhoto` is called
    // directly below and reads the index and the save name from there.
    RunScript(R"(
        photos = Plinth.Scene.Find("otoContainer"):GetComponent("Quill.UI.PhotoControler")
        photos.IndexFlag = 2
        Quill.UI.PhotoControler.PortraitSaveName = "Croped_Photo2.png"
        photos.callBackFunc = function(path, index) got = path .. " " .. index end)");
    // A success without a path falls back to the save name in the persistent data; a path after
    // the bar is used as it stands. With any other result the callback is not called, even if a
    // path follows, as in the row for "eResult_Failed".
    const struct {
        std::string answer;
        std::string got;
    } cases[] = {
        {"eResult_Success", Plinth::Paths::PersistentData() + "/Croped_Photo2.png 2"},
        {"eResult_Success|/sdcard/DCIM/a.jpg", "/sdcard/DCIM/a.jpg 2"},
        {"eResult_Cancel", "none"},
        {"eResult_Failed|/sdcard/DCIM/a.jpg", "none"},
        {"", "none"},
    };
    for (const auto& [answer, got] : cases) {
        // Reset for each row, or a row that calls nothing back would still show the path of the
        // one before.
        RunScript("got = 'none'");
        Controler().GetPhoto(answer);
        EXPECT_EQ(RunScript<std::string>("return got"), got) << answer;
    }
}

TEST_F(Photos, AClickOnNoSlotBeforeAnyOtherAsksForNothing) {
    ShowScreen(Slots() + "," + UI::ButtonAt("Panel/Elsewhere", 0, 60, "Quill.UI.BexaButton"));
    RunScript(R"(
        photos = Plinth.Scene.Find("otoContainer"):GetComponent("Quill.UI.PhotoControler")
        photos.callBackFunc = function() called = true end)");
    // The relay of a slot's button hands any object it is given to the slot window, as a template may wire it.
    Vellum::ToolkitInputRelay::Get(*Plinth::Scene::Find("otoContainer/photoBtn1"))
        ->onClick(Plinth::Scene::Find("Elsewhere"));
    StepFrames(2);
    // Index 0 means that no slot has been chosen yet, as the slots count from 1.
    EXPECT_EQ(Controler().indexFlag, 0);
    EXPECT_THAT(calls, IsEmpty());
    // Nor does a picture file go to slot 0.
    Controler().FileGetTex((home.Path() / "chosen.png").string());
    EXPECT_FALSE(RunScript<bool>("return called == true"));

    // Without the storage permission a slot's click asks for it, and nothing more.
    Device::AppSide::Activity()->Define("hasPermission", [](std::string_view) { return false; });
    Tap(-35, 0);
    // The slot is noted before the permission is known, so the index moves to 1 although no
    // picture is asked for.
    EXPECT_EQ(Controler().indexFlag, 1);
    EXPECT_THAT(calls, ElementsAre("com.velmora.MainActivity.hasPermission(String)",
                                   "com.velmora.MainActivity.requestPermission(String, int)"));
}

TEST_F(Photos, ScriptsSeeTheHelpers) {
    // A table suits no parameter of the member, so that call has to fail under `pcall`. After
    // `hotfix` the script's function runs in the member's place, with the handle as `self` and
    // "x.png" as `name`.
    RunScript(R"(
        assert(ENUM_AVATAR_RESULT.eResult_Success == 4 and ENUM_AVATAR_RESULT.eResult_Finish == 5)
        assert(NativeHandle.strObjectName == "Main/VoiceListener" and NativeHandle.strFuncName == "OnAvaterCallBack")
        assert(NativeHandle.AlertString ~= "" and NativeHandle.AlertString1 ~= "")
        assert(not ReplayManager.IsSupportReplay() and not ReplayManager.IsRecording())
        ReplayManager.StopRecording(true)
        local native = NativeHandle()
        assert(native.m_NativeObj ~= nil)
        assert(not pcall(native.SettingAvaterFormMobile, native, {}))
        hotfix(NativeHandle, "SettingAvaterFormMobile", function(self, name) replaced = name end)
        native:SettingAvaterFormMobile("x.png")
        assert(replaced == "x.png")
        hotfix(NativeHandle, "SettingAvaterFormMobile"))");
}

} // namespace
} // namespace Quill::Media
