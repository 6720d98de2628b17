#pragma once

#include "base/callback.h"
#include "base/routine.h"
#include "core/latest_requests.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

#include <string>

namespace Quill::UI {

// The base of behaviours that give a widget more to do beside it, such as a long press of a button.
class CUIVorbel : public Plinth::Behaviour {};

// The base of the game's own widgets: template loads that a newer load of the same path replaces, and that end with
// the widget; whether it shows; and the guide's lookup, which answers nothing here.
class CBaseWidget : public Plinth::Behaviour {
public:
    using SceneObject = Plinth::SceneObject;

    bool Visible() const { return Owner().ActiveSelf(); }
    void SetVisible(bool visible) { Owner().SetActive(visible); }
    virtual SceneObject* GetGuideGo(const std::string& method);
    bool Inited() const { return m_Inited; }

protected:
    // Hands `onLoadFinish` the template itself, or null when it is no scene object; a null callback loads nothing.
    void LoadPrefab(const std::string& path, Callback<void(SceneObject*)> onLoadFinish);

    void OnCreate() override;
    void OnDestroy() override;

    bool m_Inited = false;

private:
    Routine LoadRoutine(std::string path, Callback<void(SceneObject*)> onLoadFinish);

    Core::LatestRequests<> m_Loading;
};

} // namespace Quill::UI
