/*
 * Shows message boxes and tips on request and runs the answer the player or a countdown gives.
 * Each Show form fills a record for Open, which stores it as the shared record, shows the module's
 * window and then issues an id. PreInit and Init of the window read that record, so it has to be
 * written before the show. CMessageBox::Init sets up buttons and captions by the request's type
 * and, for the two counting types, registers a looping tick; OnUpdate lowers the time left, and
 * the tick acts on it. The tip window only shows its text and closes itself once.
 */
#include "ui/message_box.h"

#include "base/numbers.h"
#include "core/local_string.h"
#include "core/tick_mgr.h"
#include "engine/clock.h"
#include "richtext/chat_link.h"
#include "script/hotfix.h"
#include "toolkit/button.h"
#include "toolkit/camera.h"
#include "toolkit/grid.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "ui/bexa_button.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quill::UI {
namespace {

// The step at which a countdown redraws its caption and tests for the end. The caption counts
// whole seconds, so two steps a second keep it from skipping a number.
constexpr std::uint32_t STEP_MILLISECONDS = 500;
constexpr std::int32_t TIP_SECONDS = 4;
constexpr std::uint32_t LAST_ID = 65535;
// The box fades in over this long after `Init` has made it transparent.
constexpr float FADE_IN_SECONDS = 0.2F;
constexpr Plinth::Color WHITE{1, 1, 1, 1};

// Only a null label takes the localized fallback. An empty one is kept, and Init then shows the
// template's own caption in an OKCancel box.
std::string Label(const NullableText& given, std::string_view fallback) {
    return given ? *given : Core::LocalString::GetString(fallback);
}

// The request of a box with OK and cancel, which three show forms make alike.
CMessageBoxInfo OKCancelRequest(const std::string& text, Action onOK, Action onCancel, const NullableText& okLabel,
                                const NullableText& cancelLabel, bool isCustomColor) {
    // The duration keeps its default of -1 and this type registers no tick, so the box waits for a
    // click however long it takes.
    return {.text = text,
            .isCustomColor = isCustomColor,
            .okLabel = Label(okLabel, "确定"),
            .cancelLabel = Label(cancelLabel, "取消"),
            .onOKButtonClick = std::move(onOK),
            .onCancelButtonClick = std::move(onCancel),
            .type = MessageBoxType::OKCancel};
}

// "label(seconds)", the seconds cut toward zero.
std::string Counting(const std::string& label, float seconds) {
    // With 4.9 seconds left "OK" becomes "OK(4)". The last step may find the time a little below
    // zero, and -0.3 still gives "(0)".
    return fmt::format("{}({})", label, Saturate<std::int32_t>(seconds));
}

void PutText(Vellum::ToolkitLabel* label, const CMessageBoxInfo& info) {
    if (!label)
        return;
    if (info.isCustomColor)
        label->SetColor(WHITE);
    // When the translation gives nothing the label is emptied, so that the text of the previous
    // request does not stay in a reused window.
    label->SetText(Utils::TranslateToVellumText(info.text).value_or(""));
}

} // namespace

MessageWndManager& MessageWndManager::Inst() {
    HOTFIX_STATIC(MessageWndManager, Inst);
    // Made at the first call and never deleted, so the reference stays good even for code that
    // runs during static destruction.
    static MessageWndManager& inst = *new MessageWndManager;
    return inst;
}

std::uint32_t MessageWndManager::Open(CMessageBoxInfo info, CUIModule& module) {
    // Must come before the show, because the window reads its request from this record and would
    // otherwise present the previous one.
    MessageBoxInfo = std::move(info);
    ShowMessageWnd(&module);
    // Drawn after the show, so until ShowMessageWnd returns CloseMessageBox still goes by the
    // previous id and module.
    s_CurrentMessageBoxUUID = GetNextID();
    s_CurrentMessageBoxModule = &module;
    return s_CurrentMessageBoxUUID;
}

