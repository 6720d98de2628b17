#pragma once

#include "engine/graphics/picture.h"

#include <span>
#include <vector>

namespace Quill::Pack {

// Pictures laid side by side in one, each with a pixel of its own edge around it (so that filtering at its edge
// finds its own colour, not a neighbour's) and a clear pixel between such rings. The layout depends only on the
// pictures and their order.
struct PackedPictures {
    Plinth::Picture picture;
    // Of each picture's own pixels, in the order given: from the top left, as atlases count.
    std::vector<Plinth::Rect> places;
};

// Raises `FormatError` when they cannot fit in the largest picture there may be.
PackedPictures PackPictures(std::span<const Plinth::Picture> pictures);

} // namespace Quill::Pack
