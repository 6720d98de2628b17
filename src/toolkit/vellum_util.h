#pragma once

#include "engine/math.h"

#include <string>
#include <vector>

namespace Vellum {

class ToolkitLabel;

// Touch tests against the user interface, for windows and scripts that ask outside the UI cameras' own events, and
// where the characters of a text would stand in a label.
class VellumUtil {
public:
    // The layer named "UI" as a mask, looked up once; 0 when no layer has that name.
    static int UILayerMask();
    // Whether a collider on the UI layer lies under that screen point, within 100 units of the current UI camera;
    // false without one. Only x and y of `pos` count.
    static bool HasTouchOnUI(Plinth::Vector3 pos);

    // Sets the label's text and gives two points for each printed character, around the label's pivot, with the
    // index of its character.
    static void UpdateCharacterPosition(ToolkitLabel& label, const std::string& str,
                                        std::vector<Plinth::Vector3>& verts, std::vector<int>& indices);
    // The middle of the character at `index`, or the end of the text when it did not print.
    static Plinth::Vector2 CalculateSinglePosition(ToolkitLabel& label, const std::string& text, int index);
    // The size of the box around the printed characters and the pivot.
    static Plinth::Vector2 CalculatePrintedSize(ToolkitLabel& label, const std::string& text);
};

} // namespace Vellum
