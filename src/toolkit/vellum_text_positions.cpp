/*
 * Walks a text line by line with a pen position and appends what it finds to the caller's vectors:
 * character positions, or quads for a caret and a selection. One shared pass does the character
 * positions, and the public wrappers differ only in the two flags they give it. It leaves `verts`
 * and `indices` in step, with two vertices per index in exact mode and one in approximate mode,
 * and the lookup functions depend on that layout. Lines go down into negative y. A line is aligned
 * only once it is complete, because the alignment needs its final width.
 */
#include "toolkit/vellum_text.h"
#include "toolkit/vellum_text_scan.h"

#include <algorithm>
#include <cmath>

namespace Vellum {

using namespace Detail;

namespace {

using Vector3 = VellumText::Vector3;

// The width of a symbol or glyph at `i` as the position passes take it, 0 for one that takes no room.
float ItemWidth(Pass& pass, int i, int& prev, int& consumed) {
    // Callers move on by `consumed - 1` and let their loop add the last step, so a single glyph
    // must report 1. After a symbol `prev` is 0, so the next glyph is measured with no
    // predecessor.
    consumed = 1;
    if (const auto* symbol = pass.Symbol(i)) {
        consumed = static_cast<int>(symbol->sequence.size());
        prev = 0;
        return static_cast<float>(symbol->advance) * pass.settings.fontScale + pass.settings.finalSpacingX;
    }
    const int ch = pass.text[static_cast<std::size_t>(i)];
    const float w = pass.glyphs.Width(ch, prev);
    // `prev` stays as it was, so the next visible glyph is still measured against the last visible
    // one. No spacing is added either, which lets callers test for exactly 0.
    if (w == 0)
        return 0;
    prev = ch;
    return w + pass.settings.finalSpacingX;
}

// Both position passes, with and without emoticons: `exact` adds a box per character, else points at its edges.
void Positions(const Vellum::TextSettings& t, std::u16string_view text, std::vector<Vector3>& verts,
               std::vector<int>& indices, bool exact, bool emoticons) {
    // An empty text is laid out as one space, so the loop still has a character to place.
    if (text.empty())
        text = u" ";
    VellumText::Prepare(t, text);
    Pass pass(t, text);
    ScriptText script;
    pass.script = &script;
    // The emoticon branch below dereferences `records`, so without them `Code` must not report a
    // match.
    if (!emoticons)
        pass.records = nullptr;
    Vellum::LabelEmotion* label = emoticons ? pass.label : nullptr;
    const int elements = exact ? 2 : 1;
    const float lineHeight = t.finalLineHeight;
    const float half = static_cast<float>(t.fontSize) * t.fontScale * 0.5F;
    const float box = static_cast<float>(t.fontSize) * t.fontScale;
    float x = 0;
    float y = 0;
    // Height of the current line: it starts at the plain line height and grows with the tallest
    // emoticon on the line.
    float maxY = lineHeight;
    int prev = 0;
    // Starts at the current size, not 0, because the caller's vector may already hold vertices
    // that must not be shifted.
    int lineStart = static_cast<int>(verts.size());
    int emotionNewLineIndex = 0;
    const bool aligned = t.alignment != VellumText::Alignment::Left;

    // Finishes a line while `x`, `maxY` and `lineStart` still describe it, so the alignment calls
    // must precede the resets. The width passed on leaves out the spacing after the last item:
    // three items of 10 with spacing 1 end at x = 33 and align as 32.
    const auto endLine = [&](bool lineFeed) {
        if (label) {
            if (exact)
                VellumText::AlignFontWithEmotion_CharacterIndex(t, label, lineStart, verts, emotionNewLineIndex,
                                                                static_cast<int>(pass.next), maxY);
            else
                VellumText::AlignFontWithEmotion_ApproximateCharacterIndex(t, label, lineStart, verts, 0,
                                                                           static_cast<int>(pass.next), maxY);
        }
        if (aligned && (lineFeed || lineStart < static_cast<int>(verts.size())))
            VellumText::Align(t, verts, lineStart, x - t.finalSpacingX, elements);
        lineStart = static_cast<int>(verts.size());
        // With a line height of 20 and an emoticon 32 high, the next line starts 32 further down.
        y += emoticons ? maxY : lineHeight;
        x = 0;
        maxY = lineHeight;
        // Only a line feed moves this index; a wrapped line keeps the one from the last line feed.
        if (lineFeed)
            emotionNewLineIndex = static_cast<int>(pass.next);
    };

    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        const int ch = text[static_cast<std::size_t>(i)];
        // The left edge goes in before the character is examined, so line feeds and control
        // characters get a point too. With the right edge added further down, "AB" gives the
        // indices 0, 1, 1, 2.
        if (!exact) {
            indices.push_back(i);
            verts.push_back({x, -y - half, 0});
        }
        if (ch == '\n') {
            endLine(true);
            prev = 0;
            continue;
        }
        if (ch < ' ') {
            prev = 0;
            continue;
        }
        if (ch == '[' && t.encoding) {
            // `Markup` works on a copy, so `i` is intact when there is no tag and the bracket is
            // then measured as text. On success the loop's own increment lands on `index`.
            int index = i;
            if (pass.Markup(index)) {
                i = index - 1;
                continue;
            }
        }
        // A match covers `code + 1` characters, as the loop adds one more step: a code of 3 at i =
        // 5 resumes at 9.
        if (const int code = pass.Code(i); code > 0) {
            Vellum::EmotionInfo& record = (*pass.records)[pass.next];
            const auto w = static_cast<float>(Truncate(record.size.x + t.finalSpacingX));
            if (x + w > static_cast<float>(t.regionWidth)) {
                // An emoticon that does not fit at the start of a line ends the pass, and the rest
                // of the text gets no positions.
                if (x == 0)
                    return;
                endLine(false);
                // The point stored at the top of the loop stood at the end of the old line, so it
                // is moved to the start of the new one.
                if (!exact) {
                    verts.back() = {x, -y - half, 0};
                }
            }
            // Raised only after a possible wrap, so the height counts for the line the emoticon
            // really lands on.
            maxY = std::max(maxY, std::trunc(record.size.y));
            if (exact) {
                // Taken before the two pushes, so it names the emoticon's first vertex.
                record.vertsIndex2 = static_cast<int>(verts.size());
                indices.push_back(i);
                // Each box is as tall as what it holds, so that the line's shift puts it on the line's bottom.
                verts.push_back({x, -y - std::trunc(record.size.y), 0});
                verts.push_back({x + w, -y, 0});
            } else {
                indices.push_back(i);
                verts.push_back({x, -y - maxY * 0.5F, 0});
            }
            x += t.finalSpacingX + w;
            pass.Take();
            i += code;
            prev = 0;
            continue;
        }
        int consumed = 1;
        const float w = ItemWidth(pass, i, prev, consumed);
        if (w == 0) {
            // Takes back the point stored at the top of the loop; both vectors must shrink
            // together to stay in step.
            if (!exact) {
                indices.pop_back();
                verts.pop_back();
            }
            continue;
        }
        if (Round(x + w) > t.regionWidth) {
            // Without this stop, an item wider than the region would be retried on fresh lines
            // forever in exact mode.
            if (x == 0)
                return;
            // Exact mode steps back and measures the same character again on the new line, this
            // time with no predecessor.
            if (exact) {
                endLine(false);
                prev = 0;
                --i;
                continue;
            }
            // Approximate mode does not retry. The character's left point stays on the old line
            // and its right point opens the new one: with a region of 100, x = 90 and w = 12, the
            // points lie at 90 above and 12 below.
            if (aligned && lineStart < static_cast<int>(verts.size()))
                VellumText::Align(t, verts, lineStart, x - t.finalSpacingX, 1);
            if (label)
                VellumText::AlignFontWithEmotion_ApproximateCharacterIndex(t, label, lineStart, verts, 0,
                                                                           static_cast<int>(pass.next), maxY);
            lineStart = static_cast<int>(verts.size());
            y += emoticons ? maxY : lineHeight;
            maxY = lineHeight;
            x = w;
        } else if (exact) {
            const float top = -y;
            const float bottom = emoticons ? -y - lineHeight : -y - box;
            indices.push_back(i);
            verts.push_back({x, bottom, 0});
            verts.push_back({x + w, top, 0});
            x += w;
        } else {
            x += w;
        }
        if (!exact) {
            indices.push_back(i + 1);
            verts.push_back({x, emoticons ? -y - maxY * 0.5F : -y - half, 0});
        }
        i += consumed - 1;
    }
    // The last line has no line feed to finish it. With a label it needs the emoticon alignment as
    // well, hence the full `endLine`.
    if (label)
        endLine(false);
    else if (aligned && lineStart < static_cast<int>(verts.size()))
        VellumText::Align(t, verts, lineStart, x - t.finalSpacingX, elements);
}

} // namespace

