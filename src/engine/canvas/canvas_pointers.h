#pragma once

// The canvases claim the points where an element catches touches, in front of the scene and behind the toolkit, and
// hand the fingers that go down on a button to it.
namespace Plinth::CanvasPointers {

// Once is enough; further calls do nothing.
void Register();

} // namespace Plinth::CanvasPointers