std::uint32_t MessageWndManager::ShowOKMessage(const std::string& text, Action onOK, bool isCustomColor) {
    HOTFIX_STATIC(MessageWndManager, ShowOKMessage, text, onOK, isCustomColor);
    // No cancel action is given, so the close button, which takes the path of cancel, just closes
    // the box.
    return Open({.text = text,
                 .isCustomColor = isCustomColor,
                 .okLabel = Core::LocalString::GetString("确定"),
                 .cancelLabel = Core::LocalString::GetString("取消"),
                 .onOKButtonClick = std::move(onOK),
                 .type = MessageBoxType::OK},
                CIndirectUIResources::MessageBox());
}

std::uint32_t MessageWndManager::ShowOKCancelMessage(const std::string& text, Action onOK, Action onCancel,
                                                     const NullableText& okLabel, const NullableText& cancelLabel,
                                                     bool isCustomColor, bool isCanceledOnTouchOutside) {
    HOTFIX_STATIC(MessageWndManager, ShowOKCancelMessage, text, onOK, onCancel, okLabel, cancelLabel, isCustomColor,
                  isCanceledOnTouchOutside);
    CMessageBoxInfo request =
        OKCancelRequest(text, std::move(onOK), std::move(onCancel), okLabel, cancelLabel, isCustomColor);
    // Set apart because OKCancelRequest leaves it false for the other forms. PreInit turns it into
    // the window type.
    request.isCanceledOnTouchOutside = isCanceledOnTouchOutside;
    return Open(std::move(request), CIndirectUIResources::MessageBox());
}

std::uint32_t MessageWndManager::ShowOKCancelMessageByName(const std::string& messageName,
                                                           const std::optional<Map>& args, Action onOK, Action onCancel,
                                                           const NullableText& okLabel, const NullableText& cancelLabel,
                                                           bool isCustomColor, bool isCanceledOnTouchOutside) {
    HOTFIX_STATIC(MessageWndManager, ShowOKCancelMessageByName, messageName, args, onOK, onCancel, okLabel, cancelLabel,
                  isCustomColor, isCanceledOnTouchOutside);
    // Absent arguments count as an empty map. The finished text then takes the ordinary OK and
    // cancel path, with the same fallback labels.
    const std::string text = Game::MessageMgr::Inst().FormatMessageByName(messageName, args.value_or(Map()));
    return ShowOKCancelMessage(text, std::move(onOK), std::move(onCancel), okLabel, cancelLabel, isCustomColor,
                               isCanceledOnTouchOutside);
}

std::uint32_t MessageWndManager::ShowOKCancelMessageBgCanClick(const std::string& text, Action onOK, Action onCancel,
                                                               const NullableText& okLabel,
                                                               const NullableText& cancelLabel, bool isCustomColor) {
    HOTFIX_STATIC(MessageWndManager, ShowOKCancelMessageBgCanClick, text, onOK, onCancel, okLabel, cancelLabel,
                  isCustomColor);
    // The request is built as for ShowOKCancelMessage, but it goes to another module, and
    // isCanceledOnTouchOutside stays false.
    return Open(OKCancelRequest(text, std::move(onOK), std::move(onCancel), okLabel, cancelLabel, isCustomColor),
                CIndirectUIResources::MessageBoxBgCanClick());
}

std::uint32_t MessageWndManager::ShowOKCancelMessageSecond(const std::string& text, Action onOK, Action onCancel,
                                                           const NullableText& okLabel, const NullableText& cancelLabel,
                                                           bool isCustomColor) {
    HOTFIX_STATIC(MessageWndManager, ShowOKCancelMessageSecond, text, onOK, onCancel, okLabel, cancelLabel,
                  isCustomColor);
    return Open(OKCancelRequest(text, std::move(onOK), std::move(onCancel), okLabel, cancelLabel, isCustomColor),
                CIndirectUIResources::MessageBox());
}

