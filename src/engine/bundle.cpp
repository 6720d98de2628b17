/*
 * Opens asset bundles, zip archives with a JSON index, and turns their entries into live assets. A
 * load goes from the index entry to the archive bytes and on to the type's reader, which may call
 * back for referenced assets and so reach other bundles. Two process-wide lists tie this together:
 * the open bundles, searched newest first, and the loaded assets, whose references keep them alive
 * until a sweep or a full unload. AssetLoad has slow content prepared ahead through the decoder,
 * then finishes with the ordinary load. WriteBundle produces the same layout that the constructor
 * reads.
 */
#include "engine/bundle.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "engine/asset_types.h"
#include "engine/decoder.h"
#include "engine/frame.h"
#include "engine/json.h"
#include "engine/paths.h"
#include "script/machine.h"
#include "script/stored.h"

#include <fmt/core.h>

#include <set>

namespace Plinth {
namespace {

using Quill::FormatError;
using Quill::ToLower;
using Script::FieldValue;

constexpr const char* INDEX = "index.json";
constexpr const char* ASSET_FOLDER = "assets/";
constexpr const char* BUNDLE_EXTENSION = ".assetbundle";
// How long a chain of assets that refer to each other may be.
constexpr int MAX_READ_DEPTH = 16;

// Newest last. A bundle leaves when it is unloaded, and one that dies otherwise reads as null.
std::vector<Handle<Bundle>>& OpenBundles() {
    // Allocated once and never freed, so that a bundle destroyed late during exit can still take
    // itself off the list.
    static auto& open = *new std::vector<Handle<Bundle>>;
    return open;
}

// Also clears out handles that have gone null, whichever bundle is closing.
void Close(const Bundle* bundle) {
    std::erase_if(OpenBundles(), [&](const Handle<Bundle>& open) { return !open || open == bundle; });
}

// Newest first. By index, since reading an asset may open other bundles.
Ref<Bundle> OpenBundle(std::size_t newest) {
    const std::vector<Handle<Bundle>>& open = OpenBundles();
    // With three open bundles, 0 gives index 2. Past the end yields null, just as a dead bundle
    // does, so callers must check for it.
    return newest < open.size() ? open[open.size() - 1 - newest].Lock() : nullptr;
}

std::vector<Ref<Entity>>& LoadedAssets() {
    static auto& loaded = *new std::vector<Ref<Entity>>;
    return loaded;
}

class UnusedAssetSweep final : public Job {
    bool Advance() override {
        // Collected first, since script objects that are already garbage may still hold assets and
        // would keep their counts up.
        if (Script::Machine& machine = Script::Machine::Inst(); !machine.IsDisposed())
            machine.CollectGarbage();
        // An asset that goes may have been the last to hold another.
        const auto isUnused = [](const Ref<Entity>& asset) { return asset->RefCount() == 1 || !asset->IsAlive(); };
        // A count of 1 is the list's own reference. The passes repeat until one removes nothing.
        while (std::erase_if(LoadedAssets(), isUnused) > 0) {
        }
        return true;
    }
};

} // namespace

// Names are stored as the index spells them while lookups use lower case, so an index must hold
// lower-case names for its assets to be found.
Bundle::Bundle(Bytes bytes) : m_Archive(std::make_unique<ZipReader>(std::move(bytes))) {
    const FieldValue index = ParseJson(m_Archive->Read(INDEX));
    for (const auto& [name, typeName] : Script::Expect<FieldValue::Record>(index, "an index")) {
        const AssetType* type = AssetType::Named(Script::Expect<std::string>(typeName, "a type name"));
        if (!type || !m_Entries.try_emplace(name, Entry{type}).second)
            throw FormatError(fmt::format("\"{}\" is listed twice or with an unknown type", name));
    }
    // Done last, so a bundle whose index fails to parse never shows up in a search.
    OpenBundles().push_back(this);
}

Bundle::~Bundle() {
    Close(this);
}

Ref<Bundle> Bundle::LoadFromMemory(Bytes bytes) try {
    return Ref<Bundle>::Adopt(new Bundle(std::move(bytes)));
} catch (const FormatError& error) {
    throw FormatError(fmt::format("not a bundle: {}", error.what()));
}

Ref<BundleLoad> Bundle::LoadFromMemoryAsync(Bytes bytes) {
    return Job::Start<BundleLoad>(std::move(bytes));
}

// Loads the built-in bundle on first use and again if it was destroyed. While the file is absent
// nothing is remembered, so every call looks for it again.
Bundle* Bundle::BuiltIn() {
    static auto& builtIn = *new Ref<Bundle>;
    if (!builtIn || !builtIn->IsAlive()) {
        auto file = Quill::ReadFileIfPresent(Paths::StreamingAssets() + "/builtin.assetbundle");
        builtIn = file ? LoadFromMemory(std::move(*file)) : nullptr;
    }
    return builtIn.Get();
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_Entries)
        names.push_back(name);
    return names;
}

