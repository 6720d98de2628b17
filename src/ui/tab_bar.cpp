/*
 * Runs three tab strips that turn a click, or a call by index, into a selected tab, a recorded
 * index and a callback. BexaTabView listens to its buttons' own event and switches page objects
 * along with them, while UITabBar and UIBottomBar listen to input relays and map the clicked
 * object back to an index. UITabBar collects its tabs once from existing children, so ChangeTab,
 * SelectedIndex and the like run Init first; UIBottomBar has no tabs until InitWithLabels clones
 * them. Both hold tabs as Behaviour handles, which may be empty, and reach ITabButton by a cast at
 * each use.
 */
#include "ui/tab_bar.h"

#include "core/log_mgr.h"
#include "engine/screen.h"
#include "script/hotfix.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/pivot.h"
#include "toolkit/root.h"
#include "toolkit/scroll_view.h"
#include "toolkit/table.h"
#include "toolkit/vellum_math.h"

#include <algorithm>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;

// The tab button of a behaviour that is one.
ITabButton* AsTab(const Handle<Plinth::Behaviour>& behaviour) {
    return dynamic_cast<ITabButton*>(behaviour.Get());
}

// ITabButton is not itself a Behaviour, so the match is cast across to the Behaviour that a handle
// can hold. The first matching component wins.
Plinth::Behaviour* TabBehaviourOf(SceneObject& object) {
    for (const Ref<Plinth::Component>& component : object.Components()) {
        if (auto* tab = dynamic_cast<ITabButton*>(component.Get()))
            return dynamic_cast<Plinth::Behaviour*>(tab);
    }
    return nullptr;
}

// Matches by the object a tab sits on, because that is what a relay reports. Empty handles are
// passed over but keep their place in the count.
int IndexAmong(const std::vector<Handle<Plinth::Behaviour>>& tabs, const SceneObject* go) {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (const Plinth::Behaviour* tab = tabs[i].Get(); tab && &tab->Owner() == go)
            return i;
    }
    return -1;
}

SceneObject* ObjectAt(const std::vector<Handle<Plinth::Behaviour>>& tabs, int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size()))
        return nullptr;
    const Plinth::Behaviour* tab = tabs[index].Get();
    return tab ? &tab->Owner() : nullptr;
}

// Climbs from `object` through its parents, so a branch also holds itself.
bool Holds(const SceneObject& branch, const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &branch)
            return true;
    }
    return false;
}

} // namespace

void BexaTabView::OnCreate() {
    if (Inited())
        return;
    CBaseWidget::OnCreate();
    for (const Handle<BexaTabButton>& each : m_TabButtons) {
        if (BexaTabButton* button = each.Get()) {
            button->Awake();
            // Removing before adding leaves one subscription, so a click reaches Clicked once.
            button->onClick.Remove({this, &BexaTabView::Clicked});
            button->onClick.Add({this, &BexaTabView::Clicked});
        }
    }
    // Goes through the not-open test like a click: with tab 0 marked and CurrentIndex still -1,
    // nothing is selected.
    ChangeTo(0);
}

void BexaTabView::OnDestroy() {
    for (const Handle<BexaTabButton>& each : m_TabButtons) {
        if (BexaTabButton* button = each.Get())
            button->onClick.Remove({this, &BexaTabView::Clicked});
    }
    CBaseWidget::OnDestroy();
}

void BexaTabView::ChangeTo(int index) {
    HOTFIX(BexaTabView, ChangeTo, index);
    if (index >= 0 && index < static_cast<int>(m_TabButtons.size()))
        Select(m_TabButtons[index].Get(), true);
}

