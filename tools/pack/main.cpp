#include "pack/packer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Quill::Pack {
namespace {

namespace fs = std::filesystem;

struct PackCommand {
    std::vector<fs::path> sources;
    fs::path output;

    void Describe(CLI::App& tool) {
        CLI::App& command = *tool.add_subcommand("pack", "Turn a game's sources into its content");
        command.add_option("sources", sources, "Source folders; a later one's files replace an earlier one's")
            ->required()
            ->check(CLI::ExistingDirectory);
        command.add_option("-o,--output", output, "The content folder")->required();
        command.callback([this] { Run(); });
    }

    void Run() const {
        FileTree files;
        for (const fs::path& folder : sources) {
            for (auto& [name, bytes] : ReadTree(folder))
                files[name] = std::move(bytes);
        }
        WriteTree(PackGame(files), output);
    }
};

} // namespace
} // namespace Quill::Pack

int main(int argc, char** argv) try {
    CLI::App tool("Packs and publishes games for the Quill client.", "quill-pack");
    tool.require_subcommand(1);
    Quill::Pack::PackCommand pack;
    pack.Describe(tool);
    CLI11_PARSE(tool, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quill-pack: {}\n", error.what());
    return 1;
}
