/*
 * Turns a text into mesh quads, appended as vertices and, where asked for, texture corners and
 * colours. Print readies the settings and hands its buffers to PrintText, whose loop walks the
 * characters with a pen (x, y) and takes each as a line feed, markup, symbol, picture code or
 * glyph. Stretches of unstyled glyphs go to PlainRun, which hands back the first character it
 * can't settle. When a line ends, its vertices are moved down to make room for its tallest picture
 * and then aligned, so maxY, lineStart and the picture records must describe that line until then.
 */
#include "toolkit/vellum_text.h"
#include "toolkit/vellum_text_scan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vellum {

using namespace Detail;

namespace {

using Vector2 = VellumText::Vector2;
using Vector3 = VellumText::Vector3;
using Color = VellumText::Color;

// Ties a picture to the mesh: `vertex` is the index of its first vertex, `height` its size.y.
struct Placed {
    int vertex;
    float height;
};

// The records of one line by first vertex, so that a line is moved in one walk however many pictures it holds.
std::vector<Placed>& PlacedOn(Vellum::LabelEmotion& label, int from, int to, bool exact) {
    // One list serves all calls, so the reference returned is good only until the next call.
    static std::vector<Placed> placed;
    placed.clear();
    auto& records = label.emotionInfoList;
    // `from` and `to` are record indexes, `to` itself left out. Both are clamped, so a range
    // beyond the records gives a shorter or empty list.
    to = std::min(to, static_cast<int>(records.size()));
    for (int i = std::max(from, 0); i < to; ++i)
        placed.push_back({exact ? records[i].vertsIndex2 : records[i].vertsIndex, records[i].size.y});
    // MoveLineDown walks this list and the vertices forward together, which works only in
    // ascending vertex order. Of records with the same vertex, the first one decides the height.
    std::ranges::stable_sort(placed, {}, &Placed::vertex);
    return placed;
}

// Moves a finished line's vertices down so that text and pictures share its bottom. `step` vertices per item.
void MoveLineDown(float lineHeight, Vellum::LabelEmotion* label, int indexOffset, std::vector<Vector3>& verts, int from,
                  int to, float maxY, int step, bool exact, float pictureGap) {
    if (!label || !label->enableEmotion)
        return;
    // How far the text goes down: in a line of height 20 with a picture 32 high, maxY is 32 and
    // the text drops by 12.
    const float plain = maxY - lineHeight;
    // With pictures the walk is needed even when `plain` is 0, since a picture lower than the line
    // has a shift of its own.
    if (from >= to && plain == 0)
        return;
    const std::vector<Placed>& placed = PlacedOn(*label, from, to, exact);
    std::size_t next = 0;
    const int count = static_cast<int>(verts.size());
    // Starting at the line's first vertex leaves earlier lines where they are. Vertices at the end
    // that don't fill a whole item are not touched.
    for (int i = std::max(indexOffset, 0); i + step <= count; i += step) {
        // After a wrap PrintText still passes the pictures since the last line feed, so records of
        // earlier lines can come first; they are stepped over here.
        while (next < placed.size() && placed[next].vertex < i)
            ++next;
        float shift = plain;
        if (next < placed.size() && placed[next].vertex == i) {
            // With maxY 32 and a gap of 2, a picture 24 high goes down by 6, and one 32 high goes
            // up by 2, as its shift is -2.
            shift = maxY - placed[next].height - pictureGap;
            if (!exact)
                label->shouldProcessEmotion = true;
        }
        for (int k = 0; k < step; ++k)
            verts[i + k].y -= shift;
    }
}

VellumText::Color32 Pack(Color c) {
    return Plinth::Pixel::From(c);
}

// One quad of the mesh: corners and texture corners in the same order, and the colours of the first and second
// corner (the third takes the second's, the fourth the first's). Two colours and not four, so that the loop of
// printing never writes the colours in halves and reads them back whole.
struct Quad {
    std::array<Vector3, 4> v;
    std::array<Vector2, 4> u;
    // c0 colours the edge at v0.y and c1 the edge at v1.y, which is how a vertical gradient fits
    // into two colours.
    VellumText::Color32 c0;
    VellumText::Color32 c1;
};

template <class T>
void AppendAll(std::vector<T>& list, const std::array<T, 4>& items) {
    list.insert(list.end(), items.begin(), items.end());
}

// Appends a quad, four times over for bold, each copy moved by its bold offset. Kept out of the long loop of
// printing, so that the appends inline here.
[[gnu::noinline]] void Emit(std::vector<Vector3>& verts, std::vector<Vector2>* uvs,
                            std::vector<VellumText::Color32>* cols, const Quad& quad, bool bold) {
    const int copies = bold ? 4 : 1;
    for (int copy = 0; copy < copies; ++copy) {
        if (bold) {
            // The offsets lie in x, y pairs: copy 3 reads entries 6 and 7.
            const float dx = VellumText::mBoldOffset[copy * 2];
            const float dy = VellumText::mBoldOffset[copy * 2 + 1];
            for (const Vector3& corner : quad.v)
                verts.push_back({corner.x + dx, corner.y + dy, corner.z});
        } else {
            AppendAll(verts, quad.v);
        }
        // Texture corners and colours are added once per copy, so that these lists keep step with
        // the vertices. A null list is left out.
        if (uvs)
            AppendAll(*uvs, quad.u);
        if (cols)
            AppendAll(*cols, std::array{quad.c0, quad.c1, quad.c1, quad.c0});
    }
}

} // namespace

