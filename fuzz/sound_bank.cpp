#include "engine/sound/sound_bank.h"

#include "engine/sound/sound_sample.h"

#include <cstdlib>

// A bank that reads must be written back the same, and its sounds must decode or be refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    const Quill::ByteView bytes(reinterpret_cast<const char*>(data), size);
    const Plinth::SoundBankContent bank = Plinth::ReadSoundBank(bytes);
    if (Plinth::WriteSoundBank(bank) != bytes)
        std::abort();
    for (const Plinth::SoundEventInfo& event : bank.events) {
        try {
            if (!event.sample.empty())
                Plinth::DecodeSample(event.sample);
        } catch (const Quill::FormatError&) {
        }
    }
    return 0;
} catch (const Quill::FormatError&) {
    return 0;
}
