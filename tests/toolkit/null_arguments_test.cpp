#include "engine/scene_object.h"
#include "support/scripting.h"
#include "text_fixture.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/label.h"

#include <gtest/gtest.h>

namespace Vellum::Testing {
namespace {

// The layout reads a missing text as an empty one: it measures (1, 0), wraps to one space and prints nothing.
TEST(NullArguments, TheLayoutTakesNilForAnEmptyText) {
    struct Row {
        const char* member;
        const char* check;
    };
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
    Quill::Testing::SetGlobal("label", object.AddComponent<ToolkitLabel>().Get());
    for (const Row& row : rows) {
        try {
            EXPECT_TRUE(Quill::Testing::RunScript<bool>(row.check)) << row.member;
        } catch (const std::exception& error) {
            ADD_FAILURE() << row.member << ": " << error.what();
        }
    }
}

} // namespace
} // namespace Vellum::Testing