// Works on the quads that Print makes, so a bold glyph counts as four items that all move alike.
// Pictures are found by vertsIndex, and spacingY is their gap.
void VellumText::AlignFontWithEmotion(const Settings& t, Vellum::LabelEmotion* label, int indexOffset,
                                      std::vector<Vector3>& verts, int emotionNewLineIndex, int emotionIndex,
                                      float maxY) {
    MoveLineDown(t.finalLineHeight, label, indexOffset, verts, emotionNewLineIndex, emotionIndex, maxY, 4, false,
                 t.spacingY);
}

// For lists with two vertices to an item. Pictures are found by vertsIndex2, which must already
// index the list passed here, and get no gap.
void VellumText::AlignFontWithEmotion_CharacterIndex(const Settings& t, Vellum::LabelEmotion* label, int indexOffset,
                                                     std::vector<Vector3>& verts, int emotionNewLineIndex,
                                                     int emotionIndex, float maxY) {
    MoveLineDown(t.finalLineHeight, label, indexOffset, verts, emotionNewLineIndex, emotionIndex, maxY, 2, true, 0);
}

// For lists with one vertex to an item, so that any entry can match a picture by itself. It reads
// vertsIndex2 as well.
void VellumText::AlignFontWithEmotion_ApproximateCharacterIndex(const Settings& t, Vellum::LabelEmotion* label,
                                                                int indexOffset, std::vector<Vector3>& verts,
                                                                int emotionNewLineIndex, int emotionIndex, float maxY) {
    MoveLineDown(t.finalLineHeight, label, indexOffset, verts, emotionNewLineIndex, emotionIndex, maxY, 1, true, 0);
}

