#pragma once

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "script/value.h"

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace Quill::Game {

// What `MessageMgr::IsValidName` finds. The last two are for the scripts' own checks.
enum class NameCheckReturn {
    Passed = 0,
    NameTooShort = 1,
    NameTooLong = 2,
    NickNameTooShort = 3,
    NickNameTooLong = 4,
    NotAllChinese = 5,
    NameInValid = 6,
    NickNameInValid = 7,
};

// The catalogue of the texts that the player is shown, which the design data holds by name. It fills them in
// through the scripts' formatter (the script table "CMessageMgr", found when first needed, so that a lookup made
// before the scripts ran does not keep it away later), hands them to the middle-screen notices or to message boxes,
// throttles client messages and checks role names. Main thread only, but for the certificate flag.
class MessageMgr final : public Object {
public:
    using ScriptMap = OrderedMap<std::string, Script::Value>;

    static MessageMgr& Inst();

    // The name itself while the design data is not loaded, or has no such message.
    NullableText GetMessageByName(std::string_view messageName);
    // The client message's modes before the catalogue's; null when neither table has the name.
    NullableText GetMessageDisplayModeByName(std::string_view messageName);
    NullableText GetNoticeTitleByName(std::string_view messageName);
    NullableText GetTitleByName(std::string_view messageName);
    NullableText GetContentByName(std::string_view messageName);

    std::string FormatMessageByString(std::string_view MessageString, const Script::Table& luaTbl);
    // A formatter that the scripts may put in CMessageMgr as "FormatMessageByString" or "FormatMessageByPackString":
    // it fills each {name} or {1} with the argument of that key, as plain text, and leaves a placeholder without an
    // argument as written. While it is the formatter, compiled callers fill their arguments in without a script call.
    static Script::Function PlainFormatter();
    std::string FormatMessageByName(std::string_view MessageName);
    std::string FormatMessageByName(std::string_view MessageName, const Script::Table& luaTbl);
    std::string FormatMessageByName(std::string_view MessageName, const ScriptMap& param);

    // Shows the name as it is, for one second; `datas` is not read.
    void ShowMessage(std::string_view messageName, const std::vector<Script::Value>& datas);
    void ShowMessage(std::string_view message, bool enqueue, bool enableSound);
    void ShowMessageByName(std::string_view messageName, bool enqueue, bool enableSound);
    void ShowMessage(std::string_view messageName, const Script::Table& luaTbl, bool enqueue, bool enableSound);
    void ShowMessage(std::string_view messageName, const ScriptMap& param, bool enqueue, bool enableSound);
    // A message from the server: its arguments are MessagePack, and its modes are used only where the design data
    // has none. Only mode 1, a one-second notice, is acted on.
    void ShowMessage(std::string_view messageName, std::optional<ByteView> messageArgsUD,
                     const NullableText& displayModeStr);
    // Opens a box for each of the client message's modes 23 and 24, in their order.
    void ShowMessageWithAppMessage(std::string_view appStr);
    // Shows a throttled client message as a notice when its row has no modes; with modes it shows nothing.
    void ShowClientMessage(std::string_view messageName, std::optional<ByteView> UD);
    // False for a name without a client message row, and within its repeat interval of the last time let through.
    bool CheckMessageRepeatIntervel(std::string_view messageName);

    static bool IsChinese(char16_t c);
    static bool IsAllChinese(std::string_view str);
    static NameCheckReturn IsValidName(std::string_view name, std::string_view nickName);
    std::vector<Script::Value> GetRandomName(std::int32_t gender);
    std::string NameToSurname(std::string_view name);

    // Cleared when a game server shows another key than the pinned one. It is static so that the network thread
    // need not touch the catalogue.
    static inline std::atomic<bool> bSSLCertSucc = true;

    // What the higher floors lend the catalogue: the notice queue, the message boxes and the MessagePack reader.
    static inline std::function<void(const std::string& message, float duration, bool enqueue, bool enableSound)>
        s_ShowMiddleNotice;
    static inline std::function<void(const std::string& messageName, float duration, bool enqueue, bool enableSound)>
        s_ShowMiddleNoticeWithName;
    static inline std::function<void(const std::string& text)> s_ShowOKMessage;
    static inline std::function<void(const std::string& text, const std::string& appmessage)>
        s_ShowOKCancelWithNoticeMessage;
    static inline std::function<Script::Table(std::optional<ByteView> data)> s_UnpackArguments;

    Script::Table m_LuaMessageMgr;
    Script::Function m_FormatMessageByString;
    Script::Function m_FormatMessageByPackString;
    Script::Table m_LuaRandomNameMgr;
    Script::Function m_GetRandomName;
    Script::Function m_NameToSurname;
    OrderedMap<std::string, float> msgLastReachTimeDict;

private:
    MessageMgr();

    // True while the catalogue table is the one of the design-data file that the kept templates came from. The
    // file's rows never change, so its templates are kept by name; a new file, or a script table put in the
    // catalogue's place, drops them, and a script table is read afresh on every lookup.
    bool CatalogueIsFixed();
    // The message's template: a kept one, or one read into `spare`.
    const NullableText& Template(std::string_view messageName, NullableText& spare);

    const Script::Function& Formatter();
    // True while the formatter is `PlainFormatter` and no hot fix stands in for `FormatMessageByString`.
    bool FormatsPlainly();
    Script::Table Unpack(std::optional<ByteView> data) const;
    void Notice(const std::string& message, float duration, bool enqueue, bool enableSound) const;

    // A thread of the machine's that is never run, kept for its stack; see `CatalogueIsFixed`.
    lua_State* m_Watch = nullptr;
    Ref<Script::Anchor> m_WatchAnchor;
    Ref<Script::Anchor> m_CatalogueTable;
    std::optional<std::uint32_t> m_CatalogueHandle;
    std::uint32_t m_CatalogueGeneration = 0;
    // Only rows that the file has, so the map is bounded by the catalogue.
    TextMap<NullableText> m_Templates;
};

// The repeat rule that the catalogue and the display routing share, each with its own map of last times.
bool PassesRepeatInterval(std::string_view messageName, OrderedMap<std::string, float>& lastReachTimes);

// The decimal modes of a mode list such as 23;24, without its empty items. A mode that is no number raises.
std::vector<std::int32_t> ParseDisplayModes(std::string_view modes);

} // namespace Quill::Game
