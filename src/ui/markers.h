#pragma once

#include "base/object.h"
#include "engine/behaviour.h"

namespace Quill::UI {

// Templates carry these; nothing reads them.
class AutoResolution final : public Plinth::Behaviour {};
class C3DTouchMgr final : public Plinth::Behaviour {};
class SpriteUsageAttribute final : public Object {};

} // namespace Quill::UI
