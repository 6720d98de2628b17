#pragma once

#include "base/object.h"
#include "engine/graphics/shader_values.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Quill::Engine {

// A change-only cache in front of the engine's shader values. Writes keep the newest value per property and mark it
// when it differs; `Commit` hands the marked engine-wide values to the engine at most every `LessThanFPS` seconds,
// and `CommitBlock` those of one property block whenever it is called. A property keeps the kind of its first write.
// Main thread only.
class GlobalShaderCommandBuffer {
public:
    using Vector4 = Plinth::Vector4;
    using Color = Plinth::Color;
    using PropertyBlock = Plinth::PropertyBlock;
    using VectorArray = std::vector<Vector4>;

    enum class Kind { Int, Float, Vector, Color, VectorArray };

    struct Command {
        explicit Command(Kind k) : kind(k) {}
        virtual ~Command() = default;
        virtual int GetInt() const { return 0; }
        virtual float GetFloat() const { return 0; }
        virtual Vector4 GetVector() const { return {}; }
        virtual Color GetColor() const { return {0, 0, 0, 1}; }
        virtual const VectorArray* GetArray() const { return nullptr; }

        const Kind kind;
        bool isDirty = true;
    };
    template <class T, Kind K>
    struct Typed : Command {
        static constexpr Kind KIND = K;
        explicit Typed(T value) : Command(K), Value(std::move(value)) {}
        T Value;
    };
    struct CommandInt final : Typed<int, Kind::Int> {
        using Typed::Typed;
        int GetInt() const override { return Value; }
    };
    struct CommandFloat final : Typed<float, Kind::Float> {
        using Typed::Typed;
        float GetFloat() const override { return Value; }
    };
    struct CommandVector final : Typed<Vector4, Kind::Vector> {
        using Typed::Typed;
        Vector4 GetVector() const override { return Value; }
    };
    struct CommandColor final : Typed<Color, Kind::Color> {
        using Typed::Typed;
        Color GetColor() const override { return Value; }
    };
    // Holds a copy, so that a caller who changes its array and writes it again is seen to change it.
    struct CommandVectorArray final : Typed<VectorArray, Kind::VectorArray> {
        using Typed::Typed;
        const VectorArray* GetArray() const override { return &Value; }
    };

    // Commands by shader property id, in the order they were added. Ids that the engine handed out are small, so
    // those are found by index and only others by hashing.
    class Commands {
    public:
        using Entry = std::pair<int, std::unique_ptr<Command>>;

        Command* Find(int id) const {
            const std::uint32_t place = PlaceOf(id);
            return place ? m_Entries[place - 1].second.get() : nullptr;
        }
        // One more than the entry's place, 0 for none.
        std::uint32_t PlaceOf(int id) const {
            if (id >= 0 && id < NEAR_IDS)
                return static_cast<std::size_t>(id) < m_Near.size() ? m_Near[static_cast<std::size_t>(id)] : 0;
            return FarPlace(id);
        }
        Command& At(std::uint32_t place) const { return *m_Entries[place - 1].second; }
        // A new command is dirty.
        void Add(int id, std::unique_ptr<Command> command);
        void MarkDirty(std::uint32_t place);
        // Calls `push` with each dirty entry, in the order they were added, and leaves them clean.
        template <class Push>
        void TakeDirty(const Push& push) {
            std::ranges::sort(m_Dirty);
            for (const std::uint32_t place : m_Dirty) {
                auto& [id, command] = m_Entries[place - 1];
                if (std::exchange(command->isDirty, false))
                    push(id, *command);
            }
            m_Dirty.clear();
        }
        void ForgetDirty() { m_Dirty.clear(); }
        std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
        std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }
        std::size_t size() const { return m_Entries.size(); }
        bool empty() const { return m_Entries.empty(); }

    private:
        static constexpr int NEAR_IDS = 4096;

        std::uint32_t FarPlace(int id) const;

        std::vector<Entry> m_Entries;
        // One more than the entry's place, 0 for none.
        std::vector<std::uint32_t> m_Near;
        std::unordered_map<int, std::uint32_t> m_Far;
        // The places of the entries that went dirty since they were last taken; so a commit of a few changes among
        // many values visits only those.
        std::vector<std::uint32_t> m_Dirty;
    };
    // A block is held by count while it is cached, so that its key never names another block.
    struct BlockCommands {
        Ref<PropertyBlock> block;
        Commands commands;
    };

    static Vector4 GetVector4(float x, float y, float z, float w);
    static Vector4 GetColor(float r, float g, float b, float a);

    static void SetGlobalInt(int shaderID, int value);
    static void SetGlobalFloat(int shaderID, float value);
    static void SetGlobalVector(int shaderID, const Vector4& value);
    static void SetGlobalColor(int shaderID, const Color& value);
    static void SetGlobalVectorArray(int shaderID, const VectorArray& value);

    static bool SetIntInternal(Commands& map, int shaderID, int value);
    static bool SetFloatInternal(Commands& map, int shaderID, float value);
    static bool SetVectorInternal(Commands& map, int shaderID, const Vector4& value);
    static bool SetColorInternal(Commands& map, int shaderID, const Color& value);
    static bool SetVectorArrayInternal(Commands& map, int shaderID, const VectorArray& value);

    static void SetMaterialFloat(PropertyBlock& block, int shaderID, float value);
    static void SetMaterialVector(PropertyBlock& block, int shaderID, const Vector4& value);
    static void SetMaterialColor(PropertyBlock& block, int shaderID, const Color& value);
    static void SetMaterialVectorArray(PropertyBlock& block, int shaderID, const VectorArray& value);

    static bool IsSameColor(Color a, Color b);
    static bool IsSameArray(const VectorArray& last, const VectorArray& cur);

    static PropertyBlock* CommitBlock(PropertyBlock* block, bool forceUpdate);
    static void Commit();
    static void RemoveBlock(PropertyBlock* block);
    static void Clear();

    static inline Vector4 TempVector4{};
    static inline Color TempColor{0, 0, 0, 0};
    static inline Commands GlobalProInDevice;
    static inline bool _gloablIsDirty = false;
    static inline std::unordered_map<const PropertyBlock*, BlockCommands> SingleProInDevice;
    static inline float LessThanFPS = 0.066667F;
    static inline float _lastCommitTime = 0;

private:
    static Commands& BlockMap(PropertyBlock& block);
};

} // namespace Quill::Engine
