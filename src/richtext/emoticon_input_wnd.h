#pragma once

#include "base/callback.h"
#include "core/latest_requests.h"
#include "engine/behaviour.h"
#include "engine/math.h"

#include <string>
#include <vector>

namespace Vellum {
class ToolkitPanel;
class ToolkitScrollView;
class ToolkitSprite;
class ToolkitTable;
} // namespace Vellum

namespace Quill::RichText {

// One page of the emoticon picker: a grid table of `_columnsCount` × `_rowCount` anchors, each a copy of `template_`
// sized to an equal share of the page.
class CEmoticonPanelTemplate final : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitTable> table;
    Handle<Plinth::SceneObject> template_;
    // Read from the page's widget when 0.
    int panelWidth = 0;
    int panelHeight = 0;
    std::vector<Handle<Plinth::SceneObject>> m_itemCell;
    int _columnsCount = 0;
    int _rowCount = 0;

    // Both counts must be above 0.
    void InitAnchor(int columns, int rows);
    std::vector<Handle<Plinth::SceneObject>>& getAnchors() { return m_itemCell; }
    // Fails until the grid has been built.
    Plinth::Vector2 GetCellSize();
};

// One emoticon of the picker: its first frame, scaled to fit its cell, reporting taps with its id. Ids above 400 are
// large emoticons with an atlas each, loaded when shown.
class ChatInputEmoticonCell final : public Plinth::Behaviour {
public:
    using Handler = Callback<void(Vellum::ToolkitSprite*, std::string)>;
    // Connects the long-press button, which lives on a higher floor, to the cell's three handlers (click, long
    // press, its end); false when the component is no such button. Without it a tap on the button's object, or on
    // the cell's own when no button is set, still counts as a click.
    static inline Callback<bool(Plinth::Behaviour& button, Callback<void()> click, Callback<void()> longPress,
                                Callback<void()> longPressEnd)>
        s_ConnectLongPressButton;
    static inline std::string s_NewEmotionAtlasTempaltePath = "UI/Atlas/Emotion/xxx.prefab";

    float _emoticonScaleFactor = 1;
    float _bigEmoticonScaleFactor = 1;
    Handle<Vellum::ToolkitSprite> _emoticonSprite;
    Handle<Plinth::Behaviour> _longPressButton;
    std::string _namePrefix;
    Handler _onCellClickDelegate;
    Handler _onCellLongPressDelegate;
    Handler _onCellLongPressEndDelegate;
    // Per sprite.
    Core::LatestRequests<std::uint64_t> m_LoadAtlasCoroutines;

    std::vector<Ref<Core::CCoroutine>> LoadAtlasCoroutines() const { return m_LoadAtlasCoroutines.Running(); }

    void Init(int id, Handler onClick, Handler onLongPress, Handler onLongPressEnd, int cellWidth, int cellHeight);

private:
    void OnDestroy() override;
    void CancelLoads();
    void OnClick();
    void OnLongPress();
    void OnLongPressEnd();
    void OnRelayClick(Plinth::SceneObject* go);
};

// The emoticon picker: the catalogue's emoticons from `minId` to `maxId`, in pages of a grid inside a scrolling
// table, each page a copy of `_panelTemplate` and each cell one of `_emoticonTemplate`. A tapped cell's id goes to
// `InputEmoticonAction`; the picker stays open until `Close` or a tap on `_bg`.
class CEmoticonInputWnd final : public Plinth::Behaviour {
public:
    static inline int minId = 0;
    static inline int maxId = 189;

    Handle<Vellum::ToolkitTable> _table;
    Handle<Vellum::ToolkitScrollView> _scrollView;
    Handle<Plinth::SceneObject> _panelTemplate;
    Handle<Plinth::SceneObject> _emoticonTemplate;
    Handle<Plinth::SceneObject> _bg;
    // 0 or less is the tab's own count.
    int mRowCount = 0;
    int mColumnCount = 0;
    int mCenterIndex = 0;
    Callback<void(std::string)> InputEmoticonAction;

    // Replaces the callback; pages already built stay.
    void Show(Callback<void(std::string)> callback);
    void Close();
    void LoadEmoticons(int tab);
    void OnTabChange(Plinth::SceneObject* tab, int index);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnClipMove(Vellum::ToolkitPanel& panel);
    void OnBgClick(Plinth::SceneObject* go);
    void OnCellClick(Vellum::ToolkitSprite* sprite, std::string id);
    void OnCellLongPress(Vellum::ToolkitSprite* sprite, std::string id);
    void OnCellLongPressEnd(Vellum::ToolkitSprite* sprite, std::string id);
};

} // namespace Quill::RichText
