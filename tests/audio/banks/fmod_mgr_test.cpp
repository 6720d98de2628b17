/*
 * Loads banks that the packer has written into a temporary content folder, and reads the outcome
 * from the table of loaded banks, the captured log and the sound that is rendered. A test calls
 * Pack first, since Start and the loads read those files; Start then steps frames until the sound
 * manager is there. Two tests leave Start out and load banks by hand, which shows how the runtime
 * behaves without the event cache. The managers are reached as singletons and share that cache.
 * The packing test at the end works on file trees in memory alone.
 */
#include "audio/sound_fixture.h"
#include "core/bundle_scrambler.h"
#include "patch/patch_mgr.h"

namespace Quill::Audio {
namespace {

using namespace Testing;
using Plinth::PlaybackState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Banks = SoundTest;

// Keeps the order of the table itself, which the ElementsAre checks depend on. That order is not
// alphabetical: the strings bank is expected ahead of "Master Bank.bank".
std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (const auto& [name, bank] : RuntimeManager::Instance().loadedBanks)
        names.push_back(name);
    return names;
}

TEST_F(Banks, StartUpLoadsTheCacheAndThreeBanksAndTheRestComeOnDemand) {
    Pack(Sample());
    Start();
    EXPECT_THAT(Loaded(), ElementsAre("Master Bank.strings.bank", "Master Bank.bank", "UI_Common.bank"));
    EXPECT_EQ(FMODMgr::Inst().Events().size(), 6U);
    // The lookup ignores case, and the entry it finds still carries the spelling of the content.
    EXPECT_EQ(FMODMgr::Inst().EventFromPath("EVENT:/sfx/chime")->Path, "event:/SFX/Chime");
    // The answer names the master bank as well as the bank that holds the event, master first.
    EXPECT_THAT(FMODMgr::Inst().GetBankForEvent("event:/SFX/Chime"), ElementsAre("Master Bank.bank", "Effects.bank"));
    EXPECT_THAT(FMODMgr::Inst().GetBankForEvent("event:/SFX/None"), testing::IsEmpty());

    const EventInstance chime = RuntimeManager::CreateInstance("event:/SFX/Chime");
    ASSERT_TRUE(chime.Get());
    EXPECT_THAT(Loaded(), Contains("Effects.bank"));
    EXPECT_EQ(FMODMgr::Inst().EventFromGUID(chime->Description().Guid())->Path, "event:/SFX/Chime");
    // With the cache in place an unknown path throws. Without it, as in the next test, even a path
    // that the content has gives an empty instance.
    EXPECT_THROW(RuntimeManager::CreateInstance("event:/SFX/None"), EventNotFoundException);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Banks, WithoutTheCacheNothingIsCreatedAndNoBankIsLoaded) {
    Pack(Sample());
    // Start is left out on purpose, so no cache has been read; this one bank is loaded directly
    // and must stay the only one.
    RuntimeManager::LoadBank("Master Bank.strings.bank", false, true);
    const EventInstance none = RuntimeManager::CreateInstance("event:/SFX/Chime");
    EXPECT_FALSE(none.Get());
    EXPECT_THAT(Loaded(), ElementsAre("Master Bank.strings.bank"));
}

TEST_F(Banks, CountsLoadsByNameAndSkipsBlankNames) {
    Pack(Sample());
    Start();
    FMODMgr::Inst().LoadBanks({"  ", "Effects.bank", "Effects.bank"});
    // A name listed twice in one call counts once. LoadBank then raises the count to 2, the first
    // UnloadBank lowers it to 1 and the bank stays, and the second takes it to 0 and the bank
    // goes.
    EXPECT_EQ(runtime.loadedBanks.find("Effects.bank")->second.RefCount, 1);
    RuntimeManager::LoadBank("Effects.bank", false, true);
    RuntimeManager::UnloadBank("Effects.bank");
    EXPECT_TRUE(RuntimeManager::HasBankLoaded("Effects.bank"));
    RuntimeManager::UnloadBank("Effects.bank");
    EXPECT_FALSE(RuntimeManager::HasBankLoaded("Effects.bank"));

    // The same file under another name is the same bank to the sound layer.
    WriteFileAtomically(content / "Copy.bank", ReadFile(content / "Effects.bank"));
    RuntimeManager::LoadBank("Effects.bank", false, true);
    // The extension may be left out: "Copy" finds Copy.bank but is entered under the name as
    // given. Its content is already loaded as Effects.bank, so the new entry begins at 2 rather
    // than 1.
    RuntimeManager::LoadBank("Copy", false, true);
    EXPECT_EQ(runtime.loadedBanks.find("Copy")->second.RefCount, 2);
}

TEST_F(Banks, AMissingOrDamagedBankIsReportedAndTheRestGoOn) {
    Pack(Sample());
    Start();
    FMODMgr::Inst().LoadBanks({"Missing.bank", "Effects.bank"});
    EXPECT_THAT(log.errors, Contains(HasSubstr("load bank error:")));
    EXPECT_TRUE(RuntimeManager::HasBankLoaded("Effects.bank"));

    WriteFileAtomically(content / "Bad.bank", "QSBK but nothing more");
    FMODMgr::Inst().LoadBanks({"Bad.bank", "Other.bank"});
    EXPECT_THAT(log.errors, Contains(HasSubstr(" : No banks loaded.")));
    EXPECT_FALSE(RuntimeManager::HasBankLoaded("Bad.bank"));
    // Other.bank comes after the damaged bank in the list, and no error may name it.
    EXPECT_THAT(log.errors, testing::Not(Contains(HasSubstr("Other.bank"))));

    // Names come with the content and its patches, so they may not lead out of their folder.
    FMODMgr::Inst().LoadBanks({"../outside.bank"});
    EXPECT_THAT(log.errors, Contains(HasSubstr("leaves its folder")));
}

TEST_F(Banks, ManyEventsTrimTheBanksThatNothingPlayingNeeds) {
    std::map<std::string, std::vector<std::string>> banks;
    // One bank for each event, so the number of loaded banks shows directly which events still
    // hold theirs.
    for (int i = 0; i < 34; ++i)
        banks["B" + std::to_string(i) + ".bank"] = {"event:/B/" + std::to_string(i)};
    banks["UI_Common.bank"] = {"event:/UI/Kept"};
    Pack(Tones(banks));
    Start();

    // The handles are dropped at once; the runtime's own table is what keeps these 32 instances.
    // The 33rd is created while the table holds 32, which is not yet enough to trim.
    for (int i = 0; i < 32; ++i)
        RuntimeManager::CreateInstance("event:/B/" + std::to_string(i))->Start();
    const EventInstance playing = RuntimeManager::CreateInstance("event:/B/32");
    playing->Start();
    EXPECT_EQ(runtime.event2Instance.size(), 33U);
    EXPECT_EQ(Loaded().size(), 3U + 33U) << "32 entries do not trim";

    // The tones last 0.05 seconds. Two updates of 0.03 make 0.06, so the first 32 have ended,
    // while the one restarted between the updates is only 0.03 into its tone. The next creation
    // finds 33 entries and trims, leaving that one and the new one.
    Plinth::SoundSystem::Inst().Update(0.03);
    playing->Start();
    Plinth::SoundSystem::Inst().Update(0.03);
    RuntimeManager::CreateInstance("event:/B/33");
    // UI_Common.bank stays although none of its events was played.
    EXPECT_THAT(Loaded(),
                ElementsAre("Master Bank.strings.bank", "Master Bank.bank", "UI_Common.bank", "B32.bank", "B33.bank"));
    EXPECT_EQ(runtime.event2Instance.size(), 2U);
    EXPECT_EQ(Plinth::StateOf(playing), PlaybackState::Playing);
}

TEST_F(Banks, APatchedMasterBankReplacesTheOneInUse) {
    Pack(Sample());
    Start();
    const std::string patched = Patch::PatchMgr::Inst().PatchPath() + "Master Bank.bank";
    // Five seconds of tone outlast the half second that is heard below.
    Pack::FileTree replacement = Tones({{"Master Bank.bank", {"event:/Music/MUS_Login"}}}, 5);
    WriteFileAtomically(patched, Pack::PackGame(replacement).at("Master Bank.bank"));
    // The patch status is replaced from script for this one path, so the other files still resolve
    // to the content folder.
    RunScript(R"(
        local Status = Quill.Engine.EnumFilePatchStatus
        hotfix(Quill.Engine.PatchMgr, "GetFilePatchStatus", function(self, path)
            return path == "Master Bank.bank" and Status.Patched or Status.NotPatched
        end))");
    EXPECT_EQ(RuntimeManager::GetBankPath("Master Bank.bank"),
              Patch::PatchMgr::Inst().PatchPath() + "Master Bank.bank");

    Listener listener;
    const Handle<Plinth::RunningRoutine> check = host->StartRoutine(FMODMgr::Inst().CheckBankPatch());
    // The handle may be empty once the routine has ended, so either sign counts as done; asking an
    // empty handle IsDone would fail.
    ASSERT_TRUE(StepUntil([&] { return !check.Get() || check->IsDone(); }));
    // The reload brings back only the two master banks; UI_Common.bank, loaded at the start, is
    // gone.
    EXPECT_THAT(Loaded(), ElementsAre("Master Bank.strings.bank", "Master Bank.bank"));

    const EventInstance music = RuntimeManager::CreateInstance("event:/Music/MUS_Login");
    music->Start();
    const std::vector<float> heard = listener.Hear(0.5);
    EXPECT_NEAR(PitchOf(std::span<const float>(heard).subspan(2400)), 440, 5) << "the patched tone, not the tune";
}

TEST_F(Banks, AScrambledBankIsUnscrambledAndPlays) {
    Pack(Sample(), {"Effects.bank"});
    // Without this check the test would also pass on a bank that was never scrambled.
    ASSERT_TRUE(Core::BundleScrambler::IsScrambled(ReadFile(content / "Effects.bank")));
    Start();
    Listener listener;
    const EventInstance chime = RuntimeManager::CreateInstance("event:/SFX/Chime");
    ASSERT_TRUE(chime.Get());
    chime->Start();
    const std::vector<float> heard = listener.Hear(0.5);
    EXPECT_GT(Rms(heard), 0.05);
    EXPECT_NEAR(PitchOf(std::span<const float>(heard).subspan(2400)), 660, 5);
    EXPECT_THAT(log.lines, Contains(HasSubstr("decrypt bank:")));
}

TEST_F(Banks, AFailedReloadOfTheCacheKeepsTheGoodOne) {
    Pack(Sample());
    Start();
    // Held here so that the checks at the end can compare identity: both managers must still point
    // to this very object, not to an equal one.
    const Ref<FMOD_EventCache> good = FMODMgr::Inst().m_CacheData;
    std::filesystem::remove(content / "assets/res/fmod_bank_list.asset.assetbundle");
    Resources::CResourceMgr::Inst().ClearCache();
    // Otherwise the asset that is still in use would be answered again.
    RunScript(R"(
        hotfix(Quill.Engine.CResourceCache, "FetchResource", function() return nil end)
        local Status = Quill.Engine.EnumFilePatchStatus
        hotfix(Quill.Engine.PatchMgr, "GetFilePatchStatus", function(self, path)
            return path == "assets/res/fmod_bank_list.asset.assetbundle" and Status.Patched or Status.NotPatched
        end))");
    const Handle<Plinth::RunningRoutine> check = host->StartRoutine(FMODMgr::Inst().CheckBankPatch());
    ASSERT_TRUE(StepUntil([&] { return !check.Get() || check->IsDone(); }));
    EXPECT_THAT(log.errors, Contains("FMODMgr:FMOD_bank_list.asset load fail!!!"));
    EXPECT_EQ(FMODMgr::Inst().m_CacheData, good);
    EXPECT_EQ(runtime.m_CacheData, good);
}

TEST_F(Banks, StoppingTheMixerPausesTheBusOnlyWithTwoBanks) {
    Pack(Sample());
    // One bank is loaded at first, so stopping suspends the mixer and leaves the master bus alone.
    // With the second bank loaded the same call pauses the bus too, and resuming undoes both.
    RuntimeManager::LoadBank("Master Bank.bank", false, true);
    RuntimeManager::StopOrResumeFmod(true);
    EXPECT_TRUE(Plinth::SoundSystem::Inst().MixerSuspended());
    EXPECT_FALSE(Plinth::SoundSystem::Inst().MasterPaused());
    RuntimeManager::StopOrResumeFmod(false);
    RuntimeManager::LoadBank("UI_Common.bank", false, true);
    RuntimeManager::StopOrResumeFmod(true);
    EXPECT_TRUE(Plinth::SoundSystem::Inst().MasterPaused());
    RuntimeManager::StopOrResumeFmod(false);
    EXPECT_FALSE(Plinth::SoundSystem::Inst().MasterPaused());
    EXPECT_FALSE(Plinth::SoundSystem::Inst().MixerSuspended());
}

} // namespace
} // namespace Quill::Audio

