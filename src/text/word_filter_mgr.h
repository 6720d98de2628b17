#pragma once

#include "base/object.h"
#include "base/pattern.h"
#include "base/text.h"

#include <string>
#include <vector>

namespace Quill::Game {

// Checks and masks text with the patterns in the column "Data" of the design tables "WordFilter_Match" and
// "WordFilter_Replace". A pattern that runs away raises, so no text is passed unchecked. The refusing patterns are
// also joined into alternations, which look at each place in the text once for all of them. Main thread only.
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

    static std::vector<Alternation> Join(const std::vector<std::string>& sources, const Patterns& patterns);

    bool _DoSearch(const Patterns& filters, const NullableText& contentString) const;
    NullableText _DoReplace(const Patterns& filters, const NullableText& contentString) const;

    Patterns m_RefuseFilters;
    std::vector<Alternation> m_RefuseAlternations;
    Patterns m_ReplaceFilters;
};

} // namespace Quill::Game
