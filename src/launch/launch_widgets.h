#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"

// The parts of the launch window. The scene gives them their pieces.
namespace Quill::Launch {

class CLaunchButton final : public Plinth::Behaviour {
public:
    CLaunchButton();

    void Init(Plinth::Font* font);
    void On_Click();

    Handle<Plinth::Label> m_Text;
    Handle<Plinth::Button> m_Button;
    Event<CLaunchButton*> OnClick;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// A question with two buttons. A click runs the button's action and then closes the box, unless the action has asked
// a new question.
class CLaunchMessageBox final : public Plinth::Behaviour {
public:
    CLaunchMessageBox();

    void Init(Plinth::Font* font);
    void Show(const std::string& message, Action ok, Action cancel);
    void Close();
    void OkButtonClick(CLaunchButton* button);
    void CancelButtonClick(CLaunchButton* button);

    Handle<Plinth::Label> m_MessageText;
    Handle<CLaunchButton> m_OkButton;
    Handle<CLaunchButton> m_CancelButton;
    Action OnOkButtonClick;
    Action OnCancelButtonClick;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Answer(const Action& action);

    bool m_AwaitsAnswer = false;
};

class CLaunchProgressBar final : public Plinth::Behaviour {
public:
    CLaunchProgressBar();

    void Init(Plinth::Font* font);
    // From 0 to 1.
    void SetProgress(float progress);
    void UpdateBoatPos(float progress);

    Handle<Plinth::FilledImage> m_Mask;
    Handle<Plinth::Label> m_ProgressText;
    // A marker that rides along the bar; there need not be one.
    Handle<Plinth::SceneObject> m_Boat;

private:
    void OnDestroy() override;
};

// These leave alone what the scene lacks or has lost: the launch goes on without it.
void SetFontOf(const Handle<Plinth::Label>& label, Plinth::Font* font);
void SetShown(const Handle<Plinth::Component>& part, bool shown);
void SetAllActive(std::vector<Handle<Plinth::SceneObject>> objects, bool active);

} // namespace Quill::Launch
