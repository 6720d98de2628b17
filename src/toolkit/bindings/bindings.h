#pragma once

namespace Vellum {

// Declares the widget toolkit, and the engine below it, to scripts and templates.
void BindToolkit();

void BindWidgets();
void BindSprites();
void BindText();
void BindLabel();
void BindInput();
void BindEvents();
void BindLayout();
// What clips can key on widgets and panels.
void BindAnimatedProperties();

} // namespace Vellum
