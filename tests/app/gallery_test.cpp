#include "base/files.h"
#include "engine/graphics/picture.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

namespace Quill::Testing {
namespace {

using Plinth::Picture;
using Plinth::Pixel;
using testing::HasSubstr;

// The gallery's colours, as a screenshot has them: a card's inside, a list entry's inside over it, and the star on
// the list's corner faded by its panel to 0.7.
constexpr Pixel CARD{39, 49, 88, 255};
constexpr Pixel ENTRY{31, 39, 75, 255};
constexpr Pixel FADED_STAR{187, 162, 69, 255};

// The real client on the sample as the build packed it, offline, playing the gallery.
class Gallery : public testing::Test {
protected:
    Outcome Play() {
        return RunProgram("quill", fmt::format("--headless --home {0}/home --set update.server= --set game.server= "
                                               "--script {1}/gallery.lua --screenshot {0}/last.png",
                                               dir.Path().string(), QUILL_SAMPLE_DIR));
    }

    // The screenshot's pixel at a point in the gallery's units, from the screen's middle, +Y up.
    Pixel At(float x, float y) const {
        const float scale = static_cast<float>(shot.Width()) / 1080;
        return shot.At(static_cast<int>(std::floor(static_cast<float>(shot.Width()) / 2 + x * scale)),
                       static_cast<int>(std::floor(static_cast<float>(shot.Height()) / 2 + y * scale)));
    }

    TempDir dir;
    Picture shot{1, 1};
};

MATCHER_P(Near, expected, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b);
}

// The progress bar's fill, whose green grows brighter along it.
MATCHER(Green, "") {
    return arg.g > 150 && arg.r < 100 && arg.b < 120;
}

TEST_F(Gallery, APlayerTapsTypesDragsAndFillsAndTheScreenShowsIt) {
    const Outcome outcome = Play();
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const char* seen[] = {
        "gallery: screen: 1920 units high, 4 panels, the list clipped to 880 x 360\n",
        "gallery: codes: [c][ffff00]金色[-][/c]、[c][00ff00]绿色[-][/c]、[c][ff8a5c]珊瑚色[-][/c]，表情#1留出位置, "
        "emoticon 1 keeps 36 x 36\n",
        "gallery: list: 12 rows 92 apart, 1092 high\n",
        "gallery: button: tinted 0.65, scaled 1.08 while held, 1 click, back to normal\n",
        "gallery: field: selected by a tap\n",
        "gallery: typing: \"点此输入……\" at first, \"mo\" while composing, \"墨羽，你好\" once typed\n",
        "gallery: spring: pulled ",
        "gallery: momentum: let go at ",
        "gallery: progress: 30% to 80%, filled 0.80\n",
    };
    for (const char* line : seen)
        EXPECT_THAT(outcome.output, HasSubstr(line));

    shot = Picture::Decode(ReadFile(dir / "last.png"));
    EXPECT_THAT(At(-300, -100), Near(CARD)) << "the controls' card";
    EXPECT_THAT(At(478, -452), Near(FADED_STAR)) << "the faded panel";
    // The progress bar's fill ends at 80% of its 540 units.
    EXPECT_THAT(At(150, -375), Green());
    EXPECT_THAT(At(180, -375), testing::Not(Green()));
    // The fourth entry of the list crosses the bottom of the clip, at -900, which fades out over its last 20 units.
    EXPECT_THAT(At(100, -850), Near(ENTRY));
    EXPECT_THAT(At(100, -910), Near(CARD));
}

} // namespace
} // namespace Quill::Testing
