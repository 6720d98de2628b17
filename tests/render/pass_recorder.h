/*
 * Records draw calls for tests in place of a real graphics device. BeginPass keeps the pass size,
 * and Draw copies it into a new entry of draws together with the call's uniforms, so a pass must
 * begin before its draws for their target to be right. Uploads and clears are ignored, and reading
 * pixels throws.
 */
#pragma once

#include "engine/graphics/graphics_device.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quill::Testing {

// A device that draws nothing and notes, for every draw, the size of its target and the inputs it was given.
class PassRecorder final : public Plinth::GraphicsDevice {
public:
    struct Drawn {
        Plinth::PixelSize target;
        // The first of a name, which stands over those after it.
        std::map<std::string, Plinth::Vector4> inputs;

        // An input that was not given reads as a default Vector4; look in inputs to tell the two
        // apart.
        Plinth::Vector4 Input(const std::string& name) const {
            const auto found = inputs.find(name);
            return found != inputs.end() ? found->second : Plinth::Vector4{};
        }
    };
    std::vector<Drawn> draws;

    // Ids count up from 1, and Release returns none for reuse.
    Plinth::ResourceId Create() override { return ++m_LastId; }
    void Release(Plinth::ResourceId) override {}
    void SetPicture(Plinth::ResourceId, const Plinth::Picture&, Plinth::Sampling) override {}
    void SetCoverage(Plinth::ResourceId, Plinth::PixelSize, std::span<const std::uint8_t>, int, int) override {}
    void SetTarget(Plinth::ResourceId, Plinth::PixelSize, bool) override {}
    void SetProgram(Plinth::ResourceId, const Plinth::Program&) override {}
    void SetGeometry(Plinth::ResourceId, const Plinth::Geometry&) override {}
    void UpdateGeometry(Plinth::ResourceId, const Plinth::Geometry&, Plinth::ElementRun, Plinth::ElementRun) override {}
    void BeginPass(Plinth::ResourceId, Plinth::PixelSize size) override { m_Size = size; }
    void Clear(std::optional<Plinth::Color>) override {}
    void Draw(const Plinth::DrawCall& call) override {
        Drawn& drawn = draws.emplace_back(Drawn{m_Size, {}});
        // try_emplace keeps an existing entry: a = 1 followed by a = 2 records 1.
        for (const Plinth::Uniform& each : call.uniforms)
            drawn.inputs.try_emplace(each.name, each.value);
    }
    Plinth::Picture Read(Plinth::ResourceId) override { throw std::runtime_error("no pixels"); }

private:
    Plinth::ResourceId m_LastId = 0;
    Plinth::PixelSize m_Size;
};

} // namespace Quill::Testing
