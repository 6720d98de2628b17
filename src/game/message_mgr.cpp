#include "game/message_mgr.h"

#include "core/log_mgr.h"
#include "data/design/design_data.h"
#include "engine/clock.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "script/machine.h"

#include <charconv>
#include <stdexcept>

namespace Quill {
namespace {

constexpr float NOTICE_SECONDS = 1;
constexpr float NAMED_NOTICE_SECONDS = 3;
constexpr std::int32_t MODE_NOTICE = 1;
constexpr std::int32_t MODE_OK_CANCEL_NOTICE = 23;
constexpr std::int32_t MODE_OK = 24;

// Null when the design data is not loaded or the table has no row of the name.
Ref<BddValue> Row(std::string_view table, std::string_view messageName) {
    const Ref<BddTable> root = Engine::DesignData::_G;
    if (!root)
        return nullptr;
    const Ref<BddValue> rows = root->Item(table);
    if (rows->IsNil())
        return nullptr;
    const Ref<BddValue> row = rows->Item(messageName);
    return row->IsNil() ? nullptr : row;
}

NullableText AppColumn(std::string_view messageName, std::string_view column) {
    const Ref<BddValue> row = Row("AppMessage_Message", messageName);
    return row ? row->Item(column)->StrValue() : std::nullopt;
}

Script::Table TableOf(const MessageMgr::ScriptMap& param) {
    Script::Table table = Script::Table::Create();
    for (const auto& [key, value] : param)
        table.Set(key, value);
    return table;
}

} // namespace

bool PassesRepeatInterval(std::string_view messageName, OrderedMap<std::string, float>& lastReachTimes) {
    const Ref<BddValue> row = Row("AppMessage_Message", messageName);
    if (!row)
        return false;
    const double interval = row->Item("RepeatInterval")->NumValue();
    if (interval <= 0)
        return true;
    const float now = static_cast<float>(Plinth::Clock::RealTime());
    if (const auto last = lastReachTimes.find(messageName);
        last != lastReachTimes.end() && interval >= static_cast<double>(now - last->second))
        return false;
    lastReachTimes.insert_or_assign(messageName, now);
    return true;
}

std::vector<std::int32_t> ParseDisplayModes(std::string_view modes) {
    std::vector<std::int32_t> parsed;
    for (const std::string_view item : Split(modes, ';')) {
        if (item.empty())
            continue;
        std::int32_t mode = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), mode);
        if (error != std::errc() || end != item.data() + item.size())
            throw std::invalid_argument("display mode is not a number: " + std::string(item));
        parsed.push_back(mode);
    }
    return parsed;
}

MessageMgr::MessageMgr() {
    HOTFIX_CTOR(MessageMgr);
}

MessageMgr& MessageMgr::Inst() {
    HOTFIX_STATIC(MessageMgr, Inst);
    static MessageMgr& inst = *new MessageMgr;
    return inst;
}

NullableText MessageMgr::GetMessageByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetMessageByName, messageName);
    if (const Ref<BddValue> row = Row("Message_Message", messageName))
        return row->Item("Message")->StrValue();
    return std::string(messageName);
}

NullableText MessageMgr::GetMessageDisplayModeByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetMessageDisplayModeByName, messageName);
    if (const Ref<BddValue> row = Row("AppMessage_Message", messageName))
        return row->Item("DisplayMode")->StrValue();
    if (const Ref<BddValue> row = Row("Message_Message", messageName))
        return row->Item("DisplayMode")->StrValue();
    return std::nullopt;
}

NullableText MessageMgr::GetNoticeTitleByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetNoticeTitleByName, messageName);
    return AppColumn(messageName, "NoticeTitle");
}

NullableText MessageMgr::GetTitleByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetTitleByName, messageName);
    return AppColumn(messageName, "Title");
}

NullableText MessageMgr::GetContentByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetContentByName, messageName);
    return AppColumn(messageName, "Content");
}

