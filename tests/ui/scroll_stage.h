#pragma once

#include "core/log_mgr.h"
#include "drawing/stage.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "ui/bindings/bindings.h"

#include <fmt/core.h>

#include <string>

namespace Quill::UI {

// A root of 200 units over the stage's 200 pixels, so that a unit is a pixel, with a list "List" that shows 100 by
// 100 around the screen's middle through a hard clip. `list` adds to the list's components, `content` gives its
// children and `siblings` the root's further children.
inline std::string ScrollScreen(const std::string& list, const std::string& content, const std::string& siblings = "") {
    return R"({ "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200,
                                 "manualWidth": 100 },
                               { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                                 "nearPlane": -10, "farPlane": 10 },
                               { "class": "ToolkitCamera" }],
                "children": [{ "name": "List",
                               "components": [{ "class": "ToolkitPanel", "clipping": "SoftClip",
                                                "baseClipRegion": [0, 0, 100, 100], "clipSoftness": [0, 0] })" +
           list + R"(], "children": [)" + content + "] }" + siblings + "] }";
}

inline std::string Box(const std::string& name, int x, int y, int width, int height) {
    return fmt::format(R"({{ "name": "{}", "position": [{}, {}, 0],
                             "components": [{{ "class": "ToolkitTexture", "width": {}, "height": {} }}] }})",
                       name, x, y, width, height);
}

class ScrollStage : public Plinth::Testing::Stage {
protected:
    ScrollStage() {
        BindUI();
        Core::CLogMgr::EnableLog = true;
    }

    void Open(const std::string& list, const std::string& content, const std::string& siblings = "") {
        Plinth::SceneObject& shown = Show(ScrollScreen(list, content, siblings));
        object = shown.Find("List");
        view = object->GetComponent<Vellum::ToolkitScrollView>();
        panel = object->GetComponent<Vellum::ToolkitPanel>();
    }

    static void Frame(int count = 1) { Testing::StepFrames(count); }

    Plinth::SceneObject* object = nullptr;
    Vellum::ToolkitScrollView* view = nullptr;
    Vellum::ToolkitPanel* panel = nullptr;
};

} // namespace Quill::UI
