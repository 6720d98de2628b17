#include "launch/local_string_internal.h"

#include "core/log_mgr.h"
#include "script/hotfix.h"

namespace Quill {

std::string LocalStringInternal::CurrentLanguage() {
    HOTFIX_STATIC(LocalStringInternal, CurrentLanguage);
    return "zh-cn";
}

void LocalStringInternal::Init(Plinth::TextAsset* language) {
    HOTFIX_STATIC(LocalStringInternal, Init, language);
    if (language)
        SetLanguage(language->Text());
}

bool LocalStringInternal::SetLanguage(std::string_view text) {
    HOTFIX_STATIC(LocalStringInternal, SetLanguage, text);
    return inited = true;
}

std::string LocalStringInternal::GetString(const std::string& key) {
    HOTFIX_STATIC(LocalStringInternal, GetString, key);
    if (!inited)
        CLogMgr::LogWarning("Try to GetString before init:[" + key + "]");
    return key;
}

} // namespace Quill
