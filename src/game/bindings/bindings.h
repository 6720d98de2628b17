#pragma once

namespace Quill::Game {

// Declares the game-side services, and the core below them, to scripts. Calling it again does nothing.
void BindGame();

void BindCommonDefs();
void BindDefinitions();
void BindMessageDisplay();
void BindMessages();
void BindMisc();
void BindPlaceholders();
void BindPlayerSettings();
void BindServerTime();

} // namespace Quill::Game
