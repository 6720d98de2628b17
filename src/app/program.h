#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quill::App {

// The command line. An empty path was not given.
struct Options {
    std::filesystem::path content;
    std::filesystem::path home;
    std::vector<std::string> settings;
    bool headless = false;
    std::filesystem::path script;
    bool scriptDuringLaunch = false;
    std::filesystem::path screenshot;
};

// Makes the game ready for its first frame. Raises when the options or the content are wrong.
void StartProgram(const Options& options);

} // namespace Quill::App