bool Bundle::Contains(std::string_view name) const {
    return m_Entries.contains(ToLower(name));
}

// Returns null for an unknown name or a type without a reader, and throws FormatError for damaged
// content. A second request gets the same asset while it lives; once it is gone, the entry is read
// anew.
Ref<Entity> Bundle::LoadAsset(std::string_view name) {
    const auto found = m_Entries.find(ToLower(name));
    if (found == m_Entries.end() || !found->second.type->read)
        return nullptr;
    Entry& entry = found->second;
    if (entry.loaded)
        return entry.loaded.Lock();
    // If A refers to B and B back to A, the second request for A finds it still being read and
    // stops here instead of recursing without end.
    if (entry.reading || m_ReadDepth >= MAX_READ_DEPTH)
        throw FormatError(fmt::format("the references to \"{}\" go in a circle or too far", name));

    // Keeps the bundle alive through the read. It is declared before the scope guard, so it is
    // released only after the guard has reset the entry.
    const Ref<Bundle> open = this;
    entry.reading = true;
    ++m_ReadDepth;
    const Quill::ScopeExit done([&] {
        entry.reading = false;
        --m_ReadDepth;
    });
    try {
        // Prepared content is moved out and used once; without it the bytes are read and decoded
        // on the spot.
        const Ref<Entity> asset = entry.prepared.has_value() ? entry.type->finish(std::exchange(entry.prepared, {}))
                                                             : entry.type->read(ReadBytes(name), *this);
        // An asset that brought no name takes that of its file, so "ui/icon.png" becomes "icon".
        if (asset->Name().empty())
            asset->SetName(std::filesystem::path(found->first).stem());
        entry.loaded = asset;
        return LoadedAssets().emplace_back(asset);
    } catch (const FormatError& error) {
        // Each level of nesting puts its own name in front, so the message spells out the chain of
        // references down to the damaged asset.
        throw FormatError(fmt::format("{}: {}", name, error.what()));
    }
}

Ref<Entity> Bundle::LoadAsset(std::string_view name, const Script::ClassInfo& kind) {
    const Ref<Entity> asset = LoadAsset(name);
    // A class with its own instance test is judged by that, others by ancestry. An asset of the
    // wrong kind stays loaded even though the caller gets null.
    const bool fits = asset && (kind.hasInstance ? kind.hasInstance(*asset) : Script::ClassInfo::Of(*asset).IsA(&kind));
    return fits ? asset : nullptr;
}

Ref<AssetLoad> Bundle::LoadAssetAsync(std::string name, const Script::ClassInfo& kind) {
    return Job::Start<AssetLoad>(*this, std::move(name), kind);
}

Bytes Bundle::ReadBytes(std::string_view name) const {
    if (!m_Archive)
        throw std::logic_error("the bundle has been unloaded");
    return m_Archive->Read(ASSET_FOLDER + ToLower(name));
}

void Bundle::Unload(bool destroyAssets) {
    // Holds the bundle so that it outlives the loop and its own destruction call. Without
    // destroyAssets, the assets already loaded live on.
    const Ref<Bundle> unloading = this;
    for (const auto& [name, entry] : m_Entries) {
        if (destroyAssets && entry.loaded)
            entry.loaded->DestroyImmediate();
    }
    DestroyImmediate();
}

