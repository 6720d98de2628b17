#pragma once

#include "base/object.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Plinth {

// Where speech comes from while a voice message is recorded: 8 kHz mono samples, taken a frame at a time.
class VoiceInput : public Quill::Object {
public:
    // Adds what has come in over the last `seconds` to `samples`.
    virtual void Take(double seconds, std::vector<std::int16_t>& samples) = 0;
    // The device has gone, and nothing more will come.
    virtual bool Lost() const { return false; }
};

// The default capture device, running until the input goes; null when there is none or it cannot be opened.
Quill::Ref<VoiceInput> OpenMicrophone();

// A sound file heard as if it were spoken into a microphone, at the pace at which time is taken, then silence.
// Raises when the file cannot be read or decoded.
Quill::Ref<VoiceInput> OpenVoiceFile(const std::filesystem::path& file);

} // namespace Plinth
