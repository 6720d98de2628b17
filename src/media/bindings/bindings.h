#pragma once

namespace Quill::Media {

// Declares the photo, camera and video helpers to scripts. Calling it again does nothing.
void BindMedia();

void BindPictures();
void BindCameras();

} // namespace Quill::Media
