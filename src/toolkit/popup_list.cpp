/*
 * Builds a drop-down list out of scene objects on demand and destroys it again when it closes.
 * Show hangs a background, a marker and one labelled line for each option under the popup's
 * object, and the ToolkitPopupOption on a line passes taps to Choose and pointer moves to
 * Highlight. Choose ends in SetValue, which updates the label, stores the value and runs onChange.
 * m_List doubles as the open state: Show sets it and Close clears it.
 */
#include "toolkit/popup_list.h"

#include "engine/box_collider.h"
#include "script/hotfix.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"

namespace Vellum {
namespace {

// Above the popup's own widgets, so that the open list covers its neighbours in the same panel.
constexpr int LIST_DEPTH_ABOVE = 100;

} // namespace

void ToolkitPopupList::SetAtlas(ToolkitAtlas* atlas) {
    HOTFIX(ToolkitPopupList, SetAtlas, atlas);
    m_Atlas = atlas;
    // The handle does not keep the atlas alive, so for an atlas on a template the template's root
    // is held as well. A null atlas, or one on an ordinary object, leaves nothing to hold.
    SceneObject* holder = atlas && atlas->Owner().IsTemplate() ? &atlas->Owner().Root() : nullptr;
    // A popup inside that same template must not hold its own root, which would then keep itself
    // alive.
    m_AtlasTemplate = holder != &Owner().Root() ? holder : nullptr;
}

void ToolkitPopupList::SetBitmapFont(BitmapFont* font) {
    HOTFIX(ToolkitPopupList, SetBitmapFont, font);
    m_BitmapFont = font;
    if (ToolkitLabel* label = textLabel.Get())
        label->SetBitmapFont(font);
}

void ToolkitPopupList::SetTrueTypeFont(Plinth::Font* font) {
    HOTFIX(ToolkitPopupList, SetTrueTypeFont, font);
    m_TrueTypeFont = font;
    if (ToolkitLabel* label = textLabel.Get())
        label->SetTrueTypeFont(font);
}

void ToolkitPopupList::SetValue(std::string value) {
    HOTFIX(ToolkitPopupList, SetValue, value);
    // The label is written even when the value is unchanged, so text that other code put there is
    // replaced.
    if (ToolkitLabel* label = textLabel.Get())
        label->SetText(value);
    if (value == m_Value)
        return;
    m_Value = std::move(value);
    // A listener may set the value of another popup, or of this one again. Each nested call puts
    // back the popup it found, so Current() is right for the listeners still to run.
    const Handle<ToolkitPopupList> outer = s_Current;
    s_Current = this;
    onChange();
    s_Current = outer;
}

void ToolkitPopupList::Show() {
    HOTFIX(ToolkitPopupList, Show);
    if (IsOpen() || items.empty() || !IsActiveAndEnabled())
        return;
    const ToolkitWidget* own = Owner().GetComponent<ToolkitWidget>();
    const int width = own ? own->Width() : 100;
    const int depth = own ? own->Depth() + LIST_DEPTH_ABOVE : LIST_DEPTH_ABOVE;
    const Vector3 bottomLeft = own ? own->LocalCorners()[0] : Vector3{};
    // With a font size of 16 a line is 20 high, so three options with a padding of 4 need 3 * 20 +
    // 2 * 4 = 68. Highlight repeats this line height and must change with it.
    const int lineHeight = fontSize + 4;
    const int height = static_cast<int>(items.size()) * lineHeight + 2 * static_cast<int>(padding.y);

    SceneObject& list = SceneObject::Create("Drop-down List", &Owner());
    list.SetLayer(Owner().Layer());
    // The background's pivot is its top left, so it extends downwards from the widget's bottom
    // left corner.
    list.SetLocalPosition(bottomLeft);
    m_List = &list;

    const Ref<ToolkitSprite> background = list.AddComponent<ToolkitSprite>();
    background->SetPivot(Pivot::TopLeft);
    background->SetAtlas(m_Atlas.Get());
    background->SetSpriteName(backgroundSprite);
    background->SetType(ToolkitSprite::Type::Sliced);
    background->SetDimensions(width, height);
    background->SetDepth(depth);

    SceneObject& highlight = SceneObject::Create("Highlight", &list);
    highlight.SetLayer(list.Layer());
    const Ref<ToolkitSprite> marker = highlight.AddComponent<ToolkitSprite>();
    marker->SetPivot(Pivot::TopLeft);
    marker->SetAtlas(m_Atlas.Get());
    marker->SetSpriteName(highlightSprite);
    marker->SetType(ToolkitSprite::Type::Sliced);
    marker->SetDimensions(width - 2 * static_cast<int>(padding.x), lineHeight);
    marker->SetDepth(depth + 1);
    // Invisible until the pointer enters a line, when Highlight also places it.
    marker->SetAlpha(0);
    m_Highlight = marker.Get();

    for (std::size_t index = 0; index < items.size(); ++index) {
        SceneObject& line = SceneObject::Create(items[index], &list);
        line.SetLayer(list.Layer());
        // Lines go down from the top: with the default sizes, index 2 lies at -4 - 2 * 20 = -44.
        line.SetLocalPosition({padding.x, -padding.y - static_cast<float>(index * lineHeight), 0});
        const Ref<ToolkitLabel> label = line.AddComponent<ToolkitLabel>();
        label->SetPivot(Pivot::TopLeft);
        label->SetBitmapFont(m_BitmapFont.Get());
        label->SetTrueTypeFont(m_TrueTypeFont.Get());
        label->SetFontSize(fontSize);
        label->SetOverflowMethod(ToolkitLabel::Overflow::ClampContent);
        label->SetAlignment(ToolkitLabel::Alignment::Left);
        label->SetDimensions(width - 2 * static_cast<int>(padding.x), lineHeight);
        label->SetColor(textColor);
        label->SetDepth(depth + 2);
        label->SetText(items[index]);
        line.AddComponent<Plinth::BoxCollider>();
        label->autoResizeBoxCollider = true;
        // Needs the collider added above and the label's final dimensions.
        label->ResizeCollider();
        const Ref<ToolkitPopupOption> option = line.AddComponent<ToolkitPopupOption>();
        option->popup = this;
        option->index = static_cast<int>(index);
    }
}

void ToolkitPopupList::Close() {
    HOTFIX(ToolkitPopupList, Close);
    if (SceneObject* list = m_List.Get())
        list->Destroy();
    // Makes IsOpen false at once, and a second Close finds nothing to destroy.
    m_List = nullptr;
    m_Highlight = nullptr;
}

void ToolkitPopupList::OnClick() {
    HOTFIX(ToolkitPopupList, OnClick);
    if (IsOpen())
        Close();
    else
        Show();
}

void ToolkitPopupList::Choose(int index) {
    // The options may have changed while the list was open, so a line's index can lie past the
    // end; such a tap is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return;
    // Closed first, so that a listener that opens it again, or changes the options, sees it closed.
    Close();
    // Passed as a copy, so listeners may change the options meanwhile.
    SetValue(items[static_cast<std::size_t>(index)]);
}

void ToolkitPopupList::Highlight(int index, bool over) {
    ToolkitSprite* marker = m_Highlight.Get();
    if (!marker)
        return;
    const int lineHeight = fontSize + 4;
    marker->Owner().SetLocalPosition({padding.x, -padding.y - static_cast<float>(index * lineHeight), 0});
    marker->SetAlpha(over ? 1.0F : 0.0F);
}

void ToolkitPopupList::OnStart() {
    // Stored directly rather than through SetValue, so falling back to the first option does not
    // run onChange.
    if (m_Value.empty() && !items.empty())
        m_Value = items.front();
    if (ToolkitLabel* label = textLabel.Get()) {
        if (!m_Value.empty())
            label->SetText(m_Value);
    }
}

void ToolkitPopupList::OnDisable() {
    Close();
}

void ToolkitPopupOption::OnClick() {
    if (ToolkitPopupList* list = popup.Get())
        list->Choose(index);
}

void ToolkitPopupOption::OnHover(bool isOver) {
    if (ToolkitPopupList* list = popup.Get())
        list->Highlight(index, isOver);
}

} // namespace Vellum
