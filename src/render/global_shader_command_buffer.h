#pragma once

#include "base/object.h"
#include "engine/graphics/shader_values.h"
#include "script/hotfix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Quill::Render {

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

    // `None` is only the kind of the stand-in for a missing command.
    enum class Kind { Int, Float, Vector, Color, VectorArray, None };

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
        // Its place among the commands of its map, from 1.
        std::uint32_t place = 0;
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

        Commands() : m_NearCount(0) {}

        Command* Find(int id) const {
            Command* found = Lookup(id);
            return found != &Missing() ? found : nullptr;
        }
        // The lookup that every write makes: near ids lead straight to their command, and a missing one to a stand-in
        // of no kind, so that the writer asks once whether it has the kind it wants.
        Command* Lookup(int id) const {
            if (static_cast<std::uint32_t>(id) < m_NearCount) [[likely]]
                return m_Near[static_cast<std::uint32_t>(id)];
            return id >= 0 && id < NEAR_IDS ? &Missing() : FarFind(id);
        }
        // A new command is dirty.
        void Add(int id, std::unique_ptr<Command> command);
        void MarkDirty(const Command& command) { m_Dirty.push_back(command.place); }
        // Calls `push` with each dirty entry, in the order they were added, and leaves them clean.
        template <class Push>
        void TakeDirty(const Push& push) {
            // Writes mostly come in the order the properties were added.
            if (!std::ranges::is_sorted(m_Dirty))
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

        Command* FarFind(int id) const;
        static Command& Missing() {
            static Command missing(Kind::None);
            return missing;
        }

        std::vector<Entry> m_Entries;
        std::vector<Command*> m_Near;
        std::uint32_t m_NearCount;
        std::unordered_map<int, Command*> m_Far;
        // The places of the entries that went dirty since they were last taken; so a commit of a few changes among
        // many values visits only those.
        std::vector<std::uint32_t> m_Dirty;
    };
    // A block is held by count while it is cached, so that its key never names another block.
    struct BlockCommands {
        Ref<PropertyBlock> block;
        Commands commands;
    };

    // Equal within the smallest positive float.
    static bool Same(int a, int b) { return a == b; }
    static bool Same(float a, float b) { return std::fabs(a - b) <= EPSILON; }
    // Most writes repeat the value exactly, which needs no square root.
    static bool Same(const Vector4& a, const Vector4& b) {
        if (a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w)
            return true;
        const float x = a.x - b.x;
        const float y = a.y - b.y;
        const float z = a.z - b.z;
        const float w = a.w - b.w;
        return std::sqrt(x * x + y * y + z * z + w * w) <= EPSILON;
    }
    static bool Same(const Color& a, const Color& b) { return IsSameColor(a, b); }
    static bool Same(const VectorArray& a, const VectorArray& b) { return IsSameArray(a, b); }

    static Vector4 GetVector4(float x, float y, float z, float w);
    static Vector4 GetColor(float r, float g, float b, float a);

    // Inline, so that a write costs its caller a lookup and a comparison; only a new property or one of another kind
    // goes the long way.
    static void SetGlobalInt(int shaderID, int value) {
        HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalInt, shaderID, value);
        if (Write<CommandInt>(GlobalProInDevice, shaderID, value, &SetIntInternal))
            _gloablIsDirty = true;
    }
    static void SetGlobalFloat(int shaderID, float value) {
        HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalFloat, shaderID, value);
        if (Write<CommandFloat>(GlobalProInDevice, shaderID, value, &SetFloatInternal))
            _gloablIsDirty = true;
    }
    static void SetGlobalVector(int shaderID, const Vector4& value) {
        HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalVector, shaderID, value);
        if (Write<CommandVector>(GlobalProInDevice, shaderID, value, &SetVectorInternal))
            _gloablIsDirty = true;
    }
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
    // The change test of the internal setters, for a property that has a command of that kind already; `other`
    // takes the rest.
    template <class Kind, class T, class Other>
    static bool Write(Commands& map, int shaderID, const T& value, Other other) {
        Command* found = map.Lookup(shaderID);
        if (found->kind != Kind::KIND) [[unlikely]]
            return other(map, shaderID, value);
        auto& command = static_cast<Kind&>(*found);
        if (Same(command.Value, value))
            return false;
        command.Value = value;
        if (!std::exchange(command.isDirty, true))
            map.MarkDirty(command);
        return true;
    }

    static constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

    static Commands& BlockMap(PropertyBlock& block);
};

} // namespace Quill::Render