void VellumText::PrintExactCharacterPositions(const Settings& t, std::u16string_view text, std::vector<Vector3>& verts,
                                              std::vector<int>& indices) {
    // The label processes the text before the pass runs; calling the `_WithEmotion` variant
    // directly skips that step.
    if (Vellum::LabelEmotion* label = t.EmotionLabel()) {
        label->ProcessEmotion(text);
        PrintExactCharacterPositions_WithEmotion(t, text, verts, indices);
    } else {
        PrintExactCharacterPositions_WithNoEmotion(t, text, verts, indices);
    }
}

void VellumText::PrintExactCharacterPositions_WithNoEmotion(const Settings& t, std::u16string_view text,
                                                            std::vector<Vector3>& verts, std::vector<int>& indices) {
    Positions(t, text, verts, indices, true, false);
}

void VellumText::PrintExactCharacterPositions_WithEmotion(const Settings& t, std::u16string_view text,
                                                          std::vector<Vector3>& verts, std::vector<int>& indices) {
    Positions(t, text, verts, indices, true, true);
}

void VellumText::PrintApproximateCharacterPositions(const Settings& t, std::u16string_view text,
                                                    std::vector<Vector3>& verts, std::vector<int>& indices) {
    if (Vellum::LabelEmotion* label = t.EmotionLabel()) {
        label->ProcessEmotion(text);
        PrintApproximateCharacterPositions_WithEmotion(t, text, verts, indices);
    } else {
        PrintApproximateCharacterPositions_WithNoEmotion(t, text, verts, indices);
    }
}

