/*
 * Runs one input through three independent steps, each catching FormatError itself so that a
 * refusal in one still leaves the next its turn.
 */
#include "base/text.h"
#include "core/bundle_scrambler.h"
#include "core/code_patch_mgr.h"
#include "core/value_archive.h"

#include <cstdlib>

namespace {

using namespace Quill;
using namespace Quill::Core;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void DecodePatch(ByteView input) try {
    const std::string text = CodePatchMgr::Decoder(input);
    Require(IsWellFormed(text));
    if (text.size() < 65000)
        Require(CodePatchMgr::Decoder(CodePatchMgr::Encoder(text)) == text);
} catch (const FormatError&) {
}

void Unscramble(ByteView input) {
    // Scrambling must work for every input, the empty one included, so this round trip stands
    // outside the try.
    const Bytes scrambled = BundleScrambler::Scramble(input);
    Require(BundleScrambler::IsScrambled(scrambled) && BundleScrambler::Unscramble(scrambled) == input);
    try {
        Bytes file(input);
        Require(BundleScrambler::UnscrambleInPlace(file) == BundleScrambler::Unscramble(input));
        // The in-place call has already run, so this also demands that it leaves the marker at the
        // front of `file`.
        Require(BundleScrambler::IsScrambled(input) == file.starts_with(BundleScrambler::MARKER));
    } catch (const FormatError&) {
        // Only input shorter than the marker may be refused.
        Require(input.size() < BundleScrambler::MARKER.size() && !BundleScrambler::IsScrambled(input));
    }
}

void ReadSavedValue(ByteView input) try { ArchiveValue(RestoreValue(input)); } catch (const FormatError&) {
}

} // namespace

// The formats of the core: code patches, scrambled bundles and saved script values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(reinterpret_cast<const char*>(data), size);
    DecodePatch(input);
    Unscramble(input);
    ReadSavedValue(input);
    return 0;
}