const Script::Function& MessageMgr::Formatter() {
    if (!m_LuaMessageMgr) {
        const Script::Value side = Script::Machine::Inst().Globals().Get("CMessageMgr");
        if (side.GetType() != Script::Type::Table)
            throw std::runtime_error("MessageMgr: the scripts have not defined CMessageMgr");
        m_LuaMessageMgr = side.As<Script::Table>();
        m_FormatMessageByString = m_LuaMessageMgr.Get<Script::Function>("FormatMessageByString");
        m_FormatMessageByPackString = m_LuaMessageMgr.Get<Script::Function>("FormatMessageByPackString");
    }
    if (!m_FormatMessageByString)
        throw std::runtime_error("MessageMgr: CMessageMgr has no FormatMessageByString");
    return m_FormatMessageByString;
}

std::string MessageMgr::FormatMessageByString(std::string_view MessageString, const Script::Table& luaTbl) {
    HOTFIX(MessageMgr, FormatMessageByString, MessageString, luaTbl);
    const Script::Function& format = Formatter();
    if (!luaTbl)
        return format.Call<std::string>(m_LuaMessageMgr, MessageString);
    return format.Call<std::string>(m_LuaMessageMgr, MessageString, luaTbl);
}

std::string MessageMgr::FormatMessageByName(std::string_view MessageName) {
    HOTFIX(MessageMgr, FormatMessageByName, MessageName);
    return FormatMessageByString(GetMessageByName(MessageName).value_or(""), nullptr);
}

std::string MessageMgr::FormatMessageByName(std::string_view MessageName, const Script::Table& luaTbl) {
    HOTFIX(MessageMgr, FormatMessageByName, MessageName, luaTbl);
    return FormatMessageByString(GetMessageByName(MessageName).value_or(""), luaTbl);
}

std::string MessageMgr::FormatMessageByName(std::string_view MessageName, const ScriptMap& param) {
    HOTFIX(MessageMgr, FormatMessageByName, MessageName, param);
    return FormatMessageByName(MessageName, TableOf(param));
}

void MessageMgr::Notice(const std::string& message, float duration, bool enqueue, bool enableSound) const {
    if (s_ShowMiddleNotice)
        s_ShowMiddleNotice(message, duration, enqueue, enableSound);
}

Script::Table MessageMgr::Unpack(std::optional<ByteView> data) const {
    if (!s_UnpackArguments)
        throw std::runtime_error("MessageMgr: no MessagePack reader is wired");
    return s_UnpackArguments(data);
}

void MessageMgr::ShowMessage(std::string_view messageName, const std::vector<Script::Value>& datas) {
    HOTFIX(MessageMgr, ShowMessage, messageName, datas);
    Notice(std::string(messageName), NOTICE_SECONDS, false, false);
}

void MessageMgr::ShowMessage(std::string_view message, bool enqueue, bool enableSound) {
    HOTFIX(MessageMgr, ShowMessage, message, enqueue, enableSound);
    ShowMessageByName(message, enqueue, enableSound);
}

void MessageMgr::ShowMessageByName(std::string_view messageName, bool enqueue, bool enableSound) {
    HOTFIX(MessageMgr, ShowMessageByName, messageName, enqueue, enableSound);
    if (s_ShowMiddleNoticeWithName)
        s_ShowMiddleNoticeWithName(std::string(messageName), NAMED_NOTICE_SECONDS, enqueue, enableSound);
}

void MessageMgr::ShowMessage(std::string_view messageName, const Script::Table& luaTbl, bool enqueue,
                             bool enableSound) {
    HOTFIX(MessageMgr, ShowMessage, messageName, luaTbl, enqueue, enableSound);
    Notice(FormatMessageByName(messageName, luaTbl), NOTICE_SECONDS, enqueue, enableSound);
}

void MessageMgr::ShowMessage(std::string_view messageName, const ScriptMap& param, bool enqueue, bool enableSound) {
    HOTFIX(MessageMgr, ShowMessage, messageName, param, enqueue, enableSound);
    ShowMessage(messageName, TableOf(param), enqueue, enableSound);
}

void MessageMgr::ShowMessage(std::string_view messageName, std::optional<ByteView> messageArgsUD,
                             const NullableText& displayModeStr) {
    HOTFIX(MessageMgr, ShowMessage, messageName, messageArgsUD, displayModeStr);
    const std::string text = FormatMessageByName(messageName, Unpack(messageArgsUD));
    NullableText modes = GetMessageDisplayModeByName(messageName);
    if (!modes)
        modes = displayModeStr;
    CLogMgr::Log("ShowMessage:" + text + ":" + modes.value_or(""));
    for (const std::int32_t mode : ParseDisplayModes(modes.value_or("")))
        if (mode == MODE_NOTICE)
            Notice(text, NOTICE_SECONDS, false, false);
}

