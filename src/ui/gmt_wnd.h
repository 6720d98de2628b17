#pragma once

#include "engine/scene_object.h"
#include "ui/base_wnd.h"

#include <string_view>

namespace Vellum {
class ToolkitInput;
} // namespace Vellum

namespace Quill::UI {

// The developers' console: what is typed into `_statusInput` runs as a script chunk when sent, and the last chunk
// sent is kept in the stored preferences and put back into the input on the next showing. A chunk that fails
// raises out of the send, so it stays stored and the window stays open. Main thread only.
class CGMTWnd final : public CBaseWnd {
public:
    static constexpr std::string_view Key_Gmt_Luacode_Orvalet = "Key_Gmt_Luacode_Orvalet";

    Handle<SceneObject> _cancelBtn;
    Handle<SceneObject> _sendBtn;
    Handle<Vellum::ToolkitInput> _statusInput;

    void Init() override;
    void SendBtnClick(SceneObject* go);

protected:
    void OnStart() override;

private:
    void CancelBtnClick(SceneObject* go);
};

} // namespace Quill::UI
