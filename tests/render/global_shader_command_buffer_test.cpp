/*
 * Checks the cache that stands between code setting shader values and the engine. Writes are
 * compared with what the cache holds and mark changes; a commit then passes changed values on, to
 * the engine's globals at a limited rate or to a property block. The cache is static and keeps its
 * values after a commit, so the tests empty the engine's side, not the cache, to tell a fresh push
 * from an old one. Time moves by hand, which lets a test land just inside or just outside the
 * interval.
 */
#include "engine/clock.h"
#include "engine/graphics/shader_values.h"
#include "render/bindings/bindings.h"
#include "render/global_shader_command_buffer.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::Render {
namespace {

using Buffer = GlobalShaderCommandBuffer;
using Plinth::Color;
using Plinth::ShaderValues;
using Plinth::Vector4;

// Real time moves only when the test says so; what the engine was given is read back from its global values, which
// each step empties so that only a fresh push shows.
class ShaderCommands : public testing::Test {
protected:
    ShaderCommands() {
        Plinth::Clock::StepByHand();
        // A full second is far longer than the interval, so a test's first commit is not held
        // back.
        Wait(1);
    }

    static void Wait(double seconds) { Plinth::Clock::Sleep(seconds); }
    static std::optional<Vector4> Pushed(int id) { return ShaderValues::Globals().Get(id); }
    static void Forget() { ShaderValues::Globals().Clear(); }

