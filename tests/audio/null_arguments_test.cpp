/*
 * Calls the script bindings of the sound classes with nil and checks which calls accept it and
 * which raise an argument error. Each case is a piece of Lua run through ScriptError, whose text
 * is empty when the piece ran through. The accepted cases run in order on one sound manager, so
 * what one leaves behind is there for the next.
 */
#include "audio/sound_fixture.h"

namespace Quill::Audio {
namespace {

using namespace Testing;

TEST_F(SoundTest, NilArgumentsDoWhatTheMemberSaysForNil) {
    Pack(Sample());
    Start();
    // These names are globals because the cases below are separate chunks, and a local would end
    // with this one.
    RunScript(R"(
        sound = SoundManager.Inst
        origin = Plinth.Vector3(0, 0, 0)
        MAP = "event:/Music/MUS_Map1"
        CHIME = "event:/SFX/Chime"
    )");
    // A failed assert in a case comes back as error text, so the comparison with "" covers both
    // the binding and the Lua checks.
    const std::string_view cases[] = {
        // No track requested is the default music, and nil is no request.
        R"(assert(sound:GetPlayingMusicPath() == nil and not sound:isPlayingMMirra())
           sound:PlayMusic(MAP, false)
           sound:PlayMusic(nil, true)
           assert(sound:GetPlayingMusicPath() == MAP)
           sound:RevertMusic()
           assert(sound:GetPlayingMusicPath() == nil, "nil pushed nothing"))",
        R"(assert(sound:PlayOneShot(nil, origin, nil) == nil))",
        // No path names no event, as an unknown one does not.
        R"(assert(sound:GetEventOrNull(nil) == nil and sound:GetEventOrNull("event:/None") == nil)
           assert(sound:GetEventOrNull(CHIME).Path == CHIME))",
        R"(local chime = sound:PlayOneShot(CHIME, origin, nil)
           assert(chime ~= nil and chime.Path == CHIME))",
        R"(local chime = sound:PlaySound(CHIME, origin, 1, nil, false)
           assert(chime ~= nil and chime.Path == CHIME))",
        R"(sound:PlayStoryFxSound(nil)
           assert(sound.StoryFxSound == nil))",
        // A dialogue without its table's text starts without parameters.
        R"(sound:StartDialogSound(CHIME, nil)
           assert(sound.DialogSound ~= nil and sound.DialogSound.Path == CHIME))",
        R"(local entry = SoundManager.EventData()
           assert(entry.name == nil)
           entry.name = CHIME
           entry:Reset()
           assert(entry.name == nil))",
        R"(local banks = Quill.Engine.FMODMgr.Inst
           assert(banks:EventFromPath(nil) == nil)
           assert(#banks:GetBankForEvent(nil) == 0)
           assert(banks:EventFromPath(CHIME) ~= nil))",
    };
    for (const std::string_view source : cases)
        EXPECT_EQ(ScriptError(source), "") << source;
}

// Where nil means nothing, it stays the argument error that names the member.
TEST_F(SoundTest, NilArgumentsStayErrorsWhereNilMeansNothing) {
    Pack(Sample());
    Start();
    // The receiver before the colon is not counted: in sound:GetEvent(nil) the nil is argument 1,
    // just as in RuntimeManager.LoadBank(nil), which has no receiver.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"SoundManager.Inst:GetEvent(nil)", "SoundManager.GetEvent"},
        {"SoundManager.Inst:PlaySound(nil, Plinth.Vector3(0, 0, 0), 1, nil, false)", "SoundManager.PlaySound"},
        {"RuntimeManager.LoadBank(nil)", "RuntimeManager.LoadBank"},
    };
    for (const auto& [source, member] : cases)
        EXPECT_THAT(ScriptError(source), testing::HasSubstr("bad argument #1 to '" + std::string(member) + "'"))
            << source;
}

} // namespace
} // namespace Quill::Audio
