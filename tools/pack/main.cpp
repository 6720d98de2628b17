/*
 * Reads the command line and runs one subcommand on folders: pack writes a content folder, while
 * release, patch and optional read one, recognised by its manifest, and publish it to a site
 * folder. Describe binds a struct's fields to options and registers a callback; CLI11 fills the
 * fields and calls back while it parses, so the structs must stay where they are until parsing
 * ends. Exceptions thrown by the work end in main as a line on stderr and exit code 1.
 */
#include "base/files.h"
#include "pack/optional_publisher.h"
#include "pack/publisher.h"
#include "patch/file_names.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Quill::Pack {
namespace {

namespace fs = std::filesystem;

struct PackCommand {
    std::vector<fs::path> sources;
    fs::path output;
    std::vector<std::string> scrambled;

    void Describe(CLI::App& tool) {
        CLI::App& command = *tool.add_subcommand("pack", "Turn a game's sources into its content");
        command.add_option("sources", sources, "Source folders; a later one's files replace an earlier one's")
            ->required()
            ->check(CLI::ExistingDirectory);
        command.add_option("-o,--output", output, "The content folder")->required();
        // A list option would otherwise go on taking the words after its first value, source
        // folders among them. So one --scramble takes one prefix, and the option is repeated for
        // more.
        command.add_option("--scramble", scrambled, "Scramble the content's files whose paths start like this")
            ->allow_extra_args(false);
        command.callback([this] { Run(); });
    }

    void Run() const {
        FileTree files;
        for (const fs::path& folder : sources) {
            for (auto& [name, bytes] : ReadTree(folder))
                files[name] = std::move(bytes);
        }
        FileTree content = PackGame(files);
        // The manifest comes after the scrambling, so that it is built over the bytes that are
        // written.
        ScrambleFiles(content, scrambled);
        AddManifest(content);
        WriteTree(content, output);
    }
};

// Serves both release and patch. They bind the same fields, which works since only one subcommand
// runs per call; version and minEngine belong to release alone.
struct PublishCommands {
    fs::path content;
    fs::path site;
    Patch::PackageMetaInfo limits = DEFAULT_LIMITS;
    std::int32_t version = 0;
    // Stays empty unless --min-engine is given, so that a missing limit differs from 0.
    std::optional<std::int32_t> minEngine;

    void Describe(CLI::App& tool) {
        CLI::App& release = Add(tool, "release", "Publish a packed game as a new release");
        release.add_option("--version", version, "The game version, above every earlier one")->required();
        release.add_option("--min-engine", minEngine, "The oldest client that may update; older ones must reinstall");
        release.callback([this] { Release(); });
        Add(tool, "patch", "Publish a packed game as the next patch of the newest release").callback([this] {
            Announce(Publisher(site, limits).PublishPatch(ReadContent()));
        });
    }

    CLI::App& Add(CLI::App& tool, const std::string& name, const std::string& description) {
        CLI::App& command = *tool.add_subcommand(name, description);
        command.add_option("content", content, "The packed game")->required()->check(CLI::ExistingDirectory);
        command.add_option("-o,--output", site, "The folder that the servers serve")->required();
        // Makes the help show the current values of limits, which start as DEFAULT_LIMITS. It is
        // switched off again below, so that options added later, such as --version, do not show
        // their initial 0 as a default.
        command.option_defaults()->always_capture_default();
        command.add_option("--recent-versions", limits.recentPatchCount, "Versions that get packages of their own");
        command.add_option("--recent-files", limits.recentMaxFile, "Files at which such a package ends");
        command.add_option("--recent-size", limits.recentMaxSize, "Bytes at which such a package ends");
        command.add_option("--old-files", limits.oldMaxFile, "Files at which a package of older versions ends");
        command.add_option("--old-size", limits.oldMaxSize, "Bytes at which a package of older versions ends");
        command.option_defaults()->always_capture_default(false);
        return command;
    }

    // Publishing the sources by mistake would tell every client to delete the game.
    FileTree ReadContent() const {
        if (!fs::exists(content / Patch::CHECKSUM_BUNDLE_NAME))
            throw std::invalid_argument(content.string() + " is not a packed game");
        return ReadTree(content);
    }

    // The manifest goes back into the content folder from the tree that PublishRelease was given,
    // and only after that call has returned; if publishing throws, this step does not touch the
    // folder. The patch command writes nothing back here.
    void Release() const {
        FileTree files = ReadContent();
        Announce(Publisher(site, limits).PublishRelease(files, version, minEngine));
        const std::string manifest(Patch::CHECKSUM_BUNDLE_NAME);
        WriteFileAtomically(content / manifest, files.at(manifest));
    }

    static void Announce(const Patch::VersionLine& line) { fmt::print("published {}\n", line.ToString()); }
};

struct OptionalCommand {
    fs::path content;
    fs::path site;
    std::string clientVersion;
    std::vector<std::string> packages;
    OptionalContent optional;

    void Describe(CLI::App& tool) {
        CLI::App& command =
            *tool.add_subcommand("optional", "Publish the optional packages and web bundles of a packed game");
        command.add_option("content", content, "The packed game; what is published leaves it")
            ->required()
            ->check(CLI::ExistingDirectory);
        command.add_option("-o,--output", site, "The folder that the servers serve")->required();
        command.add_option("--client-version", clientVersion, "The client.version of the clients that fetch them")
            ->required();
        command.add_option("--package", packages, "NAME=PREFIX: the files of a package, by the start of their names");
        command.option_defaults()->always_capture_default();
        command.add_option("--web-bundles", optional.webBundlePrefixes, "The start of the web bundles' names");
        command.add_option("--part-size", optional.partSize, "Bytes at which a part of a package ends");
        command.callback([this] { Run(); });
    }

    // The arguments "voice=sound/voice" and "voice=sound/speech" become one package with two
    // prefixes, in the order given. Only the first equals sign splits, so a prefix may hold more
    // of them.
    void Run() {
        for (const std::string& package : packages) {
            const std::size_t equals = package.find('=');
            if (equals == std::string::npos)
                throw std::invalid_argument("a package is given as NAME=PREFIX, not " + package);
            const std::string name = package.substr(0, equals);
            const auto known = std::ranges::find(optional.packages, name, &OptionalContent::Package::name);
            (known != optional.packages.end() ? *known : optional.packages.emplace_back(name))
                .prefixes.push_back(package.substr(equals + 1));
        }
        if (!fs::exists(content / Patch::CHECKSUM_BUNDLE_NAME))
            throw std::invalid_argument(content.string() + " is not a packed game");
        FileTree files = ReadTree(content);
        // Publishing comes before the rewriting of the content folder, so if it throws, WriteTree
        // has not yet changed that folder.
        PublishOptional(files, site, clientVersion, optional);
        WriteTree(files, content);
    }
};

} // namespace
} // namespace Quill::Pack

int main(int argc, char** argv) try {
    CLI::App tool("Packs and publishes games for the Quill client.", "quill-pack");
    tool.require_subcommand(1);
    Quill::Pack::PackCommand pack;
    pack.Describe(tool);
    Quill::Pack::PublishCommands publish;
    publish.Describe(tool);
    Quill::Pack::OptionalCommand optional;
    optional.Describe(tool);
    // The macro catches CLI11's own parse errors, prints them and returns their exit code from
    // main; other exceptions from a callback reach the handler below.
    CLI11_PARSE(tool, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quill-pack: {}\n", error.what());
    return 1;
}
