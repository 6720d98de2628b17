/*
 * Checks that an accepted list survives writing and rereading unchanged.
 */
#include "patch/patched_list.h"

#include <cstdlib>

using namespace Quill::Patch;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<Quill::Patch::CheckSumData> entries;
    try {
        entries = ReadPatchedList({reinterpret_cast<const char*>(data), size});
    } catch (const Quill::FormatError&) {
        return 0;
    }
    // A FormatError here is not caught: the writer's own output must be readable.
    if (ReadPatchedList(WritePatchedList(entries)) != entries)
        std::abort();
    return 0;
}
