/*
 * Passes nil from scripts to bound members and checks that each case ends without a script error,
 * as a logged refusal or a nil answer. The fixture sets a temporary home, prepares the activity's
 * side and binds the media classes, then records the name of each Java call that the observer
 * hears. The test reads those names beside the captured log, to tell a refused ask from one passed
 * on.
 */
#include "core/log_mgr.h"
#include "device/app_side.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device_camera.h"
#include "engine/paths.h"
#include "engine/scene_object.h"
#include "media/bindings/bindings.h"
#include "media/web_cam_quad.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <algorithm>

namespace Quill::Media {
namespace {

using Plinth::JavaObject;
using Testing::ScriptError;

class MediaNil : public testing::Test {
protected:
    MediaNil() {
        Plinth::Paths::SetHome(home.Path());
        Device::AppSide::Prepare();
        BindMedia();
        JavaObject::s_CallObserver = [this](const JavaObject&, std::string_view method,
                                            std::span<const Plinth::JavaValue>) { calls.emplace_back(method); };
    }
    // The observer is static and its lambda holds this fixture, so it has to go before `calls`
    // does.
    ~MediaNil() override { JavaObject::s_CallObserver = nullptr; }

    Testing::TempDir home;
    std::vector<std::string> calls;
};

TEST_F(MediaNil, DoWhatTheMemberSaysForNil) {
    Core::CLogMgr::EnableLog = true;
    Testing::LogCapture log;
    Plinth::SceneObject& eye = Plinth::SceneObject::Create("Eye");
    eye.AddComponent<Plinth::Camera>();
    Testing::SetGlobal("quad", Plinth::SceneObject::Create("Quad", &eye).AddComponent<WebCamQuad>());
    // Calls made while the scene was set up are dropped, so that the count below covers the
    // scripts alone.
    calls.clear();
    const std::string_view cases[] = {
        // An ask that names no receiver or no file is refused before the activity hears of it.
        R"(local native = NativeHandle()
           native:SettingAvaterFormMobile(nil, "GetPhoto", "face.png", 300, 300)
           native:SettingAvaterFormMobile("otoContainer", nil, "face.png", 300, 300)
           native:SettingAvaterFormMobile("otoContainer", "GetPhoto", nil, 300, 300)
           native:SettingAvaterFormMobile(nil))",
        // Without a camera device there is no camera to open.
        R"(assert(quad:GetWebCamera(true) == nil and quad.CamTexture == nil)
           quad.CamTexture = nil
           assert(quad.CamTexture == nil))",
    };
    for (const std::string_view source : cases)
        EXPECT_EQ(ScriptError(source), "") << source;
    // One refusal for each ask: no receiver, no method, no file, and a lone nil.
    EXPECT_EQ(std::ranges::count(log.lines, "NativeHandle::SettingAvaterFormMobile params is invalid"), 4);
    EXPECT_EQ(std::ranges::count(calls, "SettingAvaterFormMobile"), 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace Quill::Media
