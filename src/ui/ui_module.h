#pragma once

#include "base/object.h"

#include <string>

namespace Quill::UI {

// The root layer that a window is placed under when it is shown.
enum class UIParentType { BG_UI_ROOT = 0, BASE_UI_ROOT = 1, POP_UI_ROOT = 2, DO_NOT_CARE = 3 };

// Names one window for the window manager, which keys everything by the descriptor itself: two descriptors with the
// same fields are two windows, while every feature that goes by name treats them alike. Only `DontResetDepth`
// changes after construction.
class CUIModule final : public Object {
public:
    // The fourth argument is `DontDestroy`, the fifth `CloseWhenAcrossScene`: scripts rely on that order.
    CUIModule(std::string name, std::string path, UIParentType type, bool dontDestory, bool closeWhenAcrossScene,
              bool dontdepth);

    const std::string& Name() const { return m_Name; }
    // Of the window's template, for the resource manager.
    const std::string& Path() const { return m_Path; }
    UIParentType Type() const { return m_Type; }
    // Closed, and destroyed whatever `DontDestroy` says, when the windows of a scene are closed.
    bool CloseWhenAcrossScene() const { return m_CloseWhenAcrossScene; }
    // Closing deactivates and caches the window instead of destroying it.
    bool DontDestroy() const { return m_DontDestroy; }
    // Pushing it keeps the depths of its panels, and repacking the stack skips it.
    bool DontResetDepth() const { return m_DontResetDepth; }
    void SetDontResetDepth(bool value) { m_DontResetDepth = value; }

private:
    std::string m_Name;
    std::string m_Path;
    UIParentType m_Type;
    bool m_CloseWhenAcrossScene;
    bool m_DontDestroy;
    bool m_DontResetDepth;
};

// The descriptors that compiled code opens itself, made on first use and never replaced.
struct CUIResources {
    static CUIModule& LoginWnd();
    static CUIModule& MainWnd();
    static CUIModule& GMTWnd();
    // The middle notices, which stay open across scenes while they have lines to show.
    static CUIModule& MiddleNoticeCenter();
};

// The pop-up descriptors of menus, message boxes and tips; all close across scenes. `MessageBoxSecond` is named
// "MessageBox" too, so lookups and show modes by name treat both boxes alike.
struct CIndirectUIResources {
    static CUIModule& ActionSheetMenu();
    static CUIModule& PopupMenu();
    static CUIModule& MessageBoxBgCanClick();
    static CUIModule& MessageBox();
    static CUIModule& MessageBoxSecond();
    static CUIModule& TipWnd();
};

} // namespace Quill::UI
