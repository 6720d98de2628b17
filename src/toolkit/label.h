#pragma once

#include "base/callback.h"
#include "base/text.h"
#include "toolkit/label_emotion.h"
#include "toolkit/vellum_text.h"
#include "toolkit/widget.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellum {

// A widget that shows text in the bracket markup, with a bitmap font or a TrueType one. It wraps the text into its
// rectangle (or grows to fit it, or shrinks the font until it fits, never below `MIN_SHRUNK_FONT_SIZE`), aligns it,
// and draws it with an optional shadow or outline. With emoticons on, each `#` code reserves the room of its
// picture and gets a placement record, and `OnProcessEmotion` tells whoever draws the pictures when to place them.
// Character indices count UTF-16 units of the processed text, as the layout does.
class ToolkitLabel : public ToolkitWidget, public LabelEmotion {
public:
    enum class Effect { None, Shadow, Outline, Outline8 };
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    using FontStyle = VellumText::FontStyle;
    using Alignment = VellumText::Alignment;
    using SymbolStyle = VellumText::SymbolStyle;

    // Shrinking to fit stops here, so that a text too long for its label is cut rather than shrunk out of sight.
    static constexpr int MIN_SHRUNK_FONT_SIZE = 8;

    // Link lookup reads the processed text for every label, or for those with emoticons on.
    static inline bool s_UseProcessedText = false;
    static inline bool s_UseEnableEmotion = true;
    // The scale of numbered emoticon pictures.
    static inline float s_EmotionScale = 1.5F;
    static constexpr std::string_view EMOTION_PATTERN =
        R"(#(18[0-9]|17[0-9]|16[0-9]|15[0-9]|14[0-9]|13[0-9]|12[0-9]|11[0-9]|10[1-9]|[1-9][0-9]|[0-9]|I\((.+?)\)))";

    // What the emoticon catalogue and the log, which live on higher floors, provide.
    static inline Quill::Callback<Vector2(const std::string&)> emotionSizeSource;
    static inline Quill::Callback<int(const std::string&)> iconIdSource;
    static inline Quill::Callback<std::optional<std::vector<std::string>>(const std::string&)> emotionSpritesSource;
    static inline Quill::Callback<void(const std::string&)> warningSink;

    ToolkitLabel();

    const std::string& Text() const { return m_Text; }
    void SetText(std::optional<std::string_view> value);

