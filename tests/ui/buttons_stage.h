#pragma once

#include "core/bindings/bindings.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/events.h"
#include "ui/bindings/bindings.h"

#include <fmt/core.h>

#include <string>

namespace Quill::UI {

using Plinth::SceneObject;
using Vellum::Testing::At;
using Vellum::Testing::UiPanel;
using Vellum::Testing::UiScreen;

// A button of the game's widget set: a square that takes touches, its middle at (x, y) from the screen's middle,
// with a background sprite, a label and a check mark below it, and the button component `class` with `fields`
// spliced in. `path` is where it stands below the shown template's top.
inline std::string ButtonAt(const std::string& path, int x, int y, const std::string& cls,
                            const std::string& fields = "") {
    const std::string name = path.substr(path.rfind('/') + 1);
    return fmt::format(R"({{ "name": "{0}", "position": [{1}, {2}, 0], "components": [
            {{ "class": "ToolkitTexture", "width": 30, "height": 30 }},
            {{ "class": "Plinth.BoxCollider", "size": [30, 30, 0] }},
            {{ "class": "{3}", "m_Label": {{ "$object": "{4}/Label", "$component": "ToolkitLabel" }},
               "m_BackGround": {{ "$object": "{4}/Back", "$component": "ToolkitSprite" }}{5}{6} }}],
          "children": [{{ "name": "Back", "components": [{{ "class": "ToolkitSprite", "depth": -1 }}] }},
                       {{ "name": "Label", "components": [{{ "class": "ToolkitLabel", "text": "{0}" }}] }},
                       {{ "name": "Mark", "active": false }}] }})",
                       name, x, y, cls, path, fields.empty() ? "" : ", ", fields);
}

// The stage with the toolkit, the core and the window floor bound, and the debounce of the first clicks past.
class ButtonStage : public Plinth::Testing::Stage {
protected:
    ButtonStage() {
        Vellum::BindToolkit();
        Core::BindCore();
        BindUI();
    }

    SceneObject& ShowScreen(const std::string& children) {
        SceneObject& shown = Show(UiScreen(UiPanel("Panel", 1, children)));
        Plinth::Testing::StepFrames(3);
        return shown;
    }

    // A tap through the UI camera, far enough from the one before for the relay to take it.
    static void Tap(float x, float y) {
        Plinth::Testing::StepFrames(3);
        Plinth::Input::InjectTouch({1, Plinth::TouchPhase::Began, At(x, y)});
        Plinth::Testing::StepFrames();
        Plinth::Input::InjectTouch({1, Plinth::TouchPhase::Ended, At(x, y)});
        Plinth::Testing::StepFrames();
    }
};

} // namespace Quill::UI
