#pragma once

#include "toolkit/vellum_text.h"
#include "toolkit/vellum_text_scan.h"

#include <gtest/gtest.h>

#include <map>

namespace Vellum::Testing {

// A label whose emoticon pictures have sizes from a table; codes it does not know get no record, as chat text
// that the label's own pattern refuses.
class FakeLabel final : public Quill::Object, public LabelEmotion {
public:
    void ProcessEmotion(std::u16string_view text) override {
        if (!enableEmotion || !shouldProcessEmotion)
            return;
        emotionInfoList.clear();
        Detail::NextOf parens(u')');
        for (int i = 0; i < static_cast<int>(text.size()); ++i) {
            const int length = text[i] == u'#' ? Detail::ParseEmotionCode(text, i, parens) : -1;
            if (length <= 0)
                continue;
            const std::u16string code(text.substr(i + 1, length));
            if (const auto size = sizes.find(code); size != sizes.end())
                emotionInfoList.push_back({std::string(code.begin(), code.end()), 0, 0, -1, 0, size->second});
            i += length;
        }
    }

    std::map<std::u16string, Plinth::Vector2> sizes;
};

// Every setting back to its first value, and a font whose glyphs are all 10 pixels wide and 16 high.
inline Quill::Ref<BitmapFont> ResetLayout() {
    auto font = Quill::New<BitmapFont>();
    const auto add = [&](char32_t from, char32_t to) {
        for (char32_t c = from; c <= to; ++c)
            font->AddGlyph(c, {{0, 0, 10, 16, 10, 0, 0}, 0});
    };
    add(U' ', U'~');
    add(U'中', U'中');
    add(U'文', U'文');
    add(U'字', U'字');
    VellumText::bitmapFont = font;
    VellumText::dynamicFont = nullptr;
    VellumText::fontSize = 16;
    VellumText::fontScale = 1;
    VellumText::pixelDensity = 1;
    VellumText::alignment = VellumText::Alignment::Left;
    VellumText::rectWidth = VellumText::rectHeight = VellumText::regionWidth = VellumText::regionHeight = 1000000;
    VellumText::maxLines = 0;
    VellumText::encoding = false;
    VellumText::spacingX = VellumText::spacingY = 0;
    VellumText::symbolStyle = VellumText::SymbolStyle::None;
    VellumText::disableDigitsBreak = false;
    VellumText::layoutLabel = nullptr;
    VellumText::Update();
    return font;
}

inline void UseLabel(FakeLabel& label) {
    label.enableEmotion = true;
    label.shouldProcessEmotion = true;
    VellumText::SetLayoutLabel(&label);
}

} // namespace Vellum::Testing
