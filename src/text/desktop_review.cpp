/*
 * Answers the service's Java calls on a desktop through four closures that share one word list.
 * "initSDK" fills the list; the two review calls lower-case their text, look for a listed word
 * anywhere in it and return the verdict as JSON.
 */
#include "text/desktop_review.h"

#include "base/files.h"
#include "base/settings.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "text/env_word_monitor_mgr.h"

#include <fmt/core.h>

namespace Quill::Text {
namespace {

class WordList final : public Object {
public:
    void Load() {
        const std::optional<Bytes> file =
            ReadFileIfPresent(PathBelow(Plinth::Paths::StreamingAssets(), Settings::Text("word_check.word_list")));
        // Dropped before the file is checked, so a reload that finds no file ends with no list,
        // not the old one.
        m_Words.reset();
        if (!file)
            return;
        // An empty file still makes a list, with no words in it: reviews then answer "pass", not
        // "unavailable".
        m_Words.emplace();
        for (const std::string_view line : Split(WithoutByteOrderMark(*file), '\n')) {
            // A blank line must not become a word, since an empty word is part of every text and
            // would refuse them all.
            if (const std::string_view word = Trim(line); !word.empty())
                m_Words->push_back(ToLower(word));
        }
    }

    std::string Review(std::string_view text) const {
        const std::string_view verdict = VerdictOn(ToLower(text));
        if (logsVerdicts)
            Plinth::Log::Info(fmt::format("content review by the local word list: {}", verdict));
        return fmt::format(R"({{"result":"{}"}})", verdict);
    }

    bool logsVerdicts = false;

private:
    std::string_view VerdictOn(std::string_view text) const {
        if (!m_Words)
            return "unavailable";
        // Words match inside longer ones: a listed "cat" also refuses "Concatenate".
        const bool listed =
            std::ranges::any_of(*m_Words, [text](std::string_view word) { return Contains(text, word); });
        return listed ? "refuse" : "pass";
    }

    std::optional<std::vector<std::string>> m_Words;
};

} // namespace

void DefineContentReview() {
    using Text = const std::string&;
    const Ref<WordList> list = New<WordList>();
    Plinth::JavaClass::Add(EnvWordMonitorMgr::SDK_JAVA_CLASS)
        .Define("enableLog", [list](bool enabled) { list->logsVerdicts = enabled; })
        .Define("initSDK", [list](const Ref<Plinth::JavaObject>&, Text, Text, Text) { list->Load(); })
        .Define("reviewNicknameV2", [list](Text nickname) { return list->Review(nickname); })
        .Define("reviewWordsV2", [list](Text, Text, Text content) { return list->Review(content); });
}

} // namespace Quill::Text
