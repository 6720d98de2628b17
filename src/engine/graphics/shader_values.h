#pragma once

#include "engine/graphics/graphics_device.h"
#include "engine/math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth {

enum class ColorSpace { Gamma, Linear };

// Uniform values keyed by shader property id. A value of an array is sent to a program element by element.
class ShaderValueSet {
public:
    void SetFloat(int id, float value) { Set(id, {Vector4{value}}); }
    void SetVector(int id, Vector4 value) { Set(id, {value}); }
    void SetColor(int id, Color value) { Set(id, {Vector4{value.r, value.g, value.b, value.a}}); }
    void SetVectorArray(int id, std::span<const Vector4> values);

    // The value of a single property, or the first element of an array; none when it was never set.
    std::optional<Vector4> Get(int id) const;
    // The elements of an array property, empty when it was never set.
    std::span<const Vector4> GetArray(int id) const;
    bool Empty() const { return m_Entries.empty(); }
    void Clear() {
        m_Entries.clear();
        m_Near.clear();
    }

    // Adds what the set holds to the inputs of a draw, before anything of the same name that follows.
    void AppendTo(std::vector<Uniform>& uniforms) const;

private:
    struct Entry {
        int id;
        bool array;
        std::vector<Vector4> values;
    };

    void Set(int id, std::initializer_list<Vector4> value) { Put(id, false, value); }
    void Put(int id, bool array, std::span<const Vector4> values);
    const Entry* Find(int id) const;

    // Ids that the engine hands out are small: those find their entry by index, one more than its place.
    static constexpr int NEAR_IDS = 4096;

    std::vector<Entry> m_Entries;
    std::vector<std::uint32_t> m_Near;
};

// Values that one renderer gives its draws over those of its material. Kept by reference, so that the cache that
// fills it and the renderer that draws with it share one.
class PropertyBlock final : public Quill::Object, public ShaderValueSet {};

// Engine-wide shader values, which every draw is given below its material's own, and the property ids.
class ShaderValues {
public:
    // The same name gives the same id for the whole run; ids start at 1.
    static int PropertyToID(std::string_view name);
    // Empty for an id that no name was given.
    static const std::string& NameOf(int id);

    static void SetGlobalInt(int id, int value) { Globals().SetFloat(id, static_cast<float>(value)); }
    static void SetGlobalFloat(int id, float value) { Globals().SetFloat(id, value); }
    static void SetGlobalVector(int id, Vector4 value) { Globals().SetVector(id, value); }
    static void SetGlobalColor(int id, Color value) { Globals().SetColor(id, value); }
    static void SetGlobalVectorArray(int id, std::span<const Vector4> values) { Globals().SetVectorArray(id, values); }
    static ShaderValueSet& Globals();

    // Colours are worked in the space the project chose; the gamma space unless set.
    static ColorSpace ActiveColorSpace();
    static void SetActiveColorSpace(ColorSpace space);
    static Color GammaToLinear(Color color);
};

} // namespace Plinth
