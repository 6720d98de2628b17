/*
 * Takes the first two input bytes as layout settings and the rest as text, then passes that text
 * through wrapping, measuring, fitting, printing and caret placement. The settings, font and label
 * are statics, so they are assigned again for each input before Update is called. Beyond surviving
 * the calls, the output must keep its lists in step, or the run aborts.
 */
#include "toolkit/vellum_text.h"

#include <cstdlib>

namespace {

using Vellum::VellumText;

// A label whose every code has a picture, and whose list is sometimes left stale.
class Label final : public Quill::Object, public Vellum::LabelEmotion {
public:
    void ProcessEmotion(std::u16string_view text) override {
        // The label outlives one input, so returning here leaves the entries of an earlier text to
        // be used with this one.
        if (!shouldProcessEmotion)
            return;
        emotionInfoList.clear();
        for (std::size_t i = 0; i < text.size() && emotionInfoList.size() < 64; ++i)
            if (text[i] == u'#')
                emotionInfoList.push_back({"1", 0, 0, -1, 0, {static_cast<float>(text.size() % 50), 30}});
    }
};

} // namespace

// Arbitrary bytes wrapped, measured, fitted and printed with the markup and emoticons on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto font = [] {
        auto made = Quill::New<Vellum::BitmapFont>();
        // Codes from the space to 0x7F each get a glyph, then only one in 97 (0x80, 0xE1 and so
        // on), so the text also meets codes that the font lacks.
        for (char32_t c = U' '; c < 0x3000; c += (c < 0x80 ? 1 : 97))
            made->AddGlyph(c, {{0, 0, 8, 14, 9, 0, 0}, static_cast<int>(c % 3 == 0 ? 1 : 0)});
        made->AddSymbol({{0, 0, 12, 12, 14, 0, 0}, u":)"});
        return made;
    }();
    static Label label;
    if (size < 2)
        return 0;
    VellumText::bitmapFont = font;
    VellumText::encoding = true;
    VellumText::symbolStyle = VellumText::SymbolStyle::Colored;
    // The same bits steer several settings: a first byte of 7 gives width 27, maxLines 3, a
    // refreshed emoticon list and both wrap flags set.
    VellumText::regionWidth = VellumText::rectWidth = 20 + data[0];
    VellumText::regionHeight = 40 + data[1];
    VellumText::maxLines = data[0] % 4;
    VellumText::alignment = static_cast<VellumText::Alignment>(data[1] % 5);
    VellumText::disableDigitsBreak = data[1] & 8;
    label.enableEmotion = true;
    label.shouldProcessEmotion = data[0] & 1;
    VellumText::SetLayoutLabel(&label);
    VellumText::Update();

    std::u16string text;
    // Byte 0xF3 becomes 0x4EF3, beyond the font's last glyph; bytes below 0xF0 stand for
    // themselves.
    for (std::size_t i = 2; i < size; ++i)
        text += static_cast<char16_t>(data[i] >= 0xF0 ? 0x4E00 + data[i] : data[i]);
    std::u16string wrapped;
    VellumText::WrapText(text, wrapped, data[0] & 2, data[0] & 4);
    VellumText::CalculatePrintedSize(wrapped);
    VellumText::CalculateOffsetToFit(text);
    std::vector<Plinth::Vector3> verts;
    std::vector<Plinth::Vector2> uvs;
    std::vector<Plinth::Pixel> cols;
    VellumText::Print(wrapped, verts, &uvs, &cols);
    if (uvs.size() != verts.size() || cols.size() != verts.size())
        std::abort();
    std::vector<int> indices;
    // Print's vertices must go first, since the check below expects two vertices for each index.
    verts.clear();
    VellumText::PrintExactCharacterPositions(wrapped, verts, indices);
    if (verts.size() != 2 * indices.size())
        std::abort();
    VellumText::GetExactCharacterIndex(verts, indices, {10, -10});
    verts.clear();
    indices.clear();
    VellumText::PrintApproximateCharacterPositions(wrapped, verts, indices);
    VellumText::GetApproximateCharacterIndex(verts, indices, {10, -10});
    std::vector<Plinth::Vector3> caret;
    std::vector<Plinth::Vector3> highlight;
    // Both positions are raw bytes, so they can lie past the end of a short text or come in
    // descending order.
    VellumText::PrintCaretAndSelection(wrapped, data[0], data[1], &caret, &highlight);
    return 0;
}
