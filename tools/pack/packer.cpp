#include "pack/packer.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/bundle_scrambler.h"
#include "engine/asset_types.h"
#include "engine/bundle.h"
#include "engine/json.h"
#include "pack/atlas_writer.h"
#include "pack/design_writer.h"
#include "pack/font_writer.h"
#include "pack/model_writer.h"
#include "pack/sound_writer.h"
#include "script/machine.h"

#include <fmt/core.h>

#include <list>
#include <set>

namespace Quill::Pack {
namespace fs = std::filesystem;
namespace {

using Plinth::ZipEntry;

constexpr std::string_view BUNDLE_EXTENSION = ".assetbundle";
constexpr std::string_view STAMP = ".packed";

// The source folders whose files all go into one bundle, named by their paths below the folder.
constexpr std::pair<std::string_view, std::string_view> GATHERED[] = {
    {"builtin/", "builtin.assetbundle"},
    {"scripts/", "assets/res/syncload/lua.assetbundle"},
};
constexpr std::string_view BUNDLED = "assets/";
constexpr std::string_view COPIED = "files/";
constexpr std::string_view DESIGN = "design/";
constexpr std::string_view DESIGN_ASSET = "assets/res/designbinary/data99.bytes";

// Finds a damaged picture, font or shader before a player does. JSON may name classes that only the client has.
void TryToRead(const Bytes& archive) {
    const Ref<Plinth::Bundle> bundle = Plinth::Bundle::LoadFromMemory(archive);
    for (const std::string& name : bundle->AssetNames()) {
        if (!Plinth::AssetType::OfFile(name).isJson)
            bundle->LoadAsset(name);
    }
    bundle->Unload(true);
}

// A script that does not compile is refused when it is packed, with its file and line, rather than at the launch.
void CheckScript(const std::string& path, const Bytes& source) {
    try {
        Script::Machine::Inst().Load(source, path);
    } catch (const Script::Error& error) {
        throw FormatError(error.what());
    }
}

// What is scrambled must be so under the keys with which this game will read it.
void AdoptSettings(const FileTree& content) {
    if (const auto settings = content.find("settings.conf"); settings != content.end())
        Settings::Apply(settings->second);
}

class Packer {
public:
    FileTree Pack(const FileTree& sources) {
        for (const auto& [path, bytes] : sources) {
            m_Sources[ToLower(path)] = &bytes;
            Place(path, bytes);
        }
        // Before the fonts, whose symbols may show the pictures of an atlas.
        for (const auto& [folder, files] : m_AtlasSources)
            PlaceAtlas(folder, files);
        for (const auto& [path, description] : m_FontSources)
            PlaceBitmapFont(path, *description);
        for (const auto& [path, source] : m_ModelSources)
            PlaceModel(path, *source);
        DropModelFiles();
        if (!m_DesignSources.empty()) {
            AdoptSettings(m_Content);
            m_DesignFile = PackDesignData(m_DesignSources);
            PlaceAsset(std::string(DESIGN_ASSET), m_DesignFile);
        }
        if (m_SoundSource)
            PlaceSounds(*m_SoundSource);
        for (auto& [name, files] : m_Bundles) {
            AddReferencedAssets(files);
            m_Content[name] = Plinth::WriteBundle(files);
            TryToRead(m_Content[name]);
        }
        return std::move(m_Content);
    }

private:
    void Place(const std::string& path, const Bytes& bytes) {
        const std::string lowered = ToLower(path);
        for (const auto& [folder, bundle] : GATHERED) {
            if (!lowered.starts_with(folder))
                continue;
            if (lowered.ends_with(".lua"))
                CheckScript(path, bytes);
            return m_Bundles[std::string(bundle)].push_back({lowered.substr(folder.size()), bytes});
        }
        if (lowered == SOUND_DESCRIPTION)
            m_SoundSource = &bytes;
        else if (lowered.starts_with(COPIED))
            m_Content[path.substr(COPIED.size())] = bytes;
        else if (const std::size_t atlas = lowered.find(ATLAS_FOLDER);
                 atlas != std::string::npos && lowered.starts_with(BUNDLED))
            m_AtlasSources[lowered.substr(0, atlas + ATLAS_FOLDER.size() - 1)]
                          [lowered.substr(atlas + ATLAS_FOLDER.size())] = bytes;
        else if (lowered.starts_with(BUNDLED) && lowered.ends_with(BITMAP_FONT_EXTENSION))
            m_FontSources[lowered] = &bytes;
        else if (lowered.starts_with(BUNDLED) && std::ranges::any_of(MODEL_EXTENSIONS, [&](std::string_view extension) {
                     return lowered.ends_with(extension);
                 }))
            m_ModelSources[lowered] = &bytes;
        else if (lowered.starts_with(BUNDLED))
            PlaceAsset(lowered, bytes);
        else if (lowered.starts_with(DESIGN) && lowered.ends_with(".lua"))
            m_DesignSources[path] = bytes;
    }

