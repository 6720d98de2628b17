#pragma once

namespace Quill::Engine {

void BindMain();

} // namespace Quill::Engine
