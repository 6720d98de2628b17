/*
 * Turns shader text into header settings and GLSL programs, and hands out a device's copy of them.
 * The constructor splits the text into header, vertex and fragment parts and puts the shared
 * preludes before the GLSL. The program is given to a device only when a draw asks for its id. The
 * built-in shaders go through the same parser and are made on demand. A program that fails once
 * marks the whole shader broken, and from then on it yields 0 for every pass.
 */
#include "engine/graphics/shader.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/bundle.h"
#include "engine/log.h"

#include <fmt/core.h>

#include <algorithm>

namespace Plinth {
namespace {

using Quill::FormatError;
using Quill::Trim;

// Bounds how many programs one header can ask for, as each pass has a device copy of its own.
constexpr int MAX_PASSES = 16;

// GLSL ES wants the version line before everything else, so this prelude comes first in both
// programs, ahead even of the PASS definition.
constexpr std::string_view COMMON_PRELUDE = R"(#version 300 es
precision highp float;
uniform vec4 u_Color;
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
)";

constexpr std::string_view VERTEX_PRELUDE = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec3 a_Normal;
layout(location = 4) in vec4 a_Weights;
layout(location = 5) in vec4 a_Joints;
uniform mat4 u_Transform;
out vec2 v_Uv;
out vec4 v_Color;
)";

// With a softness of 4, a pixel 1 inside an edge fades to 0.25; one outside gives a negative
// number, which is clamped to 0. The smaller of the two axes wins, so a corner is as faint as its
// nearer edge.
constexpr std::string_view FRAGMENT_PRELUDE = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
uniform vec4 u_ClipArea;
uniform vec2 u_ClipSoftness;
out vec4 o_Color;
// 1 inside the clip, falling to 0 over its soft edge. The floor keeps a hard edge from dividing by zero.
float ClipFade() {
    vec2 inside = min(gl_FragCoord.xy - u_ClipArea.xy, u_ClipArea.zw - gl_FragCoord.xy);
    vec2 fade = clamp(inside / max(u_ClipSoftness, vec2(1e-4)), 0.0, 1.0);
    return min(fade.x, fade.y);
}
)";

constexpr std::string_view DEFAULT_VERTEX = R"(
void main() {
    gl_Position = u_Transform * vec4(a_Position, 1.0);
    v_Uv = a_Uv;
    v_Color = Premultiply(a_Color * u_Color);
})";

// The light of a lit draw, given in the space of its vertices: the way the light goes, its colour times its intensity,
// and the light that comes from everywhere. Colours are gamma-encoded, and lit as they are.
constexpr std::string_view LIT_VERTEX = R"(
uniform vec4 u_LightDirection;
uniform vec4 u_LightColor;
uniform vec4 u_Ambient;
uniform mat4 u_Bones[56];
vec4 Lit(vec3 normal) {
    float facing = max(dot(normalize(normal), -u_LightDirection.xyz), 0.0);
    return vec4(u_Ambient.rgb + u_LightColor.rgb * facing, 1.0);
}
// Fog: its colour, and its density per unit of distance from the eye; none unless something sets it.
uniform vec4 u_Fog;
out float v_Fog;
float FogAt(vec4 clip) { return 1.0 - exp(-u_Fog.a * max(clip.w, 0.0)); }
mat4 Skin() {
    return a_Weights.x * u_Bones[int(a_Joints.x)] + a_Weights.y * u_Bones[int(a_Joints.y)] +
           a_Weights.z * u_Bones[int(a_Joints.z)] + a_Weights.w * u_Bones[int(a_Joints.w)];
}
)";

