#pragma once

namespace Vellum {

class ToolkitButton;
class ToolkitButtonColor;
class ToolkitInput;
class ToolkitLabel;
class ToolkitSprite;
class ToolkitTexture;

// Copies the look of one widget onto another of its kind, so that a widget built in code matches one from a
// template. A label's text and every widget's place stay as they were; a sprite takes the source's size too. Main
// thread only.
class VellumExtensions {
public:
    static void Copy(const ToolkitLabel& source, ToolkitLabel& target);
    static void Copy(const ToolkitSprite& source, ToolkitSprite& target);
    static void Copy(ToolkitButtonColor& source, ToolkitButtonColor& target);
    static void Copy(ToolkitButton& source, ToolkitButton& target);
    // Nothing of these is copied.
    static void Copy(const ToolkitTexture& source, ToolkitTexture& target);
    static void Copy(const ToolkitInput& source, ToolkitInput& target);
};

} // namespace Vellum
