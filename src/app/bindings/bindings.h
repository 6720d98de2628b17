#pragma once

namespace Quill::App {

void BindMain();

} // namespace Quill::App
