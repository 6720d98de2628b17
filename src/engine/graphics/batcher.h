#pragma once

#include "engine/graphics/draw_order.h"

namespace Plinth {

// Turns many small pieces of geometry, in drawing order, into one mesh and few draw calls: neighbours that share a
// material and a texture go into one call. A piece that has not changed is not asked for its geometry, and while
// every piece keeps its size, material and texture, what changed is written over in place and the rest is left.
class Batcher {
public:
    // What a piece is drawn with. A null material is the default one, a null texture the material's own.
    struct Look {
        Plinth::Material* material = nullptr;
        Texture* texture = nullptr;

        bool operator==(const Look&) const = default;
    };

    // The pieces as their owner keeps them, counted from 0 in drawing order.
    class Source {
    public:
        virtual std::size_t PieceCount() const = 0;
        // Compared only, never reached through.
        virtual const void* PieceIdentity(std::size_t piece) const = 0;
        // Whether the piece may have changed since it was last asked. Asking forgets it.
        virtual bool TakeUnsettled(std::size_t piece) = 0;
        // Its geometry in the mesh's coordinates, good until the next call, and the number of the shaping that made
        // it. No two shapings, of this piece or any other, have the same number.
        virtual const Geometry& Shape(std::size_t piece, std::uint64_t& shaping) = 0;
        virtual Look LookOf(std::size_t piece) const = 0;

    protected:
        ~Source() = default;
    };

    struct Batch {
        Ref<Plinth::Material> material;
        Ref<Texture> texture;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    // Brings the mesh up to date with `source`. With `askAll`, settled pieces are asked too, for a change that they
    // cannot see themselves.
    void Update(Source& source, bool askAll);
    // The next update builds afresh.
    void Reset() { m_Built.clear(); }

    std::span<const Batch> Batches() const { return m_Batches; }
    Plinth::Mesh& Mesh() { return m_Mesh; }

    // One call per batch, the first at the slot's queue and each next `queueStep` further on.
    void Submit(DrawOrder& order, const Matrix4& transform, const DrawSlot& slot, int queueStep = 0);

private:
    // What one piece added to the mesh. Its identity and look are compared only.
    struct Built {
        const void* identity;
        std::uint64_t shaping;
        Look look;
        std::size_t vertexCount;
        std::size_t indexCount;
    };

    void Rebuild(Source& source);
    // Writes over the geometry of the pieces that were shaped again, and answers false if the mesh has to be built
    // anew: when other pieces are shown, or one has another size or look.
    bool Refill(Source& source, bool askAll);

    Plinth::Mesh m_Mesh;
    std::vector<Batch> m_Batches;
    std::vector<Built> m_Built;
};

} // namespace Plinth
