#pragma once

namespace Quill::Game {

// Declares the web services to scripts. Calling it again does nothing.
void BindWeb();

void BindHttp();

} // namespace Quill::Game
