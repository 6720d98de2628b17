/*
 * Writes a manifest out as a bundle with a single JSON asset, and takes one back out of a loaded
 * bundle. Entries and the package's numbers are stored as bare arrays, so a field is known only by
 * its position. Both directions find the asset by `CHECKSUM_FILENAME`.
 */
#include "patch/resource_checksum_data.h"

#include "base/scope_exit.h"
#include "engine/bundle.h"
#include "engine/json.h"
#include "patch/file_names.h"

namespace Quill::Patch {
namespace {

using Script::FieldValue;

FieldValue Field(const std::string& text) {
    return {text};
}

FieldValue Field(std::integral auto number) {
    return {static_cast<std::int64_t>(number)};
}

// A record's fields in order, which is a third of the size that they would have with their names.
FieldValue Row(const auto&... fields) {
    return {FieldValue::List{Field(fields)...}};
}

} // namespace

Ref<CResourceCheckSumData> CResourceCheckSumData::TakeFrom(Plinth::Bundle& bundle) {
    // The guard runs on each way out, so the bundle is also unloaded when the load or the `throw`
    // below raises.
    const ScopeExit unload([&] { bundle.Unload(false); });
    if (Ref<CResourceCheckSumData> asset = bundle.LoadAsset<CResourceCheckSumData>(Patch::CHECKSUM_FILENAME))
        return asset;
    throw FormatError("the bundle holds no manifest");
}

Bytes CResourceCheckSumData::ToBundle() const {
    FieldValue::List rows;
    // The order of these arguments is the stored format: swapping two, or putting a new one in the
    // middle, makes old manifests read wrongly.
    for (const CheckSumData& e : GlobalData)
        rows.push_back(Row(e.filename, e.filesize, e.checksum1, e.checksum2, e.version, e.patchVersion));
    const PackageMetaInfo& m = packageMetaInfo;

    FieldValue::Record asset;
    asset.emplace_back("class", Field("CResourceCheckSumData"));
    asset.emplace_back("GlobalData", FieldValue{std::move(rows)});
    asset.emplace_back("packageMetaInfo",
                       Row(m.recentPatchCount, m.recentMaxFile, m.recentMaxSize, m.oldMaxFile, m.oldMaxSize));
    return Plinth::WriteBundle({{std::string(Patch::CHECKSUM_FILENAME), Plinth::ToJson({std::move(asset)})}});
}

} // namespace Quill::Patch
