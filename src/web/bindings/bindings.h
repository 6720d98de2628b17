#pragma once

namespace Quill::Game {

// Declares the web services, the web view and the image loader to scripts. Calling it again does nothing.
void BindWeb();

void BindHttp();
void BindHttpTools();
void BindImageLoader();
void BindPersonalSpace();
void BindWebView();

} // namespace Quill::Game
