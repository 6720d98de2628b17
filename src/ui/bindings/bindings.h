#pragma once

namespace Quill::UI {

// Declares the user interface to scripts. Calling it again does nothing.
void BindUI();

void BindPlaceholders();
void BindModules();
void BindWindows();
void BindUIManager();
void BindCommon();
void BindLoading();
void BindMessageBoxes();
void BindMiddleNotices();
void BindGMWindow();
void BindButtons();
void BindTabs();
void BindOtherWidgets();
void BindListViews();
void BindScrollViews();
void BindImages();

} // namespace Quill::UI
