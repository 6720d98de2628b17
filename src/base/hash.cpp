#include "base/hash.h"

#include <openssl/evp.h>

namespace Quill {

Md5Digest Md5(ByteView bytes) {
    Md5Digest digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

} // namespace Quill