// One pass both clears the other tabs and selects the clicked one. By the time a refusal is met,
// earlier tabs are already cleared: with tab 0 current and tab 2 not open, a click on 2 hides page
// 0 first, and the inner call for tab 0 then shows it again. That call passes false for
// `checkOpen`, so it goes no deeper.
void BexaTabView::Select(BexaTabButton* clicked, bool checkOpen) {
    // A copy: `OnSelect` may change the tabs.
    const std::vector<Handle<BexaTabButton>> tabs = m_TabButtons;
    const std::vector<Handle<SceneObject>> pages = m_TabWindows;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        BexaTabButton* tab = tabs[i].Get();
        // There may be fewer pages than tabs; a tab beyond them is selected without a page.
        SceneObject* page = i < static_cast<int>(pages.size()) ? pages[i].Get() : nullptr;
        if (tab != clicked) {
            if (page)
                page->SetActive(false);
            if (tab)
                tab->SetSelected(false);
            continue;
        }
        if (checkOpen && IsFunctionNotOpen(i)) {
            // The current tab comes back without the test, so that one marked not open cannot refuse itself.
            if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(tabs.size()))
                Select(tabs[CurrentIndex].Get(), false);
            return;
        }
        CurrentIndex = i;
        if (tab)
            tab->SetSelected(true);
        if (page)
            page->SetActive(true);
        // Runs inside the loop, before the tabs after this one are cleared. Going from tab 2 to
        // tab 0, page 2 is still active during the call.
        if (OnSelect)
            OnSelect(tab, i);
    }
}

bool BexaTabView::IsFunctionNotOpen(int index) const {
    return std::ranges::find(m_FunctionNotOpen, index) != m_FunctionNotOpen.end();
}

void BexaTabView::SetTabsNotOpen(const std::vector<int>& indices) {
    HOTFIX(BexaTabView, SetTabsNotOpen, indices);
    // Duplicates may pile up here; the lookup stops at the first match, so they change nothing.
    m_FunctionNotOpen.insert(m_FunctionNotOpen.end(), indices.begin(), indices.end());
}

SceneObject* BexaTabView::GetTabStagel(int index) const {
    if (index < 0 || index >= static_cast<int>(m_TabButtons.size()))
        return nullptr;
    const BexaTabButton* button = m_TabButtons[index].Get();
    return button ? &button->Owner() : nullptr;
}

void UITabBar::OnStart() {
    // With `delayInit` set, the tabs are collected by the first call that needs them.
    if (!delayInit)
        Init();
}

void UITabBar::OnDestroy() {
    for (const Handle<Plinth::Behaviour>& tab : tabButtons) {
        if (Plinth::Behaviour* each = tab.Get()) {
            if (auto* relay = each->Owner().GetComponent<Vellum::ToolkitInputRelay>())
                relay->onClick.Remove({this, &UITabBar::Clicked});
        }
    }
}

// Indices count tab buttons, not children: for a tab, a plain object and another tab, the last one
// has index 1.
void UITabBar::Init() {
    HOTFIX(UITabBar, Init);
    if (inited)
        return;
    // Set before the children are looked at, so an empty root is logged once and not searched
    // again, and children added later are not picked up.
    inited = true;
    if (!tabRoot)
        tabRoot = &Owner();
    const std::vector<Ref<SceneObject>> children = tabRoot->Children();
    if (children.empty()) {
        Core::CLogMgr::LogError("No Tab Button Found!");
        return;
    }
    for (const Ref<SceneObject>& child : children) {
        Plinth::Behaviour* tab = TabBehaviourOf(*child);
        if (!tab) {
            Core::CLogMgr::LogError("Script Reference Missing!");
            continue;
        }
        tabButtons.emplace_back(tab);
        Vellum::ToolkitInputRelay::Get(*child)->onClick.Add({this, &UITabBar::Clicked});
    }
}

int UITabBar::SelectedIndex() {
    Init();
    return selectedIndex;
}

int UITabBar::IndexOf(const SceneObject* go) const {
    return IndexAmong(tabButtons, go);
}

ITabButton* UITabBar::Tab(int index) const {
    return index >= 0 && index < TabCount() ? AsTab(tabButtons[index]) : nullptr;
}

bool UITabBar::Allowed(int index) const {
    // Without a validator, or with `useValidator` off, any tab is allowed.
    return !useValidator || !validator || validator(index);
}

void UITabBar::Clicked(SceneObject* go) {
    const int index = IndexOf(go);
    // The hook and the validator both come before the first change, so a click stopped by either
    // leaves the looks and `selectedIndex` as they were.
    if (OnPreTabChange && OnPreTabChange(go, index))
        return;
    if (!Allowed(index))
        return;
    bool changed = false;
    for (int i = 0; i < TabCount(); ++i) {
        // With tab 1 selected, a click on 1 leaves `changed` false while repeats are ignored, and
        // a click on 2 sets it. The looks are set again in both cases.
        if (i == index && (!ignoreRepeatClick || i != selectedIndex)) {
            selectedIndex = i;
            changed = true;
        }
        if (ITabButton* tab = Tab(i))
            tab->SetSelected(i == index);
    }
    if (changed && OnTabChange)
        OnTabChange(go, selectedIndex);
}

