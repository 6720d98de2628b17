/*
 * Lays a label's text out lazily and turns it into quads. A change raises `m_ShouldBeProcessed`;
 * the next read of the processed text or sizes, panel update or fill then wraps the text,
 * shrinking the font or resizing the box as the overflow mode says. Filling prints the stored
 * wrap, moves it into the box and puts shadow or outline copies under it. Layout and filling both
 * take their settings from `LayoutSettings`, so the wrap, printed size and raster density they
 * share have to come from the same layout.
 */
#include "toolkit/label.h"

#include "base/numbers.h"
#include "script/hotfix.h"
#include "toolkit/root.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Vellum {
namespace {

constexpr int UNLIMITED = 1000000;

int CeilToInt(float value) {
    return Quill::Saturate<int>(std::ceil(value));
}

} // namespace

ToolkitLabel::ToolkitLabel() {
    HOTFIX_CTOR(ToolkitLabel);
}

// Null and the empty string both clear the label. New text is laid out at once rather than at the
// next read, so that a box which follows its text has its new size before the collider is resized.
// Text equal to the current one returns before the money colour and the collider are touched.
void ToolkitLabel::SetText(std::optional<std::string_view> value) {
    HOTFIX(ToolkitLabel, SetText, value);
    if (value && *value == m_Text)
        return;
    if (!value || value->empty()) {
        if (!m_Text.empty()) {
            m_Text.clear();
            m_Text16.clear();
            MarkAsChanged();
            ProcessIfNeeded();
        }
    } else {
        m_Text = *value;
        // Layout and character indices work on UTF-16 units, so this copy has to change together
        // with `m_Text`.
        Quill::AssignUtf16(m_Text16, m_Text);
        MarkAsChanged();
        ProcessIfNeeded();
        if (useMoneyColorStyle)
            ApplyMoneyColorStyle(m_Text);
    }
    if (autoResizeBoxCollider)
        ResizeCollider();
}

// An equal value costs nothing; a different one is stored before `MarkAsChanged` asks for a new
// layout.
template <class T>
void ToolkitLabel::Change(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    MarkAsChanged();
}

void ToolkitLabel::SetBitmapFont(BitmapFont* font) {
    Change(m_BitmapFont, Ref<BitmapFont>(font));
}

void ToolkitLabel::SetTrueTypeFont(Plinth::Font* font) {
    Change(m_TrueTypeFont, Ref<Plinth::Font>(font));
}

Plinth::Texture* ToolkitLabel::MainTexture() const {
    if (m_BitmapFont) {
        const BitmapFont::Source source = m_BitmapFont->Resolve();
        if (source.dynamic)
            return &source.dynamic->Atlas();
        if (source.bitmap->texture)
            return source.bitmap->texture.Get();
        return source.bitmap->material ? source.bitmap->material->mainTexture.Get() : nullptr;
    }
    return m_TrueTypeFont ? &m_TrueTypeFont->Atlas() : nullptr;
}

Plinth::Material* ToolkitLabel::Material() const {
    if (Plinth::Material* own = ToolkitWidget::Material())
        return own;
    if (m_BitmapFont) {
        const BitmapFont::Source source = m_BitmapFont->Resolve();
        if (source.bitmap)
            return source.bitmap->material.Get();
    }
    return nullptr;
}

void ToolkitLabel::SetFontSize(int size) {
    Change(m_FontSize, std::clamp(size, 1, Plinth::Font::MAX_PIXEL_SIZE));
}

void ToolkitLabel::SetFontStyle(FontStyle style) {
    Change(m_FontStyle, style);
}

void ToolkitLabel::SetEffectStyle(Effect effect) {
    Change(m_Effect, effect);
}

void ToolkitLabel::SetEffectColor(Plinth::Color color) {
    Change(m_EffectColor, color);
}

void ToolkitLabel::SetEffectDistance(Vector2 distance) {
    Change(m_EffectDistance, distance);
}

void ToolkitLabel::SetOverflowMethod(Overflow overflow) {
    Change(m_Overflow, overflow);
}

void ToolkitLabel::SetAlignment(Alignment alignment) {
    Change(m_Alignment, alignment);
}

void ToolkitLabel::SetSpacingX(int spacing) {
    Change(m_SpacingX, spacing);
}

void ToolkitLabel::SetSpacingY(int spacing) {
    Change(m_SpacingY, spacing);
}

void ToolkitLabel::SetUseFloatSpacing(bool use) {
    Change(m_UseFloatSpacing, use);
}

void ToolkitLabel::SetFloatSpacingX(float spacing) {
    Change(m_FloatSpacingX, spacing);
}