std::uint32_t MessageWndManager::ShowOKCancelMessageWithTitle(const std::string& title, const std::string& text,
                                                              Action onOK, Action onCancel, const NullableText& okLabel,
                                                              const NullableText& cancelLabel) {
    HOTFIX_STATIC(MessageWndManager, ShowOKCancelMessageWithTitle, title, text, onOK, onCancel, okLabel, cancelLabel);
    // Null labels fall back to 进入 and 离开 here, not to 确定 and 取消. The title travels in the same
    // record but is picked up by PreInit, not by Init.
    return Open({.text = text,
                 .okLabel = Label(okLabel, "进入"),
                 .cancelLabel = Label(cancelLabel, "离开"),
                 .onOKButtonClick = std::move(onOK),
                 .onCancelButtonClick = std::move(onCancel),
                 .type = MessageBoxType::OKCancel,
                 .showTitle = true,
                 .title = title},
                CIndirectUIResources::MessageBox());
}

std::uint32_t MessageWndManager::ShowConfirmMessage(const std::string& text, std::int32_t seconds, bool okIsDefault,
                                                    Action onOK, Action onCancel) {
    HOTFIX_STATIC(MessageWndManager, ShowConfirmMessage, text, seconds, okIsDefault, onOK, onCancel);
    // okIsDefault decides both which caption carries the count and which action runs when it ends.
    // With 10 seconds and true, OK reads "确定(10)" and onOK is the answer on timeout. With zero or
    // fewer seconds the first tick already answers.
    return Open({.text = text,
                 .aliveDuration = seconds,
                 .okLabel = Core::LocalString::GetString("确定"),
                 .cancelLabel = Core::LocalString::GetString("取消"),
                 .onOKButtonClick = std::move(onOK),
                 .onCancelButtonClick = std::move(onCancel),
                 .type = MessageBoxType::Confirm,
                 .okBtnDefaultSelected = okIsDefault},
                CIndirectUIResources::MessageBox());
}

std::uint32_t MessageWndManager::ShowOKCancelWithNoticeMessage(const std::string& text, Action onOK, Action onCancel,
                                                               Action onNotice, const NullableText& okLabel,
                                                               const NullableText& cancelLabel,
                                                               const std::string& appmessage) {
    HOTFIX_STATIC(MessageWndManager, ShowOKCancelWithNoticeMessage, text, onOK, onCancel, onNotice, okLabel,
                  cancelLabel, appmessage);
    // A message without a notice title gives an empty notice label; Init shows the notice button
    // all the same.
    return Open({.text = text,
                 .appmessage = appmessage,
                 .okLabel = Label(okLabel, "确定"),
                 .cancelLabel = Label(cancelLabel, "取消"),
                 .noticeLabel = Game::MessageMgr::Inst().GetNoticeTitleByName(appmessage).value_or(""),
                 .onOKButtonClick = std::move(onOK),
                 .onCancelButtonClick = std::move(onCancel),
                 .onNoticeButtonClick = std::move(onNotice),
                 .type = MessageBoxType::OKCancelNotice},
                CIndirectUIResources::MessageBox());
}

std::uint32_t MessageWndManager::ShowDelayOKCancelMessage(const std::string& text, Action onOK, Action onCancel,
                                                          std::int32_t seconds) {
    HOTFIX_STATIC(MessageWndManager, ShowDelayOKCancelMessage, text, onOK, onCancel, seconds);
    // The seconds are how long OK stays disabled, not how long the box lives. Cancel works from
    // the start, and the box stays open after the wait.
    return Open({.text = text,
                 .aliveDuration = seconds,
                 .okLabel = Core::LocalString::GetString("确定"),
                 .cancelLabel = Core::LocalString::GetString("取消"),
                 .onOKButtonClick = std::move(onOK),
                 .onCancelButtonClick = std::move(onCancel),
                 .type = MessageBoxType::DelayEnableOKButton},
                CIndirectUIResources::MessageBox());
}

std::uint32_t MessageWndManager::ShowTip(const std::string& text) {
    HOTFIX_STATIC(MessageWndManager, ShowTip, text);
    // Needs no labels, since the tip window reads only the text, the colour flag and the duration.
    // A tip takes the latest id like any other request, so a box opened before it can no longer be
    // closed by its own id.
    return Open({.text = text, .aliveDuration = TIP_SECONDS, .type = MessageBoxType::Tip},
                CIndirectUIResources::TipWnd());
}