    BitmapFont* GetBitmapFont() const { return m_BitmapFont.Get(); }
    void SetBitmapFont(BitmapFont* font);
    Plinth::Font* TrueTypeFont() const { return m_TrueTypeFont.Get(); }
    void SetTrueTypeFont(Plinth::Font* font);
    Plinth::Texture* MainTexture() const override;
    Plinth::Material* Material() const override;

    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    Effect EffectStyle() const { return m_Effect; }
    void SetEffectStyle(Effect effect);
    Plinth::Color EffectColor() const { return m_EffectColor; }
    void SetEffectColor(Plinth::Color color);
    Vector2 EffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 distance);
    Overflow OverflowMethod() const { return m_Overflow; }
    void SetOverflowMethod(Overflow overflow);
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment);
    int SpacingX() const { return m_SpacingX; }
    void SetSpacingX(int spacing);
    int SpacingY() const { return m_SpacingY; }
    void SetSpacingY(int spacing);
    bool UseFloatSpacing() const { return m_UseFloatSpacing; }
    void SetUseFloatSpacing(bool use);
    float FloatSpacingX() const { return m_FloatSpacingX; }
    void SetFloatSpacingX(float spacing);
    float FloatSpacingY() const { return m_FloatSpacingY; }
    void SetFloatSpacingY(float spacing);
    // 0 for no limit.
    int MaxLineCount() const { return m_MaxLineCount; }
    void SetMaxLineCount(int count);
    // Whether the markup is read, or shown as it is written.
    bool SupportEncoding() const { return m_SupportEncoding; }
    void SetSupportEncoding(bool support);
    SymbolStyle GetSymbolStyle() const { return m_SymbolStyle; }
    void SetSymbolStyle(SymbolStyle style);
    bool ApplyGradient() const { return m_ApplyGradient; }
    void SetApplyGradient(bool apply);
    Plinth::Color GradientTop() const { return m_GradientTop; }
    void SetGradientTop(Plinth::Color color);
    Plinth::Color GradientBottom() const { return m_GradientBottom; }
    void SetGradientBottom(Plinth::Color color);
    // A TrueType font is drawn at the screen's pixels rather than the design's, so that it stays sharp on a screen
    // smaller than designed.
    bool KeepCrispWhenShrunk() const { return m_KeepCrisp; }
    void SetKeepCrispWhenShrunk(bool keep);
    // Whether the text starts on a whole pixel, so that glyphs are not smeared over two; off for text that moves
    // smoothly.
    bool PixelSnap() const { return m_PixelSnap; }
    void SetPixelSnap(bool snap);

    // The text as wrapped for the rectangle, with a line feed ending each line but the last.
    const std::string& ProcessedText();
    Vector2 PrintedSize();
    // The size that shrinking settled on.
    int PrintedFontSize();

    bool EnableEmotion() const { return enableEmotion; }
    void SetEnableEmotion(bool enable);
    std::vector<EmotionInfo>& EmotionInfoList() { return emotionInfoList; }
    void SetEmotionInfoList(std::vector<EmotionInfo> list);
    void ProcessEmotion(std::u16string_view text) override;
    int GetIconId(const std::string& name);
    Vector2 GetEmotionSize(const std::string& id);
    std::optional<std::vector<std::string>> GetEmotionSprites(const std::string& id);

    void ApplyMoneyColorStyle(const std::string& text);
    static Plinth::Color GetMoneyColor(std::uint64_t value);

    void MarkAsChanged() override;
    // Fills the layout's statics, which scripts lay out with, from this label's settings and the label itself.
    void UpdateText();
    // This label's layout settings, the label itself as the layout's label; what `UpdateText` fills in, or what a
    // script's replacement of it leaves there.
    Vellum::TextSettings LayoutSettings();
    // Wraps with this label's settings and the given height; false when not all of it fitted.
    bool Wrap(const std::string& text, std::string& final, int height = 1000000);

    // Points are in world space. -1 where no character is.
    int GetCharacterIndexAtPosition(Vector3 worldPosition, bool precise);
    std::optional<std::string> GetWordAtPosition(Vector3 worldPosition);
    std::optional<std::string> GetUrlAtPosition(Vector3 worldPosition);
    std::optional<std::string> GetUrlAtCharacterIndex(int index);
    // Where each character's box lies, in the label's own space, two corners a character, with its index.
    void PrintExactCharacterPositions(std::vector<Vector3>& verts, std::vector<int>& indices);

    // Grows or shrinks the rectangle to the text, and a bitmap font back to its own size.
    void MakePixelPerfect();
    // The rectangle takes the size of the text laid out on one line per line feed.
    void AssumeNaturalSize();

    Plinth::Color ToggleColor() const { return m_ToggleColor; }
    void SetToggleColor(Plinth::Color color);
    // Shows the toggle colour while the target's toggle is on and the first colour while it is off.
    void ChangeToggleColor(Plinth::SceneObject* target);

    bool useMoneyColorStyle = false;
    bool disableDigitsBreak = false;
    Plinth::Color orgColor;
    Quill::Callback<void()> OnProcessEmotion;

    // The caret and the selection between two character indices, in the label's own space, as quads.
    void PrintCaretAndSelection(int start, int end, std::vector<Vector3>* caret, std::vector<Vector3>* highlight);
    // Moves layout vertices from the layout's origin to where the label draws them.
    Vector2 LayoutOffset();

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnFill(Plinth::Geometry& geometry, Plinth::Color color) override;
    void OnPanelUpdate() override;

private:
    // A change that needs the text laid out again.
    template <class T>
    void Change(T& field, const T& value);
    void ProcessText();
    Vellum::TextSettings OwnSettings();
    void ProcessIfNeeded();
    void Notify();
    bool UsesDynamicFont() const;
    std::optional<int> ExactIndexAt(Vector3 worldPosition);

    std::string m_Text;
    std::u16string m_Text16;
    Ref<BitmapFont> m_BitmapFont;
    Ref<Plinth::Font> m_TrueTypeFont;
    int m_FontSize = 16;
    FontStyle m_FontStyle = FontStyle::Normal;
    Effect m_Effect = Effect::None;
    Plinth::Color m_EffectColor{0, 0, 0, 1};
    Vector2 m_EffectDistance{1, 1};
    Overflow m_Overflow = Overflow::ShrinkContent;
    Alignment m_Alignment = Alignment::Automatic;
    int m_SpacingX = 0;
    int m_SpacingY = 0;
    bool m_UseFloatSpacing = false;
    float m_FloatSpacingX = 0;
    float m_FloatSpacingY = 0;
    int m_MaxLineCount = 0;
    bool m_SupportEncoding = true;
    SymbolStyle m_SymbolStyle = SymbolStyle::Normal;
    bool m_ApplyGradient = false;
    Plinth::Color m_GradientTop{1, 1, 1, 1};
    Plinth::Color m_GradientBottom{0.7F, 0.7F, 0.7F, 1};
    bool m_KeepCrisp = true;
    bool m_PixelSnap = true;
    Plinth::Color m_ToggleColor{1, 1, 1, 1};

    bool m_ShouldBeProcessed = true;
    std::u16string m_Processed16;
    std::string m_Processed;
    Vector2 m_PrintedSize;
    int m_PrintedFontSize = 16;
    float m_Density = 1;
    std::uint64_t m_AtlasEpoch = 0;

    // Scratch of filling, kept for the next.
    std::vector<Vector3> m_Verts;
    std::vector<Vector2> m_Uvs;
    std::vector<VellumText::Color32> m_Cols;
};

} // namespace Vellum