void ToolkitLabel::SetFloatSpacingY(float spacing) {
    Change(m_FloatSpacingY, spacing);
}

void ToolkitLabel::SetMaxLineCount(int count) {
    Change(m_MaxLineCount, std::max(count, 0));
}

void ToolkitLabel::SetSupportEncoding(bool support) {
    Change(m_SupportEncoding, support);
}

void ToolkitLabel::SetSymbolStyle(SymbolStyle style) {
    Change(m_SymbolStyle, style);
}

void ToolkitLabel::SetApplyGradient(bool apply) {
    Change(m_ApplyGradient, apply);
}

void ToolkitLabel::SetPixelSnap(bool snap) {
    Change(m_PixelSnap, snap);
}

void ToolkitLabel::SetGradientTop(Plinth::Color color) {
    Change(m_GradientTop, color);
}

void ToolkitLabel::SetGradientBottom(Plinth::Color color) {
    Change(m_GradientBottom, color);
}

void ToolkitLabel::SetKeepCrispWhenShrunk(bool keep) {
    Change(m_KeepCrisp, keep);
}

// This and the two readers below may lay the text out first, which can resize the label and call
// `OnProcessEmotion`.
const std::string& ToolkitLabel::ProcessedText() {
    ProcessIfNeeded();
    return m_Processed;
}

Vector2 ToolkitLabel::PrintedSize() {
    ProcessIfNeeded();
    return m_PrintedSize;
}

int ToolkitLabel::PrintedFontSize() {
    ProcessIfNeeded();
    return m_PrintedFontSize;
}

// Asks for a new wrap as well as a redraw. `OnPause` and `OnPanelUpdate` call the base's version
// instead, where the wrap still holds and just the quads are stale.
void ToolkitLabel::MarkAsChanged() {
    HOTFIX(ToolkitLabel, MarkAsChanged);
    ToolkitWidget::MarkAsChanged();
    m_ShouldBeProcessed = true;
    if (enableEmotion)
        shouldProcessEmotion = true;
}

void ToolkitLabel::UpdateText() {
    HOTFIX(ToolkitLabel, UpdateText);
    VellumText::Push(OwnSettings());
}

TextSettings ToolkitLabel::LayoutSettings() {
    if (Quill::Script::Detail::g_Slot<ToolkitLabel, "UpdateText">.IsSet()) [[unlikely]] {
        // A script decides what the label lays out with, as it did when every layout went through the statics.
        UpdateText();
        return VellumText::Current();
    }
    return OwnSettings();
}

TextSettings ToolkitLabel::OwnSettings() {
    TextSettings s;
    s.fontSize = m_PrintedFontSize;
    s.fontStyle = m_FontStyle;
    s.rectWidth = Width();
    s.rectHeight = Height();
    const Vector4 region = DrawRegion();
    // The region is given in fractions of the box: 200 wide with 0.25 to 0.75 leaves 100. A half
    // goes to the even pixel, so 50.5 becomes 50.
    s.regionWidth = Quill::RoundHalfToEven<int>(static_cast<float>(Width()) * (region.z - region.x));
    s.regionHeight = Quill::RoundHalfToEven<int>(static_cast<float>(Height()) * (region.w - region.y));
    s.gradientTop = m_GradientTop;
    s.gradientBottom = m_GradientBottom;
    s.encoding = m_SupportEncoding;
    s.premultiply = false;
    s.symbolStyle = m_SymbolStyle;
    s.maxLines = m_MaxLineCount;
    s.spacingX = m_UseFloatSpacing ? m_FloatSpacingX : static_cast<float>(m_SpacingX);
    s.spacingY = m_UseFloatSpacing ? m_FloatSpacingY : static_cast<float>(m_SpacingY);
    s.disableDigitsBreak = disableDigitsBreak;
    s.layoutLabel = this;

    BitmapFont::Source source;
    if (m_BitmapFont)
        source = m_BitmapFont->Resolve();
    else
        source.dynamic = m_TrueTypeFont.Get();
    // Printing at 12 with a bitmap font made at 24 gives a scale of 0.5 below; a default size of 0
    // counts as 1 to keep the division defined.
    s.bitmapFont = source.bitmap;
    s.dynamicFont = source.dynamic;
    // The label keeps no scale of its own: shrinking lowers the printed size, which a TrueType font is drawn at
    // and a bitmap font is scaled to.
    s.fontScale = source.bitmap ? static_cast<float>(m_PrintedFontSize) /
                                      static_cast<float>(std::max(source.bitmap->defaultSize, 1))
                                : 1.0F;
    s.gradient = m_ApplyGradient && !(source.bitmap && source.bitmap->packedChannels);

    const float density = m_KeepCrisp && source.dynamic ? ToolkitRoot::GetPixelSizeAdjustment(&Owner()) : 1.0F;
    // `m_Density` is stored before the text is processed, so the nested calls find it equal and
    // the recursion ends. The settings are then built again, because shrinking may have settled on
    // another printed size.
    if (density != m_Density) {
        // The text wraps differently at another raster size.
        m_Density = density;
        ProcessText();
        return OwnSettings();
    }
    s.pixelDensity = density;

    // Automatic follows the pivot: 0 is left, 1 is right, and another value, such as 0.5, is
    // centred.
    Alignment alignment = m_Alignment;
    if (alignment == Alignment::Automatic) {
        const float x = PivotOffset().x;
        alignment = x == 0 ? Alignment::Left : x == 1 ? Alignment::Right : Alignment::Center;
    }
    s.alignment = alignment;
    s.Update();
    return s;
}

