#pragma once

#include "base/object.h"
#include "engine/behaviour.h"

#include <string>

namespace Quill::UI {

// A window as the back key sees it; the window base is one.
class IBackKeyWindow {
public:
    // The back key passes such a window by and goes to the exit prompt.
    virtual bool ForbidsExit() const = 0;
    // Clicks its back button or closes it; false when it did neither.
    virtual bool TryClickBackBtn() = 0;

protected:
    ~IBackKeyWindow() = default;
};

// The window manager as the back key sees it: before the exit prompt, the key goes to the top pop-up window. The
// manager, a behaviour, names itself with `SetCurrent` when it is created; without one the key does nothing.
class IBackKeyWindows {
public:
    // Null once the manager that named itself is gone.
    static IBackKeyWindows* Current() { return dynamic_cast<IBackKeyWindows*>(s_Manager.Get()); }
    static void SetCurrent(Plinth::Behaviour* manager) { s_Manager = manager; }

    // Whether a loaded window of that name has its object active in the hierarchy.
    virtual bool IsWindowShown(const std::string& name) const = 0;
    // The object of the top pop-up window that is still loaded, or null.
    virtual Plinth::SceneObject* TopPopupWindow() const = 0;

protected:
    ~IBackKeyWindows() = default;

private:
    static inline Handle<Plinth::Behaviour> s_Manager;
};

} // namespace Quill::UI
