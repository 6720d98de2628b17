/*
 * Keeps one mesh in step with a list of pieces, trying first to write changed geometry over the
 * old in place and building mesh, batches and records anew when that fails. The records stand in
 * drawing order, so a piece's place in the mesh is the sum of the sizes before it. Submitting only
 * reads the batches, so the update has to come first.
 */
#include "engine/graphics/batcher.h"

#include <algorithm>

namespace Plinth {

void Batcher::Update(Source& source, bool askAll) {
    if (!Refill(source, askAll))
        Rebuild(source);
}

void Batcher::Submit(DrawOrder& order, const Matrix4& transform, const DrawSlot& slot, int queueStep) {
    DrawSlot each = slot;
    for (const auto& [material, texture, firstIndex, indexCount] : m_Batches) {
        const Plinth::Material& shown = material ? *material : Material::Default();
        order.Submit({&m_Mesh, &shown, transform, {firstIndex, indexCount, texture.Get()}, each});
        each.queue += queueStep;
    }
}

void Batcher::Rebuild(Source& source) {
    m_Batches.clear();
    m_Built.clear();
    Geometry& all = m_Mesh.Edit();
    all.Clear();
    for (std::size_t piece = 0; piece < source.PieceCount(); ++piece) {
        source.TakeUnsettled(piece);
        std::uint64_t shaping = 0;
        const Geometry& own = source.Shape(piece, shaping);
        const Look look = source.LookOf(piece);
        const bool shows = !own.indices.empty();
        // A piece without indices still gets a record, with 0 vertices, so that records and pieces
        // keep matching by position.
        m_Built.push_back(
            {source.PieceIdentity(piece), shaping, look, shows ? own.vertices.size() : 0, own.indices.size()});
        if (!shows)
            continue;
        // Only the last batch is compared, which keeps the drawing order: pieces of 6 indices with
        // looks A, A, B, A give three batches, starting at 0, 12 and 18.
        if (m_Batches.empty() || m_Batches.back().material != look.material || m_Batches.back().texture != look.texture)
            m_Batches.push_back({look.material, look.texture, all.indices.size(), 0});
        m_Batches.back().indexCount += own.indices.size();
        all.Append(own);
    }
}

bool Batcher::Refill(Source& source, bool askAll) {
    const std::size_t count = source.PieceCount();
    if (count != m_Built.size())
        return false;
    for (std::size_t piece = 0; piece < count; ++piece) {
        if (source.PieceIdentity(piece) != m_Built[piece].identity)
            return false;
    }
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
    for (std::size_t piece = 0; piece < count; ++piece) {
        Built& built = m_Built[piece];
        // Both totals move on before any `continue`, so that skipped pieces still count.
        const std::size_t vertexAt = std::exchange(firstVertex, firstVertex + built.vertexCount);
        const std::size_t indexAt = std::exchange(firstIndex, firstIndex + built.indexCount);
        // The piece is asked first, since with `askAll` in front it would stay unsettled.
        if (!source.TakeUnsettled(piece) && !askAll)
            continue;
        std::uint64_t shaping = 0;
        const Geometry& own = source.Shape(piece, shaping);
        if (shaping == built.shaping)
            continue;
        const std::size_t vertexCount = own.indices.empty() ? 0 : own.vertices.size();
        if (vertexCount != built.vertexCount || own.indices.size() != built.indexCount ||
            source.LookOf(piece) != built.look)
            return false;
        m_Mesh.Overwrite(vertexAt, std::span(own.vertices).first(vertexCount), indexAt, own.indices);
        built.shaping = shaping;
    }
    return true;
}

} // namespace Plinth
