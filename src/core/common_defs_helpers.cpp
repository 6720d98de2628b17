#include "base/files.h"
#include "base/numbers.h"
#include "base/pattern.h"
#include "base/settings.h"
#include "core/common_defs.h"
#include "core/utility.h"
#include "engine/screen.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "script/machine.h"
#include "toolkit/input_relay.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>

namespace Quill::Core {
namespace {

Script::Function ScriptFunction(std::string_view name) {
    return Script::Machine::Inst().Globals().Get<Script::Function>(name);
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The replacement with $n, ${n}, $& and $$ expanded; a reference to a group that the pattern lacks stays as written.
std::string Expand(std::string_view replacement, const PatternMatch& match) {
    std::string expanded;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        if (replacement[i] != '$' || i + 1 == replacement.size()) {
            expanded += replacement[i];
            continue;
        }
        const char next = replacement[i + 1];
        if (next == '$' || next == '&') {
            expanded += next == '$' ? std::string_view("$") : match.Text();
            ++i;
            continue;
        }
        const bool braced = next == '{';
        std::size_t end = i + 1 + braced;
        std::size_t group = 0;
        const std::size_t digits = end;
        while (end < replacement.size() && end - digits < 2 && replacement[end] >= '0' && replacement[end] <= '9')
            group = group * 10 + static_cast<std::size_t>(replacement[end++] - '0');
        const bool closed = !braced || (end < replacement.size() && replacement[end] == '}');
        if (end == digits || !closed || group >= match.groups.size()) {
            expanded += '$';
            continue;
        }
        expanded += match[group];
        i = end - 1 + braced;
    }
    return expanded;
}

template <class Delegate, class Listener>
void Attach(Plinth::SceneObject* go, Delegate Vellum::ToolkitInputRelay::*event, const Listener& action,
            bool multicast) {
    if (!go)
        return;
    Delegate& delegate = Vellum::ToolkitInputRelay::Get(*go)->*event;
    multicast ? delegate.Add(action) : delegate.Set(action);
}

} // namespace

void CommonDefs::AddOnClickListener(Plinth::SceneObject* go, const Callback<void(Plinth::SceneObject*)>& action,
                                    bool multicast) {
    HOTFIX_STATIC(CommonDefs, AddOnClickListener, go, action, multicast);
    Attach(go, &Vellum::ToolkitInputRelay::onClick, action, multicast);
}

void CommonDefs::AddOnDoubleClickListener(Plinth::SceneObject* go, const Callback<void(Plinth::SceneObject*)>& action,
                                          bool multicast) {
    HOTFIX_STATIC(CommonDefs, AddOnDoubleClickListener, go, action, multicast);
    Attach(go, &Vellum::ToolkitInputRelay::onDoubleClick, action, multicast);
}

void CommonDefs::AddOnPressListener(Plinth::SceneObject* go, const Callback<void(Plinth::SceneObject*, bool)>& action,
                                    bool multicast) {
    HOTFIX_STATIC(CommonDefs, AddOnPressListener, go, action, multicast);
    Attach(go, &Vellum::ToolkitInputRelay::onPress, action, multicast);
}

std::int32_t CommonDefs::GameScreenWidth() {
    HOTFIX_STATIC(CommonDefs, GameScreenWidth);
    return Plinth::Screen::width;
}

std::int32_t CommonDefs::GameScreenHeight() {
    HOTFIX_STATIC(CommonDefs, GameScreenHeight);
    return Plinth::Screen::height;
}

NullableText CommonDefs::GetPatchedServerName(std::uint32_t serverGroupId) {
    HOTFIX_STATIC(CommonDefs, GetPatchedServerName, serverGroupId);
    return std::nullopt;
}

std::string CommonDefs::PUBLIC_SERVER_ROLE_INFO() {
    HOTFIX_STATIC(CommonDefs, PUBLIC_SERVER_ROLE_INFO);
    return Core::Utility::TransformUrl(fmt::format("https://{}/public/RoleInfo_Request?Platform={}&Uid={{0}}",
                                                   Settings::Text("role_info.server"), DEVICE_PLATFORM),
                                       "PUBLIC_SERVER_ROLE_INFO");
}

std::string CommonDefs::PUBLIC_SERVER_ROLE_INFO_BACKUP() {
    HOTFIX_STATIC(CommonDefs, PUBLIC_SERVER_ROLE_INFO_BACKUP);
    return Core::Utility::TransformUrl(fmt::format("http://{}:8082/RoleInfo_Request?Platform={}&Uid={{0}}",
                                                   Settings::Text("role_info.backup_server"), DEVICE_PLATFORM),
                                       "PUBLIC_SERVER_ROLE_INFO");
}

bool CommonDefs::ConstainsInvalidCharsInName(const NullableText& name) {
    HOTFIX_STATIC(CommonDefs, ConstainsInvalidCharsInName, name);
    return name && name->find_first_of(s_InvalidCharsInName) != std::string::npos;
}

bool CommonDefs::IdIsRandomMap(std::uint32_t sceneTemplateId) {
    HOTFIX_STATIC(CommonDefs, IdIsRandomMap, sceneTemplateId);
    return sceneTemplateId >= 17000000 && sceneTemplateId <= 17199999;
}

bool CommonDefs::IdIsCopyMap(std::uint32_t sceneTemplateId) {
    HOTFIX_STATIC(CommonDefs, IdIsCopyMap, sceneTemplateId);
    return (sceneTemplateId >= 17100000 && sceneTemplateId <= 17199999) ||
           (sceneTemplateId >= 16100000 && sceneTemplateId <= 16199999);
}

std::optional<std::vector<Script::Value>> CommonDefs::GetTemplateIdFromStringUUID(std::optional<ByteView> itemId) {
    HOTFIX_STATIC(CommonDefs, GetTemplateIdFromStringUUID, itemId);
    if (!itemId)
        return std::nullopt;
    return ScriptFunction("GetTemplateIdFromStringUUID").Call<Script::Variadic<>>(Bytes(*itemId));
}

std::uint32_t CommonDefs::SceneIdToTemplateId(std::optional<ByteView> sceneId) {
    HOTFIX_STATIC(CommonDefs, SceneIdToTemplateId, sceneId);
    if (!sceneId)
        return 0;
    const std::vector<Script::Value> results =
        GetTemplateIdFromStringUUID(sceneId).value_or(std::vector<Script::Value>());
    const std::string text = results.empty() ? std::string() : results.front().ToString();
    if (const auto id = ParseNumber<std::uint32_t>(text))
        return *id;
    throw FormatError(fmt::format("\"{}\" is not a scene template id", text));
}

NullableText CommonDefs::UuidToReadableString(std::optional<ByteView> binary) {
    HOTFIX_STATIC(CommonDefs, UuidToReadableString, binary);
    if (!binary)
        return std::nullopt;
    const auto results = ScriptFunction("UUIDToReadableString").Call<Script::Variadic<>>(Bytes(*binary));
    return results.empty() ? std::string("nil") : results.front().ToString();
}

NullableText CommonDefs::GenericStringFilter(const NullableText& input, std::string_view pattern,
                                             std::int32_t reservedCount, std::string_view replaceSymbol) {
    HOTFIX_STATIC(CommonDefs, GenericStringFilter, input, pattern, reservedCount, replaceSymbol);
    if (!input || input->empty())
        return input;
    const Pattern compiled(pattern);
    if (reservedCount <= 0)
        return compiled.Replace(*input, [&](const PatternMatch& match) { return Expand(replaceSymbol, match); });
    std::int32_t seen = 0;
    return compiled.Replace(*input, [&](const PatternMatch& match) {
        return ++seen <= reservedCount ? std::string(match.Text()) : std::string(replaceSymbol);
    });
}

NullableText CommonDefs::DecodeUnicode(const NullableText& input) {
    HOTFIX_STATIC(CommonDefs, DecodeUnicode, input);
    if (!input || input->empty())
        return input;
    const std::string_view text = *input;
    const auto escapeAt = [&](std::size_t at) -> std::optional<char16_t> {
        if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
            return std::nullopt;
        for (std::size_t i = at + 2; i < at + 6; ++i)
            if (!IsHexDigit(text[i]))
                return std::nullopt;
        return static_cast<char16_t>(std::stoul(std::string(text.substr(at + 2, 4)), nullptr, 16));
    };
    std::string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char16_t> unit = escapeAt(i);
        if (!unit) {
            decoded += text[i++];
            continue;
        }
        i += 6;
        std::u16string units(1, *unit);
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            if (const std::optional<char16_t> low = escapeAt(i); low && *low >= 0xDC00 && *low <= 0xDFFF) {
                units += *low;
                i += 6;
            }
        }
        decoded += ToUtf8(units);
    }
    return decoded;
}

