// Stands in for libFuzzer in ordinary builds: feeds a fuzz target every file of a folder.

#include "base/files.h"

#include <fmt/core.h>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        fmt::print(stderr, "{}\n", entry.path().string());
        const std::string file = Quill::ReadFile(entry.path());
        // An exact fit, so that the address sanitizer sees a read past the end.
        const std::vector<std::uint8_t> input(file.begin(), file.end());
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++replayed;
    }
    return replayed > 0 ? 0 : 1;
}