namespace {

// Stores a glyph's quad, its texture corners and its colours from registers as they were worked out: a quad put
// together in memory first is read back in wider loads than it was written in, which stalls every glyph.
[[gnu::always_inline]] inline void PushGlyph(std::vector<Vector3>& verts, std::vector<Vector2>* uvs,
                                             std::vector<VellumText::Color32>* cols, float v0x, float v0y, float v1x,
                                             float v1y, float slant, const Vector2& u0, const Vector2& u1,
                                             const Vector2& u2, const Vector2& u3, VellumText::Color32 c0,
                                             VellumText::Color32 c1) {
    // The corners at v0y go left by the slant and those at v1y go right, so the glyph leans about
    // its middle; 0 leaves it upright.
    verts.push_back({v0x - slant, v0y, 0});
    verts.push_back({v0x + slant, v1y, 0});
    verts.push_back({v1x + slant, v1y, 0});
    verts.push_back({v1x - slant, v0y, 0});
    if (uvs) {
        uvs->push_back(u0);
        uvs->push_back(u1);
        uvs->push_back(u2);
        uvs->push_back(u3);
    }
    if (cols) {
        cols->push_back(c0);
        cols->push_back(c1);
        cols->push_back(c1);
        cols->push_back(c0);
    }
}

// The glyphs that printing met last, by the low byte of the character, for a glyph source without kerning. A key is
// the character under the number of the printing that filled it, so that a printing that starts inside another
// (a script asked about an emoticon code) takes no glyph of the other's font.
struct KeptGlyph {
    // Printing numbers in use start at 1, so 0 matches no character and an unfilled slot is a
    // miss. In printing 3, 'A' (65) has the key 3 * 65536 + 65 = 196673.
    std::uint64_t key = 0;
    VellumText::GlyphInfo glyph;
    // A failed Fill is kept too, so a missing glyph is not asked for again while its key stands.
    bool found = false;
};
// Characters with the same low byte drive each other out: 0x41 and 0x141 share slot 0x41, and
// their keys tell them apart.
std::array<KeptGlyph, 256> s_Kept;
std::uint64_t s_Printings = 0;

// What a run of plain glyphs is printed with: glyphs in the text's colour or gradient, without bold, italics, lines
// or sub- and superscript, up to anything else the text holds or to the end of the line.
struct PlainRun {
    // A reference into the Pass of PrintText, so a run must not outlive that Pass.
    const Glyphs& glyphs;
    std::u16string_view text;
    RoundsOver over;
    float spacing;
    float fontScale;
    float sizePD;
    bool encoding;
    bool codes;
    bool bitmap;
    bool gradient;
    Plinth::Rect uvRect;
    float uvTop;
    float invX;
    float invY;
    // The atlas's epoch when the kept glyphs were filled, and their printing's number.
    std::uint64_t epoch = 0;
    std::uint64_t printing = 0;

    // The colours a glyph is drawn in, as the markup left them.
    struct Paint {
        VellumText::Color32 packed;
        Color uc;
        Color gb;
        Color gt;
    };