std::uint32_t MessageWndManager::GetNextID() {
    HOTFIX_STATIC(MessageWndManager, GetNextID);
    // Ids run from 1 to 65535 and then start again at 1. Zero is never handed out, so a caller may
    // keep it for "no box".
    if (++s_NextMessageBoxID > LAST_ID)
        s_NextMessageBoxID = 1;
    return s_NextMessageBoxID;
}

void MessageWndManager::ShowMessageWnd(CUIModule* module) {
    HOTFIX_STATIC(MessageWndManager, ShowMessageWnd, module);
    CUIManager::ShowUI(module);
}

void MessageWndManager::CloseMessageBox(std::uint32_t id) {
    HOTFIX_STATIC(MessageWndManager, CloseMessageBox, id);
    // Before the first request the current id is 0, so an id of 0 would match; the test of the
    // module stops it there.
    if (id == s_CurrentMessageBoxUUID && s_CurrentMessageBoxModule)
        CUIManager::CloseUI(s_CurrentMessageBoxModule.Get(), false);
}

void MessageWndManager::Display(std::uint32_t messageId, const NullableText& message) {
    HOTFIX(MessageWndManager, Display, messageId, message);
    // Null is refused with a raise, while an empty message still opens a box without text.
    if (!message)
        throw std::invalid_argument("MessageWndManager.Display: the message is nil");
    ShowOKMessage(*message, nullptr, false);
}

Vellum::ToolkitLabel* CMessageBox::Caption(SceneObject* button) {
    return button ? button->GetComponent<Vellum::ToolkitLabel>(SceneObject::Reach::AllChildren) : nullptr;
}

bool CMessageBox::ButtonEnabled(SceneObject* button) {
    // A BexaButton's own state decides and the tag is not looked at. A missing button counts as
    // disabled.
    if (const BexaButton* own = button ? button->GetComponent<BexaButton>() : nullptr)
        return own->Enabled();
    return button && button->Tag() != "disabled";
}

void CMessageBox::SetButtonEnabled(SceneObject* button, bool enabled) {
    if (!button)
        return;
    // Must follow the same choice as ButtonEnabled, or a button would be disabled in one place and
    // read from another. On a button without this component, enabling sets the tag to empty
    // whatever it held, so such a button cannot carry a tag of its own.
    if (BexaButton* own = button->GetComponent<BexaButton>()) {
        own->SetEnabled(enabled);
        return;
    }
    // The input relay refuses clicks on a disabled object.
    button->SetTag(enabled ? "" : "disabled");
    if (auto* look = button->GetComponent<Vellum::ToolkitButtonColor>())
        look->SetIsEnabled(enabled);
}

void CMessageBox::SetCaption(SceneObject* button, const std::string& text) {
    // A BexaButton that has no text of its own falls through to the first label among the
    // children.
    if (BexaButton* own = button ? button->GetComponent<BexaButton>() : nullptr; own && own->Text()) {
        own->SetText(text);
        return;
    }
    if (Vellum::ToolkitLabel* caption = Caption(button))
        caption->SetText(text);
}

void CMessageBox::OnStart() {
    HOTFIX(CMessageBox, OnStart);
    using Relay = Vellum::ToolkitInputRelay;
    // Wired here and not in Init, which runs for each request and would add the same handlers
    // again. A part that the template lacks is null and is skipped. The text label is wired as
    // well, so that links in the body can be clicked.
    const struct {
        SceneObject* object;
        void (CMessageBox::*handler)(SceneObject*);
    } wiring[] = {
        {okButton.Get(), &CMessageBox::OnOkButtonClick},
        {cancelButton.Get(), &CMessageBox::OnCancelButtonClick},
        {noticeButton.Get(), &CMessageBox::OnNoticeButtonClick},
        {closeButton.Get(), &CMessageBox::OnCloseButtonClick},
        {textLabel ? &textLabel->Owner() : nullptr, &CMessageBox::OnTextLabelClick},
    };
    for (const auto& [object, handler] : wiring)
        if (object)
            Relay::Get(*object)->onClick.Add({this, handler});
}

