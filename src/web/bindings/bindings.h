#pragma once

namespace Quill::Web {

// Declares the web services, the web view, the image loader and sharing to scripts. Calling it again does nothing.
void BindWeb();

void BindHttp();
void BindHttpTools();
void BindImageLoader();
void BindPersonalSpace();
void BindWebView();
void BindPersonalSpaceRecords();
void BindShare();
void BindPersonalSpaceMedia();

} // namespace Quill::Web
