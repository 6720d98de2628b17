#pragma once

#include "base/callback.h"
#include "base/routine.h"
#include "core/latest_requests.h"
#include "engine/behaviour.h"
#include "toolkit/label_emotion.h"

#include <string>
#include <vector>

namespace Vellum {
class ToolkitLabel;
class ToolkitSprite;
} // namespace Vellum

namespace Quill::RichText {

// The path of the atlas of an emoticon that has one: `pattern` with "xxx" replaced by the id.
std::string EmotionAtlasPath(std::string pattern, const std::string& id);
// A routine for `CCoroutineMgr`: gives `sprite`, if it still lives, the atlas of the template at `path`, or leaves it
// without one when that fails to load.
Routine LoadEmotionAtlas(std::string path, Handle<Vellum::ToolkitSprite> sprite);

// Plays one emoticon: cycles its sprite through the frame names at `m_FPS` frames a second of real time, one frame
// at most per update, while the sprite is visible and there are two names or more. A single name is shown at once.
class BexaSpriteAnimation final : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitSprite> mSprite;
    int m_FPS = 30;
    bool m_Loop = true;
    float m_Delta = 0;
    int m_Index = 0;
    bool m_Active = true;
    std::vector<std::string> m_SpriteNames;

    // Keeps the index and the time gathered, so that a reused copy goes on from where it was.
    void Play(std::vector<std::string> names);
    void Pause();
    void ResetToBeginning();
    int frames() const;
    bool isPlaying() const { return m_Active; }

private:
    void OnStart() override;
    void OnUpdate() override;
    Vellum::ToolkitSprite* Sprite();
};

// Sits beside a label with emoticons on and draws them: each time the label has placed its emoticons again, the
// children it made last time go back to the pool and every placement gets a copy of the emoticon template, sized
// and placed as the layout says, playing the picture's frames. Ids from 300 have an atlas each, loaded when first
// shown; the others use the template's atlas.
class BexaRichLabel final : public Plinth::Behaviour {
public:
    static inline bool s_UseNewEmotion = true;
    static inline std::string s_NewEmotionAtlasTempaltePath = "UI/Atlas/Emotion/xxx.prefab";

    Handle<Plinth::SceneObject> cachedTransform;
    Handle<Vellum::ToolkitLabel> m_Label;
    std::vector<Handle<Vellum::ToolkitSprite>> m_Emotions;
    // Per emotion sprite.
    Core::LatestRequests<std::uint64_t> m_LoadAtlasCoroutines;
    Callback<void()> OnProcessFinish;

    std::vector<Ref<Core::CCoroutine>> LoadAtlasCoroutines() const { return m_LoadAtlasCoroutines.Running(); }

    // From the layout's place of a picture to the label's, whose pivot need not be at the top.
    Plinth::Vector3 GetEmotionRootPosition(Plinth::Vector3 position);
    bool IsNewEmotion(const Vellum::EmotionInfo& info);
    void ClearCoroutines();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLabelProcessed();
    void ProcessEmotion();
};

} // namespace Quill::RichText
