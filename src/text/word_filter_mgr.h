#pragma once

#include "base/object.h"
#include "base/pattern.h"
#include "base/text.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Quill::Text {

// Checks and masks text with the patterns in the column "Data" of the design tables "WordFilter_Match" and
// "WordFilter_Replace". A pattern that runs away raises, so no text is passed unchecked. A refusing pattern that must
// begin with a certain character is tried only on a text that holds that character; the others are joined into
// alternations, which look at each place in the text once for all of them. Main thread only.
class WordFilterMgr final : public Object {
public:
    // The code of an emoticon.
    static constexpr std::string_view ReplaceString = "#76";

    // The first use loads the patterns, so the design data must be there. If that fails, the next use tries again.
    static WordFilterMgr& Inst();

    // A mistake in either table raises, and leaves both lists as they were.
    void ReloadWords();

    // Whether the text holds anything that may not be used at all.
    bool ApplyRefuseFilter(const NullableText& msg) const;
    // Masks with one pattern after the other, so a later one also sees the masks that an earlier one wrote.
    NullableText ApplyReplaceFilter(const NullableText& contentString) const;

private:
    using Patterns = std::vector<Pattern>;

    // Matches where one of `patterns` would.
    struct Alternation {
        Pattern pattern;
        Patterns patterns;
    };

    WordFilterMgr();

    using FirstCharacters = std::unordered_map<char32_t, Patterns>;

    static std::vector<Alternation> Join(const std::vector<std::string>& sources, const Patterns& patterns);
    // The patterns of `byFirst` that may match somewhere in `text`.
    static std::vector<const Patterns*> Candidates(const FirstCharacters& byFirst, std::string_view text);

    bool _DoSearch(const Patterns& filters, const NullableText& contentString) const;
    NullableText _DoReplace(const Patterns& filters, const NullableText& contentString) const;

    Patterns m_RefuseFilters;
    // By the character that each must begin with.
    FirstCharacters m_RefuseByFirst;
    std::vector<Alternation> m_RefuseAlternations;
    Patterns m_ReplaceFilters;
};

} // namespace Quill::Text