void ToolkitLabel::ProcessIfNeeded() {
    if (!m_ShouldBeProcessed)
        return;
    ProcessText();
    Notify();
}

void ToolkitLabel::ProcessText() {
    // Lowered before the work, so that a read of the label from within the layout does not start
    // another one.
    m_ShouldBeProcessed = false;
    m_PrintedFontSize = m_FontSize;
    m_Processed16.clear();
    if (!m_BitmapFont && !m_TrueTypeFont) {
        m_Processed.clear();
        m_PrintedSize = {};
        return;
    }
    // A font set below the minimum is its own floor: 20 may shrink to 8, but 6 stays 6.
    const int floor = std::min(m_FontSize, MIN_SHRUNK_FONT_SIZE);
    TextSettings settings;
    for (;;) {
        // Taken again on each pass, since it carries the printed size that the last pass lowered.
        settings = LayoutSettings();
        if (m_Overflow == Overflow::ResizeFreely)
            settings.rectWidth = settings.regionWidth = UNLIMITED;
        if (m_Overflow == Overflow::ResizeFreely || m_Overflow == Overflow::ResizeHeight)
            settings.rectHeight = settings.regionHeight = UNLIMITED;
        const bool fits = VellumText::WrapText(settings, m_Text16, m_Processed16, false, false);
        // At the floor the last wrap is kept although it does not fit. From 20 that is at most 13
        // passes, 20 down to 8.
        if (fits || m_Overflow != Overflow::ShrinkContent || m_PrintedFontSize <= floor)
            break;
        --m_PrintedFontSize;
    }
    if (m_Text16.empty())
        m_Processed16.clear();
    m_PrintedSize = VellumText::CalculatePrintedSize(settings, m_Processed16);
    Quill::AssignUtf8(m_Processed, m_Processed16);

    if (m_Overflow == Overflow::ResizeFreely)
        SetDimensions(CeilToInt(m_PrintedSize.x), CeilToInt(m_PrintedSize.y));
    else if (m_Overflow == Overflow::ResizeHeight)
        SetDimensions(Width(), CeilToInt(m_PrintedSize.y));
    // The new size holds the text as it was wrapped.
    m_ShouldBeProcessed = false;
}

// Does not lower `shouldProcessEmotion`, so the callback comes again after later layouts and fills
// until something else lowers it.
void ToolkitLabel::Notify() {
    if (enableEmotion && shouldProcessEmotion && OnProcessEmotion)
        OnProcessEmotion();
}

// Reads the printed size, so the layout has to be current. y is the text's top edge, with the
// spare height shared out by the pivot: in a box from 0 to 100, text 40 high with pivot 0.5 starts
// at 0 + 40 + 60 * 0.5 = 70 and ends at 30.
Vector2 ToolkitLabel::LayoutOffset() {
    const Vector4 box = DrawingDimensions();
    const float y = box.y + m_PrintedSize.y + (box.w - box.y - m_PrintedSize.y) * PivotOffset().y;
    if (!m_PixelSnap)
        return {box.x, y};
    // On whole pixels, so that glyphs are not smeared over two.
    return {static_cast<float>(Quill::RoundHalfToEven<int>(box.x)), static_cast<float>(Quill::RoundHalfToEven<int>(y))};
}

