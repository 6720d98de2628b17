/*
 * Pins down what nil means to the functions and properties that scripts call. Both tests bind the
 * toolkit, put an object in a script global and run small scripts that answer true or false. The
 * first goes through text layout and the label, running one script for each row; the second goes
 * through widget bounds, with its rows inside a single script.
 */
#include "engine/application.h"
#include "engine/scene_object.h"
#include "support/scripting.h"
#include "text_fixture.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/label.h"
#include "toolkit/texture.h"

#include <gtest/gtest.h>

namespace Vellum::Testing {
namespace {

// The layout reads a missing text as an empty one: it measures (1, 0), wraps to one space and prints nothing.
TEST(NullArguments, TheLayoutTakesNilForAnEmptyText) {
    struct Row {
        const char* member;
        const char* check;
    };
    // Functions with several results are unpacked into locals and checked together. The label row
    // sets a visible text first, so that the empty text must come from assigning nil and not from
    // a fresh label.
    const Row rows[] = {
        {"CalculatePrintedSize",
         "local size = VellumText.CalculatePrintedSize(nil) return size.x == 1 and size.y == 0"},
        {"WrapText", "local fits, text = VellumText.WrapText(nil, false) return fits and text == ' '"},
        {"WrapText keeping the count",
         "local fits, text = VellumText.WrapText(nil, true, false) return fits and text == ' '"},
        {"WrapText_WithNoEmotion",
         "local fits, text = VellumText.WrapText_WithNoEmotion(nil, false, false) return fits and text == ' '"},
        {"WrapText_WithEmotion", R"(
             local fits, text, records = VellumText.WrapText_WithEmotion(nil, false, false, {})
             return fits and text == ' ' and #records == 0)"},
        {"Print", "local verts, uvs, cols = VellumText.Print(nil) return #verts == 0 and #uvs == 0 and #cols == 0"},
        {"StripSymbols", "return VellumText.StripSymbols(nil) == nil"},
        {"ToolkitLabel.text", "label.text = 'shown' label.text = nil return label.text == ''"},
    };
    ResetLayout();
    BindToolkit();
    Plinth::SceneObject& object = Plinth::SceneObject::Create("label");
    // The bindings and this global must be in place before the rows run, as the scripts look both
    // up by name.
    Quill::Testing::SetGlobal("label", object.AddComponent<ToolkitLabel>().Get());
    for (const Row& row : rows) {
        // A script that raises is reported under its member's name, and the remaining rows still
        // run.
        try {
            EXPECT_TRUE(Quill::Testing::RunScript<bool>(row.check)) << row.member;
        } catch (const std::exception& error) {
            ADD_FAILURE() << row.member << ": " << error.what();
        }
    }
}

} // namespace
} // namespace Vellum::Testing

namespace Vellum {
namespace {

using namespace Quill::Testing;

// Each row calls a member that scripts reach with nil where that means something of its own; a row answers true, or
// raises. `cell` is a widget of 100 by 50 around (10, 0).
TEST(NilArguments, DoWhatTheyMean) {
    BindToolkit();
    SceneObject& cell = SceneObject::Create("Cell");
    // The offset tells the two kinds of bounds apart: the absolute centre is (10, 0), while
    // relative to the cell itself it is (0, 0).
    cell.SetLocalPosition({10, 0, 0});
    cell.AddComponent<ToolkitTexture>()->SetDimensions(100, 50);
    SetGlobal("cell", &cell);
    // The rows that fail come back as text, so an empty string means that all of them held. A nil
    // object gives an empty box at the origin, while a nil in a later optional place leaves the
    // result as it was.
    const std::string failed = FailingRows(R"(
        local function box(b, x, y, w, h) return b.center.x == x and b.center.y == y and b.size.x == w and b.size.y == h end
        return {
            { "CalculateAbsoluteWidgetBounds", function()
                return box(VellumMath.CalculateAbsoluteWidgetBounds(nil), 0, 0, 0, 0)
                    and box(VellumMath.CalculateAbsoluteWidgetBounds(cell, nil), 10, 0, 100, 50) end },
            { "CalculateRelativeWidgetBounds", function()
                return box(VellumMath.CalculateRelativeWidgetBounds(nil, cell), 0, 0, 0, 0)
                    and box(VellumMath.CalculateRelativeWidgetBounds(cell, nil, false), 0, 0, 0, 0)
                    and box(VellumMath.CalculateRelativeWidgetBounds(cell, cell, false, true, nil), 0, 0, 100, 50) end },
        })");
    EXPECT_EQ(failed, "");
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Vellum
