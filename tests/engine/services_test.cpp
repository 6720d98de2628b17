/*
 * Tests the services around the scene: input that lasts a frame, stored preferences, the log and
 * the main loop. They keep their state behind static functions, so a test changes it, then steps a
 * frame, reloads or runs the loop to see what became of it.
 */
#include "base/files.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/preferences.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace Plinth {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
using testing::Field;

TEST(Input, InjectedInputCountsForOneFrameAndAHeldFingerRests) {
    Input::InjectTouch({0, TouchPhase::Began, {1, 2}});
    Input::InjectBackKey();
    EXPECT_FALSE(Input::BackKeyPressed());
    StepFrames();
    EXPECT_TRUE(Input::BackKeyPressed());
    EXPECT_THAT(Input::Touches(), ElementsAre(Field(&Touch::phase, TouchPhase::Began)));
    // No news of the finger, which is still down, so it is reported as Stationary.
    StepFrames();
    EXPECT_FALSE(Input::BackKeyPressed());
    EXPECT_THAT(Input::Touches(), ElementsAre(Field(&Touch::phase, TouchPhase::Stationary)));
    Input::InjectTouch({0, TouchPhase::Ended, {1, 2}});
    // The first frame shows the finger ending and the second clears it away.
    StepFrames(2);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Preferences, SurviveARestartKeepTheirKindAndShrugOffDamage) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 0.1F);
    // The explicit length keeps the zero byte and the byte that is not valid UTF-8.
    Preferences::SetString("name", {"a\0\xFF", 3});
    Application::Shutdown();
    // Set after Shutdown has saved, so the reload drops it.
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1F);
    EXPECT_EQ(Preferences::GetString("name"), std::string("a\0\xFF", 3));
    // A float is not converted for a caller who asks for an int, who gets the fallback instead.
    EXPECT_EQ(Preferences::GetInt("volume", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    const std::string file = Paths::PersistentData() + "/preferences";
    // Cuts the file short. Loading it then yields no keys and must not throw.
    Quill::WriteFileAtomically(file, Quill::ReadFile(file).substr(0, 20));
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST(Log, ErrorsReachListenersOnTheMainThreadEvenWhileItIsOff) {
    const LogCapture log;
    // A line logged from within a listener is not handed to the listeners again, which would never
    // end.
    Log::Written().Add([](auto&&...) { Log::Error("a listener's own line"); });
    Log::SetEnabled(false);
    Log::Warning("unheard");
    std::thread([] { Log::Error("from afar"); }).join();
    Log::Error("near");
    // The other thread's error came first but waits for the frame.
    EXPECT_THAT(log.lines, ElementsAre("near"));
    StepFrames();
    EXPECT_THAT(log.lines, ElementsAre("near", "from afar"));
}

TEST(Application, RunHoldsTheTargetRateAndAnswersTheFirstExitCode) {
    Clock::StepByHand();
    Clock::SetTargetFrameRate(4);
    Application::FrameEnded().Add([] {
        Application::Quit(3);
        Application::Quit(0);
    });
    EXPECT_EQ(Application::Run(), 3);
    // One frame at 4 a second lasts 0.25, so the loop ended after the frame that asked to quit.
    EXPECT_EQ(Clock::RealTime(), 0.25);
}

} // namespace
} // namespace Plinth