// The entries stay, so names can still be listed, but ReadBytes throws from here on.
void Bundle::Dismantle() {
    Close(this);
    m_Archive.reset();
    m_NamedBundles.clear();
}

// Looks in this bundle, then in the open ones from the newest, and last in a bundle named after
// the asset: "Ui/Panel" leads to "ui/panel.assetbundle". A named source, when set, replaces the
// streaming folder entirely.
Ref<Entity> Bundle::LoadReferenced(std::string_view name) {
    if (Contains(name))
        return LoadAsset(name);
    for (std::size_t newest = 0; newest < OpenBundles().size(); ++newest) {
        if (const Ref<Bundle> bundle = OpenBundle(newest); bundle && bundle->Contains(name))
            return bundle->LoadAsset(name);
    }
    const std::string file = ToLower(name) + BUNDLE_EXTENSION;
    const std::optional<Bytes> bytes = s_NamedBundleSource
                                           ? s_NamedBundleSource(file)
                                           : Quill::ReadFileIfPresent(Paths::StreamingAssets() + "/" + file);
    if (!bytes)
        return nullptr;
    Ref<Bundle> named = LoadFromMemory(*bytes);
    if (!named->Contains(name))
        return nullptr;
    // Keeps the named bundle open for as long as this one, so later references find it among the
    // open bundles.
    m_NamedBundles.push_back(named);
    return named->LoadAsset(name);
}

// Walks the references from one asset and collects those whose type has a prepare step. Only
// entries of this bundle are followed.
std::vector<std::string> Bundle::PreparableFor(std::string_view name) const {
    std::vector<std::string> preparable;
    std::vector<std::string> pending{ToLower(name)};
    std::set<std::string> seen(pending.begin(), pending.end());
    while (!pending.empty()) {
        const std::string next = std::move(pending.back());
        pending.pop_back();
        const auto found = m_Entries.find(next);
        if (found == m_Entries.end() || found->second.loaded || found->second.prepared.has_value())
            continue;
        if (found->second.type->prepare) {
            preparable.push_back(next);
        } else if (found->second.type->isJson) {
            for (std::string& reference : AssetReferences(ParseJson(ReadBytes(next)))) {
                // The set stops circular references and keeps an asset that is referred to twice
                // from being prepared twice.
                if (seen.insert(reference).second)
                    pending.push_back(std::move(reference));
            }
        }
    }
    return preparable;
}

Bundle::SceneSource Bundle::FindScene(std::string_view name) {
    BuiltIn();
    const std::string wanted = ToLower(name);
    for (std::size_t newest = 0; newest < OpenBundles().size(); ++newest) {
        const Ref<Bundle> bundle = OpenBundle(newest);
        if (!bundle)
            continue;
        for (const auto& [asset, entry] : bundle->m_Entries) {
            if (entry.type->name == "scene" && std::filesystem::path(asset).stem() == wanted)
                return {bundle, asset};
        }
    }
    return {};
}

Ref<Entity> Bundle::FindAsset(std::string_view type, std::string_view name) {
    BuiltIn();
    for (std::size_t newest = 0; newest < OpenBundles().size(); ++newest) {
        const Ref<Bundle> bundle = OpenBundle(newest);
        if (!bundle)
            continue;
        for (const auto& [path, entry] : bundle->m_Entries) {
            // The asset's own name may differ from its path, so candidates are loaded one after
            // another until one matches. Those that don't match stay loaded.
            Ref<Entity> asset = entry.type->name == type ? bundle->LoadAsset(path) : nullptr;
            if (asset && asset->Name() == name)
                return asset;
        }
    }
    return nullptr;
}

bool BundleLoad::Advance() {
    m_Result = Bundle::LoadFromMemory(std::move(m_Bytes));
    return true;
}

