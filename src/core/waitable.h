#pragma once

#include "engine/async_operation.h"
#include "engine/bundle.h"

#include <string>

namespace Quill::Core {

// A condition that a routine waits for, as scripts see it. It is polled when it is yielded, and then once per frame.
class IWaitable : public Plinth::Condition {
public:
    bool IsReady() override = 0;
};

// Not ready at its first poll, so yielding it waits exactly one frame. `Reset` makes it good for another.
class WaitForNextUpdate final : public IWaitable {
public:
    bool IsReady() override { return std::exchange(m_Ready, true); }
    void Reset() { m_Ready = false; }

private:
    bool m_Ready = false;
};

// Two conditions, of which the second is polled only when the first leaves the answer open.
class WaitablePair : public IWaitable {
public:
    WaitablePair(IWaitable& a, IWaitable& b);

protected:
    Ref<IWaitable> m_A;
    Ref<IWaitable> m_B;

private:
    int m_Depth;
};

class WaitableAnd final : public WaitablePair {
public:
    using WaitablePair::WaitablePair;
    bool IsReady() override { return m_A->IsReady() && m_B->IsReady(); }
};

class WaitableOr final : public WaitablePair {
public:
    using WaitablePair::WaitablePair;
    bool IsReady() override { return m_A->IsReady() || m_B->IsReady(); }
};

Ref<IWaitable> operator*(const Ref<IWaitable>& a, const Ref<IWaitable>& b);
Ref<IWaitable> operator+(const Ref<IWaitable>& a, const Ref<IWaitable>& b);

// The waitables of loads. Each loader derives its own, and sets the result before it reports ready.

class WaitForBundleLoad : public IWaitable {
public:
    explicit WaitForBundleLoad(std::string path) : Path(std::move(path)) {}

    const std::string Path;
    Ref<Plinth::Bundle> Bundle;
};

class WaitForBundleLoadUtility final : public WaitForBundleLoad {
public:
    using WaitForBundleLoad::WaitForBundleLoad;
    bool IsReady() override { return Done; }

    bool Done = false;
};

class WaitForResourceLoad : public IWaitable {
public:
    explicit WaitForResourceLoad(std::string path) : Path(std::move(path)) {}

    const std::string Path;
    Ref<Plinth::Entity> Resource;
};

class WaitForSceneLoad : public IWaitable {
public:
    explicit WaitForSceneLoad(std::string sceneName) : SceneName(std::move(sceneName)) {}

    const std::string SceneName;
    // From 0 to 1.
    float Progress = 0;
};

// Stands for the load of a scene that is loaded already.
class WaitForSceneLoadFake final : public WaitForSceneLoad {
public:
    using WaitForSceneLoad::WaitForSceneLoad;
    bool IsReady() override { return true; }
};

} // namespace Quill::Core
