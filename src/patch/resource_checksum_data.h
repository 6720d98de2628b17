#pragma once

#include "engine/entity.h"
#include "patch/checksum_data.h"

#include <vector>

namespace Plinth {
class Bundle;
}

namespace Quill::Patch {

// A manifest as it is packaged and published: the one data asset of a bundle.
class CResourceCheckSumData : public Plinth::Asset {
public:
    // Unloads the bundle. Raises `FormatError` when it holds no manifest, or a damaged one. Needs `BindPatch`.
    static Ref<CResourceCheckSumData> TakeFrom(Plinth::Bundle& bundle);
    Bytes ToBundle() const;

    std::vector<CheckSumData> GlobalData;
    PackageMetaInfo packageMetaInfo;
};

} // namespace Quill::Patch
