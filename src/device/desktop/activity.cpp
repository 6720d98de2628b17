#include "base/numbers.h"
#include "device/app_side.h"
#include "device/desktop/desktop.h"
#include "engine/async_operation.h"
#include "engine/screen.h"

namespace Quill::Device::Desktop {
namespace {

using Plinth::JavaClass;
using Plinth::JavaObject;
using JavaRef = Ref<JavaObject>;

// The main thread is the UI thread too.
class RunOnce final : public Plinth::Job {
public:
    explicit RunOnce(Action runnable) : m_Runnable(std::move(runnable)) {}

private:
    bool Advance() override {
        m_Runnable();
        return true;
    }

    Action m_Runnable;
};

JavaRef MakeAttributes(float brightness) {
    JavaRef attributes = New<JavaObject>("android.view.WindowManager$LayoutParams");
    attributes->DefineField("screenBrightness", brightness);
    return attributes;
}

// The brightness is only remembered: a desktop's belongs to the user, not to one window.
JavaRef MakeWindow() {
    const auto brightness = std::make_shared<float>(-1.0f);
    JavaRef window = New<JavaObject>("android.view.Window");
    window->Define("getAttributes", [brightness] { return MakeAttributes(*brightness); });
    window->Define("setAttributes", [brightness](const JavaRef& attributes) {
        *brightness = attributes->Get<float>("screenBrightness");
    });
    return window;
}

JavaRef MakeRect() {
    JavaRef rect = New<JavaObject>("android.graphics.Rect");
    for (const std::string_view edge : {"left", "top", "right", "bottom"})
        rect->DefineField(edge, 0);
    rect->Define("height",
                 [self = rect.Get()] { return WrappingSubtract(self->Get<int>("bottom"), self->Get<int>("top")); });
    return rect;
}

// No keyboard covers the window, so all of it is visible and there is no input dialog.
JavaRef MakePlayer() {
    const JavaRef view = New<JavaObject>("android.view.View");
    view->Define("getWindowVisibleDisplayFrame", [](const JavaRef& frame) {
        frame->Set("left", 0);
        frame->Set("top", 0);
        frame->Set("right", Plinth::Screen::width);
        frame->Set("bottom", Plinth::Screen::height);
    });
    JavaRef player = New<JavaObject>(std::string(JavaClass::PLAYER));
    // NOLINTNEXTLINE(performance-no-automatic-move): each call answers the same view.
    player->Define("getView", [view] { return view; }).DefineField("b", JavaRef());
    return player;
}

JavaRef MakeIntent(const std::string& action) {
    JavaRef intent = New<JavaObject>("android.content.Intent");
    intent->DefineField("mAction", action).DefineField("mData", JavaRef());
    intent->Define("setData", [self = intent.Get()](const JavaRef& uri) { self->Set("mData", uri); });
    return intent;
}

JavaRef MakeUri(const std::string& text) {
    JavaRef uri = New<JavaObject>("android.net.Uri");
    uri->Define("toString", [text] { return text; });
    return uri;
}

} // namespace

void DefineActivity(JavaObject& activity) {
    JavaClass::Add("android.graphics.Rect").Define(JavaClass::CONSTRUCTOR, MakeRect);
    JavaClass::Add("android.net.Uri").Define("parse", MakeUri);
    JavaClass::Add("android.content.Intent")
        .Define(JavaClass::CONSTRUCTOR, MakeIntent)
        .DefineField("ACTION_MEDIA_SCANNER_SCAN_FILE", "android.intent.action.MEDIA_SCANNER_SCAN_FILE");

    activity.DefineField(Device::AppSide::PLAYER_FIELD, MakePlayer())
        .Define("getWindow", [window = MakeWindow()] { return window; })
        .Define("runOnUiThread", [](Action runnable) { Plinth::Job::Start<RunOnce>(std::move(runnable)); })
        // Nobody listens: a desktop's picture viewers watch their folders themselves.
        .Define("sendBroadcast", [](const JavaRef&) {})
        .Define("isAppAvilible", [](std::string_view) { return false; })
        // A desktop program may do whatever its user may, without asking.
        .Define("hasPermission", [](std::string_view) { return true; })
        .Define("requestPermission", [](std::string_view, int) {});
}

} // namespace Quill::Device::Desktop
