/*
 * Looks both share texts up in the settings at each call and keeps no copy, since only the host
 * needs formatting.
 */
#include "game/constants.h"

#include "base/settings.h"

#include <fmt/core.h>

namespace Quill::Game {

std::string Constants::PinchFaceUrlPrefix() {
    return fmt::format("http://{}/audioquessel/", Settings::Text("share.pinch_face_host"));
}

std::string Constants::PinchFaceShareChinese() {
    return Settings::Text("share.pinch_face_text");
}

} // namespace Quill::Game
