/*
 * Caches shader values per property and passes on those that changed. A setter finds the
 * property's command, compares, and on a change stores the value and queues the command's place in
 * its map; a commit later drains that queue. Engine-wide values share GlobalProInDevice and
 * _gloablIsDirty, which lets Commit return without touching the queue. Each property block has a
 * map of its own in SingleProInDevice, which CommitBlock drains.
 */
#include "render/global_shader_command_buffer.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "script/hotfix.h"

#include <cmath>
#include <limits>

namespace Quill::Render {
namespace {

using Plinth::ShaderValues;
using Buffer = GlobalShaderCommandBuffer;

// The change test that every kind shares: a new property is added dirty, another kind is refused, an equal value
// changes nothing.
template <class Kind, class T>
[[gnu::always_inline]] inline bool SetInternal(Buffer::Commands& map, int shaderID, const T& value,
                                               std::string_view refusal) {
    Buffer::Command* found = map.Find(shaderID);
    if (!found) [[unlikely]] {
        map.Add(shaderID, std::make_unique<Kind>(value));
        return true;
    }
    // This test has to come before the cast below, which is unchecked and valid only when the
    // stored command is of type Kind.
    if (found->kind != Kind::KIND) [[unlikely]] {
        Plinth::Log::Error(refusal);
        return false;
    }
    auto* command = static_cast<Kind*>(found);
    if (Buffer::Same(command->Value, value))
        return false;
    command->Value = value;
    // Only the step from clean to dirty queues the place. A second change before the commit just
    // overwrites the value, so the newest one is pushed once.
    if (!std::exchange(command->isDirty, true))
        map.MarkDirty(*command);
    return true;
}

constexpr std::string_view NOT_INT = "shaderID type is change? Not INT! check it!";
constexpr std::string_view NOT_FLOAT = "shaderID type is change? Not Float! check it!";
// Also the refusal for colours and vector arrays.
constexpr std::string_view NOT_VECTOR = "shaderID type is change? Not Vector! check it!";

// Unchecked: the caller must have matched command.kind first.
template <class Kind>
const Kind& As(const Buffer::Command& command) {
    return static_cast<const Kind&>(command);
}

} // namespace

Buffer::Command* Buffer::Commands::FarFind(int id) const {
    const auto found = m_Far.find(id);
    return found != m_Far.end() ? found->second : &Missing();
}

// The id must not be in the map yet; SetInternal calls this only after Find came back empty.
void Buffer::Commands::Add(int id, std::unique_ptr<Command> command) {
    // The index tables keep this raw pointer. It stays valid while m_Entries grows, because moving
    // a unique_ptr does not move the command it owns.
    Command* added = command.get();
    added->isDirty = true;
    m_Entries.emplace_back(id, std::move(command));
    // Taken after the insertion, so the first command gets 1; TakeDirty subtracts 1 to index
    // m_Entries.
    added->place = static_cast<std::uint32_t>(m_Entries.size());
    m_Dirty.push_back(added->place);
    if (id < 0 || id >= NEAR_IDS) {
        m_Far[id] = added;
        return;
    }
    if (static_cast<std::size_t>(id) >= m_Near.size()) {
        m_Near.resize(static_cast<std::size_t>(id) + 1, &Missing());
        m_NearCount = static_cast<std::uint32_t>(m_Near.size());
    }
    m_Near[static_cast<std::size_t>(id)] = added;
}

Plinth::Vector4 Buffer::GetVector4(float x, float y, float z, float w) {
    TempVector4 = {x, y, z, w};
    return TempVector4;
}

Plinth::Vector4 Buffer::GetColor(float r, float g, float b, float a) {
    TempColor = {r, g, b, a};
    return {r, g, b, a};
}

void Buffer::SetGlobalColor(int shaderID, const Color& value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalColor, shaderID, value);
    // SetInternal stands left of the || so that it always runs; the other way round, a flag
    // already set would skip the write.
    _gloablIsDirty = SetInternal<CommandColor>(GlobalProInDevice, shaderID, value, NOT_VECTOR) || _gloablIsDirty;
}

void Buffer::SetGlobalVectorArray(int shaderID, const VectorArray& value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetGlobalVectorArray, shaderID, value);
    _gloablIsDirty = SetInternal<CommandVectorArray>(GlobalProInDevice, shaderID, value, NOT_VECTOR) || _gloablIsDirty;
}

bool Buffer::SetIntInternal(Commands& map, int shaderID, int value) {
    return SetInternal<CommandInt>(map, shaderID, value, NOT_INT);
}

bool Buffer::SetFloatInternal(Commands& map, int shaderID, float value) {
    return SetInternal<CommandFloat>(map, shaderID, value, NOT_FLOAT);
}

bool Buffer::SetVectorInternal(Commands& map, int shaderID, const Vector4& value) {
    return SetInternal<CommandVector>(map, shaderID, value, NOT_VECTOR);
}

bool Buffer::SetColorInternal(Commands& map, int shaderID, const Color& value) {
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
    // The result is not needed: blocks have no dirty flag of their own, and CommitBlock goes by
    // the map's queue.
    SetFloatInternal(BlockMap(block), shaderID, value);
}

