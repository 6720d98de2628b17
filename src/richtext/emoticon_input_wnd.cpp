/*
 * Builds the emoticon picker as nested copies: the window fills a table with pages, each page
 * fills its own grid with anchors, and one cell goes under each anchor that has an entry. Sizes
 * flow downwards, since a page must run `InitAnchor` before `GetCellSize` and `getAnchors` give
 * the window what it passes to the cell's `Init`. Taps flow back up, from the button or relay
 * through the cell's stored handler to the window, which hands the id to the callback given to
 * `Show`. Changing the tab rebuilds all of the pages.
 */
#include "richtext/emoticon_input_wnd.h"

#include "base/numbers.h"
#include "richtext/bexa_rich_label.h"
#include "richtext/emotion_mgr.h"
#include "script/hotfix.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "toolkit/table.h"
#include "toolkit/widget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quill::RichText {
namespace {

constexpr int FIRST_LARGE_ID = 401;

// Detached first, so that a layout placing the parent before the end of the frame no longer counts them.
void DestroyChildren(Plinth::SceneObject& parent) {
    // A copy, since detaching changes the parent's list.
    std::vector<Ref<Plinth::SceneObject>> children = parent.Children();
    for (const Ref<Plinth::SceneObject>& child : children) {
        child->SetParent(nullptr, false);
        child->Destroy();
    }
}

// Activates the copy itself, so a template can stay inactive in the scene and its copies still
// show.
Ref<Plinth::SceneObject> AddCopy(const Plinth::SceneObject& original, Plinth::SceneObject& parent) {
    Ref<Plinth::SceneObject> copy = original.Instantiate(&parent);
    copy->SetActive(true);
    return copy;
}

} // namespace

void CEmoticonPanelTemplate::InitAnchor(int columns, int rows) {
    HOTFIX(CEmoticonPanelTemplate, InitAnchor, columns, rows);
    // Checked before anything is stored, as both counts are divisors here and in `GetCellSize`.
    if (columns <= 0 || rows <= 0)
        throw std::invalid_argument(fmt::format("a page needs columns and rows, not {} by {}", columns, rows));
    _columnsCount = columns;
    _rowCount = rows;
    // One missing dimension is enough for both to be read again. With no widget they keep their
    // values, and a 0 then gives anchors of size 0.
    if (panelWidth == 0 || panelHeight == 0) {
        if (const auto* widget = Owner().GetComponent<Vellum::ToolkitWidget>()) {
            panelWidth = widget->Width();
            panelHeight = widget->Height();
        }
    }
    // Emptied before the early return, so a page without a table offers no anchors and
    // `LoadEmoticons` puts no cells on it.
    m_itemCell.clear();
    Vellum::ToolkitTable* grid = table.Get();
    if (!grid)
        return;
    DestroyChildren(grid->Owner());
    grid->columns = columns;
    if (const Plinth::SceneObject* anchor = template_.Get()) {
        // The division drops the remainder: a page 500 wide with 8 columns gets anchors 62 wide,
        // and 4 units stay unused.
        for (int i = 0; i < columns * rows; ++i) {
            const Ref<Plinth::SceneObject> copy = AddCopy(*anchor, grid->Owner());
            if (auto* widget = copy->GetComponent<Vellum::ToolkitWidget>())
                widget->SetDimensions(panelWidth / columns, panelHeight / rows);
            m_itemCell.emplace_back(copy.Get());
        }
    }
    grid->Reposition();
}

// Divides just as `InitAnchor` does, so the size that a cell fits its picture to is the size its
// anchor was given.
Plinth::Vector2 CEmoticonPanelTemplate::GetCellSize() {
    HOTFIX(CEmoticonPanelTemplate, GetCellSize);
    if (_columnsCount <= 0 || _rowCount <= 0)
        throw std::logic_error("the page's grid has not been built");
    // Whole pixels, as the anchors are sized.
    const int width = panelWidth / _columnsCount;
    const int height = panelHeight / _rowCount;
    return {static_cast<float>(width), static_cast<float>(height)};
}