std::string CommonDefs::HumanReadableFilesize(double size) {
    HOTFIX_STATIC(CommonDefs, HumanReadableFilesize, size);
    constexpr std::string_view UNITS[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    std::size_t unit = 0;
    // Sizes of 1024 PB and more, infinity among them, stay in PB.
    while (size >= 1024 && unit + 1 < std::size(UNITS)) {
        size *= 1.0 / 1024;
        ++unit;
    }
    if (std::isnan(size))
        return fmt::format("NaN{}", UNITS[unit]);
    if (std::isinf(size))
        return fmt::format("{}Infinity{}", size < 0 ? "-" : "", UNITS[unit]);
    const double rounded = std::nearbyint(size);
    return fmt::format("{:.0f}{}", rounded == 0 ? 0.0 : rounded, UNITS[unit]);
}

void CommonDefs::DeleteFolder(const std::string& directoryPath) {
    HOTFIX_STATIC(CommonDefs, DeleteFolder, directoryPath);
    namespace fs = std::filesystem;
    if (!fs::is_directory(RequireWholePath(directoryPath)))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(directoryPath)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            DeleteFolder(entry.path().string());
            continue;
        }
        if (!entry.is_symlink() && (entry.status().permissions() & fs::perms::owner_write) == fs::perms::none)
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove(entry.path());
    }
    fs::remove(directoryPath);
}

void CommonDefs::CopyDirectory(const std::string& sourcePath, const std::string& destinationPath,
                               const Callback<bool(std::string)>& filter) {
    HOTFIX_STATIC(CommonDefs, CopyDirectory, sourcePath, destinationPath, filter);
    namespace fs = std::filesystem;
    fs::create_directories(RequireWholePath(destinationPath));
    for (const fs::directory_entry& entry : fs::directory_iterator(RequireWholePath(sourcePath))) {
        const fs::path target = fs::path(destinationPath) / entry.path().filename();
        if (entry.is_directory()) {
            CopyDirectory(entry.path().string(), target.string(), filter);
        } else if (!filter || !filter(entry.path().string())) {
            // Without overwriting: a file that is there already ends the copy.
            fs::copy_file(entry.path(), target, fs::copy_options::none);
        }
    }
}

} // namespace Quill::Core
