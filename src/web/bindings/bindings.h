#pragma once

namespace Quill::Game {

// Declares the web services, the web view and the image loader to scripts. Calling it again does nothing.
void BindWeb();

void BindImageLoader();
void BindWebView();
void BindHttpTools();

} // namespace Quill::Game
