// Calls every member that scripts see through the real binding, with hostile arguments, and checks that each call
// either works or fails as a clear script error. WALKER_ERRORS=1 prints every refusal, and WALKER_UNREACHED=1 every
// member that no instance was found for.

#include "app/wiring.h"
#include "engine/paths.h"
#include "script/class_info.h"
#include "script/convert.h"
#include "script/internal.h"
#include "script/machine.h"
#include "support/frames.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>

// The call stack of undefined behaviour names the member that was called.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
#endif

namespace Quill {
namespace {

using namespace Script;

constexpr int SHARDS = 8;
// The text given wherever one is plausible: as an address it names this machine.
constexpr const char* LOOPBACK = "127.0.0.1";
// Stack indices that stand for nil and for the class's table.
constexpr int NIL = 0;
constexpr int CLASS = -1;

// Members that end the program, wait on a person, or reach past loopback, by full name, each with its reason.
const std::map<std::string, std::string_view, std::less<>> SKIPPED = {
    {"Plinth.Application.Quit", "ends the program"},
    {"CApplication.Quit", "ends the program"},
    {"CLaunchPatchWnd.Quit", "ends the program"},
};

// What went on when the process died, for the sanitizer's report and the watchdog.
std::mutex g_CurrentLock;
std::string g_Current;
std::chrono::steady_clock::time_point g_CurrentSince;

void SetCurrent(std::string what) {
    const std::lock_guard lock(g_CurrentLock);
    g_Current = std::move(what);
    g_CurrentSince = std::chrono::steady_clock::now();
}

#if defined(__SANITIZE_ADDRESS__)
void ReportCurrent() {
    std::fprintf(stderr, "\nThe walker was calling %s\n", g_Current.c_str());
}
#endif

// A call that has run this long waits forever, as far as the walk is concerned.
class Watchdog {
public:
    Watchdog()
        : m_Thread([this] {
              std::unique_lock lock(m_Lock);
              while (!m_Stopping) {
                  m_Wake.wait_for(lock, std::chrono::seconds(1));
                  const std::lock_guard current(g_CurrentLock);
                  if (std::chrono::steady_clock::now() - g_CurrentSince > std::chrono::seconds(30)) {
                      std::fprintf(stderr, "\nA call has not returned for 30 s: %s\n", g_Current.c_str());
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(m_Lock);
            m_Stopping = true;
        }
        m_Wake.notify_one();
        m_Thread.join();
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
    std::thread m_Thread;
};

// Lua's side of the walk: each helper takes the target and the member's name first.
constexpr std::string_view HELPERS = R"lua(
    local long = string.rep("x", 1 << 16)
    local holder
    local function Destroyed()
        local object = Plinth.SceneObject("destroyed")
        object:DestroyImmediate()
        return object
    end
    return {
        get = function(target, name) return target[name] end,
        index = function(target, _, key) return target[key] end,
        assign = function(target, _, key, value) target[key] = value end,
        set = function(target, name, value) target[name] = value end,
        method = function(target, name, ...) return target[name](target, ...) end,
        static = function(target, name, ...) return target[name](...) end,
        unbound = function(target, name, ...) return target[name](nil, ...) end,
        construct = function(target, _, ...) return target(...) end,
        component = function(target)
            holder = Plinth.SceneObject("holder")
            return holder:AddComponent(target)
        end,
        numbers = { math.maxinteger, math.mininteger, -1, 2^53, 1e308, -1e308, 0/0, math.huge, -math.huge },
        texts = { "", long },
        plausible = { 1, 0.5, "127.0.0.1", true, {}, function() end },
        destroyed = Destroyed(),
    }
)lua";

// Texts that come from the C++ library rather than from the binding or the member.
constexpr std::string_view UNCLEAR[] = {
    "std::",    "_M_",     "basic_string", "bad_optional_access", "bad_variant_access", "bad_function_call",
    "vector::", "map::at", "bitset::"};
// What the C++ library's number parsers say, which is all of the message.
constexpr std::string_view PARSERS[] = {"stoi", "stol", "stoll", "stoul", "stoull", "stof", "stod"};

class Walker {
public:
    explicit Walker(int shard) : m_Shard(shard), m_State(m_Scope.stack.State()) {
        const Function helpers = Machine::Inst().Load(HELPERS, "walker");
        helpers.Push(m_Scope.stack);
        if (lua_pcall(m_State, 0, 1, 0) != LUA_OK)
            throw std::runtime_error(lua_tostring(m_State, -1));
        m_Helpers = lua_gettop(m_State);
        lua_newtable(m_State);
        m_Pool = lua_gettop(m_State);
        for (const char* list : {"numbers", "texts", "plausible"})
            lua_getfield(m_State, m_Helpers, list);
        m_Numbers = m_Pool + 1;
        m_Texts = m_Pool + 2;
        m_Plausible = m_Pool + 3;
    }

    void Walk() {
        const std::vector<const ClassInfo*>& declared = ClassInfo::Declared();
        for (const ClassInfo* info : declared)
            Gather(*info);
        for (std::size_t i = 0; i < declared.size(); ++i) {
            if (static_cast<int>(i % SHARDS) == m_Shard)
                WalkClass(*declared[i]);
        }
    }

    std::vector<std::string> faults;
    int calls = 0;
    int walked = 0;
    int unreached = 0;

private:
    // Finds instances: made by a class's constructor, added as components, or read from its statics.
    void Gather(const ClassInfo& info) {
        const int top = lua_gettop(m_State);
        for (const Member* member : info.OwnMembers()) {
            if (Skipped(*member))
                continue;
            if (member->kind == MemberKind::StaticGetter && member->name != INDEXER)
                Call("get", *member, CLASS, {});
            else if (member->kind == MemberKind::StaticMethod && !member->name.starts_with("__"))
                for (const Overload& overload : member->overloads) {
                    const bool constructor = member->name == CONSTRUCTOR;
                    if (overload.arguments == Overload::ANY_ARGUMENTS || (!constructor && overload.arguments > 0))
                        continue;
                    std::vector<int> arguments;
                    for (int position = 1; position <= overload.arguments; ++position)
                        arguments.push_back(Plausible(overload, position));
                    Call(constructor ? "construct" : "static", *member, CLASS, arguments);
                }
            lua_settop(m_State, top);
        }
        const ClassInfo* component = ClassInfo::Find("Plinth.Component");
        if (component && info.IsA(component) && &info != component)
            Call("component", *component->OwnMembers().front(), CLASS, {}, &info);
        lua_settop(m_State, top);
    }

    void WalkClass(const ClassInfo& info) {
        const int top = lua_gettop(m_State);
        const int self = Instance(info);
        // Setters come first, so that the other members meet an object whose fields are filled where they can be.
        std::vector<const Member*> members = info.OwnMembers();
        std::ranges::stable_partition(members, [](const Member* member) {
            return member->kind == MemberKind::Setter || member->kind == MemberKind::StaticSetter;
        });
        for (const Member* member : members) {
            if (Skipped(*member))
                continue;
            const bool onInstance = member->kind < MemberKind::StaticMethod;
            if (onInstance && !self) {
                ++unreached;
                if (std::getenv("WALKER_UNREACHED"))
                    std::printf("unreached %s.%s\n", info.Name().c_str(), member->name.c_str());
                continue;
            }
            ++walked;
            const int target = onInstance ? self : CLASS;
            const int memberTop = lua_gettop(m_State);
            switch (member->kind) {
            case MemberKind::Getter:
            case MemberKind::StaticGetter:
                if (member->name == INDEXER)
                    WalkIndexer("get", *member, target);
                else
                    Call("get", *member, target, {});
                break;
            case MemberKind::Setter:
            case MemberKind::StaticSetter:
                WalkSetter(info, *member, target);
                break;
            case MemberKind::Method:
            case MemberKind::StaticMethod:
                for (const Overload& overload : member->overloads)
                    WalkOverload(*member, overload, target);
                break;
            }
            lua_settop(m_State, memberTop);
        }
        if (self)
            WalkDestroyed(info, self);
        lua_settop(m_State, top);
        // What the calls left behind meets a frame: layout, updates and drawing read the values given.
        SetCurrent("a frame after the members of " + info.Name());
        Plinth::Application::Step(Testing::FRAME_SECONDS);
    }

    // Each form of a function: every argument plausible, every one nil, then each in turn nil, of a wrong type, and
    // for numbers and texts each hostile value.
    void WalkOverload(const Member& member, const Overload& overload, int target) {
        const bool method = member.kind == MemberKind::Method;
        const char* helper = member.name == CONSTRUCTOR ? "construct" : method ? "method" : "static";
        if (overload.arguments == Overload::ANY_ARGUMENTS) {
            for (int count = 0; count <= 3; ++count) {
                Call(helper, member, target, std::vector<int>(count, NIL));
                const int top = lua_gettop(m_State);
                for (int position = 0; position < count; ++position)
                    ForEachIn(m_Numbers, [&](int value) {
                        std::vector<int> arguments(count, NIL);
                        arguments[position] = value;
                        Call(helper, member, target, arguments);
                    });
                lua_settop(m_State, top);
            }
            return;
        }
        // The object is the first of a method's parameters.
        const int first = method ? 2 : 1;
        std::vector<int> plausible;
        for (int position = first; position <= overload.arguments; ++position)
            plausible.push_back(Plausible(overload, position));
        Call(helper, member, target, plausible);
        Call(helper, member, target, std::vector<int>(plausible.size(), NIL));
        if (method)
            Call("unbound", member, CLASS, plausible);
        for (std::size_t position = 0; position < plausible.size(); ++position) {
            const int top = lua_gettop(m_State);
            std::vector<int> arguments = plausible;
            const auto with = [&](int value) {
                arguments[position] = value;
                Call(helper, member, target, arguments);
            };
            with(NIL);
            with(Destroyed());
            with(Table());
            with(plausible[position] != NIL && lua_type(m_State, plausible[position]) == LUA_TBOOLEAN ? Pushed(LOOPBACK)
                                                                                                      : Pushed(true));
            ForEachHostile(plausible[position], with);
            lua_settop(m_State, top);
        }
    }

    void WalkSetter(const ClassInfo& info, const Member& setter, int target) {
        if (setter.name == INDEXER) {
            WalkIndexer("set", setter, target);
            return;
        }
        // What it held before is put back, so that later calls meet a working program.
        const MemberKind getter = setter.kind == MemberKind::Setter ? MemberKind::Getter : MemberKind::StaticGetter;
        int original = NIL;
        if (info.FindMember(getter, setter.name))
            original = Call("get", setter, target, {}, nullptr, true);
        const auto with = [&](int value) { Call("set", setter, target, {value}); };
        with(NIL);
        with(Destroyed());
        with(Pushed(LOOPBACK));
        for (int list : {m_Numbers, m_Texts, m_Plausible})
            ForEachIn(list, with);
        // Last, so that its refusal names the type.
        with(Pushed(true));
        if (original != NIL)
            Call("set", setter, target, {original});
        else if (const int fill = FillFor(); fill != NIL)
            Call("set", setter, target, {fill});
    }

    // An instance of the class that the last refused value named as expected, if the pool has one.
    int FillFor() {
        const std::size_t start = m_LastError.find('(');
        const std::size_t end = m_LastError.find(" expected, got ", start);
        if (start == std::string::npos || end == std::string::npos)
            return NIL;
        try {
            const ClassInfo* expected =
                ClassInfo::Find(std::string_view(m_LastError).substr(start + 1, end - start - 1));
            return expected && !expected->IsValueClass() ? Instance(*expected) : NIL;
        } catch (const Error&) {
            return NIL;
        }
    }

    // An indexer with each kind of key, and for an assignment each kind of value too.
    void WalkIndexer(const char* helper, const Member& member, int target) {
        for (int list : {m_Numbers, m_Texts, m_Plausible}) {
            ForEachIn(list, [&](int key) {
                if (std::string_view(helper) == "get")
                    Call("index", member, target, {key});
                else
                    Call("assign", member, target, {key, key});
            });
        }
    }

    // The object's members once more, with the object destroyed, if it is something that can be.
    void WalkDestroyed(const ClassInfo& info, int self) {
        const ClassInfo* entity = ClassInfo::Find("Plinth.Entity");
        Object* object = Stack(m_State).ObjectAt(self);
        if (!entity || !object || !ClassInfo::Of(*object).IsA(entity))
            return;
        Call("method", *entity->FindMember(MemberKind::Method, "DestroyImmediate"), self, {});
        for (const Member* member : info.OwnMembers()) {
            if (Skipped(*member) || member->kind >= MemberKind::StaticMethod || member->name == INDEXER)
                continue;
            if (member->kind == MemberKind::Getter)
                Call("get", *member, self, {});
            else if (member->kind == MemberKind::Setter)
                Call("set", *member, self, {Pushed(1)});
            else
                for (const Overload& overload : member->overloads) {
                    std::vector<int> arguments;
                    for (int position = 2; position <= overload.arguments; ++position)
                        arguments.push_back(Plausible(overload, position));
                    Call("method", *member, self, arguments);
                }
        }
        // The pool holds it no more, so that later classes find a live one.
        m_Kept.erase(&ClassInfo::Of(*object));
    }

    // Calls a helper under pcall on its target (an instance's stack index, `CLASS` or `NIL`), the member's name and
    // the values at the stack indices given (`NIL` for nil). With `keep` it answers the index of the result.
    int Call(const char* helper, const Member& member, int target, const std::vector<int>& arguments,
             const ClassInfo* of = nullptr, bool keep = false) {
        const ClassInfo& info = of ? *of : *member.owner;
        const std::string name = info.Name() + "." + member.name;
        SetCurrent(fmt::format("{} {} with {} arguments", helper, name, arguments.size()));
        ++calls;
        m_LastError.clear();
        if (!lua_checkstack(m_State, static_cast<int>(arguments.size()) + 8))
            throw std::runtime_error("the walker's stack is full");
        const int base = lua_gettop(m_State);
        lua_getfield(m_State, m_Helpers, helper);
        if (target == CLASS)
            Stack(m_State).PushClass(info);
        else
            PushAt(target);
        Stack(m_State).PushText(member.name);
        for (const int argument : arguments)
            PushAt(argument);
        const int status = lua_pcall(m_State, lua_gettop(m_State) - base - 1, 1, 0);
        if (status != LUA_OK) {
            m_LastError = lua_type(m_State, -1) == LUA_TSTRING ? lua_tostring(m_State, -1) : "";
            Judge(name, status);
            if (std::getenv("WALKER_ERRORS"))
                std::printf("error %s\n", m_LastError.substr(0, m_LastError.find('\n')).c_str());
            lua_settop(m_State, base);
            return NIL;
        }
        Keep(-1);
        if (keep && !lua_isnil(m_State, -1))
            return lua_gettop(m_State);
        lua_settop(m_State, base);
        return NIL;
    }

    void PushAt(int index) {
        if (index == NIL)
            lua_pushnil(m_State);
        else
            lua_pushvalue(m_State, index);
    }

    void Judge(const std::string& name, int status) {
        if (status != LUA_ERRRUN || lua_type(m_State, -1) != LUA_TSTRING) {
            faults.push_back(fmt::format("{}: an error that is not a script error's text", name));
            return;
        }
        const std::string_view message = lua_tostring(m_State, -1);
        if (std::ranges::find(PARSERS, message) != std::end(PARSERS)) {
            faults.push_back(fmt::format("{}: {}", name, message));
            return;
        }
        for (const std::string_view unclear : UNCLEAR) {
            if (message.find(unclear) != std::string_view::npos) {
                faults.push_back(fmt::format("{}: {}", name, message.substr(0, 300)));
                return;
            }
        }
    }

    // Adds an object or a value to the pool, the first of each class.
    void Keep(int index) {
        index = lua_absindex(m_State, index);
        const ClassInfo* info = ClassOfValue(index);
        if (!info || m_Kept.contains(info))
            return;
        m_Kept.insert(info);
        lua_pushvalue(m_State, index);
        lua_rawseti(m_State, m_Pool, static_cast<lua_Integer>(lua_rawlen(m_State, m_Pool)) + 1);
    }

    const ClassInfo* ClassOfValue(int index) {
        if (Object* object = Stack(m_State).ObjectAt(index))
            return &ClassInfo::Of(*object);
        const ValueHeader* header = ValueHeaderAt(m_State, index);
        return header ? header->info : nullptr;
    }

    // A stack index of an instance of the class, or 0.
    int Instance(const ClassInfo& info) {
        const auto count = static_cast<lua_Integer>(lua_rawlen(m_State, m_Pool));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(m_State, m_Pool, i);
            const ClassInfo* kept = ClassOfValue(-1);
            if (kept && (kept == &info || (!info.IsValueClass() && kept->IsA(&info))))
                return lua_gettop(m_State);
            lua_pop(m_State, 1);
        }
        return 0;
    }

    // The first candidate that suits the parameter exactly, else the first that it takes at all.
    int Plausible(const Overload& overload, int position) {
        const auto fits = [&](int index) {
            lua_pushvalue(m_State, index);
            const int fit = overload.fits[position - 1](Stack(m_State), lua_gettop(m_State));
            lua_pop(m_State, 1);
            return fit;
        };
        int loose = 0;
        for (int list : {m_Plausible, m_Pool}) {
            const auto count = static_cast<lua_Integer>(lua_rawlen(m_State, list));
            for (lua_Integer i = 1; i <= count; ++i) {
                lua_rawgeti(m_State, list, i);
                const int candidate = lua_gettop(m_State);
                const int fit = fits(candidate);
                if (fit == 2)
                    return candidate;
                if (fit == 1 && !loose)
                    loose = candidate;
                else
                    lua_pop(m_State, 1);
            }
        }
        return loose;
    }

    template <class F>
    void ForEachHostile(int plausible, const F& with) {
        const int type = plausible ? lua_type(m_State, plausible) : LUA_TNIL;
        if (type == LUA_TNUMBER)
            ForEachIn(m_Numbers, with);
        else if (type == LUA_TSTRING)
            ForEachIn(m_Texts, with);
    }

    template <class F>
    void ForEachIn(int list, const F& with) {
        const auto count = static_cast<lua_Integer>(lua_rawlen(m_State, list));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(m_State, list, i);
            with(lua_gettop(m_State));
        }
    }

