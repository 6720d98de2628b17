/*
 * Edits a line of text that is held twice, as UTF-16 for caret arithmetic and as UTF-8 for
 * callers, and draws it through a label with caret, selection and underline shapes. Keys, written
 * text and compositions count only while the field is selected. The player's edits go through
 * Insert and Erase, which bring both copies in step and tell the listeners, and Show then rebuilds
 * what is visible from the current state. Selecting a field first deselects the one held in the
 * shared selection handle.
 */
#include "toolkit/input.h"

#include "base/scope_exit.h"
#include "engine/clipboard.h"
#include "script/hotfix.h"
#include "toolkit/camera.h"

#include <algorithm>

namespace Vellum {
namespace {

Quill::Handle<ToolkitInput> g_Current;
Quill::Handle<ToolkitInput> g_Selection;

bool IsHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// Never inside a surrogate pair.
int StepLeft(std::u16string_view text, int at) {
    if (at <= 0)
        return 0;
    // With a letter followed by a surrogate pair, a step left from 3 lands on 1, as 2 would split
    // the pair.
    return at >= 2 && IsLow(text[at - 1]) && IsHigh(text[at - 2]) ? at - 2 : at - 1;
}

int StepRight(std::u16string_view text, int at) {
    const int size = static_cast<int>(text.size());
    if (at >= size)
        return size;
    return at + 1 < size && IsHigh(text[at]) && IsLow(text[at + 1]) ? at + 2 : at + 1;
}

// The processed text is the shown text with line feeds put in, or put in place of spaces.
int ProcessedIndex(std::u16string_view shown, std::u16string_view processed, int index) {
    // A line feed facing a character other than a space was put in, so only the processed side
    // advances; one facing a space replaced it, so both do. For "abcd" processed to "ab\ncd",
    // index 3 becomes 4, while index 2 stays 2, before the line feed.
    std::size_t s = 0;
    std::size_t p = 0;
    while (s < static_cast<std::size_t>(index) && s < shown.size() && p < processed.size()) {
        if (processed[p] == u'\n' && shown[s] != u'\n' && shown[s] != u' ') {
            ++p;
            continue;
        }
        ++s;
        ++p;
    }
    return static_cast<int>(p);
}

// The boxes of quads that come as four corners each.
std::vector<Plinth::Rect> RectsOf(const std::vector<Plinth::Vector3>& corners) {
    // Taking minima and maxima makes the order of the four corners irrelevant. A last group of
    // fewer than four is left out.
    std::vector<Plinth::Rect> rects;
    for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
        float left = corners[i].x, right = left, bottom = corners[i].y, top = bottom;
        for (std::size_t k = i + 1; k < i + 4; ++k) {
            left = std::min(left, corners[k].x);
            right = std::max(right, corners[k].x);
            bottom = std::min(bottom, corners[k].y);
            top = std::max(top, corners[k].y);
        }
        rects.push_back({left, bottom, right - left, top - bottom});
    }
    return rects;
}

} // namespace

void ToolkitInputShape::SetRects(std::vector<Plinth::Rect> rects) {
    // Show runs at every update while the field is selected, so unchanged rectangles must not mark
    // the widget as changed each time.
    if (rects == m_Rects)
        return;
    m_Rects = std::move(rects);
    MarkAsChanged();
}

void ToolkitInputShape::OnFill(Plinth::Geometry& geometry, Plinth::Color color) {
    for (const Plinth::Rect& rect : m_Rects)
        geometry.AddRect(rect, {0, 0, 1, 1}, Plinth::Pixel::From(color));
}

ToolkitInput* ToolkitInput::Current() {
    return g_Current.Get();
}

ToolkitInput* ToolkitInput::Selection() {
    return g_Selection.Get();
}

void ToolkitInput::SetValue(const Quill::NullableText& value) {
    HOTFIX(ToolkitInput, SetValue, value);
    // A null value counts as empty text.
    std::u16string units = Quill::ToUtf16(value.value_or(""));
    if (characterLimit > 0 && static_cast<int>(units.size()) > characterLimit) {
        // Never half a pair.
        std::size_t keep = static_cast<std::size_t>(characterLimit);
        // With a limit of 3 and two letters before a pair, unit 2 is the pair's first half, so 2
        // units are kept. The limit is above 0 here, so the index is valid.
        if (IsHigh(units[keep - 1]))
            --keep;
        units.resize(keep);
    }
    // An equal value returns before the caret is moved, and the listeners hear nothing.
    if (units == m_Value16)
        return;
    // Both copies must agree before Changed runs, because listeners read the UTF-8 one through
    // Value().
    m_Value16 = std::move(units);
    m_Value = Quill::ToUtf8(m_Value16);
    m_Caret = m_Anchor = static_cast<int>(m_Value16.size());
    Changed();
    Show();
}

