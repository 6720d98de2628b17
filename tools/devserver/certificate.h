#pragma once

#include <string>

namespace Quill::DevServer {

// A certificate and its private key, as PEM.
struct Certificate {
    // An RSA key takes far longer to make.
    enum class Key { EllipticCurve, Rsa };

    std::string certificate;
    std::string privateKey;

    // Good for one day and for `host`, a name or an IP address. A client trusts it by taking it as an authority.
    static Certificate SelfSigned(const std::string& host = "127.0.0.1", Key kind = Key::EllipticCurve);
};

} // namespace Quill::DevServer