// Skips the pre-change hook as well as OnTabChange, but the validator can still refuse the tab.
void UITabBar::SelectSilently(SceneObject* go) {
    const int index = IndexOf(go);
    if (index >= 0 && !Allowed(index))
        return;
    for (int i = 0; i < TabCount(); ++i) {
        if (ITabButton* tab = Tab(i))
            tab->SetSelected(i == index);
    }
    selectedIndex = index;
}

void UITabBar::ChangeTab(int index, bool ignoreCallback) {
    HOTFIX(UITabBar, ChangeTab, index, ignoreCallback);
    Init();
    SceneObject* go = ObjectAt(tabButtons, index);
    if (!go) {
        Core::CLogMgr::LogError("Tab Index Out Of Range!");
        return;
    }
    // Repeats count while the call runs, so choosing the current tab again still reaches
    // OnTabChange. The bar's own setting is put back below.
    const bool ignoring = std::exchange(ignoreRepeatClick, false);
    if (ignoreCallback)
        SelectSilently(go);
    else
        Clicked(go);
    ignoreRepeatClick = ignoring;
}

void UITabBar::InitWithLabels(const std::vector<std::string>& labels) {
    HOTFIX(UITabBar, InitWithLabels, labels);
    Init();
    // A count that does not match changes no caption at all, rather than some of them.
    if (labels.empty() || static_cast<int>(labels.size()) != TabCount())
        return;
    for (int i = 0; i < TabCount(); ++i) {
        if (SceneObject* go = ObjectAt(tabButtons, i)) {
            if (auto* caption = go->GetComponent<Vellum::ToolkitLabel>(SceneObject::Reach::AllChildren))
                caption->SetText(labels[i]);
        }
    }
}

SceneObject* UITabBar::GetTabGoByIndex(int index) {
    HOTFIX(UITabBar, GetTabGoByIndex, index);
    Init();
    return ObjectAt(tabButtons, index);
}

// Counts the table's children, so a template kept among them, or a clone without a tab button, is
// included. It can therefore exceed the size of `tabButtons`.
int UIBottomBar::tabCount() const {
    const Vellum::ToolkitTable* table = tabRoot.Get();
    return table ? static_cast<int>(table->Owner().Children().size()) : 0;
}

