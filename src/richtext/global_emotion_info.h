#pragma once

#include "base/text.h"
#include "engine/entity.h"
#include "engine/math.h"

#include <unordered_map>
#include <vector>

namespace Quill::RichText {

// The data asset that lists every picture that text can show inline: its size and the sprites of its animation.
class GlobalEmotionInfo final : public Plinth::Asset {
public:
    struct EmotionInfo : Object {
        EmotionInfo(std::int32_t id = 0, Plinth::Vector2 size = {}, std::vector<std::string> frameNames = {});

        std::int32_t ImgIndex = 0;
        Plinth::Vector2 size;
        std::vector<std::string> frameNames;
    };

    GlobalEmotionInfo();

    // An id is decimal text, and null stands for 0; any other text raises `FormatError`. An id that is not listed has
    // no size and no frames.
    Plinth::Vector2 GetSize(const NullableText& id);
    std::optional<std::vector<std::string>> GetFrameSprites(const NullableText& id);

    // Reads `mInfos` from `textAsset`: [[id, width, height, [frame, ...]], ...], the id written without a decimal
    // point and the size with one. A wrong entry raises `FormatError`, and those before it stay.
    void InitInfos();
    // Indexes the entries, reading them first if the asset stores none.
    void Init();

    std::vector<Ref<EmotionInfo>> mInfos;
    Ref<Plinth::TextAsset> textAsset;

private:
    Ref<EmotionInfo> Find(const NullableText& id);

    std::unordered_map<std::int32_t, Ref<EmotionInfo>> m_GlobalInfo;
};

} // namespace Quill::RichText
