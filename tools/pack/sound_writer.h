#pragma once

#include "pack/packer.h"

namespace Quill::Pack {

// The sound content that a description lists, as docs/content.md shows: a bank file per bank, the strings bank that
// names every event, and the event-to-bank cache, all by their paths in the content. Sounds are synthesised.
FileTree PackSounds(ByteView description);

inline constexpr std::string_view SOUND_DESCRIPTION = "sound/banks.json";
inline constexpr std::string_view SOUND_CACHE_ASSET = "assets/res/fmod_bank_list.asset";

} // namespace Quill::Pack