void ChatInputEmoticonCell::Init(int id, Handler onClick, Handler onLongPress, Handler onLongPressEnd, int cellWidth,
                                 int cellHeight) {
    HOTFIX(ChatInputEmoticonCell, Init, id, onClick, onLongPress, onLongPressEnd, cellWidth, cellHeight);
    // A cell can be set up again, and a load begun for its earlier id must not deliver that atlas
    // to the sprite afterwards.
    CancelLoads();
    const std::string text = std::to_string(id);
    const Plinth::Vector2 size = CEmotionMgr::Inst().GetSize(text);
    const bool large = id >= FIRST_LARGE_ID;
    // Small emoticons follow the scale that labels share, large ones just the cell's own factor.
    // This is the upper limit: the steps below can only reduce it. A 100 by 40 picture at scale 1
    // in a 50 by 80 cell gets min(1, 0.5), then min(0.5, 2), and is shown at 50 by 20.
    float scale = large ? _bigEmoticonScaleFactor : Vellum::ToolkitLabel::s_EmotionScale * _emoticonScaleFactor;
    // A picture the catalogue lacks is 0 by 0 and stays so, whatever the scale.
    if (size.x > 0)
        scale = std::min(scale, static_cast<float>(cellWidth) / size.x);
    if (size.y > 0)
        scale = std::min(scale, static_cast<float>(cellHeight) / size.y);

    if (Vellum::ToolkitSprite* sprite = _emoticonSprite.Get()) {
        if (large) {
            // Takes the former atlas away at once, so that the sprite does not draw from it while
            // the new one loads.
            sprite->SetAtlas(nullptr);
            m_LoadAtlasCoroutines.Start(
                *this, Handle<Vellum::ToolkitSprite>(sprite).Id(),
                LoadEmotionAtlas(EmotionAtlasPath(s_NewEmotionAtlasTempaltePath, text), sprite));
        }
        // The sprite's name is the id followed by the frame number, so id 12 shows "12_00000".
        sprite->SetSpriteName(text + "_00000");
        sprite->SetDimensions(Saturate<int>(std::trunc(size.x * scale)), Saturate<int>(std::trunc(size.y * scale)));
        // Comes after `SetDimensions`, since the collider has to match the new size.
        sprite->ResizeCollider();
    }
    _namePrefix = text;
    _onCellClickDelegate = std::move(onClick);
    // Kept as the picker has always behaved: long presses are reported to nobody.
    _onCellLongPressDelegate = nullptr;
    _onCellLongPressEndDelegate = nullptr;

    Plinth::Behaviour* button = _longPressButton.Get();
    // The tests run in this order because the hook may be called only when there is a button and
    // something has been assigned to it.
    const bool connected = button && s_ConnectLongPressButton &&
                           s_ConnectLongPressButton(*button, {this, &ChatInputEmoticonCell::OnClick},
                                                    {this, &ChatInputEmoticonCell::OnLongPress},
                                                    {this, &ChatInputEmoticonCell::OnLongPressEnd});
    if (!connected) {
        // The relay goes on the object that would have taken the tap: the button's if there is
        // one, even when the hook refused it.
        Plinth::SceneObject& target = button ? button->Owner() : Owner();
        Vellum::ToolkitInputRelay::Get(target)->onClick.Set({this, &ChatInputEmoticonCell::OnRelayClick});
    }
}

void ChatInputEmoticonCell::OnDestroy() {
    CancelLoads();
}

void ChatInputEmoticonCell::CancelLoads() {
    m_LoadAtlasCoroutines.CancelAll();
}

void ChatInputEmoticonCell::OnClick() {
    if (_onCellClickDelegate)
        _onCellClickDelegate(_emoticonSprite.Get(), _namePrefix);
}

void ChatInputEmoticonCell::OnLongPress() {
    if (_onCellLongPressDelegate)
        _onCellLongPressDelegate(_emoticonSprite.Get(), _namePrefix);
}

void ChatInputEmoticonCell::OnLongPressEnd() {
    if (_onCellLongPressEndDelegate)
        _onCellLongPressEndDelegate(_emoticonSprite.Get(), _namePrefix);
}

// Drops the relay's argument so that both ways of connecting a tap end in `OnClick`.
void ChatInputEmoticonCell::OnRelayClick(Plinth::SceneObject* /*go*/) {
    OnClick();
}

void CEmoticonInputWnd::Show(Callback<void(std::string)> callback) {
    HOTFIX(CEmoticonInputWnd, Show, callback);
    InputEmoticonAction = std::move(callback);
    Owner().SetActive(true);
}

void CEmoticonInputWnd::Close() {
    HOTFIX(CEmoticonInputWnd, Close);
    Owner().SetActive(false);
}

void CEmoticonInputWnd::OnStart() {
    HOTFIX(CEmoticonInputWnd, OnStart);
    LoadEmoticons(0);
    if (Plinth::SceneObject* bg = _bg.Get())
        Vellum::ToolkitInputRelay::Get(*bg)->onClick.Set({this, &CEmoticonInputWnd::OnBgClick});
    // `OnDestroy` has to remove this same pair of object and method, so change the two together.
    if (Vellum::ToolkitScrollView* view = _scrollView.Get(); view && view->Panel())
        view->Panel()->onClipMove.Add({this, &CEmoticonInputWnd::OnClipMove});
}

void CEmoticonInputWnd::OnDestroy() {
    if (Vellum::ToolkitScrollView* view = _scrollView.Get(); view && view->Panel())
        view->Panel()->onClipMove.Remove({this, &CEmoticonInputWnd::OnClipMove});
}

void CEmoticonInputWnd::OnTabChange(Plinth::SceneObject* tab, int index) {
    HOTFIX(CEmoticonInputWnd, OnTabChange, tab, index);
    LoadEmoticons(index);
}