void CMessageBox::PreInit() {
    HOTFIX(CMessageBox, PreInit);
    // Only the title and the window type are taken here; the rest of the request waits for Init. A
    // request that a touch outside may cancel makes the window a DialogWithBg.
    const CMessageBoxInfo& info = MessageWndManager::MessageBoxInfo;
    ShowTitle = info.showTitle;
    Title = info.title;
    if (info.isCanceledOnTouchOutside)
        TypeOfWnd = WndType::DialogWithBg;
}

void CMessageBox::Init() {
    HOTFIX(CMessageBox, Init);
    // OnUpdate brings the alpha back up, so a new request in a box that is already open fades in
    // afresh.
    if (auto* panel = Owner().GetComponent<Vellum::ToolkitPanel>())
        panel->SetAlpha(0);
    // Has to come before the new values are stored. The tick of the previous request would
    // otherwise step on with the new time and actions, and registering another one below would
    // overwrite the only means to stop it.
    StopTimer();
    ++m_Request;
    // A copy, so that the whole of Init works on one request even if the shared record is
    // overwritten meanwhile.
    const CMessageBoxInfo info = MessageWndManager::MessageBoxInfo;
    PutText(textLabel.Get(), info);
    aliveDuration = static_cast<float>(info.aliveDuration);
    onOkButtonClick = info.onOKButtonClick;
    onCancelButtonClick = info.onCancelButtonClick;
    onNoticeButtonClick = info.onNoticeButtonClick;
    m_OkLabel = info.okLabel;
    m_CancelLabel = info.cancelLabel;
    // Read once, before the first SetCaption below. On a later request the labels may hold the
    // text of an earlier one, such as "确定(3)", which must not be taken for the template's.
    if (!m_CaptionsKept) {
        m_CaptionsKept = true;
        m_TemplateOk = Caption(okButton.Get()) ? Caption(okButton.Get())->Text() : "";
        m_TemplateCancel = Caption(cancelButton.Get()) ? Caption(cancelButton.Get())->Text() : "";
    }
    // A delayed box that was left before its wait ended has OK still disabled, so each request
    // starts with both buttons enabled and the notice button hidden.
    SetButtonEnabled(okButton.Get(), true);
    SetButtonEnabled(cancelButton.Get(), true);
    if (noticeButton)
        noticeButton->SetActive(false);

    const auto show = [](SceneObject* button, bool shown) {
        if (button)
            button->SetActive(shown);
    };
    switch (info.type) {
    case MessageBoxType::OK:
        show(okButton.Get(), true);
        show(cancelButton.Get(), false);
        // A box that showed a countdown before must not keep its caption.
        SetCaption(okButton.Get(), m_TemplateOk);
        SetCaption(cancelButton.Get(), m_TemplateCancel);
        break;
    case MessageBoxType::OKCancel:
        show(okButton.Get(), true);
        show(cancelButton.Get(), true);
        // An empty label means the template's caption in this type. The counting and notice types
        // use the labels as given, empty or not.
        SetCaption(okButton.Get(), m_OkLabel.empty() ? m_TemplateOk : m_OkLabel);
        SetCaption(cancelButton.Get(), m_CancelLabel.empty() ? m_TemplateCancel : m_CancelLabel);
        break;
    case MessageBoxType::Confirm:
        show(okButton.Get(), true);
        show(cancelButton.Get(), true);
        okBtnDefaultSelected = info.okBtnDefaultSelected;
        // Only the default button shows the count. With 10 seconds and OK as default the captions
        // are "确定(10)" and "取消"; with cancel as default they are "确定" and "取消(10)".
        SetCaption(okButton.Get(), okBtnDefaultSelected ? Counting(m_OkLabel, aliveDuration) : m_OkLabel);
        SetCaption(cancelButton.Get(), okBtnDefaultSelected ? m_CancelLabel : Counting(m_CancelLabel, aliveDuration));
        // What Register returns is kept as the action that stops the loop, and StopTimer calls it.
        m_TickAction =
            Core::CTickMgr::Register({this, &CMessageBox::ConfirmStep}, STEP_MILLISECONDS, Core::ETickType::Loop);
        break;
    case MessageBoxType::OKCancelNotice:
        show(okButton.Get(), true);
        // With cancel hidden, the request's cancel action is still reached through the close
        // button.
        show(cancelButton.Get(), false);
        show(noticeButton.Get(), true);
        SetCaption(okButton.Get(), m_OkLabel);
        SetCaption(cancelButton.Get(), m_CancelLabel);
        if (noticeLabel)
            noticeLabel->SetText(info.noticeLabel);
        break;
    case MessageBoxType::DelayEnableOKButton:
        show(okButton.Get(), true);
        show(cancelButton.Get(), true);
        // Disabled after the general enabling above, so the order matters. DelayStep enables it
        // again when the time is up.
        SetButtonEnabled(okButton.Get(), false);
        SetCaption(okButton.Get(), Counting(m_OkLabel, aliveDuration));
        SetCaption(cancelButton.Get(), m_CancelLabel);
        m_TickAction =
            Core::CTickMgr::Register({this, &CMessageBox::DelayStep}, STEP_MILLISECONDS, Core::ETickType::Loop);
        break;
    case MessageBoxType::Empty:
        break;
    // Undefined and Tip end here. Neither has a layout in this window, so it closes and skips the
    // work on the grid.
    default:
        Close();
        return;
    }
    // Done last, when the switch has settled which buttons are active. The anchor is brought up to
    // date before the grid places its cells.
    if (gridAnchor)
        gridAnchor->ResetAndUpdateAnchors();
    if (grid)
        grid->Reposition();
}