void Buffer::SetMaterialVector(PropertyBlock& block, int shaderID, const Vector4& value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetMaterialVector, block, shaderID, value);
    SetVectorInternal(BlockMap(block), shaderID, value);
}

void Buffer::SetMaterialColor(PropertyBlock& block, int shaderID, const Color& value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetMaterialColor, block, shaderID, value);
    SetColorInternal(BlockMap(block), shaderID, value);
}

void Buffer::SetMaterialVectorArray(PropertyBlock& block, int shaderID, const VectorArray& value) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, SetMaterialVectorArray, block, shaderID, value);
    SetVectorArrayInternal(BlockMap(block), shaderID, value);
}

bool Buffer::IsSameColor(Color a, Color b) {
    // EPSILON is the smallest positive float, so a sum below it can only be 0: the colours must
    // match exactly. A NaN channel counts as a change on every write.
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a) < EPSILON;
}

bool Buffer::IsSameArray(const VectorArray& last, const VectorArray& cur) {
    if (last.size() != cur.size())
        return false;
    for (std::size_t i = 0; i < last.size(); ++i) {
        if (!Same(last[i], cur[i]))
            return false;
    }
    return true;
}

Plinth::PropertyBlock* Buffer::CommitBlock(PropertyBlock* block, bool forceUpdate) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, CommitBlock, block, forceUpdate);
    // Null is never a key made by BlockMap, so it comes straight back, as does a block without
    // cached writes.
    const auto found = SingleProInDevice.find(block);
    if (found == SingleProInDevice.end())
        return block;
    const auto push = [block](int id, const Command& command) {
        switch (command.kind) {
        case Kind::None:
        case Kind::Int:
            break;
        case Kind::Float:
            block->SetFloat(id, As<CommandFloat>(command).Value);
            break;
        case Kind::Vector:
            block->SetVector(id, As<CommandVector>(command).Value);
            break;
        case Kind::Color:
            block->SetColor(id, As<CommandColor>(command).Value);
            break;
        case Kind::VectorArray:
            block->SetVectorArray(id, As<CommandVectorArray>(command).Value);
            break;
        }
    };
    Commands& commands = found->second.commands;
    if (!forceUpdate) {
        commands.TakeDirty(push);
        return block;
    }
    // A forced update pushes clean entries too, in the order they were added.
    for (const auto& [id, command] : commands) {
        command->isDirty = false;
        push(id, *command);
    }
    // The queue has to be emptied along with the flags; a place left in it would be visited again
    // by the next commit and queued twice by the next change.
    commands.ForgetDirty();
    return block;
}

void Buffer::Commit() {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, Commit);
    const auto now = static_cast<float>(Plinth::Clock::RealTime());
    // At 0.066667 s this lets through about 15 commits a second. It returns before the dirty flag
    // is cleared, so changes written meanwhile wait for a later call.
    if (now - _lastCommitTime < LessThanFPS)
        return;
    // The interval restarts even when nothing is dirty, so a write just after an idle commit waits
    // too.
    _lastCommitTime = now;
    if (!std::exchange(_gloablIsDirty, false))
        return;
    const bool gamma = ShaderValues::ActiveColorSpace() == Plinth::ColorSpace::Gamma;
    Plinth::ShaderValueSet& globals = ShaderValues::Globals();
    // The kinds are tested one after another, most common first: a jump by kind is mispredicted whenever the kind
    // changes, which costs more than the tests.
    GlobalProInDevice.TakeDirty([gamma, &globals](int id, const Command& command) {
        if (command.kind == Kind::Float) {
            globals.SetFloat(id, As<CommandFloat>(command).Value);
        } else if (command.kind == Kind::Vector) {
            globals.SetVector(id, As<CommandVector>(command).Value);
        } else if (command.kind == Kind::Int) {
            // Ints are handed over as floats, which hold every whole number exactly up to
            // 16777216.
            globals.SetFloat(id, static_cast<float>(As<CommandInt>(command).Value));
        } else if (command.kind == Kind::Color) {
            const Color color = As<CommandColor>(command).Value;
            // Only values written as colours are converted; the same numbers written through
            // SetGlobalVector go out as they are.
            globals.SetColor(id, gamma ? ShaderValues::GammaToLinear(color) : color);
        } else if (command.kind == Kind::VectorArray) {
            globals.SetVectorArray(id, As<CommandVectorArray>(command).Value);
        }
    });
}

// Changes not yet committed are dropped with the entry, as is the cache's reference to the block.
void Buffer::RemoveBlock(PropertyBlock* block) {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, RemoveBlock, block);
    if (block)
        SingleProInDevice.erase(block);
}

// The kinds are forgotten too, so a property may come back with another one. Nothing is sent to
// the engine, and a dirty flag still set just makes the next Commit drain an empty queue.
void Buffer::Clear() {
    HOTFIX_STATIC(GlobalShaderCommandBuffer, Clear);
    GlobalProInDevice = Commands();
    SingleProInDevice.clear();
}

} // namespace Quill::Render
