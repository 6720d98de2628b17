#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace Quill::Testing {

struct Outcome {
    int exitCode;
    // Standard output and standard error.
    std::string output;
};

// Runs one of the programs that were built with this test. `arguments` is read by the shell.
inline Outcome RunProgram(const std::string& name, const std::string& arguments) {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
    FILE* pipe = popen(("'" + (programs / name).string() + "' " + arguments + " 2>&1").c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace Quill::Testing
