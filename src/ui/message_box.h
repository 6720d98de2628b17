#pragma once

#include "base/callback.h"
#include "engine/scene_object.h"
#include "game/message_display.h"
#include "game/message_mgr.h"
#include "ui/base_wnd.h"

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

enum class MessageBoxType {
    Undefined = 0,
    OK = 1,
    OKCancel = 2,
    Confirm = 3,
    OKCancelNotice = 4,
    DelayEnableOKButton = 5,
    Empty = 6,
    Tip = 7,
};

// One request for a message box or a tip: what it says, its buttons, their actions and its timing.
struct CMessageBoxInfo {
    std::string text;
    bool isCustomColor = false;
    std::string appmessage;
    // Seconds of the countdown, of the delay before OK may be pressed, or of a tip's life; -1 when unused.
    std::int32_t aliveDuration = -1;
    std::string okLabel;
    std::string cancelLabel;
    std::string noticeLabel;
    Action onOKButtonClick;
    Action onCancelButtonClick;
    Action onNoticeButtonClick;
    MessageBoxType type = MessageBoxType::Undefined;
    bool okBtnDefaultSelected = false;
    bool showTitle = false;
    std::string title;
    Action onExtraButtonClick;
    Callback<std::vector<std::int32_t>()> onProcessUpdate;
    bool isCanceledOnTouchOutside = false;
};

// Opens message boxes and tips. Every request overwrites the one shared record, which the box reads when the window
// manager initialises it, so a request made while a box is open re-initialises that box. Each request gets an id, by
// which the caller may close its box while it is still the latest. Main thread only.
class MessageWndManager final : public Game::MessageComponent {
public:
    using Map = Game::MessageMgr::ScriptMap;

    static MessageWndManager& Inst();

    static std::uint32_t ShowOKMessage(const std::string& text, Action onOK, bool isCustomColor);
    static std::uint32_t ShowOKCancelMessage(const std::string& text, Action onOK, Action onCancel,
                                             const NullableText& okLabel, const NullableText& cancelLabel,
                                             bool isCustomColor, bool isCanceledOnTouchOutside);
    static std::uint32_t ShowOKCancelMessageByName(const std::string& messageName, const std::optional<Map>& args,
                                                   Action onOK, Action onCancel, const NullableText& okLabel,
                                                   const NullableText& cancelLabel, bool isCustomColor,
                                                   bool isCanceledOnTouchOutside);
    static std::uint32_t ShowOKCancelMessageBgCanClick(const std::string& text, Action onOK, Action onCancel,
                                                       const NullableText& okLabel, const NullableText& cancelLabel,
                                                       bool isCustomColor);
    static std::uint32_t ShowOKCancelMessageSecond(const std::string& text, Action onOK, Action onCancel,
                                                   const NullableText& okLabel, const NullableText& cancelLabel,
                                                   bool isCustomColor);
    static std::uint32_t ShowOKCancelMessageWithTitle(const std::string& title, const std::string& text, Action onOK,
                                                      Action onCancel, const NullableText& okLabel,
                                                      const NullableText& cancelLabel);
    static std::uint32_t ShowConfirmMessage(const std::string& text, std::int32_t seconds, bool okIsDefault,
                                            Action onOK, Action onCancel);
    static std::uint32_t ShowOKCancelWithNoticeMessage(const std::string& text, Action onOK, Action onCancel,
                                                       Action onNotice, const NullableText& okLabel,
                                                       const NullableText& cancelLabel, const std::string& appmessage);
    static std::uint32_t ShowDelayOKCancelMessage(const std::string& text, Action onOK, Action onCancel,
                                                  std::int32_t seconds);
    static std::uint32_t ShowTip(const std::string& text);

    static std::uint32_t GetNextID();
    static void ShowMessageWnd(CUIModule* module);
    // Closes the window of the latest request when `id` is its id; any other id does nothing.
    static void CloseMessageBox(std::uint32_t id);

    // Shows the message as an OK box.
    void Display(std::uint32_t messageId, const NullableText& message) override;

    static inline CMessageBoxInfo MessageBoxInfo;
    static inline std::uint32_t s_NextMessageBoxID = 0;
    static inline std::uint32_t s_CurrentMessageBoxUUID = 0;

private:
    MessageWndManager() = default;

    static std::uint32_t Open(CMessageBoxInfo info, CUIModule& module);

    // The window that the latest id was issued for.
    static inline Ref<CUIModule> s_CurrentMessageBoxModule;
};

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
