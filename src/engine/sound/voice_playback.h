#pragma once

#include "engine/sound/sound_output.h"

namespace Plinth {

// One voice message at a time on the sound system's output, beside the game's sound and at full level: the game's
// master bus, its volume and its mute do not reach it, so a voice is heard while the game is silenced for it. Only a
// suspended mixer holds it back. Time moves only by `Update`, as for the sound system. Main thread only.
class VoicePlayback {
public:
    enum class Progress { Idle, Playing, Finished, Interrupted };

    VoicePlayback() = default;
    VoicePlayback(const VoicePlayback&) = delete;
    VoicePlayback& operator=(const VoicePlayback&) = delete;
    ~VoicePlayback() { Stop(); }

    // Replaces what was playing. False when the output cannot take the sample.
    bool Play(const PcmSample& sample);
    void Stop();
    bool IsPlaying() const { return m_Voice != 0; }
    // Finished once the voice has played to its end, Interrupted when the output it played on has gone; either is
    // answered once, and the playback is idle after it.
    Progress Update(double seconds);

private:
    Quill::Handle<SoundOutput> m_Output;
    SoundBufferId m_Buffer = 0;
    VoiceId m_Voice = 0;
    double m_Left = 0;
};

} // namespace Plinth
