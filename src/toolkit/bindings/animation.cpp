/*
 * Registers named setters through which animations change the alpha of a ToolkitRect or one colour
 * channel of a ToolkitWidget. A setter looks for the component at each call and does nothing when
 * the target has none.
 */
#include "engine/animation.h"

#include "toolkit/bindings/bindings.h"
#include "toolkit/widget.h"

namespace Vellum {
namespace {

// The alpha of the widget or the panel on the target.
void SetAlpha(SceneObject& target, float alpha) {
    if (auto* rect = target.GetComponent<ToolkitRect>())
        rect->SetAlpha(alpha);
}

template <float Color::*Channel>
void SetChannel(SceneObject& target, float value) {
    if (auto* widget = target.GetComponent<ToolkitWidget>()) {
        // The colour is read and written back whole, so the other channels keep their values.
        Color color = widget->Color();
        color.*Channel = value;
        widget->SetColor(color);
    }
}

struct Property {
    const char* name;
    Plinth::AnimatedProperties::Setter set;
};

constexpr Property PROPERTIES[] = {
    {"alpha", SetAlpha},
    {"color.r", SetChannel<&Color::r>},
    {"color.g", SetChannel<&Color::g>},
    {"color.b", SetChannel<&Color::b>},
    {"color.a", SetChannel<&Color::a>},
};

} // namespace

void BindAnimatedProperties() {
    for (const Property& property : PROPERTIES)
        Plinth::AnimatedProperties::Register(property.name, property.set);
}

} // namespace Vellum
