/*
 * Declares the message manager and the results of its name checks to scripts. Scripts reach the
 * manager through `Inst`, and can set its `m_` fields as well as call its methods, so both sides
 * share that one object's state.
 */
#include "game/bindings/bindings.h"
#include "game/message_mgr.h"
#include "script/bind.h"

namespace Quill::Game {

// The aliases shorten the parameter lists given to `Pick`. Each list must match an overload of
// `MessageMgr` exactly, or its address cannot be taken and the build fails, so a changed signature
// there has to be changed here too.
void BindMessages() {
    using Script::Pick;
    using Map = MessageMgr::ScriptMap;
    using Bytes = std::optional<ByteView>;
    // The strings are what scripts see, so a renamed enumerator must keep its string,
    // "NameInValid" with its odd capital included.
    Script::Enum<NameCheckReturn>("NameCheckReturn", {
                                                         {"Passed", NameCheckReturn::Passed},
                                                         {"NameTooShort", NameCheckReturn::NameTooShort},
                                                         {"NameTooLong", NameCheckReturn::NameTooLong},
                                                         {"NickNameTooShort", NameCheckReturn::NickNameTooShort},
                                                         {"NickNameTooLong", NameCheckReturn::NickNameTooLong},
                                                         {"NotAllChinese", NameCheckReturn::NotAllChinese},
                                                         {"NameInValid", NameCheckReturn::NameInValid},
                                                         {"NickNameInValid", NameCheckReturn::NickNameInValid},
                                                     });
    // `bSSLCertSucc` is static and is read with `load`, so a pair of small functions stands in for
    // a member pointer and ignores the instance: every access reaches the same flag.
    // `FormatMessageByName` has three forms: the name alone, with a script table, or with a map.
    // `ShowMessage` has five: a list of values, two flags alone, a table or a map followed by two
    // flags, and optional bytes with a text that may be null. Overloads share one script name, so
    // a new form needs parameter types that tell it from these.
    Script::Class<MessageMgr>("MessageMgr")
        .StaticProperty("Inst", &MessageMgr::Inst)
        .StaticProperty("PlainFormatter", &MessageMgr::PlainFormatter)
        .Property(
            "bSSLCertSucc", [](MessageMgr&) { return MessageMgr::bSSLCertSucc.load(); },
            [](MessageMgr&, bool succeeded) { MessageMgr::bSSLCertSucc = succeeded; })
        .Field("m_LuaMessageMgr", &MessageMgr::m_LuaMessageMgr)
        .Field("m_FormatMessageByString", &MessageMgr::m_FormatMessageByString)
        .Field("m_FormatMessageByPackString", &MessageMgr::m_FormatMessageByPackString)
        .Field("m_LuaRandomNameMgr", &MessageMgr::m_LuaRandomNameMgr)
        .Field("m_GetRandomName", &MessageMgr::m_GetRandomName)
        .Field("m_NameToSurname", &MessageMgr::m_NameToSurname)
        .Field("msgLastReachTimeDict", &MessageMgr::msgLastReachTimeDict)
        .Method("GetMessageByName", &MessageMgr::GetMessageByName)
        .Method("GetMessageDisplayModeByName", &MessageMgr::GetMessageDisplayModeByName)
        .Method("GetNoticeTitleByName", &MessageMgr::GetNoticeTitleByName)
        .Method("GetTitleByName", &MessageMgr::GetTitleByName)
        .Method("GetContentByName", &MessageMgr::GetContentByName)
        .Method("FormatMessageByString", &MessageMgr::FormatMessageByString)
        .Method("FormatMessageByName", Pick<std::string_view>(&MessageMgr::FormatMessageByName))
        .Method("FormatMessageByName", Pick<std::string_view, const Script::Table&>(&MessageMgr::FormatMessageByName))
        .Method("FormatMessageByName", Pick<std::string_view, const Map&>(&MessageMgr::FormatMessageByName))
        .Method("ShowMessage", Pick<std::string_view, const std::vector<Script::Value>&>(&MessageMgr::ShowMessage))
        .Method("ShowMessage", Pick<std::string_view, bool, bool>(&MessageMgr::ShowMessage))
        .Method("ShowMessage", Pick<std::string_view, const Script::Table&, bool, bool>(&MessageMgr::ShowMessage))
        .Method("ShowMessage", Pick<std::string_view, const Map&, bool, bool>(&MessageMgr::ShowMessage))
        .Method("ShowMessage", Pick<std::string_view, Bytes, const NullableText&>(&MessageMgr::ShowMessage))
        .Method("ShowMessageByName", &MessageMgr::ShowMessageByName)
        .Method("ShowMessageWithAppMessage", &MessageMgr::ShowMessageWithAppMessage)
        .Method("ShowClientMessage", &MessageMgr::ShowClientMessage)
        .Method("CheckMessageRepeatIntervel", &MessageMgr::CheckMessageRepeatIntervel)
        .Static("IsChinese", &MessageMgr::IsChinese)
        .Static("IsAllChinese", &MessageMgr::IsAllChinese)
        .Static("IsValidName", &MessageMgr::IsValidName)
        .Method("GetRandomName", &MessageMgr::GetRandomName)
        .Method("NameToSurname", &MessageMgr::NameToSurname);
}

} // namespace Quill::Game
