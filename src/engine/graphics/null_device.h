#pragma once

#include "engine/graphics/graphics_device.h"

#include <stdexcept>

namespace Plinth {

// A device that draws nothing and counts what it is asked for.
class NullDevice final : public GraphicsDevice {
public:
    struct Counts {
        int resources = 0;
        int textureUploads = 0;
        int geometryUploads = 0;
        int draws = 0;
    };

    Counts counts;

    ResourceId Create() override {
        ++counts.resources;
        return ++m_LastId;
    }
    void Release(ResourceId) override { --counts.resources; }

    void SetPicture(ResourceId, const Picture&, Sampling) override { ++counts.textureUploads; }
    void SetCoverage(ResourceId, PixelSize, std::span<const std::uint8_t>, int, int) override {
        ++counts.textureUploads;
    }
    void SetTarget(ResourceId, PixelSize, bool) override {}
    void SetProgram(ResourceId, const Program&) override {}
    void SetGeometry(ResourceId, const Geometry&) override { ++counts.geometryUploads; }

    void BeginPass(ResourceId, PixelSize) override {}
    void Clear(std::optional<Color>) override {}
    void Draw(const DrawCall&) override { ++counts.draws; }
    Picture Read(ResourceId) override { throw std::runtime_error("drawing is unavailable, so there are no pixels"); }

private:
    ResourceId m_LastId = 0;
};

} // namespace Plinth
