#include "engine/graphics/particle_system.h"
#include "stage.h"

namespace Plinth::Testing {
namespace {

// An emitter on the middle of the screen, ten pixels to a unit, shooting straight away from the camera.
class ParticleTest : public Stage {
protected:
    ParticleTest() {
        Show(R"({"children": [
            {"name": "Eye", "position": [0, 0, -10], "components": [{"class": "Camera", "fieldOfView": 90}]},
            {"name": "Fountain", "components": [
                {"class": "ParticleSystem", "loop": false, "duration": 1, "rateOverTime": 8, "startLifetime": 1,
                 "startSpeed": 4, "coneAngle": 0, "startSize": 2, "startColor": [0, 1, 0, 1]},
                {"class": "ParticleSystemRenderer"}]}]})");
        system = Show().Find("Fountain")->GetComponent<ParticleSystem>();
    }

    SceneObject& Show() { return *RunScript<SceneObject*>("return root"); }
    using Stage::Show;

    ParticleSystem* system = nullptr;
};

TEST_F(ParticleTest, AShortRunEmitsAtItsRateAndEachParticleLivesItsLifetime) {
    // One a frame of an eighth of a second, for the second that the run lasts.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 7, 6};
    for (const int count : expected) {
        StepFrames();
        EXPECT_EQ(system->ParticleCount(), count);
    }
    EXPECT_FALSE(system->IsPlaying());
    // The oldest left, emitted in the third frame, has flown seven frames at four units a second.
    EXPECT_FLOAT_EQ(system->Particles()[0].position.z, 3.5F);
    StepFrames(6);
    EXPECT_EQ(system->ParticleCount(), 0);

    // A new run repeats the old one; a full system emits no more than it may hold.
    system->SetMaxParticles(3);
    system->Play();
    StepFrames(5);
    EXPECT_EQ(system->ParticleCount(), 3);
    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleTest, ParticlesAreDrawnWhereTheyAreAndFadeAtTheEndOfTheirLives) {
    system->Stop(true);
    EXPECT_EQ(ScreenAt(50, 100), BLACK);
    system->gravity = {0, -1, 0};
    system->startSpeed = 0;
    system->Emit(1);
    EXPECT_EQ(ScreenAt(50, 100), GREEN);
    EXPECT_EQ(ScreenAt(50, 115), BLACK);
    // After 0.9 of its second it has fallen 0.405 units and has half its colour left.
    system->Simulate(0.9F);
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{0, 128, 0, 255}));
    EXPECT_NEAR(system->Particles()[0].position.y, -0.405F, 1e-4);
    RunScript(R"(
        local fountain = root:Find("Fountain"):GetComponent("ParticleSystem")
        assert(fountain.particleCount == 1 and math.abs(fountain.particles[0].age - 0.9) < 1e-5)
        fountain.maxParticles = 1e9
        assert(fountain.maxParticles == 10000))");
}

} // namespace
} // namespace Plinth::Testing
