#pragma once

#include "base/ordered_map.h"
#include "engine/graphics/shader_values.h"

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

    struct Command {
        virtual ~Command() = default;
        virtual int GetInt() const { return 0; }
        virtual float GetFloat() const { return 0; }
        virtual Vector4 GetVector() const { return {}; }
        virtual Color GetColor() const { return {0, 0, 0, 1}; }
        virtual const VectorArray* GetArray() const { return nullptr; }

        bool isDirty = true;
    };
    template <class T>
    struct Typed : Command {
        explicit Typed(T value) : Value(std::move(value)) {}
        T Value;
    };
    struct CommandInt final : Typed<int> {
        using Typed::Typed;
        int GetInt() const override { return Value; }
    };
    struct CommandFloat final : Typed<float> {
        using Typed::Typed;
        float GetFloat() const override { return Value; }
    };
    struct CommandVector final : Typed<Vector4> {
        using Typed::Typed;
        Vector4 GetVector() const override { return Value; }
    };
    struct CommandColor final : Typed<Color> {
        using Typed::Typed;
        Color GetColor() const override { return Value; }
    };
    // Holds a copy, so that a caller who changes its array and writes it again is seen to change it.
    struct CommandVectorArray final : Typed<VectorArray> {
        using Typed::Typed;
        const VectorArray* GetArray() const override { return &Value; }
    };

    using Commands = OrderedMap<int, std::unique_ptr<Command>>;
    // A block is held by count while it is cached, so that its key never names another block.
    struct BlockCommands {
        Ref<PropertyBlock> block;
        Commands commands;
    };

    static Vector4 GetVector4(float x, float y, float z, float w);
    static Vector4 GetColor(float r, float g, float b, float a);

    static void SetGlobalInt(int shaderID, int value);
    static void SetGlobalFloat(int shaderID, float value);
    static void SetGlobalVector(int shaderID, Vector4 value);
    static void SetGlobalColor(int shaderID, Color value);
    static void SetGlobalVectorArray(int shaderID, const VectorArray& value);

    static bool SetIntInternal(Commands& map, int shaderID, int value);
    static bool SetFloatInternal(Commands& map, int shaderID, float value);
    static bool SetVectorInternal(Commands& map, int shaderID, Vector4 value);
    static bool SetColorInternal(Commands& map, int shaderID, Color value);
    static bool SetVectorArrayInternal(Commands& map, int shaderID, const VectorArray& value);

    static void SetMaterialFloat(PropertyBlock& block, int shaderID, float value);
    static void SetMaterialVector(PropertyBlock& block, int shaderID, Vector4 value);
    static void SetMaterialColor(PropertyBlock& block, int shaderID, Color value);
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
