#pragma once

#include "base/bytes.h"

#include <string>
#include <vector>

struct zip;

namespace Plinth {

// Reads a zip archive that is in memory. Damage raises `FormatError`.
class ZipReader {
public:
    explicit ZipReader(Quill::Bytes archive);
    ZipReader(const ZipReader&) = delete;
    ~ZipReader();

    Quill::Bytes Read(const std::string& name) const;

private:
    Quill::Bytes m_Bytes;
    zip* m_Archive = nullptr;
};

struct ZipEntry {
    std::string name;
    Quill::Bytes content;
    // Kept as it is in place of deflated, for what is read whole and often, or does not shrink.
    bool stored = false;
};

// The same entries always give the same bytes, so that an unchanged bundle is never part of a patch.
Quill::Bytes WriteZip(const std::vector<ZipEntry>& entries);

} // namespace Plinth