    // An asset has a bundle of its own, unless it lies in a folder that is named like a bundle. Gives the bundle.
    std::string PlaceAsset(std::string name, const Bytes& bytes) {
        std::string bundle = name + std::string(BUNDLE_EXTENSION);
        if (const std::size_t at = name.find(std::string(BUNDLE_EXTENSION) + "/"); at != std::string::npos) {
            bundle = name.substr(0, at + BUNDLE_EXTENSION.size());
            name.erase(at, BUNDLE_EXTENSION.size());
        }
        AddToBundle(bundle, name, bytes);
        return bundle;
    }

    void AddToBundle(const std::string& bundle, const std::string& name, const Bytes& bytes) {
        if (!m_Assets.emplace(name, &bytes).second)
            throw FormatError(fmt::format("two files are the asset \"{}\"", name));
        m_Bundles[bundle].push_back({name, bytes});
    }

    static std::string AssetNameOf(std::string path) {
        if (const std::size_t at = path.find(std::string(BUNDLE_EXTENSION) + "/"); at != std::string::npos)
            path.erase(at, BUNDLE_EXTENSION.size());
        return path;
    }

    // A texture that only its template uses goes into the template's bundle.
    void PlaceWithTemplate(const std::string& sourceStem, Bytes made, const std::string& textureName, Bytes texture) {
        const std::string bundle = PlaceAsset(sourceStem + ".prefab", m_Made.emplace_back(std::move(made)));
        AddToBundle(bundle, textureName, m_Made.emplace_back(std::move(texture)));
    }

    void PlaceAtlas(const std::string& folder, const FileTree& files) {
        PackedAtlas atlas = PackAtlas(AssetNameOf(folder), files);
        PlaceWithTemplate(folder.substr(0, folder.size() - (ATLAS_FOLDER.size() - 1)), std::move(atlas.atlasTemplate),
                          atlas.textureName, std::move(atlas.texture));
    }

    void PlaceBitmapFont(const std::string& path, const Bytes& description) {
        PackedFont font = PackBitmapFont(AssetNameOf(path), description, m_Sources);
        PlaceWithTemplate(path.substr(0, path.size() - BITMAP_FONT_EXTENSION.size()), std::move(font.fontTemplate),
                          font.textureName, std::move(font.texture));
    }

    // The template of the model and everything it is made of go into one bundle.
    void PlaceModel(const std::string& path, const Bytes& source) {
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        PackedModel model = PackModel(AssetNameOf(path), source, [&](const std::string& name) -> std::optional<Bytes> {
            // A model reads only files below its own folder.
            const bool below = !name.empty() && !name.starts_with('/') && name.find('\\') == std::string::npos &&
                               std::ranges::none_of(Split(name, '/'), [](std::string_view part) {
                                   return part.empty() || part == "." || part == "..";
                               });
            const auto found = below ? m_Sources.find(ToLower(folder + name)) : m_Sources.end();
            if (found == m_Sources.end())
                return std::nullopt;
            m_ModelFiles.insert(found->first);
            return *found->second;
        });
        const std::string bundle = PlaceAsset(path.substr(0, path.rfind('.')) + ".prefab",
                                              m_Made.emplace_back(std::move(model.modelTemplate)));
        for (auto& [name, bytes] : model.assets)
            AddToBundle(bundle, name, m_Made.emplace_back(std::move(bytes)));
    }