void VellumText::PrintApproximateCharacterPositions_WithNoEmotion(const Settings& t, std::u16string_view text,
                                                                  std::vector<Vector3>& verts,
                                                                  std::vector<int>& indices) {
    Positions(t, text, verts, indices, false, false);
}

void VellumText::PrintApproximateCharacterPositions_WithEmotion(const Settings& t, std::u16string_view text,
                                                                std::vector<Vector3>& verts,
                                                                std::vector<int>& indices) {
    Positions(t, text, verts, indices, false, true);
}

std::optional<int> VellumText::FindExactCharacterIndex(const std::vector<Vector3>& verts,
                                                       const std::vector<int>& indices, Vector2 pos) {
    // Returns the text index stored for the box, not the box number. Edges are inclusive and the
    // first hit wins, so x = 10 between boxes 0 to 10 and 10 to 18 gives the first.
    for (std::size_t k = 0; k < indices.size() && 2 * k + 1 < verts.size(); ++k) {
        const Vector3& bottomLeft = verts[2 * k];
        const Vector3& topRight = verts[2 * k + 1];
        if (pos.x >= bottomLeft.x && pos.x <= topRight.x && pos.y >= bottomLeft.y && pos.y <= topRight.y)
            return indices[k];
    }
    return std::nullopt;
}

int VellumText::GetExactCharacterIndex(const std::vector<Vector3>& verts, const std::vector<int>& indices,
                                       Vector2 pos) {
    // A miss gives 0, the same as a hit on index 0; use `FindExactCharacterIndex` to tell them
    // apart.
    return FindExactCharacterIndex(verts, indices, pos).value_or(0);
}

int VellumText::GetApproximateCharacterIndex(const std::vector<Vector3>& verts, const std::vector<int>& indices,
                                             Vector2 pos) {
    float nearestY = std::numeric_limits<float>::max();
    float nearestX = std::numeric_limits<float>::max();
    int found = 0;
    for (std::size_t i = 0; i < verts.size() && i < indices.size(); ++i) {
        const float dy = std::abs(pos.y - verts[i].y);
        // Vertical distance decides first and horizontal distance only breaks ties, so a point 2
        // away in y and 50 in x beats one 15 away in y and 0 in x. On a full tie the earlier entry
        // stays, and empty input gives 0.
        if (dy > nearestY)
            continue;
        const float dx = std::abs(pos.x - verts[i].x);
        if (dy < nearestY || dx < nearestX) {
            nearestY = dy;
            nearestX = dx;
            found = indices[i];
        }
    }
    return found;
}

