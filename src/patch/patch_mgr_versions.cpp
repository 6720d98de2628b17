/*
 * Loads the build configuration and works out which content version the client has and which one
 * the server offers. The configuration comes first, since it can replace the addresses that are
 * asked for the version. `LoadLocalVersion` then sets the engine version that goes into those
 * addresses and that `ExpectsPatchedList` compares with. The answer stays in `m_RemoteVersion`
 * until the update is complete and `UpdateVersion` without an owner makes it the local version.
 */
#include "base/files.h"
#include "core/client_version.h"
#include "core/log_mgr.h"
#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/web_request.h"
#include "patch/file_names.h"
#include "patch/patch_mgr.h"
#include "patch/plugin_common_info.h"
#include "patch/server_url.h"
#include "script/hotfix.h"

#include <fmt/core.h>

// The build configuration, and the versions that the client has and could have.
namespace Quill::Patch {
namespace {

// A version line is a few dozen characters; this leaves room for spaces and line ends.
constexpr std::int64_t MAX_VERSION_FILE_SIZE = 4096;

} // namespace

// A patched configuration in the store wins over the packaged one. If it is absent or cannot be
// parsed, `config` stays empty and the packaged file is requested; if that gives no response
// either, the configuration is empty and lookups give empty strings.
Routine PatchMgr::LoadBuildConfig() {
    HOTFIX_ROUTINE(PatchMgr, LoadBuildConfig);
    std::optional<BuildConfig> config;
    m_BuildConfig.clear();
    Core::LogFailureOf([&] {
        if (const auto patched = ReadFileIfPresent(m_Store.PathOf(BUILD_CONFIG_FILENAME)))
            config = ParseBuildConfig(*patched);
    });
    if (!config) {
        co_yield Fetch(PluginCommonInfo::PackagedUrl(BUILD_CONFIG_FILENAME));
        if (const Ref<Plinth::WebRequest> packaged = TakeResponse())
            config = ParseBuildConfig(packaged->Body());
    }
    m_BuildConfig = std::move(config).value_or(BuildConfig());
}

std::string PatchMgr::GetBuildConfig(std::string_view key) const {
    HOTFIX(PatchMgr, GetBuildConfig, key);
    const auto found = m_BuildConfig.find(key);
    return found != m_BuildConfig.end() ? found->second : std::string();
}

// A key that is absent and one with an empty value look the same here, and both give the default.
std::string GetBuildConfigWithDefaultValue(std::string_view key, std::string defaultValue) {
    std::string value = PatchMgr::Inst().GetBuildConfig(key);
    return value.empty() ? defaultValue : value;
}

std::int32_t PatchMgr::EngineVersion() const {
    HOTFIX(PatchMgr, EngineVersion);
    return Core::CClientVersion::EngineVersion();
}

std::string PatchMgr::GameVersion() const {
    HOTFIX(PatchMgr, GameVersion);
    return EngineVersion() < 0 ? Core::CClientVersion::g_VersionInfo() : m_LocalVersion.ToString();
}

std::int32_t PatchMgr::PatchVersion() const {
    HOTFIX(PatchMgr, PatchVersion);
    return m_LocalVersion.patch;
}

// Compares the game number and leaves the patch number out: local 5.1 passes against remote 5.3,
// but 4.9 fails against 5.0. While the remote game number is still -1, a local number from 0 up
// passes.
bool PatchMgr::CheckVersion() const {
    HOTFIX(PatchMgr, CheckVersion);
    return EngineVersion() < 0 || m_LocalVersion.game >= m_RemoteVersion.content.game;
}

// The package by itself counts as patch 0 of its engine version. With engine 5, version 5.0 needs
// no list, while 5.1 and 6.0 do.
bool PatchMgr::ExpectsPatchedList() const {
    return m_LocalVersion > ContentVersion{m_LocalEngineVersion, 0};
}

// This overload finds out the versions; the one without an owner commits the remote version after
// an update.
Routine PatchMgr::UpdateVersion(Owner owner) {
    HOTFIX_ROUTINE(PatchMgr, UpdateVersion, owner);
    LoadLocalVersion();
    co_yield Attempt(DownloadRemoteVersionCoroutine());
}

void PatchMgr::LoadLocalVersion() {
    HOTFIX(PatchMgr, LoadLocalVersion);
    m_LocalEngineVersion = EngineVersion();
    m_LocalVersion = m_Store.ReadVersion(m_LocalEngineVersion);
}

// The store is written first, so if that raises, the version in memory does not run ahead of it.
void PatchMgr::UpdateVersion() {
    HOTFIX(PatchMgr, UpdateVersion);
    m_Store.WriteVersion(m_RemoteVersion.content);
    m_LocalVersion = m_RemoteVersion.content;
}

// `QAFlag` outranks the configuration, and the built-in addresses serve when the configuration has
// none. With engine 12, a "{0}" in the address becomes "12". An empty address is given back
// without the query, so it stays empty.
std::string PatchMgr::GetRemoteVersionURL(bool backup) const {
    HOTFIX(PatchMgr, GetRemoteVersionURL, backup);
    std::string url = GetBuildConfig(backup ? "version_backup_url" : "version_url");
    if (QAFlag)
        url = REMOTE_VERSION_URL_INNER;
    else if (url.empty())
        url = backup ? BACKUP_REMOTE_VERSION_URL : REMOTE_VERSION_URL;
    url = ServerUrl(ReplaceAll(url, "{0}", std::to_string(m_LocalEngineVersion)));
    // The time keeps caches on the way from answering.
    return url.empty() ? url : fmt::format("{}?p={}", url, Plinth::Clock::UnixMilliseconds() / 1000);
}

Routine PatchMgr::DownloadRemoteVersionCoroutine() {
    HOTFIX_ROUTINE(PatchMgr, DownloadRemoteVersionCoroutine);
    // Reset so that a failed request does not leave the answer of an earlier check standing.
    m_RemoteVersion.minEngine = m_RemoteVersion.content.game = -1;
    // With no server to ask, the game starts with what it has.
    std::string text = VersionLine().ToString();
    for (const bool backup : PRIMARY_THEN_BACKUP) {
        const std::string url = GetRemoteVersionURL(backup);
        Core::CLogMgr::Log("!!!!!!" + url);
        const Plinth::Receiving limited{.maxBody = MAX_VERSION_FILE_SIZE};
        co_yield Fetch(url, limited);
        if (const Ref<Plinth::WebRequest> response = TakeResponse()) {
            text = response->Body();
            // The backup is asked only when the primary gives no response. A response that arrives
            // but cannot be parsed ends the loop too, and sets `m_Error` below.
            break;
        }
    }

    if (VersionLine line; ParseVersion(text, line.minEngine, line.content.game, line.content.patch))
        m_RemoteVersion = line;
    else
        m_Error = true;
}

bool PatchMgr::ParseVersion(std::string_view text, std::int32_t& engine, std::int32_t& game,
                            std::int32_t& patch) const {
    HOTFIX(PatchMgr, ParseVersion, text, Script::Out(engine), Script::Out(game), Script::Out(patch));
    const std::optional<VersionLine> parsed = VersionLine::Parse(text);
    // The outputs are filled even on failure: with engine 5, unreadable text gives 5, 5 and 0
    // together with false. Callers therefore have to test the result before they keep the numbers.
    const VersionLine line = parsed.value_or(VersionLine{EngineVersion(), {EngineVersion(), 0}});
    engine = line.minEngine;
    game = line.content.game;
    patch = line.content.patch;
    return parsed.has_value();
}

void PatchMgr::RemoveGameCacheIfNeeded() {
    HOTFIX(PatchMgr, RemoveGameCacheIfNeeded);
    const std::string stamp = GAME_CACHE_PATH + std::string(VERSION_FILENAME);
    const std::string version = GameVersion();
    // The stamp has to be exactly one line with this version; a missing stamp or an extra line
    // clears the cache. A negative engine version clears it at every call.
    if (EngineVersion() >= 0 && ReadFileLines(stamp) == std::vector{version})
        return;
    // The game can run without its cache, and the missing stamp brings another try at the next start.
    Core::LogFailureOf([&] {
        // The stamp lies inside the folder, so it has to be written after the removal.
        std::filesystem::remove_all(GAME_CACHE_PATH);
        Write(stamp, version);
    });
}

} // namespace Quill::Patch
