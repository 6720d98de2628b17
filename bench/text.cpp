/*
 * Times laying out a paragraph of mixed text: VellumText wrapping, measuring and printing it,
 * against a plain loop that breaks lines by glyph advance and emits quads. Both start from
 * Paragraph and Setup, with the same font, size and width, at 5,000 and 50,000 bytes. The font is
 * shared state that Setup fills on its first call, so Greedy has to call Setup before it touches
 * the font.
 */
#include "base/files.h"
#include "measure.h"
#include "toolkit/vellum_text.h"

using namespace Quill::Bench;

namespace {

constexpr int REGION = 400;

Quill::Ref<Plinth::Font> g_Font;

// Mixed Chinese and English with a colour tag every few words, about `bytes` long in UTF-8.
std::u16string Paragraph(std::size_t bytes) {
    const std::u16string_view pieces[] = {u"今天的活动从上午开始，", u"[ff8000]players[-] from many servers ",
                                          u"参加人数达到了一万人。", u"the [66ccff]guild[-] war begins ",
                                          u"中文和English混排的文本 "};
    std::u16string text;
    std::size_t size = 0;
    // Whole pieces are added, so the text can run past the request by part of a piece: asking for
    // 40 bytes takes the first piece (33) and the second (37) and gives 70.
    for (std::size_t i = 0; size < bytes; ++i) {
        const std::u16string_view piece = pieces[i % std::size(pieces)];
        text += piece;
        // One byte for ASCII and three for the rest, which holds for the characters in these
        // pieces; a two-byte letter or a surrogate pair would be miscounted.
        for (const char16_t unit : piece)
            size += unit < 0x80 ? 1 : 3;
    }
    return text;
}

// The settings a label of that width fills in.
Vellum::TextSettings Setup() {
    if (!g_Font)
        g_Font = Quill::New<Plinth::Font>(Quill::ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    Vellum::TextSettings settings;
    settings.dynamicFont = g_Font;
    settings.fontSize = 20;
    settings.regionWidth = settings.rectWidth = REGION;
    settings.encoding = true;
    settings.Update();
    return settings;
}

void Layout(benchmark::State& state, std::size_t bytes) {
    const Vellum::TextSettings settings = Setup();
    const std::u16string text = Paragraph(bytes);
    std::u16string wrapped;
    std::vector<Plinth::Vector3> verts;
    std::vector<Plinth::Vector2> uvs;
    std::vector<Plinth::Pixel> cols;
    for (auto _ : state) {
        // Clearing keeps the vectors' capacity, so later passes can reuse the memory of the first.
        verts.clear();
        uvs.clear();
        cols.clear();
        Vellum::VellumText::WrapText(settings, text, wrapped, false, false);
        benchmark::DoNotOptimize(Vellum::VellumText::CalculatePrintedSize(settings, wrapped));
        Vellum::VellumText::Print(settings, wrapped, verts, &uvs, &cols);
        benchmark::DoNotOptimize(verts.data());
    }
}

// A greedy wrap over the same glyph records, emitting the same quads, with the markup already gone.
void Greedy(benchmark::State& state, std::size_t bytes) {
    const float baseline = Setup().baseline;
    const std::u16string text = *Vellum::VellumText::StripSymbols(Paragraph(bytes));
    std::vector<Plinth::Vector3> verts;
    std::vector<Plinth::Vector2> uvs;
    std::vector<Plinth::Pixel> cols;
    const Plinth::Pixel white{255, 255, 255, 255};
    // Requested once, ahead of the timed loop, so that the loop only looks glyphs up.
    g_Font->RequestCharacters(text, 20, Plinth::Font::Style::Normal);
    for (auto _ : state) {
        verts.clear();
        uvs.clear();
        cols.clear();
        float x = 0;
        float y = 0;
        float widest = 0;
        for (const char16_t unit : text) {
            const auto c = g_Font->CharacterAt(unit, 20, Plinth::Font::Style::Normal);
            if (!c)
                continue;
            if (x + c->advance > REGION) {
                widest = std::max(widest, x);
                x = 0;
                y += 20;
            }
            // A glyph without width, such as a space, moves the pen but emits no quad.
            if (c->maxX > c->minX) {
                const float left = x + static_cast<float>(c->minX);
                const float right = x + static_cast<float>(c->maxX);
                const float top = static_cast<float>(c->maxY) - baseline - y;
                const float bottom = static_cast<float>(c->minY) - baseline - y;
                verts.insert(verts.end(), {{left, top, 0}, {left, bottom, 0}, {right, bottom, 0}, {right, top, 0}});
                uvs.insert(uvs.end(), {c->uvTopLeft, c->uvBottomLeft, c->uvBottomRight, c->uvTopRight});
                cols.insert(cols.end(), {white, white, white, white});
            }
            x += c->advance;
        }
        benchmark::DoNotOptimize(widest);
        benchmark::DoNotOptimize(verts.data());
    }
}

void LayoutSmall(benchmark::State& state) {
    Layout(state, 5000);
}
void GreedySmall(benchmark::State& state) {
    Greedy(state, 5000);
}
void LayoutLarge(benchmark::State& state) {
    Layout(state, 50000);
}
void GreedyLarge(benchmark::State& state) {
    Greedy(state, 50000);
}

const Measure g_Small("text.layout", "5 KB", LayoutSmall, GreedySmall);
const Measure g_Large("text.layout", "50 KB", LayoutLarge, GreedyLarge);

} // namespace
