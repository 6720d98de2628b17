/*
 * Times the update of 100 global shader values of which ten change per round, through our command
 * buffer and through a plain comparison with cached copies. Each side owns a Values, and both
 * start from the same state and so see the same sequence. An iteration advances the values, offers
 * all 100 and sleeps on the engine's clock.
 */
#include "engine/clock.h"
#include "engine/graphics/shader_values.h"
#include "measure.h"
#include "render/global_shader_command_buffer.h"

#include <array>
#include <string>

using namespace Quill::Bench;

namespace {

using Plinth::ShaderValues;
using Plinth::Vector4;

constexpr int VALUES = 100;
constexpr int CHANGED = 10;

// Half floats and half vectors; each round changes ten of them, a different ten each time.
struct Values {
    // Switches the clock to stepping by hand, which has to happen before the Sleep calls in the
    // loops.
    Values() {
        Plinth::Clock::StepByHand();
        for (int i = 0; i < VALUES; ++i)
            ids[static_cast<std::size_t>(i)] = ShaderValues::PropertyToID("u_Value" + std::to_string(i));
    }

    void Advance() {
        ++round;
        // Round 1 changes 1, 11, up to 91, and round 10 starts again at 0. As the stride is even,
        // an odd round changes only vectors and an even one only floats.
        for (int i = round % (VALUES / CHANGED); i < VALUES; i += VALUES / CHANGED)
            current[static_cast<std::size_t>(i)] += 1;
    }
    float Next(int index) const { return current[static_cast<std::size_t>(index)]; }

    std::array<int, VALUES> ids{};
    std::array<float, VALUES> current{};
    int round = 0;
};

void CommitThroughTheCache(benchmark::State& state) {
    using Buffer = Quill::Render::GlobalShaderCommandBuffer;
    Values values;
    for (auto _ : state) {
        values.Advance();
        for (int i = 0; i < VALUES; ++i) {
            const float value = values.Next(i);
            const int id = values.ids[static_cast<std::size_t>(i)];
            if (i % 2 == 0)
                Buffer::SetGlobalFloat(id, value);
            else
                Buffer::SetGlobalVector(id, {value, value, value, 1});
        }
        Plinth::Clock::Sleep(0.1);
        Buffer::Commit();
    }
}

void CompareWithCachedCopies(benchmark::State& state) {
    Values values;
    std::array<Vector4, VALUES> cached{};
    for (auto _ : state) {
        values.Advance();
        for (int i = 0; i < VALUES; ++i) {
            const float value = values.Next(i);
            const auto at = static_cast<std::size_t>(i);
            // A float is kept as a vector with only its first component given, so one array and
            // one comparison serve both kinds.
            const Vector4 wanted = i % 2 == 0 ? Vector4{value} : Vector4{value, value, value, 1};
            if (cached[at] == wanted)
                continue;
            cached[at] = wanted;
            if (i % 2 == 0)
                ShaderValues::SetGlobalFloat(values.ids[at], value);
            else
                ShaderValues::SetGlobalVector(values.ids[at], wanted);
        }
        // Mirrors the sleep of the other side, so that its cost falls on both.
        Plinth::Clock::Sleep(0.1);
    }
}

const Measure g_Commit("shader.commit", CommitThroughTheCache, CompareWithCachedCopies);

} // namespace
