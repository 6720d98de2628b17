#pragma once

#include "base/ordered_map.h"
#include "richtext/global_emotion_info.h"

namespace Quill::RichText {

// The emoticon catalogue. It is empty until `StartUp` has found its asset.
class CEmotionMgr final : public Object {
public:
    // The ids of the icons that text refers to by name.
    static OrderedMap<std::string, std::int32_t> m_Icons;

    static CEmotionMgr& Inst();

    // A routine for `CCoroutineMgr`. It may be run again.
    Routine StartUp();

    std::vector<Ref<GlobalEmotionInfo::EmotionInfo>>& EmotionInfos();
    Plinth::Vector2 GetSize(const NullableText& id);
    std::optional<std::vector<std::string>> GetFrameSprites(const NullableText& id);
    // 0 for a name that is no icon's.
    std::int32_t GetIconId(std::string_view name) const;

private:
    CEmotionMgr();

    // Every catalogue that has been loaded, the current one last: scripts may hold views of an earlier one's list.
    std::vector<Ref<GlobalEmotionInfo>> m_GlobalData{New<GlobalEmotionInfo>()};
};

} // namespace Quill::RichText