    // From `i` to the first character that it leaves to the general loop, which it returns; `x` and `prev` go on.
    [[gnu::noinline]] int Print(int i, float& penX, int& previous, float y, const Paint& paint,
                                std::vector<Vector3>& verts, std::vector<Vector2>* uvs,
                                std::vector<VellumText::Color32>* cols) {
        const int length = static_cast<int>(text.size());
        // With kerning a glyph also depends on the character before it, which the key does not
        // hold, so such glyphs are filled afresh each time.
        const bool kept = glyphs.WithoutKerning() && text.size() >= KEPT_FROM;
        // A negative spacing counts in the width test and a positive one does not, as in the
        // general loop: an advance of 10 needs 8 with spacing -2, but 10 with spacing 2.
        const float spacingIfNegative = spacing < 0 ? spacing : 0;
        const VellumText::Color32 packed = paint.packed;
        float x = penX;
        int prev = previous;
        // A bitmap font counts its texture corners from the top of its rectangle, hence the
        // subtraction from uvTop. Other corners are used as they come.
        const auto mapU = [&](Vector2 u) { return bitmap ? Vector2{uvRect.x + invX * u.x, uvTop - invY * u.y} : u; };
        // Filled whole by every glyph that is not kept.
        VellumText::GlyphInfo own;
        for (; i < length; ++i) {
            const int ch = text[static_cast<std::size_t>(i)];
            // '[' and '#' stop the run only where they can start something. The general loop then
            // tries them as markup or code and, failing that, prints them as glyphs.
            if (ch < ' ' || (ch == '[' && encoding) || (ch == '#' && codes))
                break;
            const VellumText::GlyphInfo* found = &own;
            if (kept) {
                // Any growing or emptying of the atlas moves texture coordinates: the glyphs kept before it are stale.
                if (Plinth::GlyphAtlas::Epoch() != epoch) [[unlikely]] {
                    epoch = Plinth::GlyphAtlas::Epoch();
                    // A new number makes all 256 slots miss at once, without clearing them.
                    printing = ++s_Printings;
                }
                KeptGlyph& slot = s_Kept[static_cast<std::size_t>(ch & 0xFF)];
                const std::uint64_t key = printing << 16 | static_cast<std::uint64_t>(ch);
                if (slot.key != key) [[unlikely]] {
                    slot.key = key;
                    // If this Fill changes the epoch itself, the next character notices and starts
                    // a new number.
                    slot.found = glyphs.Fill(ch, prev, slot.glyph);
                }
                if (!slot.found)
                    continue;
                found = &slot.glyph;
            } else if (!glyphs.Fill(ch, prev, own)) {
                continue;
            }
            const VellumText::GlyphInfo& g = *found;
            // Left before x and prev change, so the general loop meets this character afresh and
            // can wrap the line.
            if (over(x + g.advance + spacingIfNegative))
                break;
            prev = ch;
            const float v0x = g.v0.x + x;
            const float v0y = g.v0.y - y;
            const float v1x = g.v1.x + x;
            const float v1y = g.v1.y - y;
            x += spacing + g.advance;
            if (ch == ' ')
                continue;
            const Vector2 u0 = mapU(g.u0);
            const Vector2 u2 = mapU(g.u2);
            const Vector2 u1 = bitmap ? Vector2{u0.x, u2.y} : g.u1;
            const Vector2 u3 = bitmap ? Vector2{u2.x, u0.y} : g.u3;
            VellumText::Color32 c0 = packed;
            VellumText::Color32 c1 = packed;
            if (g.channel == 0 || g.channel == 15) {
                if (gradient) {
                    // The glyph's own height is used, without y, so the gradient starts anew on
                    // each line. With sizePD 20 and fontScale 1, a v0.y of -15 gives 0.25 of the
                    // way from gb to gt, and a v1.y of -5 gives 0.75.
                    c0 = Pack(Lerp(paint.gb, paint.gt, (sizePD + g.v0.y / fontScale) / sizePD));
                    c1 = Pack(Lerp(paint.gb, paint.gt, (sizePD + g.v1.y / fontScale) / sizePD));
                }
            } else {
                // Squeezes the colour into the lower half of each part and lifts one part by 0.51
                // to mark the channel. For channel 1, a blue of 1 becomes 1 and a red of 1 becomes
                // 0.49, so only the marked part is above half. The gradient is not used here.
                Color c = paint.uc;
                c.r *= 0.49F;
                c.g *= 0.49F;
                c.b *= 0.49F;
                c.a *= 0.49F;
                (g.channel == 1 ? c.b : g.channel == 2 ? c.g : g.channel == 4 ? c.r : c.a) += 0.51F;
                c0 = c1 = Pack(c);
            }
            PushGlyph(verts, uvs, cols, v0x, v0y, v1x, v1y, 0, u0, u1, u2, u3, c0, c1);
        }
        penX = x;
        previous = prev;
        return i;
    }
};

// The loop of printing, apart from the buffers it borrows: with nothing to destroy around its calls it keeps more of
// its state in registers.
[[gnu::noinline]] void PrintText(const VellumText::Settings& t, std::u16string_view text, std::vector<Vector3>& verts,
                                 std::vector<Vector2>* uvs, std::vector<VellumText::Color32>* cols,
                                 std::vector<Color>* colors, ScriptText* script) {
    using Alignment = VellumText::Alignment;
    using SymbolStyle = VellumText::SymbolStyle;
    using Color32 = VellumText::Color32;
    using GlyphInfo = VellumText::GlyphInfo;
    // The list may already hold other quads; starting at its end keeps them out of this text's
    // alignment.
    int lineStart = static_cast<int>(verts.size());
    // In locals, so that the loop keeps them in registers while it stores its vertices.
    const float finalLineHeight = t.finalLineHeight;
    const float finalSpacingX = t.finalSpacingX;
    const float fontScale = t.fontScale;
    const int fontSize = t.fontSize;
    const int regionWidth = t.regionWidth;
    const bool encoding = t.encoding;
    const bool premultiply = t.premultiply;
    const bool gradient = t.gradient;
    const bool bitmap = t.bitmapFont != nullptr;
    const Color tint = t.tint;
    const Color gradientBottom = t.gradientBottom;
    const Color gradientTop = t.gradientTop;
    const SymbolStyle symbolStyle = t.symbolStyle;
    // Markup reads the top of this stack; white at the bottom leaves the tint unchanged.
    colors->push_back({1, 1, 1, 1});
    float alpha = 1;
    float maxY = finalLineHeight;
    float x = 0;
    float y = 0;
    int prev = 0;
    int emotionNewLineIndex = 0;
    Pass pass(t, text);
    pass.script = script;
    Color uc = tint;
    // Packed once for every change, not for every vertex.
    Color32 packed = Pack(uc);
    Color gb = tint * gradientBottom;
    Color gt = tint * gradientTop;
    float invX = 0;
    float invY = 0;
    Plinth::Rect uvRect;
    if (t.bitmapFont) {
        uvRect = t.bitmapFont->uvRect;
        // Turns texture pixels into a share of the rectangle: with a width of 0.5 and a texture
        // 256 wide, pixel 128 lies 0.25 to the right of uvRect.x. The floor of 1 avoids a division
        // by zero.
        invX = uvRect.width / static_cast<float>(std::max(t.bitmapFont->textureSize.width, 1));
        invY = uvRect.height / static_cast<float>(std::max(t.bitmapFont->textureSize.height, 1));
    }
    const float uvTop = uvRect.y + uvRect.height;
    const float sizePD = static_cast<float>(t.finalSize) * t.pixelDensity;
    Styles styles;

    // Closes the line at the pen. Moving and aligning need the old maxY, x and lineStart, so these
    // are reset only afterwards. The width passed on leaves out the spacing that follows the last
    // item.
    const auto endLine = [&](bool lineFeed) {
        VellumText::AlignFontWithEmotion(t, pass.label, lineStart, verts, emotionNewLineIndex,
                                         static_cast<int>(pass.next), maxY);
        if (t.alignment != Alignment::Left && (lineFeed || lineStart < static_cast<int>(verts.size())))
            VellumText::Align(t, verts, lineStart, x - finalSpacingX, 4);
        lineStart = static_cast<int>(verts.size());
        y += maxY;
        x = 0;
        maxY = finalLineHeight;
        if (lineFeed)
            emotionNewLineIndex = static_cast<int>(pass.next);
    };
    const auto mapU = [&](Vector2 u) { return bitmap ? Vector2{uvRect.x + invX * u.x, uvTop - invY * u.y} : u; };
    // PlainRun never looks for symbols, so it may be used only when the text can hold none.
    const bool runs = !pass.MayHoldSymbols();
    PlainRun run{pass.glyphs,
                 text,
                 RoundsOver(regionWidth),
                 finalSpacingX,
                 fontScale,
                 sizePD,
                 encoding,
                 pass.records != nullptr,
                 bitmap,
                 gradient,
                 uvRect,
                 uvTop,
                 invX,
                 invY};
    run.epoch = Plinth::GlyphAtlas::Epoch();
    // A fresh number keeps out glyphs from earlier printings, which may have used another font or
    // size.
    run.printing = ++s_Printings;

    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        int ch = text[i];
        if (ch == '\n') {
            endLine(true);
            prev = 0;
            continue;
        }
        if (ch < ' ') {
            prev = ch;
            continue;
        }
        if (ch == '[' && encoding && pass.Markup(i, colors, premultiply, styles, &alpha)) {
            // The loop adds one before the next turn; taking it off here resumes exactly where
            // Markup left `i`.
            --i;
            const Color top = colors->back();
            Color fc = top;
            // With ignoreColor the markup's colour stands as written, and only the tint's alpha is
            // applied.
            if (styles.ignoreColor) {
                fc.a *= alpha * tint.a;
            } else {
                fc = tint * top;
                fc.a *= alpha;
            }
            uc = fc;
            packed = Pack(uc);
            // uc and packed are already set, so these alphas fade only the gradient. With four
            // colours on the stack, entries 0 and 1 are multiplied in.
            for (std::size_t b = 0; b + 2 < colors->size(); ++b)
                fc.a *= (*colors)[b].a;
            if (gradient) {
                gb = gradientBottom * fc;
                gt = gradientTop * fc;
            }
            continue;
        }
        if (const auto* symbol = pass.Symbol(i)) {
            if (Round(x + static_cast<float>(symbol->advance) * fontScale) > regionWidth) {
                // An item too wide for an empty line would not fit on the next one either, so
                // printing stops and the rest of the text is left out.
                if (x == 0)
                    break;
                endLine(false);
            }
            const float v0x = x + static_cast<float>(symbol->offsetX) * fontScale;
            // y grows downwards while the mesh's y grows upwards, hence the minus. With y 20,
            // offsetY 3, height 16 and scale 1, the top is at -23 and the bottom at -39.
            const float v1y = -(y + static_cast<float>(symbol->offsetY) * fontScale);
            const float v0y = v1y - static_cast<float>(symbol->height) * fontScale;
            const float v1x = v0x + static_cast<float>(symbol->width) * fontScale;
            const float left = uvRect.x + invX * static_cast<float>(symbol->x);
            const float right = left + invX * static_cast<float>(symbol->width);
            const float top = uvTop - invY * static_cast<float>(symbol->y);
            const float bottom = top - invY * static_cast<float>(symbol->height);
            const Color32 c = symbolStyle == SymbolStyle::Colored ? packed : Pack({1, 1, 1, uc.a});
            Emit(verts, uvs, cols,
                 {{{{v0x, v0y, 0}, {v0x, v1y, 0}, {v1x, v1y, 0}, {v1x, v0y, 0}}},
                  {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}},
                  c,
                  c},
                 false);
            x += finalSpacingX + static_cast<float>(symbol->advance) * fontScale;
            // The loop's own step covers the last character of the sequence.
            i += static_cast<int>(symbol->sequence.size()) - 1;
            prev = 0;
            continue;
        }
        if (const int code = pass.Code(i); code > 0) {
            Vellum::EmotionInfo& record = (*pass.records)[pass.next];
            const float w = record.size.x;
            const float h = record.size.y;
            if (Round(x + w) > regionWidth) {
                if (x == 0)
                    break;
                endLine(false);
            }
            // Done after any wrap, so the picture raises the line it stands on and not the one
            // just closed.
            maxY = std::max(maxY, h);
            // Taken before Emit adds the quad, so that AlignFontWithEmotion finds the picture by
            // its first vertex.
            record.vertsIndex = static_cast<int>(verts.size());
            Vector2 u0;
            Vector2 u1;
            if (bitmap) {
                u0 = {uvRect.x + invX * static_cast<float>(record.x) * fontScale,
                      uvTop - invY * static_cast<float>(record.y) * fontScale};
                u1 = {u0.x + invX * w * fontScale, u0.y - invY * h * fontScale};
            }
            // Top-left, bottom-left, bottom-right, top-right; red and all but transparent.
            const Color32 c = Pack({1, 0, 0, 1.0F / 255.0F});
            Emit(verts, uvs, cols,
                 {{{{x, -y, 0}, {x, -y - h, 0}, {x + w, -y - h, 0}, {x + w, -y, 0}}},
                  {{{u0.x, u0.y}, {u0.x, u1.y}, {u1.x, u1.y}, {u1.x, u0.y}}},
                  c,
                  c},
                 false);
            // The pen moves by whole units while the quad keeps its full width: a picture 24.6
            // wide advances by 24 plus the spacing.
            x += finalSpacingX + std::trunc(w);
            pass.Take();
            // `code` counts the characters after the first: for a code of three characters it is
            // 2, and the loop's step passes the last.
            i += code;
            prev = 0;
            continue;
        }

