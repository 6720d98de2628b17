#include "engine/application.h"
#include "support/scripting.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/texture.h"

#include <gtest/gtest.h>

namespace Vellum {
namespace {

using namespace Quill::Testing;

// Each row calls a member that scripts reach with nil where that means something of its own; a row answers true, or
// raises. `cell` is a widget of 100 by 50 around (10, 0).
TEST(NilArguments, DoWhatTheyMean) {
    BindToolkit();
    SceneObject& cell = SceneObject::Create("Cell");
    cell.SetLocalPosition({10, 0, 0});
    cell.AddComponent<ToolkitTexture>()->SetDimensions(100, 50);
    SetGlobal("cell", &cell);
    const std::string failed = RunScript<std::string>(R"(
        local function box(b, x, y, w, h) return b.center.x == x and b.center.y == y and b.size.x == w and b.size.y == h end
        local rows = {
            { "CalculateAbsoluteWidgetBounds", function()
                return box(VellumMath.CalculateAbsoluteWidgetBounds(nil), 0, 0, 0, 0)
                    and box(VellumMath.CalculateAbsoluteWidgetBounds(cell, nil), 10, 0, 100, 50) end },
            { "CalculateRelativeWidgetBounds", function()
                return box(VellumMath.CalculateRelativeWidgetBounds(nil, cell), 0, 0, 0, 0)
                    and box(VellumMath.CalculateRelativeWidgetBounds(cell, nil, false), 0, 0, 0, 0)
                    and box(VellumMath.CalculateRelativeWidgetBounds(cell, cell, false, true, nil), 0, 0, 100, 50) end },
        }
        local failed = {}
        for _, row in ipairs(rows) do
            local ok, result = pcall(row[2])
            if not ok or result ~= true then failed[#failed + 1] = row[1] .. ": " .. tostring(result) end
        end
        return table.concat(failed, "\n"))");
    EXPECT_EQ(failed, "");
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Vellum
