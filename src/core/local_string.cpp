#include "core/local_string.h"

#include "base/bytes.h"
#include "core/log_mgr.h"
#include "script/hotfix.h"
#include "script/stack.h"

#include <fmt/format.h>

namespace Quill::Core {

LocalString::LocalString() {
    HOTFIX_CTOR(LocalString);
}

void LocalString::Init(LineReader* reader) {
    HOTFIX_STATIC(LocalString, Init, reader);
    try {
        if (!reader)
            throw std::invalid_argument("there is no language file to read");
        SetLanguage(*reader);
    } catch (const std::exception& failure) {
        CLogMgr::Log(failure.what());
        CLogMgr::Log(fmt::format("at LocalString.SetLanguage, line {} of the file", reader ? reader->LinesRead() : 0));
    }
    if (reader)
        reader->Close();
}

std::string LocalString::GetString(std::string_view key) {
    HOTFIX_STATIC(LocalString, GetString, key);
    if (!s_Translation)
        return std::string(key);
    const auto found = s_Translation->find(key);
    return found != s_Translation->end() ? found->second : std::string(key);
}

NullableText LocalString::GetString(std::nullopt_t) {
    HOTFIX_AS(NullableText, LocalString, "GetString", NullableText());
    if (s_Translation)
        throw Script::Mismatch(1, "string expected once a language table is loaded, got nil");
    return std::nullopt;
}

NullableText LocalString::CurrentLanguage() {
    HOTFIX_STATIC(LocalString, CurrentLanguage);
    return s_CurrentLanguage;
}

void LocalString::SetLanguage(LineReader& reader) {
    HOTFIX_STATIC(LocalString, SetLanguage, reader);
    s_CurrentLanguage = reader.ReadLine();
    if (reader.EndOfStream())
        return;
    TextMap<std::string>& translation = s_Translation.emplace();
    while (!reader.EndOfStream()) {
        const std::string key = descapeString(reader.ReadLine().value_or(""));
        if (!translation.try_emplace(key, descapeString(reader.ReadLine().value_or(""))).second)
            throw FormatError(fmt::format("the language file repeats the key \"{}\"", key));
    }
}

std::string LocalString::descapeString(std::string_view text) {
    HOTFIX_STATIC(LocalString, descapeString, text);
    constexpr std::string_view ESCAPED = "\\nr";
    constexpr std::string_view MEANT = "\\\n\r";
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t escape = text[i] == '\\' && i + 1 < text.size() ? ESCAPED.find(text[i + 1]) : ESCAPED.npos;
        if (escape == ESCAPED.npos) {
            plain += text[i];
        } else {
            plain += MEANT[escape];
            ++i;
        }
    }
    return plain;
}

} // namespace Quill::Core