void CMessageBox::OnUpdate() {
    // Lowered each frame, while the tick only reads it. It may end slightly below zero, so the
    // steps test for zero or less, and an unused -1 is left alone. The count uses DeltaTime but
    // the fade below uses UnscaledDeltaTime, so slowing game time stretches the count and not the
    // fade.
    if (aliveDuration > 0)
        aliveDuration -= Plinth::Clock::DeltaTime();
    if (auto* panel = Owner().GetComponent<Vellum::ToolkitPanel>()) {
        // A frame of 0.02 seconds adds 0.1, so ten such frames bring the box from clear to opaque.
        // The minimum keeps a long frame from passing 1.
        if (panel->Alpha() < 1)
            panel->SetAlpha(std::min(1.0F, panel->Alpha() + Plinth::Clock::UnscaledDeltaTime() / FADE_IN_SECONDS));
        panel->MarkDirty();
    }
}

void CMessageBox::StopTimer() {
    // The field is emptied before the stop action runs, so a second call finds null and does
    // nothing. Callers need not know whether a tick is running.
    if (const Action stop = std::exchange(m_TickAction, nullptr))
        stop();
}

void CMessageBox::ConfirmStep() {
    SceneObject* defaultButton = okBtnDefaultSelected ? okButton.Get() : cancelButton.Get();
    // Written before the test for the end, so the last step shows "(0)" and then answers.
    SetCaption(defaultButton, Counting(okBtnDefaultSelected ? m_OkLabel : m_CancelLabel, aliveDuration));
    if (aliveDuration > 0)
        return;
    // The answer may close this box or hand it to another request. The reference keeps the object
    // alive for the lines after the call, which still read its fields.
    const Ref<CMessageBox> keep = this;
    const std::uint32_t request = m_Request;
    // The action is copied because Init replaces the member when the answer opens another box in
    // this window, and that must not destroy the function while it runs.
    if (const Action answer = okBtnDefaultSelected ? onOkButtonClick : onCancelButtonClick)
        answer();
    // Another request has taken over the box, and its Init has already stopped the old tick. Going
    // on would stop the new countdown and close the new box.
    if (m_Request != request)
        return;
    StopTimer();
    Close();
}

void CMessageBox::DelayStep() {
    // The wait is over: the count leaves the caption, OK can be pressed and the tick ends. The box
    // stays open until a button is clicked.
    if (aliveDuration <= 0) {
        SetCaption(okButton.Get(), m_OkLabel);
        SetButtonEnabled(okButton.Get(), true);
        StopTimer();
        return;
    }
    SetCaption(okButton.Get(), Counting(m_OkLabel, aliveDuration));
}

