#include "base/files.h"
#include "engine/graphics/picture.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace Quill::Testing {
namespace {

using Plinth::Picture;
using Plinth::Pixel;
using testing::HasSubstr;

// The real client on the sample as the build packed it, offline, playing the emoticon picker.
class EmoticonsPlayed : public testing::Test {
protected:
    Outcome Play() {
        return RunProgram("quill", fmt::format("--headless --home {0}/home --set update.server= --set game.server= "
                                               "--script {1}/emoticons.lua --screenshot {0}/last.png",
                                               dir.Path().string(), QUILL_SAMPLE_DIR));
    }

    // The screenshot's pixel at a point in the design's units, from the screen's middle, +Y up.
    Pixel At(float x, float y) const {
        const float scale = static_cast<float>(shot.Height()) / 1920;
        return shot.At(static_cast<int>(std::floor(static_cast<float>(shot.Width()) / 2 + x * scale)),
                       static_cast<int>(std::floor(static_cast<float>(shot.Height()) / 2 + y * scale)));
    }

    TempDir dir;
    Picture shot{1, 1};
};

// A face's warm yellow, where the backdrop and the plates are dark blue-grey.
MATCHER(FaceYellow, "") {
    return arg.r > 200 && arg.g > 150 && arg.b < 120;
}

TEST_F(EmoticonsPlayed, APickedEmoticonShowsAsAnAnimatedSpriteWhereTheLayoutLeftRoom) {
    const Outcome outcome = Play();
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const char* seen[] = {
        "emoticons: pages: 2 pages of 24 and 8, from 0 and 24\n",
        "emoticons: paging: the page in the middle is 1\n",
        "emoticons: pick: got \"24\", still open\n",
        "emoticons: placements: 2 sprites for 2 codes\n",
        "emoticons: sprite 24: at ",
        "emoticons: sprite 300: at ",
        "emoticons: frames: ",
        "emoticons: icon: ",
    };
    for (const char* line : seen)
        EXPECT_THAT(outcome.output, HasSubstr(line));

    shot = Picture::Decode(ReadFile(dir / "last.png"));
    // The picked face in the line of text: the label stands at (-440, 240), the picture 90 in and 4 down, 36 wide.
    EXPECT_THAT(At(-332, 218), FaceYellow());
    // Just before it is the room's left edge, where only the line's plate shows.
    EXPECT_THAT(At(-354, 218), testing::Not(FaceYellow()));
    // The second page's first face, in the middle of the picker once swiped to.
    EXPECT_THAT(At(-420, -635), FaceYellow());
}

} // namespace
} // namespace Quill::Testing
