/*
 * Talks to an X server on behalf of the tests: asks whether a display answers, binds characters to
 * unused keys, and copies a window's pixels into a Picture. Each call opens its own connection by
 * display name and closes it on leaving, so calls share nothing but Xlib's process-wide error
 * handler, which stays replaced once Grab has set it.
 */
#include "app/x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Quill::Testing {
namespace {

struct Closer {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, Closer>;

Connection Open(const std::string& display) {
    // XOpenDisplay gives null when no server answers, and the pointer then skips its deleter.
    return Connection(XOpenDisplay(display.c_str()));
}

// Errors such as a window that has gone are answered by the calls' results; Xlib's own handler would end the process.
int Ignore(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

bool DisplayAnswers(const std::string& display) {
    return Open(display) != nullptr;
}

void PutOnKeys(const std::string& display, std::u32string_view characters) {
    const Connection connection = Open(display);
    if (!connection)
        throw std::runtime_error("no X display " + display);
    int lowest = 0;
    int highest = 0;
    XDisplayKeycodes(connection.get(), &lowest, &highest);
    int perKey = 0;
    const std::unique_ptr<KeySym, decltype(&XFree)> map(
        XGetKeyboardMapping(connection.get(), static_cast<KeyCode>(lowest), highest - lowest + 1, &perKey), XFree);
    auto next = characters.begin();
    for (int key = highest; key >= lowest && next != characters.end(); --key) {
        // The map holds perKey symbols for each key, starting at the lowest: with lowest 8 and
        // perKey 7, key 10 begins at index 14.
        const KeySym* symbols = map.get() + static_cast<std::ptrdiff_t>(key - lowest) * perKey;
        if (std::any_of(symbols, symbols + perKey, [](KeySym symbol) { return symbol != NoSymbol; }))
            continue;
        // Latin-1 characters are their own key symbols; the others are the Unicode ones.
        const KeySym symbol = *next < 0x100 ? *next : 0x1000000 | *next;
        // The same symbol with and without Shift, so the modifier does not matter. U+00E9 stays
        // 0xE9, while U+65B0 becomes 0x10065B0.
        KeySym both[] = {symbol, symbol};
        XChangeKeyboardMapping(connection.get(), key, 2, both, 1);
        ++next;
    }
    if (next != characters.end())
        throw std::runtime_error("too few free keys");
    // The changes are only queued until here; this waits until the server has handled them.
    XSync(connection.get(), False);
}

std::optional<Plinth::Picture> Grab(const std::string& display, unsigned long window) {
    const Connection connection = Open(display);
    if (!connection)
        return std::nullopt;
    // Must stand before the first request that names the window, which may already be gone.
    XSetErrorHandler(Ignore);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection.get(), window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    // XDestroyImage is a macro, so it needs a wrapper to serve as a deleter.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(connection.get(), window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap), destroy);
    // The window can still vanish or be unmapped after the check above.
    if (!image)
        return std::nullopt;
    Plinth::Picture picture(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            // Shifts by the mask's trailing zeros and keeps eight bits: mask 0xFF0000 gives shift
            // 16, so pixel 0x336699 has red 0x33.
            const auto channel = [&](unsigned long mask) {
                int shift = 0;
                while (mask != 0 && (mask & 1) == 0) {
                    mask >>= 1;
                    ++shift;
                }
                return static_cast<std::uint8_t>((pixel >> shift) & 0xFF);
            };
            // X counts rows from the top and Picture from the bottom, so at height 600 row 0 lands
            // in row 599.
            picture.Set(x, attributes.height - 1 - y,
                        {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask), 255});
        }
    }
    return picture;
}

} // namespace Quill::Testing
