#pragma once

#include "base/text.h"
#include "script/script_memory.h"
#include "script/value.h"

namespace Quill::Script {

// The process's one Lua machine, made at first use. Every declared class is visible in it. It runs source text
// only, and leaves out the parts of the standard library with which a script could corrupt memory.
// Main thread only.
class Machine final : public Object {
public:
    // Answers a module's source, or nothing to let the search go on.
    using Loader = Callback<NullableText(std::string name)>;

    static Machine& Inst();

    Table Globals();

    // Compiles without running. With `environment`, that table stands for the globals.
    Function Load(std::string_view source, std::string_view chunkName = "chunk", const Table& environment = {});

    // The results are converted by script/convert.h, which a file that calls this includes.
    template <class R = Variadic<>>
    R Run(std::string_view source, std::string_view chunkName = "chunk", const Table& environment = {}) {
        return Load(source, chunkName, environment).template Call<R>();
    }

    // Asked by `require`, after earlier loaders and before the file system.
    void AddLoader(Loader loader);

    // A little garbage collection, for periodic maintenance.
    void Tick();
    void CollectGarbage();

    // Ends the machine for good: hot-fix slots are emptied, calls raise, and references are safe to drop.
    // Called from inside a script, the machine closes when that script has returned.
    void Dispose();
    bool IsDisposed() const { return m_Disposed; }

    // For native functions; see script/native.h.
    lua_State* State();

    // Enters the machine as a `Scope` does, but leaves its stack alone: for resuming a coroutine, which runs on a
    // stack of its own. Pushing onto the machine's stack needs a `Scope`.
    class Entry {
    public:
        Entry();
        Entry(const Entry&) = delete;
        ~Entry();

        lua_State* State() const { return m_Machine.m_State; }

    private:
        Machine& m_Machine;
    };

private:
    friend class Anchor;
    friend class Scope;

    Machine();
    Stack Enter();
    void PublishClasses();
    void Leave();
    void Close();

    ScriptMemory m_Memory;
    lua_State* m_State;
    bool m_Disposed = false;
    int m_Depth = 0;
    std::size_t m_PublishedClasses = 0;
    int m_LoaderCount = 0;
};

} // namespace Quill::Script
