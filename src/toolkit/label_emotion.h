#pragma once

#include "engine/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vellum {

// Where one emoticon of a label's text goes: the layout reads its size and writes where it ended up.
struct EmotionInfo {
    // The picture's id: the code's digits, or the icon's id in decimal.
    std::string imgIndex;
    // The picture's left and top, right and down from the top of the text.
    int x = 0;
    int y = 0;
    // First vertex of its placeholder in the printed mesh, and of its box among the exact character positions.
    int vertsIndex = -1;
    int vertsIndex2 = 0;
    // Width and height in whole pixels.
    Plinth::Vector2 size;
};

// The emoticon side of a label, as the text layout sees it. The label derives from it and builds the records from
// its text; the layout takes them in text order, one per emoticon code it meets.
class LabelEmotion {
public:
    virtual ~LabelEmotion() = default;

    // Rebuilds `emotionInfoList` from `text`, while both switches are set.
    virtual void ProcessEmotion(std::u16string_view text) = 0;

    bool enableEmotion = false;
    // The records changed, and whoever places the pictures should place them again.
    bool shouldProcessEmotion = false;
    std::vector<EmotionInfo> emotionInfoList;

protected:
    LabelEmotion() = default;
    LabelEmotion(const LabelEmotion&) = default;
    LabelEmotion& operator=(const LabelEmotion&) = default;
};

} // namespace Vellum
