#pragma once

#include "base/function_ref.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quill {

// A pattern has a mistake in it, or a search with it took too many steps.
class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One match. It views the text that was searched, which must outlive it.
struct PatternMatch {
    // In bytes.
    std::size_t position = 0;
    // The whole match first. A group that took no part is empty.
    std::vector<std::string_view> groups;

    std::string_view Text() const { return groups.front(); }
    std::size_t End() const { return position + Text().size(); }
    std::string_view operator[](std::size_t group) const { return groups.at(group); }
};

// A regular expression over UTF-8, compiled to machine code. It has Perl's syntax, \uXXXX, and Unicode's idea of
// \d, \w and \s. A search that runs away raises `PatternError`; it never passes for "no match".
// Copies share the code, and any thread may use them.
class Pattern {
public:
    // With `SingleLine` a dot also matches a line feed.
    enum class Mode { Plain, SingleLine };

    // A view of a text, checked once for any number of searches. A byte that is not UTF-8 is searched as the
    // character U+001A, and comes out of matches and replacements as it went in.
    class Subject {
    public:
        Subject(std::string_view text);
        Subject(const std::string& text) : Subject(std::string_view(text)) {}
        Subject(const char* text) : Subject(std::string_view(text)) {}

    private:
        friend class Pattern;

        std::string_view m_Text;
        // Empty unless the text is malformed.
        std::string m_Mended;
    };

    explicit Pattern(std::string_view source, Mode mode = Mode::Plain);

    // Anywhere in the text.
    bool IsMatch(const Subject& text) const;
    std::optional<PatternMatch> Search(const Subject& text) const;

    // These take every match from the left, without overlap. A replacement is inserted as it stands.
    std::vector<PatternMatch> SearchAll(const Subject& text) const;
    std::string Replace(const Subject& text, std::string_view replacement) const;
    std::string Replace(const Subject& text, FunctionRef<std::string(const PatternMatch&)> replacement) const;

private:
    class Code;

    std::optional<PatternMatch> SearchFrom(const Subject& text, std::size_t start, bool afterEmptyMatch) const;

    std::shared_ptr<const Code> m_Code;
};

} // namespace Quill
