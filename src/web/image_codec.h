#pragma once

#include "base/bytes.h"
#include "engine/graphics/picture.h"

namespace Quill::Web {

// The pictures of the remote image loader: decoded opaque, shrunk for thumbnails, kept as JPEG. Every decoder reads
// the sides from the header and refuses those past the largest texture before it allocates; a damaged or foreign
// file raises `Quill::FormatError`.
namespace ImageCodec {

inline constexpr int JPEG_QUALITY = 75;

// The whole picture, with alpha made opaque.
Plinth::Picture Decode(Quill::ByteView file);

// The size a thumbnail of a `source` picture takes: the source divided by the smallest whole number that brings one
// side within its target. Targets below 1 count as 1.
Plinth::PixelSize ThumbnailSize(Plinth::PixelSize source, int targetWidth, int targetHeight);

// Sampled bilinearly at the centre of each pixel.
Plinth::Picture Resample(const Plinth::Picture& source, Plinth::PixelSize size);

// The thumbnail of a file. A JPEG is decoded at the smallest scale that is no smaller than the thumbnail, which
// spares most of the work on a large picture.
Plinth::Picture DecodeThumbnail(Quill::ByteView file, int targetWidth, int targetHeight);

Quill::Bytes EncodeJpeg(const Plinth::Picture& picture, int quality = JPEG_QUALITY);

} // namespace ImageCodec
} // namespace Quill::Web
