/*
 * Times two ways of starting one sound in place of another: SoundManager's PlayOneShot, and the
 * bare OpenAL calls that stop a source, give it another buffer and start it. Both sides call
 * Output() first, which opens one rendered output for the whole process, and both walk round
 * EVENT_COUNT sounds, so that a start never repeats the one before it. MakeGame prepares the first
 * side: it writes the banks to a folder, makes that the content folder, registers the event cache
 * and then loads the banks.
 */
#include "support/sound.h"

#include "audio/banks/runtime_manager.h"
#include "audio/sound/sound_manager.h"
#include "base/files.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_object.h"
#include "engine/sound/sound_system.h"
#include "measure.h"
#include "support/temp_dir.h"

#include <AL/al.h>
#include <fmt/core.h>

namespace Quill::Bench {
namespace {

using Plinth::SoundSystem;

constexpr int EVENT_COUNT = 2000;

std::string PathOf(int event) {
    return fmt::format("event:/Bench/Event_{}", event);
}

// A loop, which plays on for as long as the measure runs.
Bytes Sample() {
    // The tone is made on the first call; later calls hand out copies of it.
    static const Bytes sample = Testing::ToneFile(440, 0.1);
    return sample;
}

Ref<Plinth::RenderedOutput> Output() {
    // The static's initialiser runs once, so however often the two benchmarks are entered they
    // share one output, and the source set below hands out that same one.
    static const Ref<Plinth::RenderedOutput> output = [] {
        Ref<Plinth::RenderedOutput> opened = Plinth::OpenRenderedOutput(Testing::RENDER_RATE);
        SoundSystem::Inst().SetOutputSource([opened] { return Ref<Plinth::SoundOutput>(opened); });
        SoundSystem::Inst().Output();
        return opened;
    }();
    return output;
}

// A content folder with every event in the master bank, and a cache that lists them all.
void MakeGame(const std::filesystem::path& folder) {
    Plinth::SoundBankContent master{Plinth::SoundGuid::Parse("{00000000-0000-0000-0000-000000000001}"), {}};
    Plinth::SoundBankContent strings{Plinth::SoundGuid::Parse("{00000000-0000-0000-0000-000000000002}"), {}};
    const auto cache = New<Audio::FMOD_EventCache>();
    cache->MasterBankRef = New<Audio::FMOD_BankRef>("Master Bank.bank");
    cache->StringsBankRef = New<Audio::FMOD_BankRef>("Master Bank.strings.bank");
    for (int i = 0; i < EVENT_COUNT; ++i) {
        Plinth::SoundEventInfo event;
        // The index is split over two bytes to keep the guids distinct: event 300 (0x012C) gets
        // 0x2C and then 0x01. Byte 15 is 1 throughout, so event 0 has a nonzero guid as well.
        event.guid.bytes[0] = static_cast<std::uint8_t>(i);
        event.guid.bytes[1] = static_cast<std::uint8_t>(i >> 8);
        event.guid.bytes[15] = 1;
        event.path = PathOf(i);
        event.loop = true;
        // Copied before the sample is set, so the strings bank holds the guid, path and loop flag,
        // while the master bank's copy, pushed below, also has the tone.
        strings.events.push_back(event);
        event.sample = Sample();
        master.events.push_back(event);
        const auto listed = New<Audio::FMOD_EventRef>();
        listed->Path = event.path;
        listed->guid = event.guid;
        listed->Banks = {cache->MasterBankRef};
        cache->EditorEvents.push_back(listed);
    }
    WriteFileAtomically(folder / "Master Bank.bank", Plinth::WriteSoundBank(master));
    WriteFileAtomically(folder / "Master Bank.strings.bank", Plinth::WriteSoundBank(strings));
    Plinth::Paths::SetContent(folder);
    Plinth::Log::SetEnabled(false);
    Audio::RuntimeManager::SetEventData(cache);
    Audio::RuntimeManager::LoadBank("Master Bank.strings.bank", false, true);
    Audio::RuntimeManager::LoadBank("Master Bank.bank", false, true);
}

void PlayOneShotOnAFullRing(benchmark::State& state) {
    const Testing::TempDir folder;
    Output();
    MakeGame(folder.Path());
    Audio::SoundManager& sound = *Plinth::SceneObject::Create("SoundManager").AddComponent<Audio::SoundManager>();
    // Formatted ahead, so that building the strings is not part of the measured time.
    std::vector<std::string> paths;
    for (int i = 0; i < EVENT_COUNT; ++i)
        paths.push_back(PathOf(i));
    // Each event's sound is decoded and handed to the device the first time it plays, which is not measured.
    for (const std::string& path : paths)
        sound.PlayOneShot(path, {}, std::nullopt);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sound.PlayOneShot(paths[next], {}, std::nullopt));
        next = (next + 1) % paths.size();
    }
    sound.StopAllEvent();
}

// Each one-shot stops the oldest sound and starts another event, whose sample the source must be given.
void StopAndStartASource(benchmark::State& state) {
    Output();
    std::vector<ALuint> buffers(EVENT_COUNT);
    ALuint source = 0;
    alGenBuffers(EVENT_COUNT, buffers.data());
    const Plinth::PcmSample sample = Plinth::DecodeSample(Sample());
    for (const ALuint buffer : buffers) {
        alBufferData(buffer, AL_FORMAT_MONO16, sample.frames.data(),
                     static_cast<ALsizei>(sample.frames.size() * sizeof(std::int16_t)), sample.rate);
    }
    alGenSources(1, &source);
    alSourcei(source, AL_LOOPING, AL_TRUE);
    std::size_t next = 0;
    for (auto _ : state) {
        // OpenAL refuses a new buffer on a playing source, so the stop has to come first. As the
        // source loops, there is a sound to stop from the second pass on.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers[next]));
        alSourcePlay(source);
        next = (next + 1) % buffers.size();
    }
    // The source goes first, because OpenAL will not delete a buffer that a source still holds.
    alDeleteSources(1, &source);
    alDeleteBuffers(EVENT_COUNT, buffers.data());
}

const Measure g_OneShot("sound.one_shot", PlayOneShotOnAFullRing, StopAndStartASource);

} // namespace
} // namespace Quill::Bench
