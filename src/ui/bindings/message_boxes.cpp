/*
 * Makes message boxes and tips available to scripts. BindMessageBoxes registers the box types, the
 * info object that describes a box, the manager whose static functions show and close boxes, and
 * the two window classes. A script can call one of the manager's ready-made Show functions, or
 * build a CMessageBoxInfo itself, since that class has an empty constructor and its text, labels,
 * callbacks and options are bound as fields.
 */
#include "script/bind.h"
#include "toolkit/grid.h"
#include "toolkit/label.h"
#include "toolkit/widget.h"
#include "ui/bindings/bindings.h"
#include "ui/message_box.h"

namespace Quill::UI {

void BindMessageBoxes() {
    using namespace Script;
    using Info = CMessageBoxInfo;
    using Manager = MessageWndManager;
    // Each name is tied to its enumerator and not to a number, so reordering the native enum
    // leaves the script names correct. A new enumerator needs its own pair here before scripts can
    // use it by name.
    Enum<MessageBoxType>("Quill.UI.MessageBoxType", {{"Undefined", MessageBoxType::Undefined},
                                                     {"OK", MessageBoxType::OK},
                                                     {"OKCancel", MessageBoxType::OKCancel},
                                                     {"Confirm", MessageBoxType::Confirm},
                                                     {"OKCancelNotice", MessageBoxType::OKCancelNotice},
                                                     {"DelayEnableOKButton", MessageBoxType::DelayEnableOKButton},
                                                     {"Empty", MessageBoxType::Empty},
                                                     {"Tip", MessageBoxType::Tip}});
    // Button callbacks are spelled onOKButtonClick here but onOkButtonClick on CMessageBox, so the
    // same key does not work on both objects. The cancel and notice callbacks have the same
    // spelling on both.
    Class<Info>("Quill.UI.CMessageBoxInfo")
        .Constructor<>()
        .Field("text", &Info::text)
        .Field("isCustomColor", &Info::isCustomColor)
        .Field("appmessage", &Info::appmessage)
        .Field("aliveDuration", &Info::aliveDuration)
        .Field("okLabel", &Info::okLabel)
        .Field("cancelLabel", &Info::cancelLabel)
        .Field("noticeLabel", &Info::noticeLabel)
        .Field("onOKButtonClick", &Info::onOKButtonClick)
        .Field("onCancelButtonClick", &Info::onCancelButtonClick)
        .Field("onNoticeButtonClick", &Info::onNoticeButtonClick)
        .Field("type", &Info::type)
        .Field("okBtnDefaultSelected", &Info::okBtnDefaultSelected)
        .Field("showTitle", &Info::showTitle)
        .Field("title", &Info::title)
        .Field("onExtraButtonClick", &Info::onExtraButtonClick)
        .Field("onProcessUpdate", &Info::onProcessUpdate)
        .Field("isCanceledOnTouchOutside", &Info::isCanceledOnTouchOutside);
    // Apart from Inst, everything bound here is static, so scripts call the Show functions on the
    // class without fetching the instance. The three static fields are handed over by address,
    // which ties the binding to the variables themselves and not to their values at registration.
    Class<Manager, Game::MessageComponent>("Quill.UI.MessageWndManager")
        .StaticProperty("Inst", &Manager::Inst)
        .StaticField("MessageBoxInfo", &Manager::MessageBoxInfo)
        .StaticField("s_NextMessageBoxID", &Manager::s_NextMessageBoxID)
        .StaticField("s_CurrentMessageBoxUUID", &Manager::s_CurrentMessageBoxUUID)
        .Static("ShowOKMessage", &Manager::ShowOKMessage)
        .Static("ShowOKCancelMessage", &Manager::ShowOKCancelMessage)
        .Static("ShowOKCancelMessageByName", &Manager::ShowOKCancelMessageByName)
        .Static("ShowOKCancelMessageBgCanClick", &Manager::ShowOKCancelMessageBgCanClick)
        .Static("ShowOKCancelMessageSecond", &Manager::ShowOKCancelMessageSecond)
        .Static("ShowOKCancelMessageWithTitle", &Manager::ShowOKCancelMessageWithTitle)
        .Static("ShowConfirmMessage", &Manager::ShowConfirmMessage)
        .Static("ShowOKCancelWithNoticeMessage", &Manager::ShowOKCancelWithNoticeMessage)
        .Static("ShowDelayOKCancelMessage", &Manager::ShowDelayOKCancelMessage)
        .Static("ShowTip", &Manager::ShowTip)
        .Static("GetNextID", &Manager::GetNextID)
        .Static("ShowMessageWnd", &Manager::ShowMessageWnd)
        .Static("CloseMessageBox", &Manager::CloseMessageBox);
    // Callback fields and click handlers differ only in the case of the first letter:
    // onOkButtonClick is the stored callback, OnOkButtonClick the method. A script that mixes them
    // up reaches a different member. OnCloseButtonClick and OnTextLabelClick have no matching
    // callback field here.
    Class<CMessageBox, CBaseWnd>("Quill.UI.CMessageBox")
        .Stored("textLabel", &CMessageBox::textLabel)
        .Stored("grid", &CMessageBox::grid)
        .Stored("okButton", &CMessageBox::okButton)
        .Stored("cancelButton", &CMessageBox::cancelButton)
        .Stored("noticeButton", &CMessageBox::noticeButton)
        .Stored("closeButton", &CMessageBox::closeButton)
        .Stored("gridAnchor", &CMessageBox::gridAnchor)
        .Stored("noticeLabel", &CMessageBox::noticeLabel)
        .Field("aliveDuration", &CMessageBox::aliveDuration)
        .Field("okBtnDefaultSelected", &CMessageBox::okBtnDefaultSelected)
        .Field("onOkButtonClick", &CMessageBox::onOkButtonClick)
        .Field("onCancelButtonClick", &CMessageBox::onCancelButtonClick)
        .Field("onNoticeButtonClick", &CMessageBox::onNoticeButtonClick)
        .Field("m_TickAction", &CMessageBox::m_TickAction)
        .Method("OnOkButtonClick", &CMessageBox::OnOkButtonClick)
        .Method("OnCancelButtonClick", &CMessageBox::OnCancelButtonClick)
        .Method("OnNoticeButtonClick", &CMessageBox::OnNoticeButtonClick)
        .Method("OnCloseButtonClick", &CMessageBox::OnCloseButtonClick)
        .Method("OnTextLabelClick", &CMessageBox::OnTextLabelClick);
    // Shares aliveDuration and m_TickAction with CMessageBox by name only: both classes name
    // CBaseWnd as their base, so each binds its own pair.
    Class<CTipWnd, CBaseWnd>("Quill.UI.CTipWnd")
        .Stored("textLabel", &CTipWnd::textLabel)
        .Field("aliveDuration", &CTipWnd::aliveDuration)
        .Field("m_TickAction", &CTipWnd::m_TickAction);
}

} // namespace Quill::UI
