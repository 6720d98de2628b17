/*
 * Pins down what nil does when scripts pass it to members of the interface classes. The first test
 * builds widgets in the scene, publishes them as script globals and runs a table of named rows
 * against them and the manager, gathering the rows that fail into one text. The second covers
 * members for which nil has no meaning, where the call has to raise an error that names the
 * member. Both run on the window manager fixture, so rows work on a live manager instance and
 * share its state.
 */
#include "support/scripting.h"
#include "toolkit/label.h"
#include "toolkit/scroll_view.h"
#include "ui/bexa_button.h"
#include "ui/lua_base_wnd.h"
#include "ui/manager_stage.h"
#include "ui/middle_notice.h"
#include "ui/raw_image.h"
#include "ui/simple_grid_view.h"
#include "ui/simple_table_view.h"
#include "ui/tab_bar.h"
#include "ui/tab_button.h"
#include "ui/ui_texture.h"

#include <gmock/gmock.h>

namespace Quill::UI {
namespace {

using namespace Testing;

// Each row calls a member that scripts reach with nil where that means something of its own, and checks what it
// does then. A row answers true, or raises.
TEST_F(WindowManagerTest, NilWhereItMeansSomethingDoesThat) {
    // Each global name is what the rows below use to reach the widget. The temporary Ref ends with
    // the statement, so the widget has to be held by its object in the scene under root.
    SetGlobal("image", Ref<CUITexture>(Plinth::SceneObject::Create("Image", &root).AddComponent<CUITexture>()).Get());
    // Neither texture widget has loaded anything yet; their rows first check that lastPath starts
    // as nil, so no path may be set here.
    SetGlobal("raw", Ref<CRawImage>(Plinth::SceneObject::Create("Raw", &root).AddComponent<CRawImage>()).Get());
    // Widgets without the label or the table that they would fill.
    Plinth::SceneObject& bare = Plinth::SceneObject::Create("Bare", &root);
    // One object carries all the bare widgets. No label is assigned to its buttons, so their Text
    // reads back as nil even after a write, unlike the labelled ones further down.
    SetGlobal("button", Ref<BexaButton>(bare.AddComponent<BexaButton>()).Get());
    SetGlobal("tab", Ref<CButton>(bare.AddComponent<CButton>()).Get());
    // Starting it with nil labels must leave no tab buttons and a SelectedIndex of -1.
    SetGlobal("bar", Ref<UIBottomBar>(bare.AddComponent<UIBottomBar>()).Get());
    // Neither this list nor the grid is given a delegate, so asking for cell 0 or for a reusable
    // cell has to answer nil.
    SetGlobal("list", Ref<UISimpleTableView>(bare.AddComponent<UISimpleTableView>()).Get());
    SetGlobal("grid", Ref<UISimpleGridView>(bare.AddComponent<UISimpleGridView>()).Get());
    // The same buttons with a label, which a nil text empties.
    Plinth::SceneObject& labelled = Plinth::SceneObject::Create("Labelled", &root);
    // One label serves all three buttons below. That works because the row handles them in turn,
    // writing a caption, then nil, and reading the text back before it goes on to the next button.
    Vellum::ToolkitLabel* caption =
        Plinth::SceneObject::Create("Caption", &labelled).AddComponent<Vellum::ToolkitLabel>().Get();
    BexaButton* captioned = labelled.AddComponent<BexaButton>().Get();
    // The label is assigned by hand because these components are added in code. It has to be set
    // before the rows run, or the button would behave like a bare one.
    captioned->m_Label = caption;
    CButton* captionedTab = labelled.AddComponent<CButton>().Get();
    captionedTab->label = caption;
    BexaTabButton* captionedBexaTab = labelled.AddComponent<BexaTabButton>().Get();
    captionedBexaTab->label = caption;
    // This one goes on the bare object and gets no label, so that each of the three button types
    // is tried both with and without one.
    SetGlobal("bexaTab", Ref<BexaTabButton>(bare.AddComponent<BexaTabButton>()).Get());
    SetGlobal("captioned", captioned);
    SetGlobal("captionedTab", captionedTab);
    SetGlobal("captionedBexaTab", captionedBexaTab);
    // No class name is set here, since its row first expects luaClassName and the script object to
    // be nil. The row then calls CreateLuaEnv and expects that there is still no script object.
    SetGlobal("scripted",
              Ref<LuaBaseWnd>(Plinth::SceneObject::Create("Scripted", &root).AddComponent<LuaBaseWnd>()).Get());
    // The rows share one manager, so their order matters: the HideUI row expects the ShowExcept
    // mode that the ShowUIExcept row before it has left behind. Keep those together when adding
    // rows. The Display row compares the queue's length before and after instead of expecting a
    // fixed count. Defaults differ between the two message calls: a nil OK label becomes 确定 in the
    // first but 进入 in the one with a title, while a cancel label that is given is kept. For
    // GetNearestPanelDepth the answer to nil is the lowest 32-bit integer.
    const std::string failed = FailingRows(R"(
        local Manager, Def, Utils = Quill.UI.CUIManager, Quill.UI.CUICommonDef, Quill.UI.Utils
        local Texture, Notices = Quill.UI.CUITexture, Quill.UI.CMiddleNoticeMgr
        local ui = Manager.instance
        return {
            { "GetViewGo", function() return ui:GetViewGo(nil) == nil and ui:GetViewGo("") == nil end },
            { "GetGuideGo", function() return ui:GetGuideGo(nil) == nil and ui:GetGuideGo("") == nil end },
            { "GetStagel", function() return ui:GetStagel(nil) == nil end },
            { "IsRelatedWithGuide", function() return ui:IsRelatedWithGuide(nil) == false end },
            { "ShowUI", function() Manager.ShowUI(nil) return #ui.popupUIStack == 0 end },
            { "HideUIExcept", function()
                ui:HideUIExcept(nil)
                return ui.showMode == Manager.ShowMode.HideExcept end },
            { "ShowUIExcept", function()
                ui:ShowUIExcept(nil)
                return ui.showMode == Manager.ShowMode.ShowExcept end },
            { "HideUI", function() ui:HideUI(nil) ui:ShowUI(nil) return ui.showMode == Manager.ShowMode.ShowExcept end },
            { "ShowUIGroupByChangeLayer", function()
                Manager.ShowUIGroupByChangeLayer(Manager.EUIModuleGroup.EGameUI, nil, false, false)
                Manager.HideUIGroupByChangeLayer(Manager.EUIModuleGroup.EGameUI, nil, false, false)
                return true end },
            { "ShowOKCancelMessage", function()
                local Boxes = Quill.UI.MessageWndManager
                Boxes.ShowOKCancelMessage("t", nil, nil, nil, nil, false, false)
                local plain = Boxes.MessageBoxInfo.okLabel == "确定" and Boxes.MessageBoxInfo.cancelLabel == "取消"
                Boxes.ShowOKCancelMessageWithTitle("title", "t", nil, nil, nil, "no")
                return plain and Boxes.MessageBoxInfo.okLabel == "进入" and Boxes.MessageBoxInfo.cancelLabel == "no" end },
            { "Display", function()
                local before = #Notices.notices
                Notices.Inst:Display(1, nil)
                return #Notices.notices == before end },
            { "GetStrByteLength", function() return Def.GetStrByteLength(nil) == 0 and Def.GetStrChsLength(nil) == 0 end },
            { "AddChild", function() return Def.AddChild(nil, nil) == nil end },
            { "IsChild", function() return Def.IsChild(nil, nil) == false end },
            { "GetNearestPanelDepth", function() return Def.GetNearestPanelDepth(nil) == -2147483648 end },
            { "SetFullyVisible", function() Def.SetFullyVisible(nil, nil) Def.SetClampLabelText(nil, nil) return true end },
            { "TraverseFindChild", function() return Def.TraverseFindChild("Child", nil) == nil end },
            { "GetTime", function() return Utils.GetTime(nil) == nil and Utils.GetTimeByFormat(nil) == nil end },
            { "GetSkillIconPath", function()
                return Texture.GetSkillIconPath(nil) == "" and Texture.GetItemIconPath(nil) == ""
                    and Texture.GetEquipmentIconPath(nil) == "" end },
            { "CUITexture.lastPath", function()
                local fresh = image.lastPath == nil and image:IsLastPath(nil)
                image:LoadSkillIcon(nil, false)
                image:LoadMaterial(nil, false, false)
                return fresh and image.lastPath == nil end },
            { "UISimpleTableView", function()
                list:UpdateLayout(nil)
                list.eventDelegate = nil
                return list:GetCellByIndex(0) == nil and list:DequeueReusableCellWithIdentifier("cell") == nil end },
            { "UISimpleGridView", function()
                grid.EventDelegate = nil
                return grid:GetVisibleCell(0) == nil and grid:DequeueReusableCellWithIdentifier("cell") == nil end },
            { "luaClassName", function()
                local unnamed = scripted.luaClassName == nil and scripted:GetLuaObj() == nil
                scripted.luaClassName = ""
                scripted:CreateLuaEnv()
                scripted.luaClassName = nil
                return unnamed and scripted:GetLuaObj() == nil end },
            { "Text", function()
                button.Text, tab.Text, bexaTab.Text = nil, nil, nil
                button:SetText(nil)
                return button.Text == nil and tab.Text == nil and bexaTab.Text == nil end },
            { "Text of a labelled button", function()
                local emptied = {}
                for _, widget in ipairs({ captioned, captionedTab, captionedBexaTab }) do
                    widget.Text = "caption"
                    widget.Text = nil
                    emptied[#emptied + 1] = widget.Text == ""
                end
                captioned.enableHighlightedText = true
                captioned:SetText("lit")
                captioned:SetText(nil)
                return emptied[1] and emptied[2] and emptied[3] and captioned.Text == "" end },
            { "InitWithLabels", function()
                bar:InitWithLabels(nil, nil, 0, false)
                return bar.SelectedIndex == -1 and #bar.tabButtons == 0 end },
            { "CRawImage.lastPath", function()
                local fresh = raw.lastPath == nil
                raw:LoadMaterial("dir/", nil, false)
                raw:LoadMaterial(nil, false, false)
                return fresh and raw.lastPath == nil end },
        })");
    // Comparing the whole text makes a failure show which rows went wrong, and one bad row does
    // not hide the others.
    EXPECT_EQ(failed, "");
}

// Where nil means nothing, it stays an error that names the member.
TEST_F(WindowManagerTest, NilWhereItMeansNothingIsAnErrorNamingTheMember) {
    // The notice manager's Display takes nil quietly and queues nothing, as a row above checks;
    // these two classes have a Display that must raise instead. Each call runs as its own script,
    // so the first error does not keep the second call from being tried, and the call is printed
    // if its check fails.
    for (const char* call : {"Quill.UI.MessageWndManager.Inst:Display(1, nil)", "DefaultMsgCmp.Inst:Display(1, nil)"})
        EXPECT_THAT(ScriptError(call), testing::HasSubstr("Display")) << call;
}

} // namespace
} // namespace Quill::UI
