#pragma once

#include "base/object.h"
#include "base/text.h"
#include "engine/graphics/texture.h"
#include "engine/scene_object.h"
#include "web/personal_space_records.h"

#include <string>

namespace Vellum {
class ToolkitScrollView;
} // namespace Vellum

namespace Quill::Web {

// The entries of the caches that the personal-space screens keep in the manager; held in memory only.
struct CPersonalSpace_MomentCacheData {
    // What shows the moment.
    Handle<Plinth::SceneObject> node;
    CPersonalSpace_GetMomentItem data;
};

struct CPersonalSpace_LeaveMessageCacheData {
    Handle<Plinth::SceneObject> node;
    CPersonalSpace_GetMessageItem data;
};

struct CPersonalSpace_PicCacheData {
    NullableText path;
    Ref<Plinth::Texture> pic;
};

// Where the hot-moment list stood.
struct CPersonalSpace_SaveNodeInfo {
    Handle<Vellum::ToolkitScrollView> scrollView;
    Handle<Plinth::SceneObject> formerNode;
    Handle<Plinth::SceneObject> emptyNode;
};

} // namespace Quill::Web