void CMessageBox::OnOkButtonClick(SceneObject* go) {
    HOTFIX(CMessageBox, OnOkButtonClick, go);
    // Turns down a click that arrives while a delayed box is still waiting. It tests okButton
    // itself and not the object passed in.
    if (!ButtonEnabled(okButton.Get()))
        return;
    // Once a button has answered, the countdown must not answer again while the box closes.
    StopTimer();
    // Copied out before Close so that nothing of the box is needed afterwards. Closing comes
    // first, so a box that the action opens in the same window is not closed by this click, and no
    // comparison of request numbers is needed.
    const Action action = onOkButtonClick;
    Close();
    if (action)
        action();
}

void CMessageBox::OnCancelButtonClick(SceneObject* go) {
    HOTFIX(CMessageBox, OnCancelButtonClick, go);
    StopTimer();
    // Here the action runs while the box is still open, the reverse of OK, so the box is kept
    // alive and the request number remembered. If the number was 4 and the action shows another
    // box in this window, Init makes it 5 and the new box is left open.
    const Ref<CMessageBox> keep = this;
    const std::uint32_t request = m_Request;
    if (const Action action = onCancelButtonClick)
        action();
    if (m_Request == request)
        Close();
}

void CMessageBox::OnNoticeButtonClick(SceneObject* go) {
    HOTFIX(CMessageBox, OnNoticeButtonClick, go);
}

void CMessageBox::OnCloseButtonClick(SceneObject* go) {
    HOTFIX(CMessageBox, OnCloseButtonClick, go);
    // Closing counts as cancelling, so the cancel action runs here too.
    OnCancelButtonClick(go);
}

void CMessageBox::OnTextLabelClick(SceneObject* go) {
    HOTFIX(CMessageBox, OnTextLabelClick, go);
    if (!textLabel)
        return;
    // The last hit of the toolkit's camera tells where in the text the click fell. A click beside
    // any link gives no URL and does nothing.
    if (const std::optional<std::string> url = textLabel->GetUrlAtPosition(Vellum::ToolkitCamera::lastHit.point))
        RichText::ChatLinkMgr::ProcessLinkClick(url, std::nullopt);
}

void CMessageBox::OnEnable() {
    HOTFIX(CMessageBox, OnEnable);
    if (grid)
        grid->Reposition();
}

void CMessageBox::OnDisable() {
    HOTFIX(CMessageBox, OnDisable);
    // A loop tick runs until it is stopped, so without this it would go on stepping a box that is
    // hidden.
    StopTimer();
}

void CTipWnd::PreInit() {
    HOTFIX(CTipWnd, PreInit);
}

void CTipWnd::Init() {
    HOTFIX(CTipWnd, Init);
    // A tip requested while another is showing reuses the window. The first one's timer must go,
    // or it would close the new tip too early.
    if (const Action stop = std::exchange(m_TickAction, nullptr))
        stop();
    const CMessageBoxInfo& info = MessageWndManager::MessageBoxInfo;
    PutText(textLabel.Get(), info);
    aliveDuration = static_cast<float>(info.aliveDuration);
    // The largest whole number of seconds whose milliseconds fit in 32 bits: 4294967295 / 1000
    // gives 4294967, and 4294967000 still fits. A duration of 4 becomes 4000, and a negative one
    // becomes 0 instead of wrapping to a huge value.
    constexpr int LONGEST_SECONDS = std::numeric_limits<std::uint32_t>::max() / 1000;
    const auto milliseconds = static_cast<std::uint32_t>(std::clamp(info.aliveDuration, 0, LONGEST_SECONDS)) * 1000U;
    m_TickAction = Core::CTickMgr::RegisterTickWithDuration({this, &CTipWnd::CloseMe}, milliseconds, milliseconds,
                                                            Core::ETickType::Once);
}

void CTipWnd::OnDisable() {
    HOTFIX(CTipWnd, OnDisable);
    CBaseWnd::OnDisable();
    // A tip may be hidden before its time is up, and a timer left running would then close a later
    // tip shown in this window.
    if (const Action stop = std::exchange(m_TickAction, nullptr))
        stop();
}

} // namespace Quill::UI
