#include "render/global_shader_command_buffer.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "script/hotfix.h"

#include <cmath>
#include <limits>

namespace Quill::Engine {
namespace {

using Plinth::ShaderValues;
using Buffer = GlobalShaderCommandBuffer;

constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

float Distance(Plinth::Vector4 a, Plinth::Vector4 b) {
    const float x = a.x - b.x;
    const float y = a.y - b.y;
    const float z = a.z - b.z;
    const float w = a.w - b.w;
    return std::sqrt(x * x + y * y + z * z + w * w);
}

bool Same(int a, int b) {
    return a == b;
}
bool Same(float a, float b) {
    return std::fabs(a - b) <= EPSILON;
}
bool Same(Plinth::Vector4 a, Plinth::Vector4 b) {
    return Distance(a, b) <= EPSILON;
}
bool Same(Plinth::Color a, Plinth::Color b) {
    return Buffer::IsSameColor(a, b);
}
bool Same(const Buffer::VectorArray& a, const Buffer::VectorArray& b) {
    return Buffer::IsSameArray(a, b);
}

// The change test that every kind shares: a new property is added dirty, another kind is refused, an equal value
// changes nothing.
template <class Kind, class T>
bool SetInternal(Buffer::Commands& map, int shaderID, const T& value, std::string_view refusal) {
    const auto found = map.find(shaderID);
    if (found == map.end()) {
        map.try_emplace(shaderID, std::make_unique<Kind>(value));
        return true;
    }
    auto* command = dynamic_cast<Kind*>(found->second.get());
    if (!command) {
        Plinth::Log::Error(refusal);
        return false;
    }
    if (Same(command->Value, value))
        return false;
    command->Value = value;
    command->isDirty = true;
    return true;
}

constexpr std::string_view NOT_INT = "shaderID type is change? Not INT! check it!";
constexpr std::string_view NOT_FLOAT = "shaderID type is change? Not Float! check it!";
constexpr std::string_view NOT_VECTOR = "shaderID type is change? Not Vector! check it!";

} // namespace

Plinth::Vector4 Buffer::GetVector4(float x, float y, float z, float w) {
    TempVector4 = {x, y, z, w};
    return TempVector4;
}

Plinth::Vector4 Buffer::GetColor(float r, float g, float b, float a) {
    TempColor = {r, g, b, a};
    return {r, g, b, a};
}

void Buffer::SetGlobalInt(int shaderID, int value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalInt, shaderID, value);
    _gloablIsDirty = SetIntInternal(GlobalProInDevice, shaderID, value) || _gloablIsDirty;
}

void Buffer::SetGlobalFloat(int shaderID, float value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalFloat, shaderID, value);
    _gloablIsDirty = SetFloatInternal(GlobalProInDevice, shaderID, value) || _gloablIsDirty;
}

void Buffer::SetGlobalVector(int shaderID, Vector4 value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalVector, shaderID, value);
    _gloablIsDirty = SetVectorInternal(GlobalProInDevice, shaderID, value) || _gloablIsDirty;
}

void Buffer::SetGlobalColor(int shaderID, Color value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalColor, shaderID, value);
    _gloablIsDirty = SetColorInternal(GlobalProInDevice, shaderID, value) || _gloablIsDirty;
}

void Buffer::SetGlobalVectorArray(int shaderID, const VectorArray& value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalVectorArray, shaderID, value);
    _gloablIsDirty = SetVectorArrayInternal(GlobalProInDevice, shaderID, value) || _gloablIsDirty;
}

bool Buffer::SetIntInternal(Commands& map, int shaderID, int value) {
    return SetInternal<CommandInt>(map, shaderID, value, NOT_INT);
}

bool Buffer::SetFloatInternal(Commands& map, int shaderID, float value) {
    return SetInternal<CommandFloat>(map, shaderID, value, NOT_FLOAT);
}

bool Buffer::SetVectorInternal(Commands& map, int shaderID, Vector4 value) {
    return SetInternal<CommandVector>(map, shaderID, value, NOT_VECTOR);
}

bool Buffer::SetColorInternal(Commands& map, int shaderID, Color value) {
    return SetInternal<CommandColor>(map, shaderID, value, NOT_VECTOR);
}

