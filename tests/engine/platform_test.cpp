/*
 * Exercises the calls between scripts, C++ and Java classes whose methods are defined here in C++,
 * then network reachability and the opening of URLs. Scripts find a class by name, and a call
 * picks among its definitions by argument types. The network test feeds in a growing interface
 * list, and the URL test points PATH at a directory that comes to hold its own opener.
 */
#include "base/files.h"
#include "engine/behaviour.h"
#include "engine/bindings/bindings.h"
#include "engine/java.h"
#include "engine/platform.h"
#include "engine/scene_object.h"
#include "script/bind.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Plinth {
namespace {

using namespace Quill;
using namespace Quill::Testing;
using testing::HasSubstr;

TEST(Java, ScriptCallsAreChosenByNameAndArgumentTypes) {
    BindEngine();
    // The int body is chosen for 1 even though the float one is defined first, but where float is
    // the only choice, as in half, an integer is converted: 3 gives 1.5.
    JavaClass::Add("test.Box")
        .DefineField("size", 1.5f)
        .Define("kind", [](float) { return "float"; })
        .Define("kind", [](int) { return "int"; })
        .Define("kind", [](std::string_view, bool) { return "pair"; })
        .Define("kind", [](std::optional<std::string_view> text) { return text ? "text" : "null"; })
        .Define("half", [](float value) { return value / 2; })
        .Define("same", [](Ref<JavaObject> object) { return object; })
        .Define("run", [](const Action& runnable) { runnable(); })
        .Define(JavaClass::CONSTRUCTOR, [](std::string name) { return New<JavaObject>(name); });
    // box is a global, so that the failing snippets run later can use it.
    RunScript(R"(
        box = Plinth.JavaClass.Find("test.Box")
        assert(box:Call("kind", 1) == "int" and box:Call("kind", 1.5) == "float" and box:Call("kind", "", true) == "pair")
        assert(box:Call("kind", "") == "text" and box:Call("kind", nil) == "null")
        assert(box:Call("half", 3) == 1.5)
        local made = box:New("made")
        assert(made.ClassName == "made" and box:Call("same", made) == made and box:Call("same", nil) == nil)
        box:Call("run", function() box:Set("size", 4) end)
    )");
    // The 4 was set in a script function that the run body called, so the callback ran and both
    // sides see the same field.
    EXPECT_EQ(JavaClass::Find("test.Box").Get<float>("size"), 4);

    const std::pair<const char*, const char*> mistakes[] = {
        {"Plinth.JavaClass.Find('test.Bag')", "no such Java class: test.Bag"},
        {"box:Call('shake')", "no such Java method: test.Box.shake()"},
        // Null is a String to Java, which a body without an optional text refuses.
        {"box:Call('kind', nil, true)", "expected a Java String, got null"},
        {"box:Call('kind', nil, 1)", "no such Java method: test.Box.kind(null, int)"},
        {"box:Call('kind', {})", "Call"},
        {"box:Call('run', function() error('thrown inside') end)", "thrown inside"},
        {"box:Get('colour')", "no such Java field"},
        {"box:Set('size', 'large')", "expected a Java float, got String"},
        {"Plinth.JavaClass.CurrentActivity:Call('StartBrisel', 'uri')", "unavailable"},
    };
    for (const auto& [source, message] : mistakes)
        EXPECT_THAT(ScriptError(source), HasSubstr(message));
}

TEST(Java, DeclaredMethodIsOnlyDefinedInItsDeclaredForm) {
    const Ref<JavaObject> activity = JavaClass::CurrentActivity();
    // A body must match the declared parameters and result: getToken refuses one that returns an
    // int and takes one that returns text.
    EXPECT_THROW(activity->Define("PushStop", [](int) {}), JavaError);
    EXPECT_THROW(activity->Define("getToken", [] { return 1; }), JavaError);
    activity->Define("getToken", [] { return "token"; });
    EXPECT_EQ(activity->Call<std::string>("getToken"), "token");
    EXPECT_THROW(activity->Call<int>("getToken"), JavaError);
}

TEST(Java, TryExitQuits) {
    JavaClass::CurrentActivity()->Call("tryExit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(Java, MessageArrivesInTheNextFrame) {
    struct Ear : Behaviour {
        std::string heard;
    };
    BindEngine();
    Script::Class<Ear, Behaviour>("Ear").Method("Hear", [](Ear& self, std::string text) { self.heard = text; });
    const Ref<Ear> ear = SceneObject::Create("Listener").AddComponent<Ear>();
    // Addressed by the object's name and the bound method name, with the text as the argument.
    JavaClass::Find(JavaClass::PLAYER).Call("sendMessage", "Listener", "Hear", "picked");
    EXPECT_EQ(ear->heard, "");
    StepFrames();
    EXPECT_EQ(ear->heard, "picked");
}

TEST(Platform, ReachabilityIsThatOfTheBestConnectedInterface) {
    using enum NetworkReachability;
    constexpr unsigned CONNECTED = IFF_UP | IFF_RUNNING;
    struct Case {
        std::string name;
        unsigned flags;
        const char* address;
        // The answer expected for this interface together with the rows before it: wlan0 raises it
        // to LocalNetwork, and wwan1 after it does not lower it.
        NetworkReachability withThoseAbove;
        sockaddr_in parsed{.sin_family = AF_INET};
        ifaddrs interface {};
    } cases[] = {
        {"lo", CONNECTED | IFF_LOOPBACK, "127.0.0.1", NotReachable},
        {"eth0", IFF_UP, "10.0.0.2", NotReachable},
        {"eth1", CONNECTED, "169.254.3.4", NotReachable},
        {"wwan0", CONNECTED, "10.1.0.2", MobileData},
        {"wlan0", CONNECTED, "192.168.0.2", LocalNetwork},
        {"wwan1", CONNECTED, "10.2.0.2", LocalNetwork},
    };
    ifaddrs* list = nullptr;
    // By reference, because each entry points to the name and address kept in its own row and to
    // the entry before it; a copy would be gone by the next turn.
    for (Case& each : cases) {
        inet_pton(AF_INET, each.address, &each.parsed.sin_addr);
        each.interface = {list, each.name.data(), each.flags, reinterpret_cast<sockaddr*>(&each.parsed)};
        Platform::SimulateInterfaces(list = &each.interface);
        EXPECT_EQ(Platform::InternetReachability(), each.withThoseAbove) << each.name;
    }
}

TEST(Platform, OpenURLHandsOverOneArgumentAndNoLocalFile) {
    const TempDir bin;
    setenv("PATH", bin.Path().c_str(), 1);
    // With PATH holding only an empty directory there is no opener to start.
    EXPECT_FALSE(Platform::OpenURL("https://store.test/"));

    // The opener writes its argument count and first argument beside itself, so "1:" shows that
    // the URL came as one argument.
    WriteFileAtomically(bin / "xdg-open", "#!/bin/sh\necho \"$#:$1\" > \"$0.seen\"\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    for (const char* refused : {"", "--help", "-x:y", "/bin/sh", "FILE:///bin/sh", "https://a\nb"})
        EXPECT_FALSE(Platform::OpenURL(refused)) << refused;

    ASSERT_TRUE(Platform::OpenURL("market://details?id=$(x); y\r\n"));
    // The opener is another process, so the test waits for the final newline, which echo writes
    // last. The \r\n at the URL's end is gone by then, and $(x) arrives unexpanded.
    const auto seen = [&] { return ReadFileIfPresent(bin / "xdg-open.seen").value_or(""); };
    ASSERT_TRUE(StepUntil([&] { return seen().ends_with('\n'); }));
    EXPECT_EQ(seen(), "1:market://details?id=$(x); y\n");
}

} // namespace
} // namespace Plinth