void ToolkitInput::SetDefaultText(std::string text) {
    m_DefaultText = std::move(text);
    Show();
}

void ToolkitInput::SetLabel(ToolkitLabel* label) {
    if (label == m_Label.Get())
        return;
    // The shapes are children of the old label and were made to its size, pivot and depth, so they
    // cannot serve another.
    for (ToolkitInputShape* shape : {m_CaretShape.Get(), m_HighlightShape.Get()}) {
        if (shape)
            shape->Owner().Destroy();
    }
    m_Label = label;
    // The remembered encoding setting was the old label's; Show records the new label's own when
    // it next needs it.
    m_LabelEncoding.reset();
    Show();
}

void ToolkitInput::Select(bool selected) {
    HOTFIX(ToolkitInput, Select, selected);
    // The UI camera's selection is the field's, so that a press elsewhere ends it.
    if (selected && ToolkitCamera::SelectedObject() != &Owner())
        ToolkitCamera::SetSelectedObject(&Owner());
    else if (!selected && ToolkitCamera::SelectedObject() == &Owner())
        ToolkitCamera::SetSelectedObject(nullptr);
    // If the camera has already told the field through OnSelect, this call finds nothing to
    // change.
    SetSelected(selected);
}

void ToolkitInput::OnSelect(bool selected) {
    SetSelected(selected);
}

void ToolkitInput::SetSelected(bool selected) {
    if (selected == m_Selected)
        return;
    using Plinth::PointerDispatcher::KeyboardFocus;
    using Plinth::PointerDispatcher::SetKeyboardFocus;
    if (selected) {
        // The other field must let go first: its deselection stops text input, and done later it
        // would end the input started below.
        if (ToolkitInput* other = g_Selection.Get(); other && other != this)
            other->Select(false);
        g_Selection = this;
        m_Selected = true;
        m_Caret = m_Anchor = static_cast<int>(m_Value16.size());
        // A camera that selected it hands the keys on; without one it takes them itself.
        if (!dynamic_cast<ToolkitCamera*>(KeyboardFocus()))
            SetKeyboardFocus(this);
        Plinth::Input::StartTextInput({});
        SetWantsUpdate(true);
    } else {
        m_Selected = false;
        m_Composition = {};
        // The selection and the keyboard are given up only where they are still this field's, so
        // that a later holder keeps them.
        if (g_Selection.Get() == this)
            g_Selection = nullptr;
        if (KeyboardFocus() == this)
            SetKeyboardFocus(nullptr);
        Plinth::Input::StopTextInput();
    }
    Show();
}

void ToolkitInput::RemoveFocus() {
    HOTFIX(ToolkitInput, RemoveFocus);
    Select(false);
}

void ToolkitInput::Submit() {
    HOTFIX(ToolkitInput, Submit);
    // A listener may set off another field's event. Putting the previous field back on leaving
    // makes Current() right again for the outer event's remaining listeners; Changed does the
    // same.
    const Quill::Handle<ToolkitInput> previous = g_Current;
    g_Current = this;
    const Quill::ScopeExit restore([&] { g_Current = previous; });
    m_OnSubmit();
}

void ToolkitInput::Reset() {
    HOTFIX(ToolkitInput, Reset);
    // Dropped before SetValue, whose Show would otherwise draw the composition into the emptied
    // field.
    m_Composition = {};
    SetValue("");
    // SetValue returns early when the value was already empty, so the caret is set and the label
    // refreshed here in either case.
    m_Caret = m_Anchor = 0;
    Show();
}

void ToolkitInput::SetCaretPosition(int position) {
    m_Caret = m_Anchor = std::clamp(position, 0, static_cast<int>(m_Value16.size()));
    Show();
}

void ToolkitInput::SetSelection(int start, int end) {
    const int size = static_cast<int>(m_Value16.size());
    // The start becomes the anchor and the end the caret, so a start after the end selects
    // backwards, with the caret at the left edge.
    m_Anchor = std::clamp(start, 0, size);
    m_Caret = std::clamp(end, 0, size);
    Show();
}

