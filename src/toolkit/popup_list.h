#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "toolkit/atlas.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/touch_handler.h"

#include <string>
#include <vector>

namespace Vellum {

class ToolkitLabel;
class ToolkitSprite;

// A button that shows the chosen one of its options in `textLabel` and, tapped, opens the list of all of them below
// itself: a sliced `backgroundSprite` of its atlas with one line of its font for each option, the option under the
// pointer marked by `highlightSprite`. Tapping an option chooses it and closes the list; tapping the button again, or
// turning it off, closes the list unchosen. The popup's object needs a widget, whose width the list takes.
class ToolkitPopupList final : public Plinth::Behaviour, public TouchHandler {
public:
    // The popup list whose `onChange` runs.
    static ToolkitPopupList* Current() { return s_Current.Get(); }

    std::vector<std::string> items;
    Handle<ToolkitLabel> textLabel;
    std::string backgroundSprite;
    std::string highlightSprite;
    int fontSize = 16;
    Plinth::Color textColor{1, 1, 1, 1};
    // Around the lines, inside the background: x at the sides, y above and below.
    Vector2 padding{4, 4};
    Quill::Event<> onChange;

    ToolkitAtlas* Atlas() const { return m_Atlas.Get(); }
    void SetAtlas(ToolkitAtlas* atlas);
    BitmapFont* GetBitmapFont() const { return m_BitmapFont.Get(); }
    void SetBitmapFont(BitmapFont* font);
    Plinth::Font* TrueTypeFont() const { return m_TrueTypeFont.Get(); }
    void SetTrueTypeFont(Plinth::Font* font);

    const std::string& Value() const { return m_Value; }
    // Shows the option and tells `onChange` when it differs from the chosen one.
    void SetValue(std::string value);
    bool IsOpen() const { return m_List.Get() != nullptr; }
    void Show();
    void Close();

    void OnClick() override;

private:
    friend class ToolkitPopupOption;

    void Choose(int index);
    void Highlight(int index, bool over);
    void OnStart() override;
    void OnDisable() override;

    static inline Handle<ToolkitPopupList> s_Current;

    Handle<ToolkitAtlas> m_Atlas;
    // An atlas on a template lives as long as its template does.
    Ref<SceneObject> m_AtlasTemplate;
    Ref<BitmapFont> m_BitmapFont;
    Ref<Plinth::Font> m_TrueTypeFont;
    std::string m_Value;
    Handle<SceneObject> m_List;
    Handle<ToolkitSprite> m_Highlight;
};

// One line of an open popup list, which chooses its option when tapped.
class ToolkitPopupOption final : public Plinth::Behaviour, public TouchHandler {
public:
    Handle<ToolkitPopupList> popup;
    int index = 0;

    void OnClick() override;
    void OnHover(bool isOver) override;
};

} // namespace Vellum
