#include "pack/model_writer.h"

#include <cstdint>

// The input as a binary model and as a model in text, which finds no files beside it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Quill::Bytes input(data, data + size);
    const Quill::Pack::SiblingReader nothing = [](const std::string&) { return std::optional<Quill::Bytes>(); };
    for (const char* path : {"assets/res/models/a.glb", "assets/res/models/a.gltf"}) {
        try {
            Quill::Pack::PackModel(path, input, nothing);
        } catch (const Quill::FormatError&) {
        }
    }
    return 0;
}
