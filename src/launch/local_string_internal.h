#pragma once

#include "base/text.h"
#include "engine/entity.h"

#include <map>
#include <optional>

namespace Quill::Launch {

// The launcher's text lookup, which works before there are scripts or design data. Its table is never filled, so each
// text is shown as it is written unless a script replaces `GetString`.
class LocalStringInternal {
public:
    static std::string CurrentLanguage();
    // Does nothing without a file.
    static void Init(Plinth::TextAsset* language);
    static bool SetLanguage(std::string_view text);
    static std::string GetString(const std::string& key);

    // Null until `SetLanguage`, and empty after it.
    static inline std::optional<std::map<std::string, std::string>> translation;
    static inline std::string currentLanguage = "zh-cn";

private:
    static inline bool s_Inited = false;
};

} // namespace Quill::Launch
