/*
 * Reads and writes the clipboard through SDL while its video subsystem is up, and otherwise keeps
 * the text in a string of this process. Neither store is copied to the other.
 */
#include "engine/clipboard.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace Plinth {
namespace {

std::string g_TextWithoutDisplay;

bool HasDisplay() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::string Clipboard::Text() {
    if (!HasDisplay())
        return g_TextWithoutDisplay;
    // SDL's text must be freed with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string_view text) {
    if (!HasDisplay())
        g_TextWithoutDisplay = text;
    else if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        throw std::runtime_error(SDL_GetError());
}

} // namespace Plinth
