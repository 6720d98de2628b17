#pragma once

#include "base/callback.h"
#include "game/message_display.h"
#include "game/message_mgr.h"
#include "ui/ui_module.h"

#include <cstdint>
#include <string>
#include <vector>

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

} // namespace Quill::UI
