#pragma once

#include "base/function_ref.h"

// The phases of a frame, each defined beside what it concerns. Only `Application` calls them.
namespace Plinth::Frame {

void AdvanceClock(double seconds);
void LatchInput();
void DispatchInput();
void StepGestures();
void DeliverLog();
void RunJobs();
void DeliverMessages();
void StartBehaviours();
void UpdateBehaviours();
void StepContacts();
void StepRoutines();
void LateUpdateBehaviours();
void DestroyCondemned();

void ClearScene();
void UnloadAllAssets();

// Logs a failure in place of raising it, so that one callback cannot cost the others their turn.
void Guard(Quill::FunctionRef<void()> callback);

} // namespace Plinth::Frame
