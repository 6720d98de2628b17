#pragma once

#include "engine/behaviour.h"
#include "script/value.h"
#include "toolkit/input_relay.h"

#include <cstdint>
#include <string>

namespace Vellum {
class ToolkitLabel;
class ToolkitSprite;
} // namespace Vellum

namespace Quill::UI {

// A count out of a total, as "current/all" on a label and as the fill of a sprite.
class ProgressBar final : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitLabel> _numLabel;
    Handle<Vellum::ToolkitSprite> _numSprite;
    int _currentNum = 0;
    int _allNum = 0;

    void SetNum(int current, int all);
    // With a total of 0 the fill stays as it is.
    void SetCurrentNum(int current);
};

// A red dot, with a number on it when asked, on a sprite (its own object's when unset) and the first label below.
class UIAlertIcon final : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitSprite> sprite;
    Handle<Vellum::ToolkitLabel> label;

    // Whether the dot shows.
    bool Visible() const;
    void SetVisibleProperty(bool visible);
    void SetVisible(bool visible, bool showDigit, std::uint32_t digit);

private:
    void Find();
};

// Reports swipes along one direction to a script: every drag notification that moves farther than `sensity` pixels
// along it.
class CSlideArea final : public Plinth::Behaviour {
public:
    enum class Direction { vertical = 1, horizontal = 2 };

    float sensity = 20;
    Direction dict = Direction::horizontal;
    Script::Table lua;
    Vellum::ToolkitInputRelay::BoolLuaDelegate OnSlide;

    void SetLuaDragCallback(Script::Table obj, Vellum::ToolkitInputRelay::BoolLuaDelegate callback);

private:
    void OnStart() override;
    void OnDrag(Plinth::SceneObject* go, Vellum::Vector2 delta);
};

// Plays one sound when its object is shown and another when it is hidden.
class PlaySoundWhenEnable final : public Plinth::Behaviour {
public:
    std::string enableSoundEvent;
    std::string disableSoundEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Finds the labels that the design table "PrefabTextSet_Content" lists for the template it was cloned from.
class PrefabTextSet final : public Plinth::Behaviour {
public:
    static constexpr std::string_view TABLE = "PrefabTextSet_Content";

    // The labels found when it started.
    int FoundCount() const { return m_Found; }

private:
    void OnStart() override;

    int m_Found = 0;
};

} // namespace Quill::UI