    const int fog = ShaderValues::PropertyToID("u_Fog");
    const int tint = ShaderValues::PropertyToID("u_Tint");
    const int steps = ShaderValues::PropertyToID("u_Steps");
};

TEST_F(ShaderCommands, CommitPushesOnlyWhatChangedAndAtMostEveryFifteenthOfASecond) {
    Buffer::SetGlobalFloat(fog, 0.5F);
    Buffer::SetGlobalVector(tint, {1, 2, 3, 4});
    Buffer::Commit();
    // The engine's values are read back as vectors, so a float appears in x with the rest at 0.
    EXPECT_EQ(Pushed(fog), (Vector4{0.5F}));
    EXPECT_EQ(Pushed(tint), (Vector4{1, 2, 3, 4}));

    Forget();
    Wait(0.1);
    // The same value as before does not count as a change, although the engine's copy was emptied;
    // the cache compares with its own.
    Buffer::SetGlobalFloat(fog, 0.5F);
    Buffer::SetGlobalVector(tint, {4, 3, 2, 1});
    Buffer::Commit();
    EXPECT_EQ(Pushed(fog), std::nullopt);
    EXPECT_EQ(Pushed(tint), (Vector4{4, 3, 2, 1}));

    // Within the interval nothing is pushed and the change waits; only its newest value arrives.
    Forget();
    // The interval is 1/15 s, about 0.067 s. At 0.03 s the commit is too early; the 0.04 s further
    // on make 0.07 s, which is enough.
    Wait(0.03);
    Buffer::SetGlobalFloat(fog, 0.25F);
    Buffer::Commit();
    EXPECT_EQ(Pushed(fog), std::nullopt);
    Buffer::SetGlobalFloat(fog, 0.75F);
    Wait(0.04);
    Buffer::Commit();
    EXPECT_EQ(Pushed(fog), (Vector4{0.75F}));

    // A commit with nothing to push still starts the interval again.
    Forget();
    Wait(0.1);
    Buffer::Commit();
    Buffer::SetGlobalFloat(fog, 1);
    // It is 0.05 s since the empty commit but 0.15 s since the last push. That nothing arrives
    // shows that the interval counts from the commit; 0.02 s later, at 0.07 s, the value goes out.
    Wait(0.05);
    Buffer::Commit();
    EXPECT_EQ(Pushed(fog), std::nullopt);
    Wait(0.02);
    Buffer::Commit();
    EXPECT_EQ(Pushed(fog), (Vector4{1}));
}

TEST_F(ShaderCommands, AWriteOfAnotherKindIsRefusedAndLoggedAndClearStartsAfresh) {
    const Testing::LogCapture log;
    Buffer::SetGlobalFloat(fog, 1);
    // The first write fixes the kind of an id. Later writes of another kind are logged and
    // dropped, and the entry stays a float.
    Buffer::SetGlobalInt(fog, 1);
    Buffer::SetGlobalVector(fog, {1, 1, 1, 1});
    EXPECT_EQ(log.errors, (std::vector<std::string>{"shaderID type is change? Not INT! check it!",
                                                    "shaderID type is change? Not Vector! check it!"}));
    EXPECT_EQ(Buffer::GlobalProInDevice.Find(fog)->kind, Buffer::Kind::Float);

    // Clearing forgets the kinds too, so the same id may now hold an int and no third error is
    // logged.
    Buffer::Clear();
    Buffer::SetGlobalInt(fog, 3);
    Buffer::Commit();
    EXPECT_EQ(Pushed(fog), (Vector4{3}));
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(ShaderCommands, AColourIsMadeLinearForTheEngineInGammaSpaceButNotForABlock) {
    ShaderValues::SetActiveColorSpace(Plinth::ColorSpace::Gamma);
    const Color grey{0.5F, 0.5F, 0.5F, 0.5F};
    Buffer::SetGlobalColor(tint, grey);
    Buffer::Commit();
    const Vector4 pushed = *Pushed(tint);
    // The sRGB curve takes 0.5 to ((0.5 + 0.055) / 1.055) ^ 2.4, about 0.214. Alpha is not a
    // colour channel and stays at 0.5.
    EXPECT_NEAR(pushed.x, 0.214F, 0.001F);
    EXPECT_EQ(pushed.w, 0.5F);

    auto block = New<Plinth::PropertyBlock>();
    Buffer::SetMaterialColor(*block, tint, grey);
    EXPECT_EQ(Buffer::CommitBlock(block.Get(), false), block.Get());
    EXPECT_EQ(block->Get(tint), (Vector4{0.5F, 0.5F, 0.5F, 0.5F}));

    ShaderValues::SetActiveColorSpace(Plinth::ColorSpace::Linear);
    Wait(0.1);
    // Alpha differs from the earlier grey on purpose: an equal colour would count as unchanged and
    // would not be pushed again.
    Buffer::SetGlobalColor(tint, {0.5F, 0.5F, 0.5F, 1});
    Buffer::Commit();
    EXPECT_EQ(Pushed(tint), (Vector4{0.5F, 0.5F, 0.5F, 1}));
}

TEST_F(ShaderCommands, AnArrayChangedByItsOwnerAndWrittenAgainIsPushed) {
    std::vector<Vector4> mine{{1, 0, 0, 0}, {2, 0, 0, 0}};
    Buffer::SetGlobalVectorArray(steps, mine);
    Buffer::Commit();
    EXPECT_EQ(ShaderValues::Globals().GetArray(steps)[1], (Vector4{2, 0, 0, 0}));

    // The caller changes its own array in place. The cache sees the difference only because it
    // holds a copy; a reference would compare the array with itself.
    mine[1] = {5, 0, 0, 0};
    Buffer::SetGlobalVectorArray(steps, mine);
    EXPECT_TRUE(Buffer::_gloablIsDirty);
    Wait(0.1);
    Buffer::Commit();
    EXPECT_EQ(ShaderValues::Globals().GetArray(steps)[1], (Vector4{5, 0, 0, 0}));

    Wait(0.1);
    Buffer::SetGlobalVectorArray(steps, mine);
    // The contents are compared, so writing an equal array again leaves nothing to push.
    EXPECT_FALSE(Buffer::_gloablIsDirty);

    EXPECT_TRUE(Buffer::IsSameArray({}, {}));
    EXPECT_FALSE(Buffer::IsSameArray({{1, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}));
    // The comparison is exact, with no tolerance: even 1E-30 in alpha makes another colour.
    EXPECT_FALSE(Buffer::IsSameColor({0, 0, 0, 0}, {0, 0, 0, 1E-30F}));
}

TEST_F(ShaderCommands, ABlockGetsItsChangedValuesOrAllOfThemWhenForcedUntilItIsRemoved) {
    auto block = New<Plinth::PropertyBlock>();
    auto stranger = New<Plinth::PropertyBlock>();
    // A block that the cache has no values for is returned untouched, even when forced.
    EXPECT_EQ(Buffer::CommitBlock(stranger.Get(), true), stranger.Get());
    EXPECT_TRUE(stranger->Empty());

    Buffer::SetMaterialFloat(*block, fog, 2);
    Buffer::SetMaterialVectorArray(*block, steps, {{1, 1, 1, 1}});
    Buffer::CommitBlock(block.Get(), false);
    EXPECT_EQ(block->Get(fog), (Vector4{2}));
    EXPECT_EQ(block->GetArray(steps).size(), 1U);
    // Writes to a block leave the global flag alone, so they cause no global push.
    EXPECT_FALSE(Buffer::_gloablIsDirty);

    // This empties the engine's block while the cache still remembers fog as 2. Writing 2 again is
    // no change, so an unforced commit leaves fog out and sends only the tint.
    block->Clear();
    Buffer::SetMaterialFloat(*block, fog, 2);
    Buffer::SetMaterialVector(*block, tint, {1, 0, 0, 1});
    Buffer::CommitBlock(block.Get(), false);
    EXPECT_EQ(block->Get(fog), std::nullopt);
    EXPECT_EQ(block->Get(tint), (Vector4{1, 0, 0, 1}));

    block->Clear();
    // Forcing sends the remembered values whether they changed or not, which refills a block that
    // was emptied elsewhere.
    Buffer::CommitBlock(block.Get(), true);
    EXPECT_EQ(block->Get(fog), (Vector4{2}));
    EXPECT_EQ(block->Get(tint), (Vector4{1, 0, 0, 1}));

    // Removal drops the remembered values, so even a forced commit has nothing left to send. A
    // null block is accepted and ignored.
    Buffer::RemoveBlock(block.Get());
    Buffer::RemoveBlock(nullptr);
    block->Clear();
    Buffer::CommitBlock(block.Get(), true);
    EXPECT_TRUE(block->Empty());
}

TEST_F(ShaderCommands, ScriptsWriteAndCommitAndAReplacedCommitIsWhatCompiledCodeCalls) {
    BindRender();
    Testing::RunScript(R"(
        local Buffer = GlobalShaderCommandBuffer
        local id = Plinth.Shader.PropertyToID("u_Fog")
        Buffer.SetGlobalVector(id, Buffer.GetVector4(1, 2, 3, 4))
        Buffer.SetGlobalVectorArray(Plinth.Shader.PropertyToID("u_Steps"), { Buffer.GetVector4(0, 0, 0, 1) })
        Buffer.Commit()
        local block = Plinth.MaterialPropertyBlock()
        Buffer.SetMaterialColor(block, id, Plinth.Color(1, 0, 0, 1))
        assert(Buffer.CommitBlock(block, false) == block)
        assert(block:GetVector(id).x == 1)
    )");
    EXPECT_EQ(Pushed(fog), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(ShaderValues::Globals().GetArray(steps).size(), 1U);
    // The id has to be a number; a name in its place raises a script error that mentions the
    // function.
    EXPECT_THAT(Testing::ScriptError("GlobalShaderCommandBuffer.SetGlobalFloat('fog', 1)"),
                testing::HasSubstr("SetGlobalFloat"));

    Testing::RunScript(R"(
        committed = 0
        hotfix(GlobalShaderCommandBuffer, "Commit", function() committed = committed + 1 end)
    )");
    // The call from compiled code runs the script's replacement, which counts once.
    Buffer::Commit();
    EXPECT_EQ(Testing::RunScript<int>("return committed"), 1);
}

} // namespace
} // namespace Quill::Render