        if (runs && styles.sub == 0 && !styles.bold && !styles.italic && !styles.underline && !styles.strike) {
            const int next = run.Print(i, x, prev, y, {packed, uc, gb, gt}, verts, uvs, cols);
            // When the run took nothing, the character must go on to the general path; continuing
            // here would meet it again for ever.
            if (next > i) {
                i = next - 1;
                continue;
            }
        }
        GlyphInfo g;
        if (!pass.glyphs.Fill(ch, prev, g))
            continue;
        prev = ch;
        if (styles.sub != 0) {
            g.v0 = g.v0 * 0.75F;
            g.v1 = g.v1 * 0.75F;
            // With fontScale 1 and fontSize 20, style 1 moves the shrunken glyph down by 8 and the
            // other one up by 1.
            const float move = styles.sub == 1 ? -fontScale * static_cast<float>(fontSize) * 0.4F
                                               : fontScale * static_cast<float>(fontSize) * 0.05F;
            g.v0.y += move;
            g.v1.y += move;
        }
        float w = g.advance;
        if (finalSpacingX < 0)
            w += finalSpacingX;
        if (Round(x + w) > regionWidth) {
            if (x == 0)
                break;
            // The same glyph then goes at the start of the new line, so its corners are worked out
            // only after this call has changed x and y.
            endLine(false);
        }
        const float v0x = g.v0.x + x;
        const float v0y = g.v0.y - y;
        const float v1x = g.v1.x + x;
        const float v1y = g.v1.y - y;
        if (ch == ' ') {
            // Changes only `ch`, so that the test for spaces below does not skip the line drawn
            // under or through a gap. `g` stays the glyph of the space.
            if (styles.underline)
                ch = '_';
            else if (styles.strike)
                ch = '-';
        }
        // The line piece runs from here to the new x, spacing included, so the pieces of
        // neighbouring characters meet without a gap.
        const float penBefore = x;
        x += styles.sub == 0 ? finalSpacingX + g.advance : (finalSpacingX + g.advance) * 0.75F;
        if (ch == ' ')
            continue;

