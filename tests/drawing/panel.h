#pragma once

#include "engine/graphics/batcher.h"
#include "engine/graphics/view.h"
#include "engine/screen.h"

#include <vector>

namespace Plinth::Testing {

// Rectangles in the screen's pixels, drawn through the shared batcher as a toolkit panel draws its widgets.
class Panel final : public View, private Batcher::Source {
public:
    struct Piece {
        Rect area;
        Pixel color{255, 255, 255, 255};
        Plinth::Material* material = nullptr;
        // What the batcher has not seen yet.
        bool settled = false;
        // How often the batcher asked for it.
        int asked = 0;
        std::uint64_t shaping = 0;
        Geometry geometry;
    };

    Panel() : View(0) {}

    std::vector<Piece> pieces;
    DrawSlot slot;
    int queueStep = 0;
    Batcher batcher;

    // Marks a piece as changed.
    Piece& Change(std::size_t piece) {
        pieces[piece].settled = false;
        return pieces[piece];
    }

    void Submit(DrawOrder& order) override {
        batcher.Update(*this, false);
        const Vector2 size{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        batcher.Submit(order, Matrix4::Compose({-1, -1, -1}, {}, {2 / size.x, 2 / size.y, 1}), slot, queueStep);
    }

private:
    std::size_t PieceCount() const override { return pieces.size(); }
    const void* PieceIdentity(std::size_t piece) const override { return &pieces[piece]; }
    bool TakeUnsettled(std::size_t piece) override { return !std::exchange(pieces[piece].settled, true); }
    Batcher::Look LookOf(std::size_t piece) const override { return {pieces[piece].material, nullptr}; }

    const Geometry& Shape(std::size_t index, std::uint64_t& shaping) override {
        static std::uint64_t lastShaping = 0;
        Piece& piece = pieces[index];
        ++piece.asked;
        piece.geometry.Clear();
        piece.geometry.AddRect(piece.area, {0, 0, 1, 1}, piece.color);
        shaping = piece.shaping = ++lastShaping;
        return piece.geometry;
    }
};

} // namespace Plinth::Testing
