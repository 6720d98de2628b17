#include "patch/download_plan.h"

#include <cstdlib>

using namespace Quill;
using namespace Quill::Patch;
using namespace Quill::Patch;

// A count, that many pairs of offset and size, and then the package. A member that lies inside gets its true
// checksum, so that the reader goes on to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    ByteReader in({reinterpret_cast<const char*>(data), size});
    PlannedPackage package;
    package.files.resize(in.Read<std::uint8_t>());
    for (auto& [entry, offset] : package.files) {
        offset = in.Read<std::int32_t>();
        entry.filesize = in.Read<std::int32_t>();
    }
    const ByteView body = in.Take(in.Remaining());
    package.bodySize = std::ssize(body);
    for (auto& [entry, offset] : package.files) {
        if (offset >= 0 && offset <= package.bodySize)
            ComputeChecksum(body.substr(offset, entry.filesize), entry.checksum1, entry.checksum2);
    }

    auto expected = package.files.begin();
    package.Unpack(body, [&](const std::string&, ByteView content) {
        if (content.data() != body.data() + expected->offset || std::ssize(content) != expected->fileinfo.filesize)
            std::abort();
        ++expected;
    });
    return 0;
} catch (const FormatError&) {
    return 0;
}
