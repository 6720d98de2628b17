/*
 * Makes the pinyin converter, the word filter and the word monitor available to scripts.
 * `BindText` is the single entry: on its first call it has the data bindings made, then registers
 * the three groups in turn. The quoted names are what scripts see, so renaming a C++ method must
 * leave its string unchanged.
 */
#include "text/bindings/bindings.h"

#include "data/bindings/bindings.h"
#include "engine/bindings/java_convert.h"
#include "script/bind.h"
#include "text/env_word_monitor_mgr.h"
#include "text/pin_yin_converter.h"
#include "text/word_filter_mgr.h"

namespace Quill::Text {
namespace {

using namespace Script;

// Each name is registered twice, once for a single UTF-16 unit and once for a text. `Pick` selects
// the overload by its parameter type; the lambdas turn a null text into an empty one before the
// converter sees it.
void BindPinYin() {
    using Text = std::optional<std::string_view>;
    Class<PinYinConverter>("PinYinConverter")
        .Constructor<>()
        .Static("Get", Pick<char16_t>(&PinYinConverter::Get))
        .Static("Get", [](Text text) { return PinYinConverter::Get(text.value_or("")); })
        .Static("GetFirst", Pick<char16_t>(&PinYinConverter::GetFirst))
        .Static("GetFirst", [](Text text) { return PinYinConverter::GetFirst(text.value_or("")); });
}

void BindWordFilter() {
    using Text::WordFilterMgr;
    // Neither this class nor `Pattern` gets a constructor here, unlike the other two classes;
    // `Inst` is the way to the filter.
    Class<WordFilterMgr>("Quill.Game.WordFilterMgr")
        .Constant("ReplaceString", WordFilterMgr::ReplaceString)
        .StaticProperty("Inst", &WordFilterMgr::Inst)
        .Method("ReloadWords", &WordFilterMgr::ReloadWords)
        .Method("ApplyRefuseFilter", &WordFilterMgr::ApplyRefuseFilter)
        .Method("ApplyReplaceFilter", &WordFilterMgr::ApplyReplaceFilter);
    // What replacements of _DoSearch and _DoReplace are given.
    Class<Pattern>("Quill.Pattern")
        .Method("IsMatch", [](const Pattern& self, std::string_view text) { return self.IsMatch(text); })
        .Method("Replace", [](const Pattern& self, std::string_view text, std::string_view replacement) {
            return self.Replace(text, replacement);
        });
    // The list of patterns is registered as a type of its own, besides the class for a single one.
    CrossTypes<std::vector<Pattern>>();
}

// The unsuffixed calls and their platform variants are bound side by side, each under its own
// name.
void BindWordMonitor() {
    using Monitor = Text::EnvWordMonitorMgr;
    Class<Monitor>("Quill.UI.EnvWordMonitorMgr")
        .Constructor<>()
        .StaticField("curActivity", &Monitor::curActivity)
        .Static("EnvMgrInitSDK", &Monitor::EnvMgrInitSDK)
        .Static("EnvMgrInitSDK_Android", &Monitor::EnvMgrInitSDK_Android)
        .Static("EnvMgrInitSDK_IOS", &Monitor::EnvMgrInitSDK_IOS)
        .Static("EnvMgrReviewNicknameV2", &Monitor::EnvMgrReviewNicknameV2)
        .Static("EnvMgrReviewNicknameV2_Android", &Monitor::EnvMgrReviewNicknameV2_Android)
        .Static("EnvMgrReviewNicknameV2_IOS", &Monitor::EnvMgrReviewNicknameV2_IOS)
        .Static("EnvMgrReviewWordsV2", &Monitor::EnvMgrReviewWordsV2)
        .Static("EnvMgrReviewWordsV2_Android", &Monitor::EnvMgrReviewWordsV2_Android)
        .Static("EnvMgrReviewWordsV2_IOS", &Monitor::EnvMgrReviewWordsV2_IOS)
        .Static("callRawSdkApi", &Monitor::callRawSdkApi)
        .Static("callRawSdkApiReturnString", &Monitor::callRawSdkApiReturnString);
}

} // namespace

void BindText() {
    // `std::exchange` sets the flag and returns its old value, so the first call goes on and later
    // ones return. The flag is set before any binding starts, so a nested call returns at once
    // too.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Data::BindData();
    BindPinYin();
    BindWordFilter();
    BindWordMonitor();
}

} // namespace Quill::Text
