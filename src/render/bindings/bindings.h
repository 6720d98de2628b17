#pragma once

namespace Quill::Game {

// Declares figures and their animators, and the floors below them, to scripts and templates.
void BindRender();

void BindModelAnimators();

} // namespace Quill::Game