namespace Quill::Audio {
namespace {

TEST(SoundPacking, GivesTheSameBytesEachTimeAndRefusesAGameWithoutAMasterBank) {
    const Pack::FileTree sources = Testing::SoundTest::Tones({{"Effects.bank", {"event:/A", "event:/B"}}});
    const Pack::FileTree packed = Pack::PackGame(sources);
    EXPECT_EQ(Pack::PackGame(sources), packed);
    // Tones adds an empty master bank, hence 0 events there. The strings bank lists the two paths,
    // and Effects.bank holds the two events themselves.
    const std::pair<const char*, std::size_t> counts[] = {
        {"Master Bank.bank", 0}, {"Master Bank.strings.bank", 2}, {"Effects.bank", 2}};
    for (const auto& [name, count] : counts)
        EXPECT_EQ(Plinth::ReadSoundBank(packed.at(name)).events.size(), count) << name;
    EXPECT_THAT(
        [] {
            Pack::PackGame({{"sound/banks.json", R"({"banks": {"Effects.bank": []}})"}});
        },
        testing::ThrowsMessage<FormatError>(testing::HasSubstr("sound/banks.json")));
    EXPECT_THAT(
        [] {
            // The name is refused for leading out of the folder, and that is the error reported
            // even though this description has no proper master bank either.
            Pack::PackGame({{"sound/banks.json", R"({"banks": {"../Master Bank.bank": []}})"}});
        },
        testing::ThrowsMessage<FormatError>(testing::HasSubstr("cannot be the name of a bank")));
}

} // namespace
} // namespace Quill::Audio
