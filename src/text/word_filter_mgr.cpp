#include "text/word_filter_mgr.h"

#include "data/design/design_data.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace Quill::Text {
namespace {

std::vector<Pattern> CompilePatterns(std::string_view table, std::vector<std::string>* sources = nullptr) {
    std::vector<Pattern> patterns;
    for (const auto rows = Data::DesignData::_G->Item(table)->GetEnumerator(); rows->MoveNext();) {
        const NullableText source = rows->Current()->Value->Item("Data")->StrValue();
        if (!source)
            throw PatternError(fmt::format("row {} of {} has no pattern", rows->Current()->Key->ToString(), table));
        patterns.emplace_back(*source, Pattern::Mode::SingleLine);
        if (sources)
            sources->push_back(*source);
    }
    return patterns;
}

// Whether a pattern that compiles alone means the same as a branch of an alternation: nothing in it refers to a
// group, sets an option or a verb that would reach the other branches, or quotes to the end of the pattern. Any
// parenthesis with a question mark but the plain group and the assertions is taken to be such a thing.
bool CanBeBranch(std::string_view source) {
    constexpr std::string_view PLAIN_GROUPS[] = {":", "=", "!", "<=", "<!", ">"};
    for (std::size_t at = 0; at + 1 < source.size(); ++at) {
        const char next = source[at + 1];
        if (source[at] == '\\') {
            if (next == 'Q' || next == 'g' || next == 'k' || (next >= '1' && next <= '9'))
                return false;
            ++at;
        } else if (source[at] == '(' && (next == '*' || next == '?')) {
            const std::string_view group = source.substr(at + 2);
            if (next == '*' || std::ranges::none_of(PLAIN_GROUPS, [&](auto plain) { return group.starts_with(plain); }))
                return false;
        }
    }
    return true;
}

// The character that every match must begin with, where the source says so plainly: it begins with a literal
// character that no quantifier may skip, and has no alternative anywhere. Otherwise nothing, and the pattern is looked
// for everywhere. The source has compiled, so it is well-formed.
std::optional<char32_t> FirstCharacter(std::string_view source) {
    constexpr std::string_view SPECIAL = "\\^$.[]()?*+{}|";
    constexpr std::string_view OPTIONAL = "?*{";
    if (source.empty() || Contains(source, "|") || SPECIAL.find(source.front()) != std::string_view::npos)
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(source.front());
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length > source.size() || (length < source.size() && OPTIONAL.find(source[length]) != std::string_view::npos))
        return std::nullopt;
    const std::u32string first = ToUtf32(source.substr(0, length));
    return first.size() == 1 ? std::optional(first.front()) : std::nullopt;
}

std::string Alternative(std::span<const std::string> sources) {
    std::string joined;
    for (const std::string& source : sources)
        joined.append(joined.empty() ? "(?:" : "|(?:").append(source).append(")");
    return joined;
}

} // namespace

// An alternation too large for the compiler is split in halves until each part compiles.
std::vector<WordFilterMgr::Alternation> WordFilterMgr::Join(const std::vector<std::string>& sources,
                                                            const Patterns& patterns) {
    std::vector<Alternation> joined;
    std::vector<std::string> branches;
    Patterns branchPatterns;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        if (CanBeBranch(sources[i])) {
            branches.push_back(sources[i]);
            branchPatterns.push_back(patterns[i]);
        } else {
            joined.push_back({patterns[i], {patterns[i]}});
        }
    }
    const auto add = [&](auto& self, std::size_t first, std::size_t count) -> void {
        if (count == 0)
            return;
        const Patterns members(branchPatterns.begin() + first, branchPatterns.begin() + first + count);
        if (count == 1)
            return joined.push_back({members.front(), members});
        try {
            joined.push_back(
                {Pattern(Alternative(std::span(branches).subspan(first, count)), Pattern::Mode::SingleLine), members});
        } catch (const PatternError&) {
            self(self, first, count / 2);
            self(self, first + count / 2, count - count / 2);
        }
    };
    add(add, 0, branches.size());
    return joined;
}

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
    std::vector<std::string> sources;
    Patterns refuse = CompilePatterns("WordFilter_Match", &sources);
    FirstCharacters byFirst;
    std::vector<std::string> otherSources;
    Patterns others;
    for (std::size_t i = 0; i < refuse.size(); ++i) {
        if (const std::optional<char32_t> first = FirstCharacter(sources[i])) {
            byFirst[*first].push_back(refuse[i]);
        } else {
            otherSources.push_back(sources[i]);
            others.push_back(refuse[i]);
        }
    }
    std::vector<Alternation> alternations = Join(otherSources, others);
    m_ReplaceFilters = CompilePatterns("WordFilter_Replace");
    m_RefuseFilters = std::move(refuse);
    m_RefuseByFirst = std::move(byFirst);
    m_RefuseAlternations = std::move(alternations);
}

std::vector<const WordFilterMgr::Patterns*> WordFilterMgr::Candidates(const FirstCharacters& byFirst,
                                                                      std::string_view text) {
    std::vector<const Patterns*> candidates;
    // A malformed byte is searched as a character of its own, so every pattern is tried; chat is rarely malformed.
    if (!IsWellFormed(text)) {
        for (const auto& [first, patterns] : byFirst)
            candidates.push_back(&patterns);
        return candidates;
    }
    std::u32string characters = ToUtf32(text);
    std::ranges::sort(characters);
    const auto [end, _] = std::ranges::unique(characters);
    for (auto at = characters.begin(); at != end; ++at) {
        if (const auto found = byFirst.find(*at); found != byFirst.end())
            candidates.push_back(&found->second);
    }
    return candidates;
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
    const auto matches = [&subject](const Pattern& filter) { return filter.IsMatch(subject); };
    if (&filters != &m_RefuseFilters)
        return std::ranges::any_of(filters, matches);
    const auto anyMatches = [&matches](const Patterns* patterns) { return std::ranges::any_of(*patterns, matches); };
    if (std::ranges::any_of(Candidates(m_RefuseByFirst, *contentString), anyMatches))
        return true;
    // An alternation may take more steps than the limit allows where none of its patterns alone would.
    return std::ranges::any_of(m_RefuseAlternations, [&](const Alternation& alternation) {
        try {
            return matches(alternation.pattern);
        } catch (const PatternError&) {
            return std::ranges::any_of(alternation.patterns, matches);
        }
    });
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

} // namespace Quill::Text
