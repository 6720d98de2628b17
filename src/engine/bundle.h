#pragma once

#include "base/callback.h"
#include "base/ordered_map.h"
#include "engine/async_operation.h"
#include "engine/zip.h"

#include <any>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace Quill::Script {
struct FieldValue;
}

namespace Plinth {

struct AssetType;
class AssetLoad;
class BundleLoad;

// An open archive of assets; docs/content.md gives its format. Asset names are compared without regard to case.
// It stays open until it is unloaded or nothing refers to it. An asset that has been read stays until it is destroyed,
// or until `UnloadUnusedAssets` finds that no `Ref` and no script holds it.
class Bundle final : public Entity {
public:
    // Raises `FormatError` when the bytes are no bundle.
    static Ref<Bundle> LoadFromMemory(Bytes bytes);
    static Ref<BundleLoad> LoadFromMemoryAsync(Bytes bytes);
    // The content's "builtin.assetbundle", with what the game needs before it can load anything; null if it has none.
    static Bundle* BuiltIn();
    ~Bundle() override;

    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view name) const;

    // Null when there is no such asset, or it is of another kind. A damaged one raises `FormatError`.
    // While an asset lives, reading it again gives the same object. A template is a `SceneObject`.
    Ref<Entity> LoadAsset(std::string_view name);
    Ref<Entity> LoadAsset(std::string_view name, const Script::ClassInfo& kind);
    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return LoadAsset(name).As<T>();
    }
    // Decodes the pictures that the asset needs on another thread, over the frames to come, and reads it then.
    Ref<AssetLoad> LoadAssetAsync(std::string name, const Script::ClassInfo& kind);
    // What one of this bundle's assets means by `name`: its own asset of that name, else that of the newest open
    // bundle that has one, else that of the bundle named for it, which this bundle then keeps open. So a font that
    // many refer to is packed once. Null when none has it.
    Ref<Entity> LoadReferenced(std::string_view name);
    // Where the bundle named for an asset comes from: the bytes of that bundle file, or none. Unless set, the file of
    // the packed game.
    static inline Quill::Callback<std::optional<Bytes>(const std::string& file)> s_NamedBundleSource;
    // The asset's file as it was packed. Raises when there is none.
    Bytes ReadBytes(std::string_view name) const;

    // Ends the bundle's life, and with `destroyAssets` that of the assets read from it.
    void Unload(bool destroyAssets);

    struct SceneSource {
        Ref<Bundle> bundle;
        std::string asset;
    };
    // The scene whose file has that name, without folder and extension, in the newest open bundle that has one.
    static SceneSource FindScene(std::string_view name);
    // The asset of that type whose own `Name` is `name`, in the newest open bundle that has one. It reads them to see.
    static Ref<Entity> FindAsset(std::string_view type, std::string_view name);

private:
    friend AssetLoad;

    struct Entry {
        const AssetType* type;
        Handle<Entity> loaded;
        bool reading = false;
        // What another thread made ready for the coming read, for a type that has such a step.
        std::any prepared;
    };

    explicit Bundle(Bytes bytes);
    void Dismantle() override;
    // The unread assets with a preparing step that reading `name` would read, found through the references of JSON.
    std::vector<std::string> PreparableFor(std::string_view name) const;

    std::unique_ptr<ZipReader> m_Archive;
    Quill::OrderedMap<std::string, Entry> m_Entries;
    std::vector<Ref<Bundle>> m_NamedBundles;
    int m_ReadDepth = 0;
};

// Its result is null when the work failed, which is logged.
class BundleLoad final : public Job {
public:
    explicit BundleLoad(Bytes bytes) : m_Bytes(std::move(bytes)) {}
    const Ref<Bundle>& Result() const { return m_Result; }

private:
    bool Advance() override;

    Bytes m_Bytes;
    Ref<Bundle> m_Result;
};

class AssetLoad final : public Job {
public:
    AssetLoad(Bundle& bundle, std::string name, const Script::ClassInfo& kind)
        : m_Bundle(&bundle), m_Name(std::move(name)), m_Kind(kind) {}
    const Ref<Entity>& Result() const { return m_Result; }

private:
    bool Advance() override;
    void StartPreparing();
    void AdoptPrepared();

    Ref<Bundle> m_Bundle;
    std::string m_Name;
    const Script::ClassInfo& m_Kind;
    Ref<Entity> m_Result;
    bool m_Started = false;
    std::vector<std::string> m_Preparing;
    // Empty where the work failed: the read raises that failure again, saying where.
    std::future<std::vector<std::any>> m_Prepared;
};

// Collects the scripts' garbage, then destroys the assets that nothing holds.
Ref<AsyncOperation> UnloadUnusedAssets();

// Makes a bundle of files. Each gets the type of its extension, and its name in lower case.
Bytes WriteBundle(const std::vector<ZipEntry>& files);
// The names of the assets that JSON refers to, in lower case, in the order in which they appear.
std::vector<std::string> AssetReferences(const Quill::Script::FieldValue& json);

} // namespace Plinth