// The bias keeps a picture sharp that is shown a little smaller than it is.
constexpr std::string_view BUILT_IN[] = {
    R"(name = Plinth/Transparent
       [fragment]
       void main() { o_Color = texture(u_Texture, v_Uv, -0.5) * v_Color * ClipFade(); })",
    R"(name = Plinth/Opaque
       queue = 2000
       blend = opaque
       depth = write
       cull = back
       [fragment]
       void main() { o_Color = vec4((texture(u_Texture, v_Uv) * v_Color).rgb, 1.0); })",
    R"(name = Plinth/Copy
       blend = opaque
       depth = off
       [fragment]
       void main() { o_Color = texture(u_Texture, v_Uv); })",
    R"(name = Plinth/Lit
       queue = 2000
       blend = opaque
       depth = write
       cull = back
       [vertex]
       void main() {
           gl_Position = u_Transform * vec4(a_Position, 1.0);
           v_Uv = a_Uv;
           v_Color = Premultiply(a_Color * u_Color) * Lit(a_Normal);
           v_Fog = FogAt(gl_Position);
       }
       [fragment]
       uniform vec4 u_Fog;
       in float v_Fog;
       void main() { o_Color = vec4(mix((texture(u_Texture, v_Uv) * v_Color).rgb, u_Fog.rgb, v_Fog), 1.0); })",
    R"(name = Plinth/SkinnedLit
       queue = 2000
       blend = opaque
       depth = write
       cull = back
       [vertex]
       void main() {
           mat4 skin = Skin();
           gl_Position = u_Transform * (skin * vec4(a_Position, 1.0));
           v_Uv = a_Uv;
           v_Color = Premultiply(a_Color * u_Color) * Lit(mat3(skin) * a_Normal);
           v_Fog = FogAt(gl_Position);
       }
       [fragment]
       uniform vec4 u_Fog;
       in float v_Fog;
       void main() { o_Color = vec4(mix((texture(u_Texture, v_Uv) * v_Color).rgb, u_Fog.rgb, v_Fog), 1.0); })",
};

// One that a script has destroyed is made again.
const Ref<Shader>& BuiltIn(std::size_t index) {
    // The array is never freed, so the shaders remain usable while other statics are torn down.
    static auto* shaders = new Ref<Shader>[std::size(BUILT_IN)];
    if (!shaders[index] || !shaders[index]->IsAlive())
        shaders[index] = New<Shader>(BUILT_IN[index]);
    return shaders[index];
}

// `words` are in the order of the enumeration.
template <class Mode>
Mode ModeNamed(std::string_view word, std::initializer_list<std::string_view> words) {
    // The place in the list becomes the enumerator's value: "alpha" in opaque, alpha, additive
    // gives 1. Reordering either the list or the enumeration alone would silently choose another
    // mode.
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        throw FormatError(fmt::format("there is no mode \"{}\"", word));
    return static_cast<Mode>(found - words.begin());
}

} // namespace

// Lines before the first section marker are header, and those after it go to the section last
// named. A section that is named twice goes on where it stopped. Wrong text throws out of the
// constructor, so no half-read shader exists.
Shader::Shader(std::string_view text) {
    std::string vertex;
    std::string fragment;
    std::string* section = nullptr;
    int number = 0;
    for (const std::string_view untrimmed : Quill::Split(Quill::WithoutByteOrderMark(text), '\n')) {
        const std::string_view line = Trim(untrimmed);
        ++number;
        if (line == "[vertex]" || line == "[fragment]") {
            section = line == "[vertex]" ? &vertex : &fragment;
            // So that the compiler's messages count the lines of the file.
            *section += fmt::format("#line {}\n", number + 1);
        } else if (section) {
            // Blank lines and comments are kept here, as dropping them would shift the line
            // numbers in the compiler's messages.
            section->append(line).push_back('\n');
        } else if (!line.empty() && !line.starts_with("//")) {
            ApplyHeaderLine(line);
        }
    }
    if (Name().empty() || fragment.empty())
        throw FormatError("a shader needs a name and a [fragment] section");
    // The vertex program is the same for every pass. The lighting helpers are there even for the
    // default vertex code, so a shader's own [vertex] section can call them without declaring
    // anything.
    m_Program.vertex =
        fmt::format("{}{}{}{}", COMMON_PRELUDE, VERTEX_PRELUDE, LIT_VERTEX, vertex.empty() ? DEFAULT_VERTEX : vertex);
    m_Fragment = fmt::format("{}{}", FRAGMENT_PRELUDE, fragment);
    // Needs the header's modes, the pass count, the vertex program and the stored fragment text,
    // so it follows them all. It copies the program so far and adds the first pass's fragment
    // source.
    m_Program = OfPass(0);
    // The first pass uses m_Copy, so a shader with three passes gets two more copies here, and
    // pass 2 is found at index 1.
    for (int pass = 1; pass < m_Passes; ++pass)
        m_PassCopies.push_back(std::make_unique<DeviceCopy>());
}

