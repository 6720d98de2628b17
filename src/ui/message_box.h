#pragma once

#include "base/callback.h"
#include "engine/scene_object.h"
#include "ui/base_wnd.h"
#include "ui/message_wnd_manager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vellum {
class ToolkitGrid;
class ToolkitLabel;
class ToolkitWidget;
} // namespace Vellum

namespace Quill::UI {

// The window of the box templates: the body text, OK and cancel buttons (each a button object with a caption label
// among its children), a notice button and a close button. A countdown box takes its default answer when the count
// ends; a delayed box enables OK when it ends. Any button stops the count first.
class CMessageBox final : public CBaseWnd {
public:
    Handle<Vellum::ToolkitLabel> textLabel;
    Handle<Vellum::ToolkitGrid> grid;
    Handle<SceneObject> okButton;
    Handle<SceneObject> cancelButton;
    Handle<SceneObject> noticeButton;
    Handle<SceneObject> closeButton;
    Handle<Vellum::ToolkitWidget> gridAnchor;
    Handle<Vellum::ToolkitLabel> noticeLabel;

    float aliveDuration = -1;
    bool okBtnDefaultSelected = false;
    Action onOkButtonClick;
    Action onCancelButtonClick;
    Action onNoticeButtonClick;
    Action m_TickAction;

    void PreInit() override;
    void Init() override;

    void OnOkButtonClick(SceneObject* go);
    void OnCancelButtonClick(SceneObject* go);
    void OnNoticeButtonClick(SceneObject* go);
    void OnCloseButtonClick(SceneObject* go);
    void OnTextLabelClick(SceneObject* go);

    // The caption of a button, which its first label is.
    static Vellum::ToolkitLabel* Caption(SceneObject* button);
    // A button that is one of the game's own is enabled and captioned through it; any other through its tag, its
    // look and its first label.
    static bool ButtonEnabled(SceneObject* button);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ConfirmStep();
    void DelayStep();
    void StopTimer();
    void SetCaption(SceneObject* button, const std::string& text);
    static void SetButtonEnabled(SceneObject* button, bool enabled);

    std::string m_OkLabel;
    std::string m_CancelLabel;
    // The captions that the template gave, which an OK request brings back.
    std::string m_TemplateOk;
    std::string m_TemplateCancel;
    bool m_CaptionsKept = false;
    // Counts the requests this box has shown, so that an answer which opened another box in it leaves that one be.
    std::uint32_t m_Request = 0;
};

// The window of the tip template: a line of text that closes itself after its life.
class CTipWnd final : public CBaseWnd {
public:
    Handle<Vellum::ToolkitLabel> textLabel;
    float aliveDuration = -1;
    Action m_TickAction;

    void PreInit() override;
    void Init() override;

protected:
    void OnDisable() override;
};

} // namespace Quill::UI
