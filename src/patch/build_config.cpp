/*
 * Cuts text into lines and each line at its first equals sign, so "a=b=c" gives "a" the value
 * "b=c".
 */
#include "patch/build_config.h"

namespace Quill::Patch {

std::optional<BuildConfig> ParseBuildConfig(std::string_view text) {
    BuildConfig config;
    for (const std::string_view line : Split(WithoutByteOrderMark(text), '\n')) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        // A key without a value never reaches the insertion, so it cannot count as a duplicate.
        if (!key.empty() && !value.empty() && !config.emplace(key, value).second)
            return std::nullopt;
    }
    return config;
}

} // namespace Quill::Patch
