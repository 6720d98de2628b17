/*
 * Loads the stored chunk into the input when the window is initialised, and on sending stores the
 * text, runs it in the Lua environment and closes. The cancel button closes without storing
 * anything. A missing button or input is tolerated.
 */
#include "ui/gmt_wnd.h"

#include "base/text.h"
#include "core/lua.h"
#include "engine/preferences.h"
#include "game/message_mgr.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "toolkit/input.h"
#include "toolkit/input_relay.h"

namespace Quill::UI {

void CGMTWnd::OnStart() {
    HOTFIX(CGMTWnd, OnStart);
    using Relay = Vellum::ToolkitInputRelay;
    if (_cancelBtn)
        Relay::Get(*_cancelBtn)->onClick.Set({this, &CGMTWnd::CancelBtnClick});
    if (_sendBtn)
        Relay::Get(*_sendBtn)->onClick.Set({this, &CGMTWnd::SendBtnClick});
}

void CGMTWnd::Init() {
    HOTFIX(CGMTWnd, Init);
    // Text that is blank after trimming counts as nothing stored, and the input is then left as it
    // is.
    const std::string chunk = Plinth::Preferences::GetString(Key_Gmt_Luacode_Orvalet);
    if (!Trim(chunk).empty() && _statusInput)
        _statusInput->SetValue(chunk);
}

void CGMTWnd::SendBtnClick(SceneObject* go) {
    HOTFIX(CGMTWnd, SendBtnClick, go);
    const std::string chunk = _statusInput ? _statusInput->Value() : std::string();
    // Sending a blank input also clears the stored chunk, so the next `Init` restores nothing. The
    // window stays open.
    if (Trim(chunk).empty()) {
        Plinth::Preferences::SetString(Key_Gmt_Luacode_Orvalet, "");
        Game::MessageMgr::Inst().ShowMessage("请输入GM命令", true, false);
        return;
    }
    Plinth::Preferences::SetString(Key_Gmt_Luacode_Orvalet, chunk);
    Core::Lua::LuaEnv().Run(chunk, "chunk");
    Close();
}

void CGMTWnd::CancelBtnClick(SceneObject* /*go*/) {
    Close();
}

} // namespace Quill::UI