char16_t ToolkitInput::Validated(char16_t c, int at) const {
    // The start of the value counts as following a space, which is what gives a name's first
    // letter its capital.
    const char16_t before = at > 0 ? m_Value16[at - 1] : u' ';
    // A value that already begins with a minus takes no second one in front of it. Insert erases
    // the selection first, so a selected minus can still be replaced.
    const bool signed_ = !m_Value16.empty() && m_Value16[0] == u'-';
    switch (validation) {
    case Validation::None:
        return c;
    case Validation::Integer:
        return IsDigit(c) || (c == u'-' && at == 0 && !signed_) ? c : 0;
    case Validation::Float:
        if (c == u'.')
            return m_Value16.find(u'.') == std::u16string::npos ? c : 0;
        return IsDigit(c) || (c == u'-' && at == 0 && !signed_) ? c : 0;
    case Validation::Alphanumeric:
        return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case Validation::Username:
        return IsAsciiLetter(c) || IsDigit(c) ? Lower(c) : 0;
    case Validation::Name:
        // A space is refused at the start and next to another space on either side, so typing
        // cannot double one.
        if (c == u' ') {
            const bool spaceAfter = at < static_cast<int>(m_Value16.size()) && m_Value16[at] == u' ';
            return at > 0 && before != u' ' && !spaceAfter ? c : 0;
        }
        if (IsAsciiLetter(c))
            return before == u' ' ? Upper(c) : c;
        // Characters beyond ASCII pass unchanged; ASCII digits and punctuation are refused.
        return c > 0x7F ? c : 0;
    }
    return 0;
}

void ToolkitInput::Insert(std::u16string_view text) {
    // Erase tells the listeners too, so replacing a selection can tell them twice: once with the
    // selection gone and once with the new text in. The selection goes even if every new character
    // is refused.
    if (m_Anchor != m_Caret)
        Erase(SelectionStart(), SelectionEnd());
    bool changed = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]);
        const std::size_t units = pair ? 2 : 1;
        // The first piece that does not fit ends the insertion. With a limit of 5 and 4 units
        // held, a pair stops it, even if a single unit follows.
        if (characterLimit > 0 && m_Value16.size() + units > static_cast<std::size_t>(characterLimit))
            break;
        std::u16string piece(text.substr(i, units));
        // Skips the pair's second half before any of the checks below can continue the loop;
        // otherwise that half would be looked at again by itself.
        i += units - 1;
        // A field is one line; control characters and lone halves of pairs are dropped.
        if (piece[0] < 0x20 || piece[0] == 0x7F || (!pair && (IsHigh(piece[0]) || IsLow(piece[0]))))
            continue;
        // Each character is judged against the value as it stands after the ones before it, so
        // "1.2.3" put into an empty Float field becomes "1.23".
        if (!pair && !(piece[0] = Validated(piece[0], m_Caret)))
            continue;
        // Validated takes single units, so pairs are decided here: they pass only in the two modes
        // that also let other characters beyond ASCII through.
        if (pair && validation != Validation::None && validation != Validation::Name)
            continue;
        m_Value16.insert(static_cast<std::size_t>(m_Caret), piece);
        m_Caret += static_cast<int>(units);
        changed = true;
    }
    m_Anchor = m_Caret;
    // However long the text, the insertion itself is reported once, after both copies agree.
    if (changed) {
        m_Value = Quill::ToUtf8(m_Value16);
        Changed();
    }
}

void ToolkitInput::Erase(int from, int to) {
    // Backspace at the start and Delete at the end give an empty range, which leaves the value
    // alone and tells nobody.
    if (from >= to)
        return;
    m_Value16.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    m_Value = Quill::ToUtf8(m_Value16);
    m_Caret = m_Anchor = from;
    Changed();
}

void ToolkitInput::Changed() {
    const Quill::Handle<ToolkitInput> previous = g_Current;
    g_Current = this;
    const Quill::ScopeExit restore([&] { g_Current = previous; });
    m_OnChange();
}

