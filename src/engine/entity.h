#pragma once

#include "base/bytes.h"
#include "base/callback.h"
#include "base/object.h"
#include "base/routine.h"

#include <string>

namespace Plinth {

using Quill::Action;
using Quill::Bytes;
using Quill::ByteView;
using Quill::Callback;
using Quill::Event;
using Quill::Handle;
using Quill::New;
using Quill::Object;
using Quill::Ref;
using Quill::Routine;
namespace Script = Quill::Script;

// Something of the engine's that has a name and can be destroyed: a scene object, a component or an asset.
// Destruction ends its life, as `Object` means it, whoever still refers to it.
class Entity : public Object {
public:
    virtual const std::string& Name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    // At the end of this frame.
    void Destroy();
    // Now. Both do nothing to an entity that is already being destroyed.
    void DestroyImmediate();
    bool IsBeingDestroyed() const { return m_BeingDestroyed; }

protected:
    // Runs once, while the entity is still alive.
    virtual void Dismantle() {}

private:
    friend class SceneObject;

    std::string m_Name;
    bool m_BeingDestroyed = false;
};

// An entity that is read from a bundle or made like one. A class derived from it can be a data asset.
class Asset : public Entity {};

// The bytes of a file of no other type.
class TextAsset : public Asset {
public:
    explicit TextAsset(Bytes bytes) : m_Bytes(std::move(bytes)) {}

    const Bytes& Content() const { return m_Bytes; }
    // Without a byte-order mark.
    std::string_view Text() const;

private:
    Bytes m_Bytes;
};

} // namespace Plinth