// Replaces all pages with those of `tab`, which affects just the grid's shape: tabs 1 and 2 use 4
// by 2, the others 8 by 3, unless the window sets its own counts. The ids shown are the same for
// each tab. With ids 0 to 189 all listed, 190 entries fill seven pages of 24 and leave 22 for an
// eighth.
void CEmoticonInputWnd::LoadEmoticons(int tab) {
    HOTFIX(CEmoticonInputWnd, LoadEmoticons, tab);
    Vellum::ToolkitTable* table = _table.Get();
    if (!table)
        return;
    DestroyChildren(table->Owner());
    const bool small = tab == 1 || tab == 2;
    const int columns = mColumnCount > 0 ? mColumnCount : small ? 4 : 8;
    const int rows = mRowCount > 0 ? mRowCount : small ? 2 : 3;
    const std::size_t perPage = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);

    // Copied: a script may replace the catalogue while the cells are set up.
    const std::vector<Ref<GlobalEmotionInfo::EmotionInfo>> entries = CEmotionMgr::Inst().EmotionInfos();
    const Plinth::SceneObject* pageTemplate = _panelTemplate.Get();
    const Plinth::SceneObject* cellTemplate = _emoticonTemplate.Get();
    std::size_t at = 0;
    bool ended = false;
    while (pageTemplate && !ended && at < entries.size()) {
        // Entries below the range are skipped one at a time, and only where a page would start.
        // Inside a page just the upper limit is tested, so the catalogue is expected in ascending
        // order of id.
        if (entries[at]->ImgIndex < minId) {
            ++at;
            continue;
        }
        // Tested before the page is copied, so that the range's end does not leave an empty page
        // behind.
        if (entries[at]->ImgIndex > maxId)
            break;
        const Ref<Plinth::SceneObject> page = AddCopy(*pageTemplate, table->Owner());
        auto* grid = page->GetComponent<CEmoticonPanelTemplate>();
        if (grid) {
            grid->InitAnchor(columns, rows);
            const Plinth::Vector2 cell = grid->GetCellSize();
            const std::vector<Handle<Plinth::SceneObject>> anchors = grid->getAnchors();
            for (std::size_t k = 0; k < anchors.size() && at + k < entries.size(); ++k) {
                const std::int32_t id = entries[at + k]->ImgIndex;
                // An id past the range ends the pages, whatever follows it.
                if (id > maxId) {
                    ended = true;
                    break;
                }
                // The entry still uses up its place, so later emoticons keep their positions in
                // the grid.
                if (!anchors[k] || !cellTemplate)
                    continue;
                const Ref<Plinth::SceneObject> copy = AddCopy(*cellTemplate, *anchors[k].Get());
                if (auto* emoticon = copy->GetComponent<ChatInputEmoticonCell>())
                    emoticon->Init(
                        id, {this, &CEmoticonInputWnd::OnCellClick}, {this, &CEmoticonInputWnd::OnCellLongPress},
                        {this, &CEmoticonInputWnd::OnCellLongPressEnd}, Saturate<int>(cell.x), Saturate<int>(cell.y));
            }
        }
        // Moves on by a full page even if the copy had no grid component, which guarantees that
        // the loop ends.
        at += perPage;
    }
    // Lays the pages out once all of them exist; the scroll view then returns to its start, as the
    // old position belonged to the former pages.
    table->Reposition();
    if (Vellum::ToolkitScrollView* view = _scrollView.Get())
        view->ResetPosition();
}

// Runs whenever the panel's clipping moves and records which page is nearest to the middle of the
// view.
void CEmoticonInputWnd::OnClipMove(Vellum::ToolkitPanel& panel) {
    Vellum::ToolkitTable* table = _table.Get();
    if (!table)
        return;
    const Vellum::Corners corners = panel.WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the panel.
    const Plinth::Vector3 centre = (corners[0] + corners[2]) * 0.5F;
    float best = std::numeric_limits<float>::max();
    int bestIndex = -1;
    const std::vector<Ref<Plinth::SceneObject>>& children = table->Owner().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->ActiveInHierarchy())
            continue;
        const Plinth::Vector3 d = children[i]->Position() - centre;
        // The squared distance orders the pages just as the distance would, without a square root.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        // On a tie the earlier page wins. The index counts inactive children too, so it is a
        // position in the table's full list.
        if (distance < best) {
            best = distance;
            bestIndex = static_cast<int>(i);
        }
    }
    // With no active page `bestIndex` stays -1 and the former centre is kept.
    if (bestIndex >= 0 && bestIndex != mCenterIndex)
        mCenterIndex = bestIndex;
}

void CEmoticonInputWnd::OnBgClick(Plinth::SceneObject* /*go*/) {
    Close();
}

void CEmoticonInputWnd::OnCellClick(Vellum::ToolkitSprite* /*sprite*/, std::string id) {
    // The callback may be empty, as when the window is active without `Show` having been called.
    if (InputEmoticonAction)
        InputEmoticonAction(std::move(id));
}

void CEmoticonInputWnd::OnCellLongPress(Vellum::ToolkitSprite* /*sprite*/, std::string /*id*/) {}

void CEmoticonInputWnd::OnCellLongPressEnd(Vellum::ToolkitSprite* /*sprite*/, std::string /*id*/) {}

} // namespace Quill::RichText
