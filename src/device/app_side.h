#pragma once

#include "engine/java.h"

// The way from this folder to the app's Java side. Its desktop implementation is put in place at the first use, so
// whoever wants to define one of its methods differently reaches it through here too.
namespace Quill::Device::AppSide {

// The activity's field that holds the engine's player.
inline constexpr std::string_view PLAYER_FIELD = "mPlayer";

void Prepare();

Plinth::JavaClass& Class(std::string_view name);
Ref<Plinth::JavaObject> Activity();

// The game's dispatcher of SDK messages has started. Until then, a desktop's SDK holds what it would send, but for
// the notice that it is ready, which the launcher waits for.
void SdkDispatcherStarted();

} // namespace Quill::Device::AppSide