void ToolkitInput::OnKey(const Plinth::KeyPress& press) {
    // While an input method composes, the keys are its own.
    if (!press.isDown || !m_Selected || !m_Composition.text.empty())
        return;
    const bool shortcut = press.control || press.command;
    const bool selected = m_Anchor != m_Caret;
    // With shift held the anchor stays where it is, so the move extends or shrinks the selection.
    const auto move = [&](int to) {
        m_Caret = to;
        if (!press.shift)
            m_Anchor = m_Caret;
    };
    switch (press.key) {
    case Plinth::Key::Backspace:
        if (selected)
            Erase(SelectionStart(), SelectionEnd());
        else
            Erase(StepLeft(m_Value16, m_Caret), m_Caret);
        break;
    case Plinth::Key::Delete:
        if (selected)
            Erase(SelectionStart(), SelectionEnd());
        else
            Erase(m_Caret, StepRight(m_Value16, m_Caret));
        break;
    case Plinth::Key::Left:
        // Without shift, an arrow key closes a selection at its edge instead of stepping: with 2
        // to 5 selected, Left goes to 2 and Right to 5.
        move(selected && !press.shift ? SelectionStart() : StepLeft(m_Value16, m_Caret));
        break;
    case Plinth::Key::Right:
        move(selected && !press.shift ? SelectionEnd() : StepRight(m_Value16, m_Caret));
        break;
    case Plinth::Key::Home:
        move(0);
        break;
    case Plinth::Key::End:
        move(static_cast<int>(m_Value16.size()));
        break;
    case Plinth::Key::Return:
        Submit();
        break;
    case Plinth::Key::Escape:
        // Deselecting has already shown the field anew, so this case returns without the Show at
        // the end.
        RemoveFocus();
        return;
    default:
        // Copying and cutting are refused for a password, whose text would otherwise leave the
        // field unmasked.
        if (shortcut && press.key == Plinth::Key{'a'}) {
            m_Anchor = 0;
            m_Caret = static_cast<int>(m_Value16.size());
        } else if (shortcut && (press.key == Plinth::Key{'c'} || press.key == Plinth::Key{'x'}) && selected &&
                   inputType != InputType::Password) {
            Plinth::Clipboard::SetText(Quill::ToUtf8(
                std::u16string_view(m_Value16).substr(SelectionStart(), SelectionEnd() - SelectionStart())));
            if (press.key == Plinth::Key{'x'})
                Erase(SelectionStart(), SelectionEnd());
        }
        break;
    }
    Show();
}

void ToolkitInput::OnText(std::string_view text) {
    if (!m_Selected)
        return;
    // Cleared before the insertion, so that listeners told by it no longer find the text that was
    // being composed.
    m_Composition = {};
    Insert(Quill::ToUtf16(text));
    Show();
}

void ToolkitInput::OnComposition(const Plinth::Composition& composition) {
    if (!m_Selected)
        return;
    // Composed text takes the selection's place as soon as it appears. It stays out of the value
    // until OnText delivers it, so the listeners hear only of the erasure here.
    if (!composition.text.empty() && m_Anchor != m_Caret)
        Erase(SelectionStart(), SelectionEnd());
    m_Composition = composition;
    Show();
}

void ToolkitInput::OnStart() {
    // A label set earlier is kept. Otherwise one on the field's own object is preferred to one
    // among its children.
    if (!m_Label) {
        m_Label = Owner().GetComponent<ToolkitLabel>();
        if (!m_Label)
            m_Label = Owner().GetComponent<ToolkitLabel>(Plinth::SceneObject::Reach::AllChildren);
    }
    Show();
}

void ToolkitInput::OnUpdate() {
    // The label may have been laid out anew since the last edit.
    if (m_Selected)
        Show();
    else
        SetWantsUpdate(false);
}

void ToolkitInput::OnDisable() {
    Select(false);
}

void ToolkitInput::FollowCaret(ToolkitLabel& label, std::u16string_view shown, int caret) {
    const int size = static_cast<int>(shown.size());
    caret = std::clamp(caret, 0, size);
    // A caret that has moved left of the view pulls the first shown unit back to itself.
    m_Scroll = std::clamp(m_Scroll, 0, caret);
    // The label cuts lines that do not fit its height, so a text fits when it stays on the lines there are.
    const auto fits = [&](int from, int to) {
        std::string wrapped;
        return label.Wrap(
            Quill::ToUtf8(shown.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from))), wrapped,
            label.Height());
    };
    // With room for 5 equally wide letters and the caret at the end of 8, the scroll goes from 0
    // to 3. After two are erased from the end, the loop below brings it back to 1, where 5 letters
    // fill the room again. That loop measures to the end of the text, not to the caret, so it
    // slides back only while all the rest fits.
    while (m_Scroll < caret && !fits(m_Scroll, caret))
        m_Scroll = StepRight(shown, m_Scroll);
    // After an erasure, what is left slides back into the room it frees.
    while (m_Scroll > 0 && fits(StepLeft(shown, m_Scroll), size))
        m_Scroll = StepLeft(shown, m_Scroll);
}

