#pragma once

namespace Plinth {

// Declares the engine's classes to scripts and templates. Calling it again does nothing.
void BindEngine();

void BindMath();
void BindScene();
void BindAssets();
void BindServices();
void BindOutside();
void BindGraphics();
void BindCanvas();
void BindSound();
void BindAnimation();
void BindPhysics();
void BindAnimator();

} // namespace Plinth
