#include "text/word_filter_mgr.h"

#include "data/design/design_data.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Game {
namespace {

std::vector<Pattern> CompilePatterns(std::string_view table) {
    std::vector<Pattern> patterns;
    for (const auto rows = Engine::DesignData::_G->Item(table)->GetEnumerator(); rows->MoveNext();) {
        const NullableText source = rows->Current()->Value->Item("Data")->StrValue();
        if (!source)
            throw PatternError(fmt::format("row {} of {} has no pattern", rows->Current()->Key->ToString(), table));
        patterns.emplace_back(*source, Pattern::Mode::SingleLine);
    }
    return patterns;
}

} // namespace

WordFilterMgr& WordFilterMgr::Inst() {
    // Not a static's initialiser, which must not be re-entered: making the instance runs scripts.
    static WordFilterMgr* inst = nullptr;
    if (!inst)
        inst = new WordFilterMgr;
    return *inst;
}

WordFilterMgr::WordFilterMgr() {
    HOTFIX_CTOR(WordFilterMgr);
    ReloadWords();
}

void WordFilterMgr::ReloadWords() {
    HOTFIX(WordFilterMgr, ReloadWords);
    Patterns refuse = CompilePatterns("WordFilter_Match");
    m_ReplaceFilters = CompilePatterns("WordFilter_Replace");
    m_RefuseFilters = std::move(refuse);
}

bool WordFilterMgr::ApplyRefuseFilter(const NullableText& msg) const {
    HOTFIX(WordFilterMgr, ApplyRefuseFilter, msg);
    return _DoSearch(m_RefuseFilters, msg);
}

NullableText WordFilterMgr::ApplyReplaceFilter(const NullableText& contentString) const {
    HOTFIX(WordFilterMgr, ApplyReplaceFilter, contentString);
    return _DoReplace(m_ReplaceFilters, contentString);
}

bool WordFilterMgr::_DoSearch(const Patterns& filters, const NullableText& contentString) const {
    HOTFIX(WordFilterMgr, _DoSearch, filters, contentString);
    if (!contentString || contentString->empty())
        return false;
    const Pattern::Subject subject(*contentString);
    return std::ranges::any_of(filters, [&subject](const Pattern& filter) { return filter.IsMatch(subject); });
}

NullableText WordFilterMgr::_DoReplace(const Patterns& filters, const NullableText& contentString) const {
    HOTFIX(WordFilterMgr, _DoReplace, filters, contentString);
    if (!contentString || contentString->empty())
        return contentString;
    std::string text = *contentString;
    Pattern::Subject subject(text);
    for (const Pattern& filter : filters) {
        if (filter.IsMatch(subject)) {
            text = filter.Replace(subject, ReplaceString);
            subject = text;
        }
    }
    return text;
}

} // namespace Quill::Game