void UIBottomBar::InitWithLabels(const std::optional<std::vector<std::string>>& labels,
                                 const std::optional<std::vector<Script::Value>>& values, int selectIndex,
                                 bool ignoreCallback) {
    HOTFIX(UIBottomBar, InitWithLabels, labels, values, selectIndex, ignoreCallback);
    Vellum::ToolkitTable* table = tabRoot.Get();
    SceneObject* templ = buttonTemplate.Get();
    if (!labels || !table || !templ)
        return;
    // The template's width times the number of labels is compared with the screen width in UI
    // units. At a width of 200, an adjustment of 0.8 and a screen of 1080 pixels, the limit is
    // 864: four labels take 800 and are centred, five take 1000 and start at the left.
    const Vellum::Bounds bounds = Vellum::VellumMath::CalculateRelativeWidgetBounds(templ, templ, true);
    const float screen =
        Vellum::ToolkitRoot::GetPixelSizeAdjustment(&Owner()) * static_cast<float>(Plinth::Screen::width);
    const Vellum::Pivot pivot =
        bounds.size.x * static_cast<float>(labels->size()) >= screen ? Vellum::Pivot::Left : Vellum::Pivot::Center;
    table->pivot = pivot;
    if (Vellum::ToolkitScrollView* scroll = _scrollView.Get())
        scroll->contentPivot = pivot;

    // The template may sit among the tabs it is copied into; it is kept for the copies below.
    for (const Ref<SceneObject>& child : std::vector<Ref<SceneObject>>(table->Owner().Children())) {
        // The loop walks a copy of the list, so destroying children cannot disturb it. The test
        // spares the whole branch that contains the template, even when the template lies deeper
        // than a direct child.
        if (!Holds(*child, *templ))
            child->DestroyImmediate();
    }
    std::vector<Handle<Plinth::Behaviour>> buttons;
    for (std::size_t i = 0; i < labels->size(); ++i) {
        const Ref<SceneObject> clone = templ->Instantiate(&table->Owner());
        Vellum::ToolkitInputRelay::Get(*clone)->onClick.Add({this, &UIBottomBar::Clicked});
        clone->SetActive(true);
        // The first tab hides its separator, so three tabs show two.
        if (SceneObject* separator = clone->FindByName("Separator"))
            separator->SetActive(i > 0);
        // This name is what ChangeTabByValue looks for. With three labels and two values, the
        // third clone keeps the name it was created with.
        if (values && i < values->size())
            clone->SetName((*values)[i].ToString());
        // A clone without a tab button stays in the table but gets no index, so the tabs after it
        // move down by one.
        if (Plinth::Behaviour* tab = TabBehaviourOf(*clone)) {
            dynamic_cast<ITabButton*>(tab)->SetText((*labels)[i]);
            buttons.emplace_back(tab);
        } else {
            Core::CLogMgr::LogError("Script Reference Missing!");
        }
    }
    tabButtons = std::move(buttons);
    // Placed after the loop so that the table arranges the complete set of clones; the scroll view
    // is reset after that, on the arranged content.
    table->Reposition();
    if (Vellum::ToolkitScrollView* scroll = _scrollView.Get())
        scroll->ResetPosition();
    // Has to follow the assignment of `tabButtons`, where ChangeTab looks the index up. With -1,
    // `selectedIndex` keeps its earlier value.
    if (selectIndex != -1)
        ChangeTab(selectIndex, ignoreCallback);
}

int UIBottomBar::IndexOf(const SceneObject* go) const {
    return IndexAmong(tabButtons, go);
}

ITabButton* UIBottomBar::Tab(int index) const {
    return index >= 0 && index < static_cast<int>(tabButtons.size()) ? AsTab(tabButtons[index]) : nullptr;
}

// Works like UITabBar's handler but has neither a pre-change hook nor a validator, so nothing here
// can refuse a tab.
void UIBottomBar::Clicked(SceneObject* go) {
    const int index = IndexOf(go);
    bool changed = false;
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
        if (i == index && (!ignoreRepeatClick || i != selectedIndex)) {
            selectedIndex = i;
            changed = true;
        }
        if (ITabButton* tab = Tab(i))
            tab->SetSelected(i == index);
    }
    if (changed && OnTabChange)
        OnTabChange(go, selectedIndex);
}

void UIBottomBar::SelectSilently(SceneObject* go) {
    const int index = IndexOf(go);
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
        if (ITabButton* tab = Tab(i))
            tab->SetSelected(i == index);
    }
    selectedIndex = index;
}

void UIBottomBar::ChangeTab(int index, bool ignoreCallback) {
    HOTFIX(UIBottomBar, ChangeTab, index, ignoreCallback);
    // Before InitWithLabels has filled the list, any index ends in the logged error.
    SceneObject* go = ObjectAt(tabButtons, index);
    if (!go) {
        Core::CLogMgr::LogError("Tab Index Out Of Range!");
        return;
    }
    // Lifts the repeat check for this call, so that selecting the current tab again is reported
    // too.
    const bool ignoring = std::exchange(ignoreRepeatClick, false);
    if (ignoreCallback)
        SelectSilently(go);
    else
        Clicked(go);
    ignoreRepeatClick = ignoring;
}

void UIBottomBar::ChangeTabByValue(const Script::Value& value, bool ignoreCallback) {
    // Names and the value are compared as text, both made by ToString, so InitWithLabels must have
    // been given values for this to find its clones.
    const std::string name = value.ToString();
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
        if (const SceneObject* go = ObjectAt(tabButtons, i); go && go->Name() == name) {
            ChangeTab(i, ignoreCallback);
            return;
        }
    }
}

SceneObject* UIBottomBar::GetTabGoByIndex(int index) {
    HOTFIX(UIBottomBar, GetTabGoByIndex, index);
    return ObjectAt(tabButtons, index);
}

} // namespace Quill::UI
