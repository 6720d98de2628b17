#pragma once

#include "base/callback.h"
#include "base/text.h"
#include "engine/pointer_dispatcher.h"
#include "toolkit/label.h"
#include "toolkit/touch_handler.h"

#include <string>

namespace Vellum {

// Flat quads in its owner's space, in its colour: the caret, the selection and the underline of what an input method
// composes.
class ToolkitInputShape final : public ToolkitWidget {
public:
    void SetRects(std::vector<Plinth::Rect> rects);

private:
    void OnFill(Plinth::Geometry& geometry, Plinth::Color color) override;

    std::vector<Plinth::Rect> m_Rects;
};

// A field that the player writes in, shown by a label: the value, or the default text while it is empty and not
// selected. While selected it has the keyboard; it takes written and pasted text, the keys that edit and move, and
// shows what an input method composes underlined at the caret until it is handed over. The caret and the selection
// count UTF-16 units of the value. `current` is the field whose listeners are being told; `selection` the one
// that is selected. Pressing its object selects it through the UI camera, which then hands it the keyboard.
class ToolkitInput : public Plinth::Behaviour, public Plinth::KeyboardReceiver, public TouchHandler {
public:
    enum class InputType { Standard, AutoCorrect, Password };
    enum class Validation { None, Integer, Float, Alphanumeric, Username, Name };

    static ToolkitInput* Current();
    static ToolkitInput* Selection();

    const std::string& Value() const { return m_Value; }
    // Cut at `characterLimit`; the listeners hear of a change.
    void SetValue(const Quill::NullableText& value);
    const std::string& DefaultText() const { return m_DefaultText; }
    void SetDefaultText(std::string text);
    ToolkitLabel* Label() const { return m_Label.Get(); }
    void SetLabel(ToolkitLabel* label);

    // 0 for none; in UTF-16 units.
    int characterLimit = 0;
    InputType inputType = InputType::Standard;
    Validation validation = Validation::None;
    Plinth::Color caretColor{0.8F, 0.8F, 0.8F, 1};
    Plinth::Color selectionColor{1, 0.87F, 0.55F, 0.5F};

    Quill::Event<>& ChangeEvent() { return m_OnChange; }
    Quill::Event<>& SubmitEvent() { return m_OnSubmit; }

    bool IsSelected() const { return m_Selected; }
    // Takes the keyboard, or gives it up and drops what was being composed.
    void Select(bool selected);
    void RemoveFocus();
    void Submit();
    // Empties the value, the selection and the composition.
    void Reset();

    int CaretPosition() const { return m_Caret; }
    void SetCaretPosition(int position);
    int SelectionStart() const { return std::min(m_Anchor, m_Caret); }
    int SelectionEnd() const { return std::max(m_Anchor, m_Caret); }
    void SetSelection(int start, int end);
    const std::string& Composing() const { return m_Composition.text; }

    // The camera's key notification is not used: the keys come whole, as a keyboard receiver's.
    using TouchHandler::OnKey;
    void OnKey(const Plinth::KeyPress& press) override;
    void OnText(std::string_view text) override;
    void OnComposition(const Plinth::Composition& composition) override;
    void OnSelect(bool selected) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetSelected(bool selected);
    void Insert(std::u16string_view text);
    void Erase(int from, int to);
    // What the validation makes of a character written at `at`; 0 when it refuses it.
    char16_t Validated(char16_t c, int at) const;
    void Changed();
    // What the label shows, and the caret, selection and underline over it.
    void Show();
    // Moves `m_Scroll` just enough that the caret, at `caret` of `shown`, is in view, and shows as much as fits.
    void FollowCaret(ToolkitLabel& label, std::u16string_view shown, int caret);
    ToolkitInputShape* MakeShape(const char* name, int depthStep);

    std::string m_Value;
    std::u16string m_Value16;
    std::string m_DefaultText;
    Quill::Handle<ToolkitLabel> m_Label;
    Quill::Handle<ToolkitInputShape> m_CaretShape;
    Quill::Handle<ToolkitInputShape> m_HighlightShape;
    std::optional<bool> m_LabelEncoding;
    bool m_Selected = false;
    int m_Caret = 0;
    int m_Anchor = 0;
    // The first unit of the shown text that a label which cuts what does not fit shows, so that the caret stays in
    // view.
    int m_Scroll = 0;
    Plinth::Composition m_Composition;
    Quill::Event<> m_OnChange;
    Quill::Event<> m_OnSubmit;
};

} // namespace Vellum
