/*
 * Stores uniform values by property id and translates between names and ids. A set keeps its
 * entries in the order they were first given, with an index table for small ids and a linear
 * search for the rest. When a draw collects its inputs, they point straight at the stored names,
 * so names are only ever added. Elements of arrays get names and ids of their own the first time
 * they are sent.
 */
#include "engine/graphics/shader_values.h"

#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>

namespace Plinth {
namespace {

// Names never move once made, so that a draw may point at them.
struct Names {
    // The empty name takes place 0, so real ids start at 1 and unknown ids have something to refer
    // to.
    std::deque<std::string> byId{std::string()};
    Quill::TextMap<int> ids;
};

Names& TheNames() {
    static auto& names = *new Names;
    return names;
}

// "name[i]" for each element of an array property, made once.
const std::string& ElementName(int id, std::size_t element) {
    static auto& names = *new std::unordered_map<int, std::vector<int>>;
    std::vector<int>& elements = names[id];
    // Fills the gap up to the element asked for: asking for element 2 first makes "[0]", "[1]" and
    // "[2]", so an id's place is its element number.
    while (elements.size() <= element)
        elements.push_back(
            ShaderValues::PropertyToID(fmt::format("{}[{}]", ShaderValues::NameOf(id), elements.size())));
    return ShaderValues::NameOf(elements[element]);
}

ColorSpace s_ColorSpace = ColorSpace::Gamma;

// The sRGB curve: a straight line near black, then a power. A channel of 0.5 becomes about 0.214.
float ToLinear(float channel) {
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
}

} // namespace

void ShaderValueSet::SetVectorArray(int id, std::span<const Vector4> values) {
    Put(id, true, values);
}

const ShaderValueSet::Entry* ShaderValueSet::Find(int id) const {
    if (id >= 0 && id < NEAR_IDS) {
        const auto at = static_cast<std::size_t>(id);
        // A stored 0 means no entry: the first entry is kept as 1 and read back as place 0.
        return at < m_Near.size() && m_Near[at] ? &m_Entries[m_Near[at] - 1] : nullptr;
    }
    const auto found = std::ranges::find(m_Entries, id, &Entry::id);
    return found != m_Entries.end() ? &*found : nullptr;
}

void ShaderValueSet::Put(int id, bool array, std::span<const Vector4> values) {
    // Overwriting keeps the entry's place. Entries are never removed singly, so the indices in
    // m_Near hold until Clear empties both lists.
    if (auto* found = const_cast<Entry*>(Find(id))) {
        found->array = array;
        found->values.assign(values.begin(), values.end());
        return;
    }
    m_Entries.push_back({id, array, {values.begin(), values.end()}});
    if (id >= 0 && id < NEAR_IDS) {
        const auto at = static_cast<std::size_t>(id);
        if (at >= m_Near.size())
            m_Near.resize(at + 1);
        m_Near[at] = static_cast<std::uint32_t>(m_Entries.size());
    }
}

std::optional<Vector4> ShaderValueSet::Get(int id) const {
    const Entry* found = Find(id);
    // An array set to no elements has an entry without values, and reads here as if it was never
    // set.
    if (!found || found->values.empty())
        return std::nullopt;
    return found->values.front();
}

std::span<const Vector4> ShaderValueSet::GetArray(int id) const {
    const Entry* found = Find(id);
    return found ? std::span<const Vector4>(found->values) : std::span<const Vector4>();
}

void ShaderValueSet::AppendTo(std::vector<Uniform>& uniforms) const {
    for (const Entry& entry : m_Entries) {
        if (!entry.array) {
            // A single property has exactly one value, as Set passes one, so front() is valid.
            uniforms.push_back({ShaderValues::NameOf(entry.id).c_str(), entry.values.front()});
            continue;
        }
        for (std::size_t element = 0; element < entry.values.size(); ++element)
            uniforms.push_back({ElementName(entry.id, element).c_str(), entry.values[element]});
    }
}

int ShaderValues::PropertyToID(std::string_view name) {
    Names& names = TheNames();
    if (const auto found = names.ids.find(name); found != names.ids.end())
        return found->second;
    // The id is the place the name is about to take, so it must be read before the name is added.
    const int id = static_cast<int>(names.byId.size());
    names.byId.emplace_back(name);
    names.ids.emplace(names.byId.back(), id);
    return id;
}

const std::string& ShaderValues::NameOf(int id) {
    const Names& names = TheNames();
    // Zero, negative and too large ids all give the empty name.
    return id > 0 && static_cast<std::size_t>(id) < names.byId.size() ? names.byId[static_cast<std::size_t>(id)]
                                                                      : names.byId.front();
}

ShaderValueSet& ShaderValues::Globals() {
    static auto& globals = *new ShaderValueSet;
    return globals;
}

ColorSpace ShaderValues::ActiveColorSpace() {
    return s_ColorSpace;
}

void ShaderValues::SetActiveColorSpace(ColorSpace space) {
    s_ColorSpace = space;
}

Color ShaderValues::GammaToLinear(Color color) {
    return {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b), color.a};
}

} // namespace Plinth
