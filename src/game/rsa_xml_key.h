#pragma once

#include "base/bytes.h"

#include <string_view>

namespace Quill::Game {

// RSA with PKCS #1 version 1.5 padding, under a key that lives in the XML key-value form (a root element with one
// child per component, each a big-endian integer in Base64) in the file that a setting names. The file is read at each
// use, so that a changed setting takes effect at once. An empty setting, a missing file or a key without the
// components that the operation needs raises; no message shows a component.
namespace RsaXmlKey {

// Needs "Modulus" and "Exponent". Plain bytes longer than the key's size less 11 raise.
Bytes Encrypt(std::string_view keySetting, ByteView plain);
// Needs "Modulus", "Exponent", "D", "P", "Q", "DP", "DQ" and "InverseQ". Bytes not made with the key raise.
Bytes Decrypt(std::string_view keySetting, ByteView cipher);

} // namespace RsaXmlKey
} // namespace Quill::Game
