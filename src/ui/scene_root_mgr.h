#pragma once

#include "engine/behaviour.h"
#include "engine/scene_object.h"

#include <vector>

namespace Quill::UI {

// Switches between the alternative roots of one scene, one for each tab of a screen, and ends the waiting display
// when the first is shown. It shows the first by itself when it starts if the scripts chose that tab before.
class CSceneRootMgr final : public Plinth::Behaviour {
public:
    // The one created last, while it lives.
    static CSceneRootMgr* Inst() { return s_Inst.Get(); }
    // The tab the scripts chose; -1 at first and once a switcher is destroyed.
    static inline int CurrentTabIndex = -1;

    std::vector<Handle<Plinth::SceneObject>> _Scenes;

    // Shows or hides the root of that index; showing the first also tells that loading has ended.
    void SetSceneVisible(int index, bool visible);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static inline Handle<CSceneRootMgr> s_Inst;
};

} // namespace Quill::UI