    // An empty table, which stands for any interface, list or value.
    int Table() {
        lua_newtable(m_State);
        return lua_gettop(m_State);
    }

    int Destroyed() {
        lua_getfield(m_State, m_Helpers, "destroyed");
        return lua_gettop(m_State);
    }

    template <class T>
    int Pushed(const T& value) {
        Script::Push(Stack(m_State), value);
        return lua_gettop(m_State);
    }

    static bool Skipped(const Member& member) { return SKIPPED.contains(member.owner->Name() + "." + member.name); }

    const Scope m_Scope;
    int m_Shard;
    lua_State* m_State;
    int m_Helpers = 0;
    int m_Pool = 0;
    int m_Numbers = 0;
    int m_Texts = 0;
    int m_Plausible = 0;
    std::set<const ClassInfo*> m_Kept;
    std::string m_LastError;
};

class Members : public testing::TestWithParam<int> {};

TEST_P(Members, SurviveHostileArgumentsAndFailAsScriptErrors) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(ReportCurrent);
#endif
    // No helper program (a browser, a file picker, a notifier) can start: the walk stays inside this process.
    const Testing::TempDir home;
    ASSERT_EQ(chdir(home.Path().c_str()), 0);
    setenv("PATH", (home / "nothing").c_str(), 1);
    Plinth::Paths::SetHome(home.Path());
    App::Wire();

    Plinth::Clock::StepByHand();
    const Watchdog watchdog;
    Walker walker(GetParam());
    walker.Walk();
    std::printf("%d calls, %d members walked, %d without an instance\n", walker.calls, walker.walked, walker.unreached);
    EXPECT_GT(walker.calls, 1000);
    EXPECT_EQ(walker.faults, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Shards, Members, testing::Range(0, SHARDS));

TEST(Members, ThatAreSkippedExist) {
    App::Wire();
    for (const auto& [name, reason] : SKIPPED) {
        const std::size_t dot = name.rfind('.');
        const ClassInfo* info = ClassInfo::Find(name.substr(0, dot));
        const std::string member = name.substr(dot + 1);
        const bool found =
            info && std::ranges::any_of(info->OwnMembers(), [&](const Member* each) { return each->name == member; });
        EXPECT_TRUE(found) << name << " is skipped, as it " << reason << ", but is no member";
    }
}

} // namespace
} // namespace Quill
