#pragma once

#include "core/line_reader.h"

namespace Quill::Core {

// Translates texts of the source language, which are their own keys. Main thread only.
//
// A language file is the language's code on one line, and then keys and translations on alternate lines, in which
// \\, \n and \r are escapes.
class LocalString : public Object {
public:
    LocalString();

    // Where the scripts' loader finds the file.
    static inline std::string LANGUAGE_GAME_FILE = "language/language_game.txt";

    // Loads a language file and closes the reader. A failure is logged, and what was read before it stays.
    static void Init(LineReader* reader);

    // `key` itself when there is no translation.
    static std::string GetString(std::string_view key);
    // A key that is no text, which only scripts have: null while no table is loaded, and an argument error after.
    static NullableText GetString(std::nullopt_t);
    // Null after an empty file.
    static NullableText CurrentLanguage();

private:
    static void SetLanguage(LineReader& reader);
    static std::string descapeString(std::string_view text);

    // None until a file with entries is loaded.
    static inline std::optional<TextMap<std::string>> s_Translation;
    static inline NullableText s_CurrentLanguage = "zh-cn";
};

} // namespace Quill::Core
