/*
 * Checks the static helpers of Utils, through direct calls and for several of them through scripts
 * as well: reading times, wording a remaining time, replacing colour tokens from a design table,
 * saving a picture and taking a photo with a camera. The bindings are made inside the tests,
 * before a script calls a helper. The photo test has a fixture of its own, as it needs a stage to
 * render on.
 */
#include "base/files.h"
#include "core/bindings/bindings.h"
#include "drawing/stage.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "records/bindings/bindings.h"
#include "support/design_data.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "ui/bindings/bindings.h"
#include "ui/utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using namespace Testing;

// Whatever stands between the digits is ignored, so the Chinese form with eight numbers gives the
// same time and its 7 and 8 are dropped. Fewer than six numbers give no value, but six with one
// out of range throw. GetTimeByFormat differs: text without a time throws FormatError instead of
// giving no value.
TEST(Utils, TimesComeFromTheFirstSixRunsOfDigits) {
    Core::BindCore();
    BindUI();
    EXPECT_EQ(Utils::GetTime("2020-01-02 03:04:05"), DateTime(2020, 1, 2, 3, 4, 5));
    EXPECT_EQ(Utils::GetTime("2020年1月2日 3时4分5秒 7 8"), DateTime(2020, 1, 2, 3, 4, 5));
    EXPECT_EQ(Utils::GetTime("2020-01-02"), std::nullopt);
    EXPECT_EQ(Utils::GetTime(""), std::nullopt);
    EXPECT_EQ(Utils::GetTime(std::nullopt), std::nullopt);
    EXPECT_THROW(Utils::GetTime("2020-13-02 03:04:05"), std::out_of_range);
    // The last number does not fit a 32-bit integer either; it must end in the same exception as
    // month 13 and not wrap round to some valid second.
    EXPECT_THROW(Utils::GetTime("2020-01-02 03:04:99999999999"), std::out_of_range);

    EXPECT_EQ(Utils::GetTimeByFormat("2020/01/02 03:04:05"), DateTime(2020, 1, 2, 3, 4, 5));
    EXPECT_EQ(Utils::GetTimeByFormat(""), std::nullopt);
    EXPECT_THROW(Utils::GetTimeByFormat("soon"), FormatError);
    EXPECT_EQ(RunScript<std::string>(R"(
        local Utils = Quill.UI.Utils
        return Utils.GetTime("2020-01-02 03:04:05"):ToString() .. tostring(Utils.GetTime("2020")))"),
              "2020-01-02 03:04:05nil");
}

// The smaller units are cut off, not rounded: 3700 seconds are 1 hour, 1 minute and 40 seconds,
// and the 40 are dropped. The second unit is shown even when it is zero, as in 3 days and 59
// seconds, and minutes are the smallest first unit. Swapping the two times gives the same text.
TEST(Utils, RemainingTimeShowsItsTwoLargestUnitsEitherWayRound) {
    BindUI();
    const DateTime now(2024, 6, 1, 12, 0, 0);
    const std::pair<double, const char*> cases[] = {
        {90, "1分30秒"}, {3700, "1小时1分"}, {26 * 3600, "1天2小时"}, {0, "0分0秒"}, {3 * 86400 + 59, "3天0小时"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Utils::TimeRemainingString(now.AddSeconds(seconds), now), text) << seconds;
        EXPECT_EQ(Utils::TimeRemainingString(now, now.AddSeconds(seconds)), text) << seconds;
    }
}

TEST(Utils, ColourTokensBecomeTheirColoursInTableOrder) {
    Records::BindRecords();
    BindUI();
    LoadDesignTables(R"({ Pelbix_ColorLayout = {} })");
    EXPECT_EQ(Utils::ConvertSpecialColorString("[gold]x[-]"), "[gold]x[-]");
    // The second load takes the place of the empty table. "[-]" has no row and stays as it is,
    // while both "[gold]" tokens are replaced.
    LoadDesignTables(
        R"({ Pelbix_ColorLayout = { ["[gold]"] = { Color = "[FFD700]" }, ["[red]"] = { Color = "[FF0000]" } } })");
    EXPECT_EQ(Utils::ConvertSpecialColorString("[gold]x[-][red]y[gold]"), "[FFD700]x[-][FF0000]y[FFD700]");
    EXPECT_EQ(RunScript<std::string>("return Quill.UI.Utils.ConvertSpecialColorString('[red]!')"), "[FF0000]!");
}

TEST(Utils, ASharedPictureIsSavedIntoNewFoldersAndAFailureIsOnlyLogged) {
    BindUI();
    const TempDir dir;
    LogCapture log;
    const std::filesystem::path path = dir / "share" / "deep" / "photo.png";
    Utils::SaveShareImg(Bytes("first"), path.string());
    // Saving to a path that already has a file overwrites it; the folders made by the first call
    // are simply used again.
    Utils::SaveShareImg(Bytes("second"), path.string());
    EXPECT_EQ(ReadFile(path), Bytes("second"));
    EXPECT_THAT(log.lines.back(), testing::HasSubstr("photo.png"));
    // A folder where the file should go cannot be replaced by it.
    std::filesystem::create_directories(dir / "taken");
    EXPECT_NO_THROW(Utils::SaveShareImg(Bytes("third"), (dir / "taken").string()));
    EXPECT_EQ(log.warnings.size(), 1U);
    SetGlobal("path", (dir / "script.png").string());
    // The doubled backslash leaves \137 for Lua, whose escapes are decimal, so the byte is 137, or
    // 0x89. That byte alone is not valid UTF-8, so the check shows that script strings arrive as
    // raw bytes.
    RunScript("Quill.UI.Utils.SaveShareImg('\\137PNG', path)");
    EXPECT_EQ(ReadFile(dir / "script.png"), Bytes("\x89PNG"));
}

} // namespace
} // namespace Quill::UI

namespace Quill::UI {
namespace {

class UtilsPhotoTest : public Plinth::Testing::Stage {};

TEST_F(UtilsPhotoTest, ACameraPhotoIsWhatTheCameraSeesAndItsTargetStays) {
    BindUI();
    auto camera = Plinth::SceneObject::Create("Eye").AddComponent<Plinth::Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
    // The camera's own target is 4x4 and the photo 8x6, so the photo's size must come from the
    // arguments. Afterwards the camera must point at this same target again.
    const auto own = New<Plinth::RenderTexture>(4, 4, true);
    camera->SetTargetTexture(own.Get());
    const Ref<Plinth::PictureTexture> photo = Utils::GetCameraPhoto(8, 6, *camera);
    EXPECT_EQ(photo->Width(), 8);
    EXPECT_EQ(photo->Height(), 6);
    EXPECT_EQ(photo->Name(), "CameraPhoto");
    // The test puts nothing before the camera, so the pixel has the blue background colour.
    EXPECT_EQ(photo->GetPixel(3, 2), (Plinth::Color{0, 0, 1, 1}));
    EXPECT_EQ(camera->TargetTexture(), own.Get());
}

} // namespace
} // namespace Quill::UI
