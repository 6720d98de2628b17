/*
 * Plays a sample through a buffer and a voice of its own, and tells the end by counting down the
 * sample's length in `Update`, not by asking the output.
 */
#include "engine/sound/voice_playback.h"

#include "engine/sound/sound_system.h"

namespace Plinth {

bool VoicePlayback::Play(const PcmSample& sample) {
    Stop();
    SoundSystem& system = SoundSystem::Inst();
    SoundOutput& output = system.Output();
    m_Buffer = output.AddBuffer(sample);
    if (!m_Buffer)
        return false;
    m_Voice = output.StartVoice(m_Buffer, false, false);
    if (!m_Voice) {
        // `m_Output` is still null here, so a later `Stop` would not remove this buffer.
        output.RemoveBuffer(std::exchange(m_Buffer, 0));
        return false;
    }
    output.SetVoice(m_Voice, 1, false, {});
    m_Output = &output;
    m_Left = sample.Seconds();
    return true;
}

void VoicePlayback::Stop() {
    // The ids mean something only to the output that gave them, so once it is gone they are just
    // forgotten.
    if (SoundOutput* output = m_Output.Get()) {
        if (m_Voice)
            output->StopVoice(m_Voice);
        if (m_Buffer)
            output->RemoveBuffer(m_Buffer);
    }
    m_Output = nullptr;
    m_Voice = m_Buffer = 0;
    m_Left = 0;
}

VoicePlayback::Progress VoicePlayback::Update(double seconds) {
    if (!m_Voice)
        return Progress::Idle;
    SoundSystem& system = SoundSystem::Inst();
    // The sound system drops its output and everything on it when it is given another.
    if (!m_Output || m_Output.Get() != &system.Output()) {
        Stop();
        return Progress::Interrupted;
    }
    if (!system.MixerSuspended() && seconds > 0)
        m_Left -= seconds;
    if (m_Left > 0)
        return Progress::Playing;
    // `Stop` clears `m_Voice`, so the next `Update` answers Idle.
    Stop();
    return Progress::Finished;
}

} // namespace Plinth
