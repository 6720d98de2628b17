#include "engine/asset_types.h"

#include "base/text.h"
#include "engine/template_reader.h"

#include <algorithm>

namespace Plinth {
namespace {

Ref<Entity> ReadText(Bytes bytes, Bundle&) {
    return New<TextAsset>(std::move(bytes));
}

template <auto Read>
Ref<Entity> ReadWith(Bytes bytes, Bundle& bundle) {
    return Read(bytes, bundle);
}

constexpr AssetType TYPES[] = {
    {"text", "", false, ReadText},
    {"template", ".prefab", true, ReadWith<ReadTemplate>},
    {"scene", ".plinth", true, nullptr},
    {"data", ".asset", true, ReadWith<ReadDataAsset>},
};

} // namespace

const AssetType* AssetType::Named(std::string_view name) {
    const AssetType* found = std::ranges::find(TYPES, name, &AssetType::name);
    return found != std::end(TYPES) ? found : nullptr;
}

const AssetType& AssetType::OfFile(std::string_view path) {
    const std::string lowered = Quill::ToLower(path);
    for (const AssetType& type : TYPES) {
        for (const std::string_view extension : Quill::Split(type.extensions, ' ')) {
            if (!extension.empty() && lowered.ends_with(extension))
                return type;
        }
    }
    return TYPES[0];
}

} // namespace Plinth