void ToolkitLabel::MakePixelPerfect() {
    HOTFIX(ToolkitLabel, MakePixelPerfect);
    if (m_BitmapFont) {
        if (const BitmapFont* font = m_BitmapFont->Resolve().bitmap)
            SetFontSize(font->defaultSize);
    }
    if (m_Overflow == Overflow::ResizeFreely) {
        AssumeNaturalSize();
        return;
    }
    // Comes before the box is read, because processing may resize it. From here the box can grow
    // but not shrink: a width of 80 for text of 95.5 becomes 96, 120 stays.
    ProcessIfNeeded();
    const int width = std::max(Width(), CeilToInt(m_PrintedSize.x));
    SetDimensions(width, std::max(Height(), CeilToInt(m_PrintedSize.y)));
}

// Borrows the free mode for one layout, which sets the box. `m_Overflow` is written directly
// because its setter would mark the label as changed.
void ToolkitLabel::AssumeNaturalSize() {
    HOTFIX(ToolkitLabel, AssumeNaturalSize);
    const Overflow overflow = std::exchange(m_Overflow, Overflow::ResizeFreely);
    ProcessText();
    m_Overflow = overflow;
    // The stored wrap was made without a width limit, so the next use has to wrap again in the
    // label's own mode.
    m_ShouldBeProcessed = true;
}

bool ToolkitLabel::UsesDynamicFont() const {
    return m_BitmapFont ? m_BitmapFont->Resolve().dynamic != nullptr : m_TrueTypeFont != nullptr;
}

void ToolkitLabel::OnCreate() {
    orgColor = Color();
}

void ToolkitLabel::OnPause(bool paused) {
    // Glyphs drawn before the pause may be gone from the atlas.
    if (!paused && UsesDynamicFont())
        ToolkitWidget::MarkAsChanged();
}

void ToolkitLabel::OnPanelUpdate() {
    // Laid out before any panel fills, so that the characters it needs are in the atlas by then.
    ProcessIfNeeded();
    // `m_AtlasEpoch` is what the last fill saw. Once the epoch has moved on, the texture
    // coordinates may be stale but the wrap is not, so the quads alone are made again.
    if (m_AtlasEpoch != Plinth::GlyphAtlas::Epoch() && UsesDynamicFont())
        ToolkitWidget::MarkAsChanged();
}

void ToolkitLabel::OnFill(Plinth::Geometry& geometry, Plinth::Color color) {
    ProcessIfNeeded();
    // Noted before the early return too, or an empty label would keep asking for a redraw once the
    // epoch moved.
    m_AtlasEpoch = Plinth::GlyphAtlas::Epoch();
    if (m_Processed16.empty() || (!m_BitmapFont && !m_TrueTypeFont))
        return;
    TextSettings settings = LayoutSettings();
    settings.tint = color;
    m_Verts.clear();
    m_Uvs.clear();
    m_Cols.clear();
    VellumText::Print(settings, m_Processed16, m_Verts, &m_Uvs, &m_Cols);
    // Printing may itself add glyphs and move the epoch on; the earlier value would then bring a
    // needless redraw.
    m_AtlasEpoch = Plinth::GlyphAtlas::Epoch();

    const Vector2 offset = LayoutOffset();
    const Vector2 d = m_EffectDistance;
    static constexpr Vector2 SHADOW[] = {{1, -1}};
    // The diagonals have to stay first, since the four-copy outline takes the first four.
    static constexpr Vector2 OUTLINE[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::span<const Vector2> copies;
    if (m_Effect == Effect::Shadow)
        copies = SHADOW;
    else if (m_Effect == Effect::Outline)
        copies = std::span(OUTLINE).first(4);
    else if (m_Effect == Effect::Outline8)
        copies = OUTLINE;

    const auto emit = [&](Vector2 shift, const Plinth::Color* effect) {
        for (std::size_t quad = 0; quad + 3 < m_Verts.size(); quad += 4) {
            const std::uint32_t first = geometry.NextIndex();
            for (std::size_t i = quad; i < quad + 4; ++i) {
                Plinth::Pixel pixel = m_Cols[i];
                // An effect replaces the glyph's colour but fades with it: alpha 0.5 on a vertex
                // of 128 gives about 0.25.
                if (effect)
                    pixel = Plinth::Pixel::From(
                        {effect->r, effect->g, effect->b, effect->a * static_cast<float>(m_Cols[i].a) / 255});
                geometry.vertices.push_back(
                    {{m_Verts[i].x + offset.x + shift.x, m_Verts[i].y + offset.y + shift.y, 0}, m_Uvs[i], pixel});
            }
            geometry.AddQuad(first, first + 1, first + 2, first + 3);
        }
    };
    // Effects lie under the text.
    for (const Vector2 copy : copies)
        emit({copy.x * d.x, copy.y * d.y}, &m_EffectColor);
    emit({}, nullptr);
    Notify();
}

} // namespace Vellum
