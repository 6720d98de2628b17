#pragma once

#include "base/settings.h"
#include "devserver/file_server.h"
#include "engine/paths.h"
#include "pack/publisher.h"
#include "support/temp_dir.h"

namespace Quill::Testing {

// A game that is released, and installed in this process with a home of its own. A test changes `sources` and
// publishes them again. Make it, and call `Serve`, before the patcher is first used.
// Needs the libraries pack and devserver.
class PublishedGame {
public:
    static constexpr int INSTALLED_VERSION = 410;

    explicit PublishedGame(Pack::FileTree initialSources, Patch::PackageMetaInfo limits = Pack::DEFAULT_LIMITS)
        : sources(std::move(initialSources)), publisher(Site(), limits) {
        Pack::WriteTree(Release(INSTALLED_VERSION), Content());
        Plinth::Paths::SetContent(Content());
        Plinth::Paths::SetHome(Home());
        Settings::Set("client.version", std::to_string(INSTALLED_VERSION));
    }

    std::filesystem::path Content() const { return m_Folder / "content"; }
    std::filesystem::path Home() const { return m_Folder / "home"; }
    std::filesystem::path Site() const { return m_Folder / "site"; }

    // Answers the content that was released.
    Pack::FileTree Release(int version, std::optional<int> minEngine = {}) const {
        Pack::FileTree content = Pack::PackGame(sources);
        publisher.PublishRelease(content, version, minEngine);
        return content;
    }

    void Patch() const { publisher.PublishPatch(Pack::PackGame(sources)); }

    // The first call starts a server for the site, and makes it the client's update service and CDN.
    DevServer::FileServer& Serve() {
        if (!m_Server)
            UseServer(m_Server.emplace(Site()).Url());
        return *m_Server;
    }

    static void UseServer(std::string_view url) {
        Settings::Set("update.server", url);
        Settings::Set("update.cdn", url);
    }

private:
    TempDir m_Folder;
    std::optional<DevServer::FileServer> m_Server;

public:
    Pack::FileTree sources;
    const Pack::Publisher publisher;
};

} // namespace Quill::Testing