        const Vector2 u0 = mapU(g.u0);
        const Vector2 u2 = mapU(g.u2);
        const Vector2 u1 = bitmap ? Vector2{u0.x, u2.y} : g.u1;
        const Vector2 u3 = bitmap ? Vector2{u2.x, u0.y} : g.u3;
        Color32 c0 = packed;
        Color32 c1 = packed;
        if (g.channel == 0 || g.channel == 15) {
            if (gradient) {
                c0 = Pack(Lerp(gb, gt, (sizePD + g.v0.y / fontScale) / sizePD));
                c1 = Pack(Lerp(gb, gt, (sizePD + g.v1.y / fontScale) / sizePD));
            }
        } else {
            Color c = uc;
            c.r *= 0.49F;
            c.g *= 0.49F;
            c.b *= 0.49F;
            c.a *= 0.49F;
            (g.channel == 1 ? c.b : g.channel == 2 ? c.g : g.channel == 4 ? c.r : c.a) += 0.51F;
            c0 = c1 = Pack(c);
        }
        // A glyph 20 high gets a slant of 2: its top goes 2 to the right and its bottom 2 to the
        // left.
        const float slant = styles.italic ? 0.1F * (v1y - v0y) : 0;
        if (!styles.bold && !styles.underline && !styles.strike) [[likely]] {
            PushGlyph(verts, uvs, cols, v0x, v0y, v1x, v1y, slant, u0, u1, u2, u3, c0, c1);
            continue;
        }
        Quad quad{{{{v0x - slant, v0y, 0}, {v0x + slant, v1y, 0}, {v1x + slant, v1y, 0}, {v1x - slant, v0y, 0}}},
                  {u0, u1, u2, u3},
                  c0,
                  c1};
        Emit(verts, uvs, cols, quad, styles.bold);

