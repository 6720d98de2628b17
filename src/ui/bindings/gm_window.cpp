/*
 * Declares the CGMTWnd window to scripts, with its controls, one constant and its send handler.
 */
#include "script/bind.h"
#include "toolkit/input.h"
#include "ui/bindings/bindings.h"
#include "ui/gmt_wnd.h"

namespace Quill::UI {

void BindGMWindow() {
    using namespace Script;
    // No constructor is declared, so this entry gives scripts no way to create the window.
    Class<CGMTWnd, CBaseWnd>("Quill.UI.CGMTWnd")
        .Constant("Key_Gmt_Luacode_Orvalet", CGMTWnd::Key_Gmt_Luacode_Orvalet)
        .Stored("_cancelBtn", &CGMTWnd::_cancelBtn)
        .Stored("_sendBtn", &CGMTWnd::_sendBtn)
        .Stored("_statusInput", &CGMTWnd::_statusInput)
        .Method("SendBtnClick", &CGMTWnd::SendBtnClick);
}

} // namespace Quill::UI
