/*
 * Registers the text input, its two enums and its shape widget for scripts and templates. Most
 * members bind straight to ToolkitInput, but those that deal in character positions go through
 * TextScript helpers instead.
 */
#include "toolkit/input.h"

#include "script/bind.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/vellum_text_script.h"

namespace Vellum {

using namespace Quill::Script;

// The enums come first, ahead of the class whose "inputType" and "validation" members use them.
void BindInput() {
    using I = ToolkitInput;
    Enum<I::InputType>("ToolkitInput.InputType", {{"Standard", I::InputType::Standard},
                                                  {"AutoCorrect", I::InputType::AutoCorrect},
                                                  {"Password", I::InputType::Password}});
    Enum<I::Validation>("ToolkitInput.Validation", {{"None", I::Validation::None},
                                                    {"Integer", I::Validation::Integer},
                                                    {"Float", I::Validation::Float},
                                                    {"Alphanumeric", I::Validation::Alphanumeric},
                                                    {"Username", I::Validation::Username},
                                                    {"Name", I::Validation::Name}});

    // Declares no members of its own; the registration gives scripts the type and what it inherits
    // from ToolkitWidget.
    Class<ToolkitInputShape, ToolkitWidget>("ToolkitInputShape");

    // "value" is the last Stored entry, so a template's text arrives after its label, character
    // limit and validation. "isSelected" uses Select as its setter, so assigning true is the same
    // as calling Select(true). The two events have no setter, and neither do "selectionStart" and
    // "selectionEnd"; the range is changed through SetSelection.
    Class<I, Plinth::Behaviour>("ToolkitInput")
        .StaticProperty("current", &I::Current)
        .StaticProperty("selection", &I::Selection)
        .Stored("label", &I::Label, &I::SetLabel)
        .Stored("defaultText", &I::DefaultText, &I::SetDefaultText)
        .Stored("characterLimit", &I::characterLimit)
        .Stored("inputType", &I::inputType)
        .Stored("validation", &I::validation)
        .Stored("caretColor", &I::caretColor)
        .Stored("selectionColor", &I::selectionColor)
        .Stored("value", &I::Value, &I::SetValue)
        .Property("onChange", &I::ChangeEvent)
        .Property("onSubmit", &I::SubmitEvent)
        .Property("isSelected", &I::IsSelected, &I::Select)
        .Property("cursorPosition", &TextScript::InputCursorPosition, &TextScript::SetInputCursorPosition)
        .Property("selectionStart", &TextScript::InputSelectionStart)
        .Property("selectionEnd", &TextScript::InputSelectionEnd)
        .Property("composing", &I::Composing)
        .Method("Select", &I::Select)
        .Method("SetSelection", &TextScript::SetInputSelection)
        .Method("RemoveFocus", &I::RemoveFocus)
        .Method("Submit", &I::Submit)
        .Method("Reset", &I::Reset);
}

} // namespace Vellum