void MessageMgr::ShowMessageWithAppMessage(std::string_view appStr) {
    HOTFIX(MessageMgr, ShowMessageWithAppMessage, appStr);
    const Ref<BddValue> row = Row("AppMessage_Message", appStr);
    if (!row)
        throw std::runtime_error("MessageMgr.ShowMessageWithAppMessage: no client message " + std::string(appStr));
    const NullableText modes = row->Item("DisplayMode")->StrValue();
    const std::string text = GetMessageByName(appStr).value_or("");
    for (const std::int32_t mode : ParseDisplayModes(modes.value_or(""))) {
        if (mode == MODE_OK && s_ShowOKMessage)
            s_ShowOKMessage(text);
        else if (mode == MODE_OK_CANCEL_NOTICE && s_ShowOKCancelWithNoticeMessage)
            s_ShowOKCancelWithNoticeMessage(text, std::string(appStr));
    }
}

void MessageMgr::ShowClientMessage(std::string_view messageName, std::optional<ByteView> UD) {
    HOTFIX(MessageMgr, ShowClientMessage, messageName, UD);
    if (!CheckMessageRepeatIntervel(messageName))
        return;
    const std::string text = FormatMessageByName(messageName, Unpack(UD));
    const NullableText modes = AppColumn(messageName, "DisplayMode");
    if (!modes || modes->empty())
        ShowMessage(text, true, true);
    else
        ParseDisplayModes(*modes);
}

bool MessageMgr::CheckMessageRepeatIntervel(std::string_view messageName) {
    HOTFIX(MessageMgr, CheckMessageRepeatIntervel, messageName);
    return PassesRepeatInterval(messageName, msgLastReachTimeDict);
}

bool MessageMgr::IsChinese(char16_t c) {
    HOTFIX_STATIC(MessageMgr, IsChinese, c);
    return c >= u'\u4E00' && c <= u'\u9FA5';
}

bool MessageMgr::IsAllChinese(std::string_view str) {
    HOTFIX_STATIC(MessageMgr, IsAllChinese, str);
    bool all = true;
    ForEachUtf16Unit(str, [&](char16_t unit) { all = all && IsChinese(unit); });
    return all;
}

NameCheckReturn MessageMgr::IsValidName(std::string_view name, std::string_view nickName) {
    HOTFIX_STATIC(MessageMgr, IsValidName, name, nickName);
    if (!IsAllChinese(name) || !IsAllChinese(nickName))
        return NameCheckReturn::NotAllChinese;
    const std::size_t nameLength = ToUtf16(name).size();
    const std::size_t nickLength = ToUtf16(nickName).size();
    if (nameLength < 2)
        return NameCheckReturn::NameTooShort;
    if (nameLength > 7)
        return NameCheckReturn::NameTooLong;
    if (nickLength == 0)
        return NameCheckReturn::NickNameTooShort;
    return nickLength < 7 ? NameCheckReturn::Passed : NameCheckReturn::NickNameTooLong;
}

std::vector<Script::Value> MessageMgr::GetRandomName(std::int32_t gender) {
    HOTFIX(MessageMgr, GetRandomName, gender);
    if (!m_LuaRandomNameMgr || !m_GetRandomName)
        throw std::runtime_error("MessageMgr.GetRandomName: the scripts have not set the name generator");
    return m_GetRandomName.Call<Script::Variadic<>>(m_LuaRandomNameMgr, gender, 0, 0);
}

std::string MessageMgr::NameToSurname(std::string_view name) {
    HOTFIX(MessageMgr, NameToSurname, name);
    if (!m_LuaRandomNameMgr || !m_NameToSurname)
        throw std::runtime_error("MessageMgr.NameToSurname: the scripts have not set the name generator");
    const Script::Value first = m_NameToSurname.Call<Script::Value>(m_LuaRandomNameMgr, name, 0, 0);
    if (first.GetType() != Script::Type::Table)
        throw std::runtime_error("MessageMgr.NameToSurname: the generator gave no table");
    return first.As<Script::Table>().Get<std::string>("surname");
}

} // namespace Quill
