#pragma once

#include <string>

namespace Vellum {

// A widget that shows a picture chosen by name, for the buttons that change it with their state.
class SpriteNamed {
public:
    virtual const std::string& SpriteName() const = 0;
    virtual void SetSpriteName(std::string name) = 0;
    // Makes the widget the size of its picture.
    virtual void MakePixelPerfect() = 0;

protected:
    ~SpriteNamed() = default;
};

} // namespace Vellum
