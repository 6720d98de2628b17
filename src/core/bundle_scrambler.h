#pragma once

#include "base/bytes.h"

#include <cstdint>

// The format of scrambled bundles and sound banks: a marker and the payload, both under a repeating key that is
// derived from the setting "bundle.key" and the payload's length. It hides content from a casual look, no more.
// Any thread may use it.
namespace Quill::Core::BundleScrambler {

inline constexpr ByteView MARKER = "QUORB";
inline constexpr int KEY_LENGTH = 141;

// Raises `FormatError` unless the setting has `KEY_LENGTH` bytes.
Bytes KeyText();
// The first `length` bytes of the key; 0 stands for all of them.
Bytes Key(std::int32_t payloadLength, int length = 0);

bool IsScrambled(ByteView bytes);
Bytes Scramble(ByteView payload);
// These answer the payload without testing the marker, and raise `FormatError` where there is no room for one.
Bytes Unscramble(ByteView scrambled);
Bytes UnscrambleInPlace(Bytes& scrambled);

} // namespace Quill::Core::BundleScrambler
