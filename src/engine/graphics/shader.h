#pragma once

#include "engine/entity.h"
#include "engine/graphics/graphics_device.h"

#include <memory>
#include <vector>

namespace Plinth {

// Cameras draw lower queues first. From `TRANSPARENT` on, a queue is drawn from far to near.
struct RenderQueues {
    static constexpr int OPAQUE = 2000;
    static constexpr int TRANSPARENT = 3000;
};

// A named GLSL program with its blending, depth and culling; docs/content.md gives the text's format.
class Shader final : public Asset {
public:
    // Raises `FormatError` for a wrong header. The GLSL is compiled when it is first drawn with.
    explicit Shader(std::string_view text);

    // The shader of that name in the newest open bundle that has one, else the built-in one, else null.
    static Ref<Shader> Find(std::string_view name);
    // "Plinth/Transparent": the texture times the colours, blended.
    static Ref<Shader> Default();

    int RenderQueue() const { return m_Queue; }
    // How many passes a blit with every pass draws, each told its number as u_Pass and, when there are several, as
    // the preprocessor's PASS; 1 unless the header says.
    int PassCount() const { return m_Passes; }
    BlendMode Blend() const { return m_Program.blend; }
    DepthMode Depth() const { return m_Program.depth; }

    // 0 when it does not compile, which is logged once. A pass that the shader lacks is its first.
    ResourceId On(GraphicsDevice& device, int pass = 0);

private:
    void ApplyHeaderLine(std::string_view line);
    void Dismantle() override;
    Program OfPass(int pass) const;

    Program m_Program;
    // What follows the common prelude in the fragment program.
    std::string m_Fragment;
    int m_Queue = RenderQueues::TRANSPARENT;
    int m_Passes = 1;
    DeviceCopy m_Copy;
    // Of the passes after the first, which the preprocessor tells apart.
    std::vector<std::unique_ptr<DeviceCopy>> m_PassCopies;
    bool m_Broken = false;
};

} // namespace Plinth