// Returns false while preparation is running. If there is nothing to prepare, the first call goes
// straight on to the read.
bool AssetLoad::Advance() {
    if (!std::exchange(m_Started, true)) {
        StartPreparing();
        if (m_Prepared.valid())
            return false;
    }
    if (m_Prepared.valid()) {
        // A wait of zero only polls, so the caller is not held up.
        if (m_Prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        AdoptPrepared();
    }
    const Ref<Bundle> bundle = std::exchange(m_Bundle, nullptr);
    // What the read did not use would otherwise stay as long as the bundle.
    const Quill::ScopeExit forget([&] {
        for (const std::string& name : m_Preparing) {
            if (const auto entry = bundle->m_Entries.find(name); entry != bundle->m_Entries.end())
                entry->second.prepared.reset();
        }
    });
    m_Result = bundle->LoadAsset(m_Name, m_Kind);
    return true;
}

// A damaged index or reference is left to the read, which reports it with its place.
void AssetLoad::StartPreparing() try {
    m_Preparing = m_Bundle->PreparableFor(m_Name);
    if (m_Preparing.empty())
        return;
    // The archive is read here, and the task gets its own bytes and type pointers, so it never
    // touches the bundle.
    std::vector<std::pair<const AssetType*, Bytes>> work;
    work.reserve(m_Preparing.size());
    for (const std::string& name : m_Preparing)
        work.emplace_back(m_Bundle->m_Entries.find(name)->second.type, m_Bundle->ReadBytes(name));
    m_Prepared = Decoder::Run([work = std::move(work)]() mutable {
        std::vector<std::any> prepared;
        for (auto& [type, bytes] : work) {
            try {
                prepared.push_back(type->prepare(std::move(bytes)));
            } catch (const std::exception&) {
                // An empty slot keeps the results aligned with m_Preparing. It also makes
                // LoadAsset read that entry the normal way, which raises the error there.
                prepared.emplace_back();
            }
        }
        return prepared;
    });
} catch (const std::exception&) {
    m_Preparing.clear();
}

void AssetLoad::AdoptPrepared() {
    std::vector<std::any> prepared = m_Prepared.get();
    for (std::size_t i = 0; i < m_Preparing.size(); ++i) {
        const auto entry = m_Bundle->m_Entries.find(m_Preparing[i]);
        // The bundle may have been destroyed, or the asset loaded by a direct call, while the
        // decoder worked; such a result is dropped.
        if (m_Bundle->IsAlive() && entry != m_Bundle->m_Entries.end() && !entry->second.loaded)
            entry->second.prepared = std::move(prepared[i]);
    }
}

Ref<AsyncOperation> UnloadUnusedAssets() {
    return Job::Start<UnusedAssetSweep>();
}

Bytes WriteBundle(const std::vector<ZipEntry>& files) {
    FieldValue::Record index;
    // The first slot is kept for the index, which is complete only after the loop.
    std::vector<ZipEntry> entries(1);
    for (const auto& [name, content, stored] : files) {
        // "UI/Icon.png" is listed as "ui/icon.png" and stored under "assets/ui/icon.png", the
        // spelling that ReadBytes asks for.
        index.emplace_back(ToLower(name), FieldValue{std::string(AssetType::OfFile(name).name)});
        entries.push_back({ASSET_FOLDER + ToLower(name), content, stored || AssetType::OfFile(name).stored});
    }
    entries.front() = {INDEX, ToJson({std::move(index)})};
    return WriteZip(entries);
}

// Gathers names in document order, in lower case and with repeats. A record with "$asset" counts
// as a reference and its other members are not searched.
std::vector<std::string> AssetReferences(const FieldValue& json) {
    std::vector<std::string> names;
    if (const FieldValue* reference = FindMember(json, "$asset")) {
        if (const auto* name = std::get_if<std::string>(&reference->content))
            names.push_back(ToLower(*name));
    } else if (const auto* list = std::get_if<FieldValue::List>(&json.content)) {
        for (const FieldValue& element : *list)
            std::ranges::move(AssetReferences(element), std::back_inserter(names));
    } else if (const auto* record = std::get_if<FieldValue::Record>(&json.content)) {
        for (const auto& [key, member] : *record)
            std::ranges::move(AssetReferences(member), std::back_inserter(names));
    }
    return names;
}

void Frame::UnloadAllAssets() {
    // The list is emptied before anything is destroyed, so code that runs during destruction
    // cannot disturb the loop.
    for (const Ref<Entity>& asset : std::exchange(LoadedAssets(), {}))
        asset->DestroyImmediate();
}

} // namespace Plinth