// A setting given twice keeps its last value. Numbers that do not parse, and pass counts out of
// range, fail their condition and fall through to the error at the end.
void Shader::ApplyHeaderLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::string_view key = equals == line.npos ? "" : Trim(line.substr(0, equals));
    // Without an equals sign the sum wraps round to 0, so this takes the whole line; the empty key
    // then matches no setting and the line is refused.
    const std::string_view value = Trim(line.substr(equals + 1));
    const std::optional<int> number = Quill::ParseNumber<int>(value);
    if (key == "name")
        SetName(std::string(value));
    else if (key == "queue" && number)
        m_Queue = *number;
    else if (key == "passes" && number && *number >= 1 && *number <= MAX_PASSES)
        m_Passes = *number;
    else if (key == "blend")
        m_Program.blend = ModeNamed<BlendMode>(value, {"opaque", "alpha", "additive"});
    else if (key == "depth")
        m_Program.depth = ModeNamed<DepthMode>(value, {"off", "test", "write"});
    else if (key == "cull")
        m_Program.cull = ModeNamed<CullMode>(value, {"off", "back", "front"});
    else
        throw FormatError(fmt::format("\"{}\" is no line of a shader's header", line));
}

Ref<Shader> Shader::Find(std::string_view name) {
    // Bundles are asked first, so a packed shader can replace a built-in one of the same name.
    if (const Ref<Entity> packed = Bundle::FindAsset("shader", name))
        return packed.As<Shader>();
    // Comparing names makes each built-in shader up to the one that matches, but making one only
    // parses its text and needs no device.
    for (std::size_t i = 0; i < std::size(BUILT_IN); ++i) {
        if (BuiltIn(i)->Name() == name)
            return BuiltIn(i);
    }
    return nullptr;
}

Ref<Shader> Shader::Default() {
    return BuiltIn(0);
}

// PASS is defined only when there are several passes, so single-pass code must not rely on it. The
// extra line does not disturb the numbering of messages, because the section's own #line comes
// later.
Program Shader::OfPass(int pass) const {
    Program program = m_Program;
    program.fragment = m_Passes > 1 ? fmt::format("{}#define PASS {}\n{}", COMMON_PRELUDE, pass, m_Fragment)
                                    : fmt::format("{}{}", COMMON_PRELUDE, m_Fragment);
    return program;
}

void Shader::Dismantle() {
    m_Copy.Release();
    // The copies are released but stay in the list, so indexing by pass still holds afterwards.
    for (const std::unique_ptr<DeviceCopy>& copy : m_PassCopies)
        copy->Release();
}

// The handler covers the whole body, so a FormatError raised while a program is being set becomes
// a logged message and 0 instead of reaching the draw.
ResourceId Shader::On(GraphicsDevice& device, int pass) try {
    if (m_Broken)
        return 0;
    // Negative numbers and those past the last pass also land here, which keeps the index below
    // within the list.
    if (pass <= 0 || pass >= m_Passes)
        return m_Copy.On(device, [&](ResourceId id) { device.SetProgram(id, m_Program); });
    return m_PassCopies[pass - 1]->On(device, [&](ResourceId id) { device.SetProgram(id, OfPass(pass)); });
} catch (const FormatError& error) {
    // Set before logging and checked on entry, so the failure is reported once and not again at
    // each draw.
    m_Broken = true;
    Log::Error(fmt::format("The shader \"{}\" does not compile: {}", Name(), error.what()));
    return 0;
}

} // namespace Plinth