bool Buffer::SetVectorArrayInternal(Commands& map, int shaderID, const VectorArray& value) {
    return SetInternal<CommandVectorArray>(map, shaderID, value, NOT_VECTOR);
}

Buffer::Commands& Buffer::BlockMap(PropertyBlock& block) {
    BlockCommands& entry = SingleProInDevice[&block];
    if (!entry.block)
        entry.block = &block;
    return entry.commands;
}

void Buffer::SetMaterialFloat(PropertyBlock& block, int shaderID, float value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetMaterialFloat, block, shaderID, value);
    SetFloatInternal(BlockMap(block), shaderID, value);
}

void Buffer::SetMaterialVector(PropertyBlock& block, int shaderID, Vector4 value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetMaterialVector, block, shaderID, value);
    SetVectorInternal(BlockMap(block), shaderID, value);
}

void Buffer::SetMaterialColor(PropertyBlock& block, int shaderID, Color value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetMaterialColor, block, shaderID, value);
    SetColorInternal(BlockMap(block), shaderID, value);
}

void Buffer::SetMaterialVectorArray(PropertyBlock& block, int shaderID, const VectorArray& value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetMaterialVectorArray, block, shaderID, value);
    SetVectorArrayInternal(BlockMap(block), shaderID, value);
}

bool Buffer::IsSameColor(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a) < EPSILON;
}

bool Buffer::IsSameArray(const VectorArray& last, const VectorArray& cur) {
    if (last.size() != cur.size())
        return false;
    for (std::size_t i = 0; i < last.size(); ++i) {
        if (Distance(last[i], cur[i]) > EPSILON)
            return false;
    }
    return true;
}

Plinth::PropertyBlock* Buffer::CommitBlock(PropertyBlock* block, bool forceUpdate) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, CommitBlock, block, forceUpdate);
    const auto found = SingleProInDevice.find(block);
    if (found == SingleProInDevice.end())
        return block;
    for (const auto& [id, command] : found->second.commands) {
        if (!command->isDirty && !forceUpdate)
            continue;
        command->isDirty = false;
        if (const auto* value = dynamic_cast<const CommandFloat*>(command.get()))
            block->SetFloat(id, value->Value);
        else if (const auto* vector = dynamic_cast<const CommandVector*>(command.get()))
            block->SetVector(id, vector->Value);
        else if (const auto* color = dynamic_cast<const CommandColor*>(command.get()))
            block->SetColor(id, color->Value);
        else if (const auto* array = dynamic_cast<const CommandVectorArray*>(command.get()))
            block->SetVectorArray(id, array->Value);
    }
    return block;
}

void Buffer::Commit() {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, Commit);
    const auto now = static_cast<float>(Plinth::Clock::RealTime());
    if (now - _lastCommitTime < LessThanFPS)
        return;
    _lastCommitTime = now;
    if (!std::exchange(_gloablIsDirty, false))
        return;
    const bool gamma = ShaderValues::ActiveColorSpace() == Plinth::ColorSpace::Gamma;
    for (const auto& [id, command] : GlobalProInDevice) {
        if (!std::exchange(command->isDirty, false))
            continue;
        if (const auto* integer = dynamic_cast<const CommandInt*>(command.get()))
            ShaderValues::SetGlobalInt(id, integer->Value);
        else if (const auto* value = dynamic_cast<const CommandFloat*>(command.get()))
            ShaderValues::SetGlobalFloat(id, value->Value);
        else if (const auto* vector = dynamic_cast<const CommandVector*>(command.get()))
            ShaderValues::SetGlobalVector(id, vector->Value);
        else if (const auto* color = dynamic_cast<const CommandColor*>(command.get()))
            ShaderValues::SetGlobalColor(id, gamma ? ShaderValues::GammaToLinear(color->Value) : color->Value);
        else if (const auto* array = dynamic_cast<const CommandVectorArray*>(command.get()))
            ShaderValues::SetGlobalVectorArray(id, array->Value);
    }
}

void Buffer::RemoveBlock(PropertyBlock* block) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, RemoveBlock, block);
    if (block)
        SingleProInDevice.erase(block);
}

void Buffer::Clear() {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, Clear);
    GlobalProInDevice = Commands();
    SingleProInDevice.clear();
}

} // namespace Quill::Engine
