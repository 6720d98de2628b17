/*
 * Wraps PCRE2: a pattern is compiled once into a shared, constant `Code`, and the searches pass
 * through `Code::Match`. A subject is repaired before it is searched, without changing its length,
 * so the offsets PCRE2 reports also fit the original text. `SearchAll` repeats `SearchFrom` from
 * the end of the last match, and `Replace` builds on its list. Scratch memory belongs to the
 * thread or to the single search, so searches on several threads share no writable state.
 */
#include "base/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>
#include <utf8cpp/utf8.h>

namespace Quill {
namespace {

// Bounds the backtracking of one search. Going over it gives a negative result other than "no
// match", which `Match` raises.
constexpr std::uint32_t MAX_STEPS = 1'000'000;
constexpr std::size_t FIRST_STACK_BYTES = 32 << 10;
constexpr std::size_t MAX_STACK_BYTES = 8 << 20;
// One byte long in UTF-8, so putting it in place of a bad byte moves no offset.
constexpr char SUBSTITUTE = 0x1A;

template <auto Free>
struct Deleter {
    void operator()(auto* owned) const { Free(owned); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;
using MatchData = Owned<pcre2_match_data, pcre2_match_data_free>;

template <class T>
T* Allocated(T* pointer) {
    return pointer ? pointer : throw std::bad_alloc();
}

// What the searches of one thread share.
struct Workspace {
    Workspace() {
        pcre2_set_match_limit(context.get(), MAX_STEPS);
        // A null stack is accepted here: PCRE2 then falls back on a small block of the machine
        // stack. That is why the stack, unlike the other two members, is not passed through
        // `Allocated`.
        pcre2_jit_stack_assign(context.get(), nullptr, stack.get());
    }

    Owned<pcre2_match_context, pcre2_match_context_free> context{Allocated(pcre2_match_context_create(nullptr))};
    Owned<pcre2_jit_stack, pcre2_jit_stack_free> stack{
        pcre2_jit_stack_create(FIRST_STACK_BYTES, MAX_STACK_BYTES, nullptr)};
    MatchData withoutGroups{Allocated(pcre2_match_data_create(1, nullptr))};
};

thread_local const Workspace t_Workspace;

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

[[noreturn]] void Raise(std::string_view source, int error) {
    PCRE2_UCHAR message[256] = {};
    pcre2_get_error_message(error, message, std::size(message));
    throw PatternError(fmt::format("pattern \"{}\": {}", source, reinterpret_cast<const char*>(message)));
}

} // namespace

class Pattern::Code {
public:
    Code(std::string_view source, Mode mode) : m_Source(source) {
        // `\C` is forbidden because it matches a single byte and could end a match inside a
        // character.
        const std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX | PCRE2_NEVER_BACKSLASH_C |
                                      (mode == Mode::SingleLine ? PCRE2_DOTALL : 0);
        int error = 0;
        PCRE2_SIZE position = 0;
        m_Compiled.reset(pcre2_compile(Units(source), source.size(), options, &error, &position, nullptr));
        if (!m_Compiled)
            Raise(source, error);

        // Where executable memory is refused, the interpreter serves.
        std::size_t machineCodeSize = 0;
        pcre2_jit_compile(m_Compiled.get(), PCRE2_JIT_COMPLETE);
        pcre2_pattern_info(m_Compiled.get(), PCRE2_INFO_JITSIZE, &machineCodeSize);
        // Both functions have the same signature, so `Match` needs no branch.
        m_Match = machineCodeSize != 0 ? pcre2_jit_match : pcre2_match;
    }

    MatchData NewMatchData() const {
        return MatchData(Allocated(pcre2_match_data_create_from_pattern(m_Compiled.get(), nullptr)));
    }

    // Without `data`, the groups are not recorded.
    bool Match(const Subject& text, std::size_t start, std::uint32_t options, pcre2_match_data* data) const {
        const Workspace& workspace = t_Workspace;
        const std::string_view searched = text.m_Mended.empty() ? text.m_Text : text.m_Mended;
        // The UTF check can be skipped because `Subject` has already replaced the invalid bytes.
        const int result =
            m_Match(m_Compiled.get(), Units(searched), searched.size(), start, options | PCRE2_NO_UTF_CHECK,
                    data ? data : workspace.withoutGroups.get(), workspace.context.get());
        if (result < 0 && result != PCRE2_ERROR_NOMATCH)
            Raise(m_Source, result);
        // Zero is a match too: PCRE2 returns it when the pattern has more groups than the match
        // data has room for, as happens with `withoutGroups`.
        return result >= 0;
    }

private:
    Owned<pcre2_code, pcre2_code_free> m_Compiled;
    decltype(&pcre2_match) m_Match;
    std::string m_Source;
};

Pattern::Subject::Subject(std::string_view text) : m_Text(text) {
    // The scan goes on at the very next byte, so each bad byte is replaced singly: 61 E2 82 62
    // becomes 61 1A 1A 62, still four bytes. Well-formed text is never copied.
    for (auto at = text.begin(); (at = utf8::find_invalid(at, text.end())) != text.end(); ++at) {
        if (m_Mended.empty())
            m_Mended = text;
        m_Mended[at - text.begin()] = SUBSTITUTE;
    }
}

Pattern::Pattern(std::string_view source, Mode mode) : m_Code(std::make_shared<Code>(source, mode)) {}

bool Pattern::IsMatch(const Subject& text) const {
    return m_Code->Match(text, 0, 0, nullptr);
}

std::optional<PatternMatch> Pattern::Search(const Subject& text) const {
    return SearchFrom(text, 0, false);
}

std::vector<PatternMatch> Pattern::SearchAll(const Subject& text) const {
    std::vector<PatternMatch> matches;
    // After an empty match the next search starts at the same place but may not be empty there, or
    // it would find the same match for ever. `a*` on "baa" gives an empty match at 0, "aa" at 1
    // and an empty match at 3.
    for (auto match = Search(text); match;
         match = SearchFrom(text, matches.back().End(), matches.back().Text().empty()))
        matches.push_back(std::move(*match));
    return matches;
}

std::string Pattern::Replace(const Subject& text, std::string_view replacement) const {
    return Replace(text, [replacement](const PatternMatch&) { return std::string(replacement); });
}

std::string Pattern::Replace(const Subject& text, FunctionRef<std::string(const PatternMatch&)> replacement) const {
    std::string replaced;
    std::size_t copied = 0;
    for (const PatternMatch& match : SearchAll(text)) {
        // Copies the gap since the last match from the original text, not from the repaired one.
        replaced.append(text.m_Text, copied, match.position - copied).append(replacement(match));
        copied = match.End();
    }
    return replaced.append(text.m_Text, copied);
}

// The whole text is passed along with `start`, so a lookbehind can see what comes before it and
// `^` does not match there merely because the search begins there.
std::optional<PatternMatch> Pattern::SearchFrom(const Subject& text, std::size_t start, bool afterEmptyMatch) const {
    const MatchData data = m_Code->NewMatchData();
    if (!m_Code->Match(text, start, afterEmptyMatch ? PCRE2_NOTEMPTY_ATSTART : 0, data.get()))
        return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    PatternMatch match{bounds[0], std::vector<std::string_view>(pcre2_get_ovector_count(data.get()))};
    for (std::string_view& group : match.groups) {
        // An unset offset is the largest value of its type, and `substr` would throw on it.
        if (bounds[0] != PCRE2_UNSET)
            group = text.m_Text.substr(bounds[0], bounds[1] - bounds[0]);
        bounds += 2;
    }
    return match;
}

} // namespace Quill