        if (styles.underline || styles.strike) {
            GlyphInfo dash;
            // Strike wins when both styles are set. Without a dash glyph the character, already
            // added above, stays without its line.
            if (!pass.glyphs.Fill(styles.strike ? '-' : '_', prev, dash))
                continue;
            if (uvs) {
                const Vector2 u0 = mapU(dash.u0);
                const Vector2 u2 = mapU(dash.u2);
                // Both sides take the dash's middle column, so stretching it to the character's
                // width does not stretch its ends.
                const float cx = (u0.x + u2.x) * 0.5F;
                quad.u = {{{cx, u0.y}, {cx, u2.y}, {cx, u2.y}, {cx, u0.y}}};
            }
            const float bottom = -y + dash.v0.y;
            const float top = -y + dash.v1.y;
            quad.v = {{{penBefore, bottom, 0}, {penBefore, top, 0}, {x, top, 0}, {x, bottom, 0}}};
            Color line = uc;
            if (styles.strike) {
                line.r *= 0.5F;
                line.g *= 0.5F;
                line.b *= 0.5F;
            }
            line.a *= 0.75F;
            const Color32 one = Pack(line);
            quad.c0 = quad.c1 = one;
            Emit(verts, uvs, cols, quad, styles.bold);
        }
    }
    // Closes the last line, which no line feed has ended, also when the loop stopped early for
    // lack of width.
    endLine(false);
}

} // namespace

// Adds to the lists without clearing them, so several texts can share one mesh. `uvs` and `cols`
// may be null, and an empty text changes nothing.
void VellumText::Print(const Settings& t, std::u16string_view text, std::vector<Vector3>& verts,
                       std::vector<Vector2>* uvs, std::vector<Color32>* cols) {
    if (text.empty())
        return;
    Prepare(t, text);
    Borrowed colors(s_Colors);
    ScriptText script;
    PrintText(t, text, verts, uvs, cols, &*colors, &script);
}

} // namespace Vellum
