#include "engine/bundle.h"
#include "engine/template_reader.h"
#include "patch/bindings/bindings.h"
#include "patch/download_plan.h"
#include "patch/resource_checksum_data.h"

#include <cstdlib>

using namespace Quill;
using namespace Quill::Patch;
using namespace Quill::Patch;

// The input is the manifest's asset: the archive around it has a target of its own. It serves as the release's
// manifest and as the patch's, and whatever is accepted must make a plan that stays inside the store.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BindPatch();
    static Plinth::Bundle& bundle = *Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle({})).Detach();
    try {
        const ByteView input(reinterpret_cast<const char*>(data), size);
        const auto asset = Plinth::ReadDataAsset(input, bundle).As<CResourceCheckSumData>();
        if (!asset)
            return 0;
        const Manifest manifest = ManifestOf(asset->GlobalData);
        PackageLayout layout;
        for (const bool isPatch : {false, true})
            layout.Add(manifest, asset->packageMetaInfo, isPatch, 1);

        const PatchStore store("/dev/null/store");
        for (const auto& [name, package] : DownloadPlan::Make({}, manifest, layout, store).packages) {
            for (const DownloadFileInfo& file : package.files) {
                const auto path = std::filesystem::path("store") / file.fileinfo.filename;
                if (*path.lexically_normal().begin() != "store")
                    std::abort();
            }
        }
    } catch (const FormatError&) {
    }
    return 0;
}