ToolkitInputShape* ToolkitInput::MakeShape(const char* name, int depthStep) {
    // Needs a label; Show, its caller, has made sure of one.
    ToolkitLabel& label = *m_Label;
    Plinth::SceneObject& object = Plinth::SceneObject::Create(name, &label.Owner());
    object.SetLayer(label.Owner().Layer());
    const Ref<ToolkitInputShape> shape = object.AddComponent<ToolkitInputShape>();
    shape->SetPivot(label.Pivot());
    shape->SetDimensions(label.Width(), label.Height());
    shape->SetDepth(label.Depth() + depthStep);
    // Its quads are in the label's space, which a new pivot would have moved it out of.
    object.SetLocalPosition({0, 0, 0});
    return shape.Get();
}

void ToolkitInput::Show() {
    // A template's field, or one not started yet, shows itself when it starts.
    ToolkitLabel* label = m_Label.Get();
    if (!label || !IsActiveAndEnabled())
        return;
    // A selected field shows its value even when empty, so the default text disappears once
    // writing can begin.
    const bool showValue = m_Selected || !m_Value16.empty();
    const bool password = inputType == InputType::Password;
    std::u16string shown;
    std::u16string composing = Quill::ToUtf16(m_Composition.text);
    if (showValue) {
        // One star per UTF-16 unit, not per character, keeps the indices of the value valid in the
        // masked text; a pair shows as two stars.
        shown = password ? std::u16string(m_Value16.size(), u'*') : m_Value16;
        if (password)
            composing.assign(composing.size(), u'*');
        // The composition goes into the shown copy alone, and the value stays as it was.
        shown.insert(static_cast<std::size_t>(m_Caret), composing);
        // What the player writes is shown as written, brackets and all.
        if (!m_LabelEncoding)
            m_LabelEncoding = label->SupportEncoding();
        // The label's own setting is recorded only before the first switch. Recorded at every
        // Show, it would become the false set here, and the default text could not get its setting
        // back.
        label->SetSupportEncoding(false);
    } else if (m_LabelEncoding) {
        label->SetSupportEncoding(*m_LabelEncoding);
    }
    // The composition's cursor is used as a byte count into UTF-8, while the label's indices count
    // UTF-16 units. After the first of two characters of three bytes each, cursor 3 becomes 1.
    const int cursor = static_cast<int>(
        Quill::ToUtf16(std::string_view(m_Composition.text).substr(0, static_cast<std::size_t>(m_Composition.cursor)))
            .size());
    if (m_Selected && label->OverflowMethod() == ToolkitLabel::Overflow::ClampContent)
        FollowCaret(*label, shown, m_Caret + cursor);
    else
        m_Scroll = 0;
    if (m_Scroll > 0)
        shown.erase(0, static_cast<std::size_t>(m_Scroll));
    label->SetText(Quill::ToUtf8(showValue ? shown : Quill::ToUtf16(m_DefaultText)));

    // The shapes are made at the first Show that gets this far and then reused; deselecting
    // empties them instead of destroying them.
    if (!m_CaretShape)
        m_CaretShape = MakeShape("Caret", 1);
    if (!m_HighlightShape)
        m_HighlightShape = MakeShape("Selection", -1);
    if (!m_Selected) {
        m_CaretShape->SetRects({});
        m_HighlightShape->SetRects({});
        return;
    }
    // Read after SetText, so that the line feeds are those of the text now shown.
    const std::u16string processed = Quill::ToUtf16(label->ProcessedText());
    // Indices of the value count from its start, those of the label from the first unit shown.
    const auto at = [&](int index) { return ProcessedIndex(shown, processed, std::max(index - m_Scroll, 0)); };
    std::vector<Plinth::Vector3> caret;
    std::vector<Plinth::Vector3> highlight;
    // With a selection the caret stands at its moving end; without one it stands at the input
    // method's cursor inside the composed text.
    if (m_Anchor != m_Caret)
        label->PrintCaretAndSelection(at(m_Anchor), at(m_Caret), &caret, &highlight);
    else
        label->PrintCaretAndSelection(at(m_Caret + cursor), at(m_Caret + cursor), &caret, nullptr);
    std::vector<Plinth::Rect> marks = RectsOf(caret);
    // The underline is a strip one unit high at the bottom of each box. It shares the caret's
    // shape and therefore its colour.
    if (!composing.empty()) {
        std::vector<Plinth::Vector3> boxes;
        label->PrintCaretAndSelection(at(m_Caret), at(m_Caret + static_cast<int>(composing.size())), nullptr, &boxes);
        for (const Plinth::Rect& box : RectsOf(boxes))
            marks.push_back({box.x, box.y, box.width, 1});
    }
    m_CaretShape->SetColor(caretColor);
    m_CaretShape->SetRects(std::move(marks));
    m_HighlightShape->SetColor(selectionColor);
    m_HighlightShape->SetRects(RectsOf(highlight));
}

} // namespace Vellum
