#pragma once

#include "base/files.h"
#include "engine/bindings/bindings.h"
#include "engine/bundle.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/window.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <fmt/core.h>

namespace Plinth {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace Testing {

using namespace Quill::Testing;

inline constexpr Pixel BLACK{0, 0, 0, 255};
inline constexpr Pixel WHITE{255, 255, 255, 255};
inline constexpr Pixel RED{255, 0, 0, 255};
inline constexpr Pixel GREEN{0, 255, 0, 255};
inline constexpr Pixel BLUE{0, 0, 255, 255};

// Drivers round differently.
MATCHER_P(Near, expected, "") {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b) && close(arg.a, expected.a);
}

inline Bytes FontFile() {
    return Quill::ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

// Red, green above it; blue, white above it.
inline Bytes QuartersPng() {
    Picture picture(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            picture.Set(x, y, x < 8 ? (y < 8 ? RED : GREEN) : (y < 8 ? BLUE : WHITE));
    }
    return picture.EncodePng();
}

// A screen of 100 by 200 pixels that is drawn off screen. No error may be logged that the test does not take.
class Stage : public testing::Test {
protected:
    Stage() {
        BindEngine();
        Screen::width = 100;
        Screen::height = 200;
        Window::OpenOffScreen();
    }
    ~Stage() override {
        Application::Shutdown();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    // Instantiates a template, which may refer to "quarters.png" and to `files`, as the script global `root`.
    SceneObject& Show(const std::string& json, std::vector<ZipEntry> files = {}) {
        files.push_back({"shown.prefab", json});
        files.push_back({"quarters.png", QuartersPng()});
        bundle = Bundle::LoadFromMemory(WriteBundle(files));
        const Ref<SceneObject> root = bundle->LoadAsset<SceneObject>("shown.prefab")->Instantiate();
        SetGlobal("root", root);
        return *root;
    }

    static Pixel ScreenAt(int x, int y) { return Graphics::CaptureScreen().At(x, y); }

    LogCapture log;
    Ref<Bundle> bundle;
};

} // namespace Testing
} // namespace Plinth
