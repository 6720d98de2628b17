#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "script/value.h"
#include "ui/base_widget.h"
#include "ui/tab_button.h"

#include <optional>
#include <string>
#include <vector>

namespace Vellum {
class ToolkitScrollView;
class ToolkitTable;
} // namespace Vellum

namespace Quill::UI {

// A fixed strip of tab buttons with one page object per tab: a click shows its tab's page and hides the others.
// Tabs marked not yet open refuse the click, and the current tab is selected again.
class BexaTabView final : public CBaseWidget {
public:
    std::vector<Handle<BexaTabButton>> m_TabButtons;
    std::vector<Handle<Plinth::SceneObject>> m_TabWindows;
    int CurrentIndex = -1;
    Callback<void(BexaTabButton*, int)> OnSelect;
    std::vector<int> m_FunctionNotOpen;

    int CurrentSelectTab() const { return CurrentIndex; }
    // An index outside the tabs does nothing.
    void ChangeTo(int index);
    bool IsFunctionNotOpen(int index) const;
    // Added to those marked so far; none is ever taken back.
    void SetTabsNotOpen(const std::vector<int>& indices);
    // Null outside the tabs.
    SceneObject* GetTabStagel(int index) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Clicked(BexaTabButton* button) { Select(button, true); }
    // Without `checkOpen` a tab marked not open is selected all the same.
    void Select(BexaTabButton* button, bool checkOpen);
};

// A bar over the tab buttons that are the children of `tabRoot`: a click selects its tab, unless the pre-change hook
// takes it or the validator refuses the tab, and tells `OnTabChange` when the selection changed (every time, for a
// repeated click, once `IgonreRepeatClick` is off). Children without a tab button are left out.
class UITabBar final : public Plinth::Behaviour {
public:
    Handle<Plinth::SceneObject> tabRoot;
    bool delayInit = false;
    bool inited = false;
    int selectedIndex = -1;
    bool ignoreRepeatClick = true;
    bool useValidator = true;
    Callback<bool(int)> validator;
    Callback<void(Plinth::SceneObject*, int)> OnTabChange;
    Callback<bool(Plinth::SceneObject*, int)> OnPreTabChange;
    // The tab button of each tab, in order; filled by `Init`.
    std::vector<Handle<Plinth::Behaviour>> tabButtons;

    int SelectedIndex();
    bool IgonreRepeatClick() const { return ignoreRepeatClick; }
    void SetIgonreRepeatClick(bool ignore) { ignoreRepeatClick = ignore; }
    void Init();
    // An index outside the tabs is logged. A repeated click counts here, as a change.
    void ChangeTab(int index, bool ignoreCallback);
    // Only when there is one label for each tab.
    void InitWithLabels(const std::vector<std::string>& labels);
    // Null outside the tabs.
    Plinth::SceneObject* GetTabGoByIndex(int index);
    int TabCount() const { return static_cast<int>(tabButtons.size()); }

private:
    void OnStart() override;
    void OnDestroy() override;
    int IndexOf(const Plinth::SceneObject* go) const;
    ITabButton* Tab(int index) const;
    bool Allowed(int index) const;
    void Clicked(Plinth::SceneObject* go);
    void SelectSilently(Plinth::SceneObject* go);
};

// A bar that builds its tab buttons from a template, one for each label, in a table inside a scroll view: left
// aligned and scrolling when they are wider than the screen together, centred otherwise.
class UIBottomBar final : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitTable> tabRoot;
    Handle<Vellum::ToolkitScrollView> _scrollView;
    Handle<Plinth::SceneObject> buttonTemplate;
    int selectedIndex = -1;
    bool ignoreRepeatClick = true;
    Callback<void(Plinth::SceneObject*, int)> OnTabChange;
    // The tab button of each tab, in order; filled by `InitWithLabels`.
    std::vector<Handle<Plinth::Behaviour>> tabButtons;

    int SelectedIndex() const { return selectedIndex; }
    int tabCount() const;
    bool IgonreRepeatClick() const { return ignoreRepeatClick; }
    void SetIgonreRepeatClick(bool ignore) { ignoreRepeatClick = ignore; }
    // `values` name the buttons, as far as they go; null labels do nothing, and a `selectIndex` of -1 selects none.
    void InitWithLabels(const std::optional<std::vector<std::string>>& labels,
                        const std::optional<std::vector<Script::Value>>& values, int selectIndex, bool ignoreCallback);
    void ChangeTab(int index, bool ignoreCallback);
    // The first tab whose object is named as the value's text; none does nothing.
    void ChangeTabByValue(const Script::Value& value, bool ignoreCallback);
    Plinth::SceneObject* GetTabGoByIndex(int index);

private:
    int IndexOf(const Plinth::SceneObject* go) const;
    ITabButton* Tab(int index) const;
    void Clicked(Plinth::SceneObject* go);
    void SelectSilently(Plinth::SceneObject* go);
};

} // namespace Quill::UI
