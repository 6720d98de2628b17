#include "launch/local_string_internal.h"

#include "core/log_mgr.h"
#include "script/hotfix.h"

namespace Quill::Launch {

std::string LocalStringInternal::CurrentLanguage() {
    HOTFIX_STATIC(LocalStringInternal, CurrentLanguage);
    return currentLanguage;
}

void LocalStringInternal::Init(Plinth::TextAsset* language) {
    HOTFIX_STATIC(LocalStringInternal, Init, language);
    if (language)
        SetLanguage(language->Text());
}

bool LocalStringInternal::SetLanguage(std::string_view text) {
    HOTFIX_STATIC(LocalStringInternal, SetLanguage, text);
    s_Inited = true;
    // The file is not read: each text is shown as it is written.
    translation.emplace();
    return true;
}

std::string LocalStringInternal::GetString(const std::string& key) {
    HOTFIX_STATIC(LocalStringInternal, GetString, key);
    if (!s_Inited)
        Core::CLogMgr::LogWarning("Try to GetString before init:[" + key + "]");
    if (translation) {
        if (const auto found = translation->find(key); found != translation->end())
            return found->second;
    }
    return key;
}

} // namespace Quill::Launch
