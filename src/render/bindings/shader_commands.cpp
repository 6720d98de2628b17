/*
 * Hands scripts the global shader command buffer, a class used wholly through statics: setters for
 * global and material values, comparison helpers, and calls to commit, remove or clear. Its state
 * is static too, so scripts and C++ code share one buffer and one set of flags.
 */
#include "render/bindings/bindings.h"
#include "render/global_shader_command_buffer.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

void BindShaderCommands() {
    using Buffer = GlobalShaderCommandBuffer;
    // TempVector4 and TempColor are single shared variables, so a value left in one may be
    // overwritten by the next user; copy it out if it must last. The spelling _gloablIsDirty is
    // the name scripts use.
    Class<Buffer>("GlobalShaderCommandBuffer")
        .Static("GetVector4", &Buffer::GetVector4)
        .Static("GetColor", &Buffer::GetColor)
        .Static("SetGlobalInt", &Buffer::SetGlobalInt)
        .Static("SetGlobalFloat", &Buffer::SetGlobalFloat)
        .Static("SetGlobalVector", &Buffer::SetGlobalVector)
        .Static("SetGlobalColor", &Buffer::SetGlobalColor)
        .Static("SetGlobalVectorArray", &Buffer::SetGlobalVectorArray)
        .Static("SetMaterialFloat", &Buffer::SetMaterialFloat)
        .Static("SetMaterialVector", &Buffer::SetMaterialVector)
        .Static("SetMaterialColor", &Buffer::SetMaterialColor)
        .Static("SetMaterialVectorArray", &Buffer::SetMaterialVectorArray)
        .Static("IsSameColor", &Buffer::IsSameColor)
        .Static("IsSameArray", &Buffer::IsSameArray)
        .Static("CommitBlock", &Buffer::CommitBlock)
        .Static("Commit", &Buffer::Commit)
        .Static("RemoveBlock", &Buffer::RemoveBlock)
        .Static("Clear", &Buffer::Clear)
        .StaticField("TempVector4", &Buffer::TempVector4)
        .StaticField("TempColor", &Buffer::TempColor)
        .StaticField("_gloablIsDirty", &Buffer::_gloablIsDirty)
        .StaticField("LessThanFPS", &Buffer::LessThanFPS)
        .StaticField("_lastCommitTime", &Buffer::_lastCommitTime);
}

} // namespace Quill::Render