void VellumText::PrintCaretAndSelection(const Settings& t, std::u16string_view text, int start, int end,
                                        std::vector<Vector3>* caret, std::vector<Vector3>* highlight) {
    if (text.empty())
        text = u" ";
    Prepare(t, text);
    // Saved before the swap, because the caret belongs to the moving end: start 5 and end 2 put
    // the caret at 2 and select 2 up to, but not including, 5.
    const int caretPos = end;
    if (start > end)
        std::swap(start, end);
    Pass pass(t, text);
    const float box = static_cast<float>(t.fontSize) * t.fontScale;
    float x = 0;
    float y = 0;
    int prev = 0;
    bool caretAdded = false;
    bool caretOnLine = false;
    bool open = false;
    bool lineSelected = false;
    float openX = 0;
    float closeX = 0;
    const int caretFirst = caret ? static_cast<int>(caret->size()) : 0;
    int highlightLine = highlight ? static_cast<int>(highlight->size()) : 0;
    const bool aligned = t.alignment != Alignment::Left;

    // Turns a run of selected glyphs into one quad. It uses the current `y`, so it must run before
    // the line advances.
    const auto close = [&] {
        if (open && highlight)
            AddQuad(*highlight, openX, closeX, -y - box, -y);
        open = false;
    };
    const auto endLine = [&](bool emptySelected) {
        close();
        // A selected line break with no selected glyph before it would show nothing, so it gets a
        // strip 2 units wide.
        if (emptySelected && highlight)
            AddQuad(*highlight, x, x + 2, -y - box, -y);
        if (aligned) {
            if (caret && caretOnLine)
                Align(t, *caret, caretFirst, x - t.finalSpacingX, 4);
            if (highlight)
                Align(t, *highlight, highlightLine, x - t.finalSpacingX, 4);
        }
        // Keeps the caret from being shifted again by the alignment of later lines.
        caretOnLine = false;
        highlightLine = highlight ? static_cast<int>(highlight->size()) : 0;
        y += t.finalLineHeight;
        x = 0;
        prev = 0;
        lineSelected = false;
    };

    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        // Uses `<=` because markup and symbols skip indices: for a tag at 4 to 6, a caret at 5 is
        // placed when i reaches 7. It also comes before the wrap test, so a caret at a wrapping
        // character stays at the end of the upper line.
        if (caret && !caretAdded && caretPos <= i) {
            AddQuad(*caret, x - 1, x + 1, -y - box, -y);
            caretAdded = caretOnLine = true;
        }
        const int ch = text[static_cast<std::size_t>(i)];
        if (ch == '\n') {
            const bool inRange = i >= start && i < end;
            endLine(inRange && !lineSelected && !open);
            continue;
        }
        if (ch < ' ') {
            prev = 0;
            continue;
        }
        if (ch == '[' && t.encoding) {
            int index = i;
            if (pass.Markup(index)) {
                i = index - 1;
                continue;
            }
        }
        int consumed = 1;
        const float w = ItemWidth(pass, i, prev, consumed);
        if (w == 0)
            continue;
        if (Round(x + w) > t.regionWidth) {
            // Leaves the loop rather than the function, so the caret and any open selection are
            // still written below.
            if (x == 0)
                break;
            endLine(false);
            --i;
            continue;
        }
        if (i >= start && i < end) {
            if (!open)
                openX = x;
            open = lineSelected = true;
            closeX = x + w;
        } else {
            close();
        }
        x += w;
        i += consumed - 1;
    }
    if (caret && !caretAdded) {
        AddQuad(*caret, x - 1, x + 1, -y - box, -y);
        caretOnLine = true;
    }
    // For "ab\n" selected from 0 to 3, the first line has its quad already, and the empty line
    // after the break gets the narrow strip here.
    if (open)
        close();
    else if (highlight && start < end && end >= length && text.back() == u'\n')
        AddQuad(*highlight, x, x + 2, -y - box, -y);
    if (aligned) {
        if (caret && caretOnLine)
            Align(t, *caret, caretFirst, x - t.finalSpacingX, 4);
        if (highlight)
            Align(t, *highlight, highlightLine, x - t.finalSpacingX, 4);
    }
}

} // namespace Vellum