    // The buffers that a model brought in are part of it, not assets of their own. Its pictures stay, since other
    // assets may show them too.
    void DropModelFiles() {
        for (const std::string& file : m_ModelFiles) {
            if (Plinth::AssetType::OfFile(file).name == "text" &&
                file.find(std::string(BUNDLE_EXTENSION) + "/") == std::string::npos &&
                m_Bundles.erase(file + std::string(BUNDLE_EXTENSION)) > 0)
                m_Assets.erase(file);
        }
    }

    void PlaceSounds(const Bytes& description) {
        for (auto& [name, bytes] : PackSounds(description)) {
            if (name == SOUND_CACHE_ASSET)
                PlaceAsset(name, m_SoundCache = std::move(bytes));
            else
                m_Content[name] = std::move(bytes);
        }
    }

    // The client opens one bundle at a time, so each carries what its assets refer to. A font is the exception: it is
    // large, so the client reads it from the bundle of its own name, once for all that refer to it.
    void AddReferencedAssets(std::vector<ZipEntry>& files) const {
        std::set<std::string> present;
        for (const ZipEntry& file : files)
            present.insert(file.name);
        for (std::size_t i = 0; i < files.size(); ++i) {
            for (const std::string& name : ReferencesOf(files[i])) {
                if (!present.insert(name).second)
                    continue;
                const auto asset = m_Assets.find(name);
                if (asset == m_Assets.end())
                    throw FormatError(fmt::format("{}: there is no asset \"{}\"", files[i].name, name));
                if (!IsShared(name) || !m_Bundles.contains(name + std::string(BUNDLE_EXTENSION)))
                    files.push_back({name, *asset->second});
            }
        }
    }

    static bool IsShared(const std::string& name) { return Plinth::AssetType::OfFile(name).name == "font"; }

    static std::vector<std::string> ReferencesOf(const ZipEntry& file) try {
        if (Plinth::AssetType::OfFile(file.name).isJson)
            return Plinth::AssetReferences(Plinth::ParseJson(file.content));
        return {};
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", file.name, error.what()));
    }

    std::map<std::string, const Bytes*> m_Sources;
    std::map<std::string, FileTree> m_AtlasSources;
    std::map<std::string, const Bytes*> m_FontSources;
    std::map<std::string, const Bytes*> m_ModelSources;
    std::set<std::string> m_ModelFiles;
    // What the packer made, where the bundles' lists may point.
    std::list<Bytes> m_Made;
    std::map<std::string, const Bytes*> m_Assets;
    std::map<std::string, std::vector<ZipEntry>> m_Bundles;
    FileTree m_DesignSources;
    Bytes m_DesignFile;
    const Bytes* m_SoundSource = nullptr;
    Bytes m_SoundCache;
    FileTree m_Content;
};

} // namespace

FileTree ReadTree(const fs::path& folder) {
    FileTree files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.'))
            files[entry.path().lexically_relative(folder)] = ReadFile(entry.path());
    }
    return files;
}

void WriteTree(const FileTree& files, const fs::path& folder) {
    if (fs::exists(folder) && !fs::is_empty(folder) && !fs::exists(folder / STAMP))
        throw std::runtime_error(fmt::format("{} is not empty, and holds no packed game to replace", folder.string()));
    WriteFileAtomically(folder / STAMP, {});
    const FileTree present = ReadTree(folder);
    for (const auto& [name, bytes] : present) {
        if (!files.contains(name))
            fs::remove(folder / name);
    }
    for (const auto& [name, bytes] : files) {
        if (const auto old = present.find(name); old == present.end() || old->second != bytes)
            WriteFileAtomically(PathBelow(folder, name), bytes);
    }
}

FileTree PackGame(const FileTree& sources) {
    return Packer().Pack(sources);
}

void ScrambleFiles(FileTree& content, const std::vector<std::string>& prefixes) {
    if (!prefixes.empty())
        AdoptSettings(content);
    for (const std::string& prefix : prefixes) {
        const auto first = content.lower_bound(prefix);
        auto file = first;
        for (; file != content.end() && file->first.starts_with(prefix); ++file) {
            if (!Core::BundleScrambler::IsScrambled(file->second))
                file->second = Core::BundleScrambler::Scramble(file->second);
        }
        if (file == first)
            throw std::runtime_error(fmt::format("there is nothing to scramble at \"{}\"", prefix));
    }
}

} // namespace Quill::Pack
