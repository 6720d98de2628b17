#pragma once

#include "drawing/stage.h"
#include "engine/behaviour.h"
#include "toolkit/touch_handler.h"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace Vellum::Testing {

using Plinth::TouchPhase;
using Plinth::Input::InjectTouch;

// Writes each notification its object hears into a shared list, as "name what argument".
class Recorder final : public Plinth::Behaviour, public TouchHandler {
public:
    Recorder(std::vector<std::string>* heard, std::string name) : m_Heard(heard), m_Name(std::move(name)) {}

    void OnPress(bool isPressed) override { Say("press", isPressed ? "down" : "up"); }
    void OnClick() override { Say("click"); }
    void OnDoubleClick() override { Say("double click"); }
    void OnHover(bool isOver) override { Say("hover", isOver ? "in" : "out"); }
    void OnSelect(bool selected) override { Say("select", selected ? "on" : "off"); }
    void OnScroll(float delta) override { Say("scroll", fmt::format("{}", delta)); }
    void OnPan(Vector2 delta) override { Say("pan", fmt::format("{},{}", delta.x, delta.y)); }
    void OnDragStart() override { Say("drag start"); }
    void OnDrag(Vector2 delta) override { Say("drag", fmt::format("{},{}", delta.x, delta.y)); }
    void OnDragOver(SceneObject* dragged) override { Say("drag over", dragged->Name()); }
    void OnDragOut(SceneObject* dragged) override { Say("drag out", dragged->Name()); }
    void OnDragEnd() override { Say("drag end"); }
    void OnDrop(SceneObject* dragged) override { Say("drop", dragged->Name()); }
    void OnKey(Plinth::Key key) override { Say("key", std::to_string(static_cast<int>(key))); }
    void OnTooltip(bool show) override { Say("tooltip", show ? "show" : "hide"); }
    void OnSubmit() override { Say("submit"); }

private:
    void Say(std::string_view what, std::string_view argument = {}) {
        m_Heard->push_back(fmt::format("{} {}{}{}", m_Name, what, argument.empty() ? "" : " ", argument));
    }

    std::vector<std::string>* m_Heard;
    std::string m_Name;
};

// A root of 200 units over the stage's 100 x 200 pixels, so that a unit is a pixel and the screen's middle is the
// origin, with a UI camera; `children` are spliced in.
inline std::string UiScreen(const std::string& children, const std::string& camera = "") {
    return R"({ "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200,
                                 "manualWidth": 100 },
                               { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                                 "nearPlane": -10, "farPlane": 10 },
                               { "class": "ToolkitCamera" )" +
           camera + R"( }],
                "children": [)" +
           children + "] }";
}

inline std::string UiPanel(const std::string& name, int depth, const std::string& children) {
    return R"({ "name": ")" + name + R"(", "components": [{ "class": "ToolkitPanel", "depth": )" +
           std::to_string(depth) + R"( }], "children": [)" + children + "] }";
}

// A square widget of `size` pixels with a collider of its size, its middle at (x, y) from the screen's middle.
inline std::string Touchable(const std::string& name, int x, int y, int size, int depth) {
    return fmt::format(R"({{ "name": "{}", "position": [{}, {}, 0], "components": [
                             {{ "class": "ToolkitTexture", "width": {}, "height": {}, "depth": {} }},
                             {{ "class": "Plinth.BoxCollider", "size": [{}, {}, 0] }}] }})",
                       name, x, y, size, size, depth, size, size);
}

// Pixels from the bottom left of the stage for a point given from the screen's middle.
inline Vector2 At(float x, float y) {
    return {50 + x, 100 + y};
}

} // namespace Vellum::Testing
