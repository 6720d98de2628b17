#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quill::Game {

// User-interface constants that the windows and the scripts share: sprite, atlas and icon names, channel colours,
// sizes and share texts. The object-storage host of shared faces and the share text come from the settings
// "share.pinch_face_host" and "share.pinch_face_text".
class Constants {
public:
#define TEXT(Name, value) static constexpr std::string_view Name = value;
#define NUMBER(Type, Name, value) static constexpr Type Name = value;
#include "game/constants.inc"
#undef NUMBER
#undef TEXT

    static inline std::string FriendPopupMenuPersonalSpaceImageName = "PersonalSpaceWnd_space";

    static std::string PinchFaceUrlPrefix();
    static std::string PinchFaceShareChinese();
};

// The codes of the stores and partners through which a build can be distributed.
class ChannelDefine {
public:
#define CHANNEL(Name, code) static constexpr std::string_view Name = code;
#include "game/channel_define.inc"
#undef CHANNEL
};

} // namespace Quill::Game
