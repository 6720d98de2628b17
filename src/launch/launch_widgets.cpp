#include "launch/launch_widgets.h"

#include "base/numbers.h"
#include "engine/scene_object.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Launch {
namespace {

// Half the width of the screen for which the launcher is laid out.
constexpr float BOAT_START = -540;

} // namespace

void SetFontOf(const Handle<Plinth::Label>& label, Plinth::Font* font) {
    if (label)
        label->SetFont(font);
}

void SetShown(const Handle<Plinth::Component>& part, bool shown) {
    if (part)
        part->Owner().SetActive(shown);
}

void SetAllActive(std::vector<Handle<Plinth::SceneObject>> objects, bool active) {
    for (const Handle<Plinth::SceneObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

CLaunchButton::CLaunchButton() {
    HOTFIX_CTOR(CLaunchButton);
}

void CLaunchButton::Init(Plinth::Font* font) {
    HOTFIX(CLaunchButton, Init, font);
    SetFontOf(m_Text, font);
}

void CLaunchButton::On_Click() {
    HOTFIX(CLaunchButton, On_Click);
    OnClick(this);
}

void CLaunchButton::OnEnable() {
    HOTFIX(CLaunchButton, OnEnable);
    m_Button->Clicked().Add({this, &CLaunchButton::On_Click});
}

void CLaunchButton::OnDisable() {
    HOTFIX(CLaunchButton, OnDisable);
    if (m_Button)
        m_Button->Clicked().Remove({this, &CLaunchButton::On_Click});
}

void CLaunchButton::OnDestroy() {
    HOTFIX(CLaunchButton, OnDestroy);
    SetFontOf(m_Text, nullptr);
}

CLaunchMessageBox::CLaunchMessageBox() {
    HOTFIX_CTOR(CLaunchMessageBox);
}

void CLaunchMessageBox::Init(Plinth::Font* font) {
    HOTFIX(CLaunchMessageBox, Init, font);
    SetFontOf(m_MessageText, font);
    m_OkButton->Init(font);
    m_CancelButton->Init(font);
}

void CLaunchMessageBox::Show(const std::string& message, Action ok, Action cancel) {
    HOTFIX(CLaunchMessageBox, Show, message, ok, cancel);
    m_MessageText->SetText(message);
    OnOkButtonClick = std::move(ok);
    OnCancelButtonClick = std::move(cancel);
    m_AwaitsAnswer = true;
    Owner().SetActive(true);
}

void CLaunchMessageBox::Close() {
    HOTFIX(CLaunchMessageBox, Close);
    SetShown(this, false);
}

void CLaunchMessageBox::OkButtonClick(CLaunchButton* button) {
    HOTFIX(CLaunchMessageBox, OkButtonClick, button);
    Answer(OnOkButtonClick);
}

void CLaunchMessageBox::CancelButtonClick(CLaunchButton* button) {
    HOTFIX(CLaunchMessageBox, CancelButtonClick, button);
    Answer(OnCancelButtonClick);
}

// A retry may fail at once. Closing the box that says so would leave the player with nothing to press.
void CLaunchMessageBox::Answer(const Action& action) {
    m_AwaitsAnswer = false;
    if (action)
        action();
    if (!m_AwaitsAnswer)
        Close();
}

void CLaunchMessageBox::OnEnable() {
    HOTFIX(CLaunchMessageBox, OnEnable);
    m_OkButton->OnClick.Add({this, &CLaunchMessageBox::OkButtonClick});
    m_CancelButton->OnClick.Add({this, &CLaunchMessageBox::CancelButtonClick});
}

void CLaunchMessageBox::OnDisable() {
    HOTFIX(CLaunchMessageBox, OnDisable);
    if (m_OkButton)
        m_OkButton->OnClick.Remove({this, &CLaunchMessageBox::OkButtonClick});
    if (m_CancelButton)
        m_CancelButton->OnClick.Remove({this, &CLaunchMessageBox::CancelButtonClick});
}

void CLaunchMessageBox::OnDestroy() {
    HOTFIX(CLaunchMessageBox, OnDestroy);
    SetFontOf(m_MessageText, nullptr);
    OnOkButtonClick = OnCancelButtonClick = nullptr;
}

CLaunchProgressBar::CLaunchProgressBar() {
    HOTFIX_CTOR(CLaunchProgressBar);
}

void CLaunchProgressBar::Init(Plinth::Font* font) {
    HOTFIX(CLaunchProgressBar, Init, font);
    SetFontOf(m_ProgressText, font);
    m_Mask->SetFillAmount(0);
    SetShown(m_ProgressText, false);
    UpdateBoatPos(0);
}

void CLaunchProgressBar::SetProgress(float progress) {
    HOTFIX(CLaunchProgressBar, SetProgress, progress);
    m_Mask->SetFillAmount(progress);
    m_ProgressText->SetText(fmt::format("{}%", Saturate<int>(progress * 100)));
    UpdateBoatPos(progress);
}

void CLaunchProgressBar::UpdateBoatPos(float progress) {
    HOTFIX(CLaunchProgressBar, UpdateBoatPos, progress);
    if (!m_Boat)
        return;
    Plinth::Vector3 position = m_Boat->LocalPosition();
    position.x = BOAT_START + m_Mask->Area().width * progress;
    m_Boat->SetLocalPosition(position);
}

void CLaunchProgressBar::OnDestroy() {
    HOTFIX(CLaunchProgressBar, OnDestroy);
    SetFontOf(m_ProgressText, nullptr);
}

} // namespace Quill::Launch
