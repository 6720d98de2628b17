#include "app/x_display.h"
#include "base/files.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

extern char** environ;

namespace Quill::Testing {
namespace {

namespace fs = std::filesystem;
using Plinth::Picture;
using Plinth::Pixel;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Watches the sample while a player plays it and says what it shows: each line of the chat as it is added, and the
// screen's state whenever it has held for a few frames, with the places of the controls that the player may tap in
// the window's pixels from its top left corner. It taps nothing itself. It ends once the player is back at the login
// window from the world and it has held for a second, which ends the client.
constexpr std::string_view WATCHER = R"lua(
    local Chat = require "sample/chat"
    local Levels = require "sample/levels"
    local Picker = require "sample/emoticon_picker"
    local Manager = Quill.UI.CUIManager

    local function Open(module)
        local view = Manager.instance:GetStagel(module)
        return view ~= nil and view.ActiveInHierarchy and not Manager.IsLoading(module) and view or nil
    end
    -- The UI camera is orthographic, of size 1, so the world's -1 to 1 spans the screen's height.
    local function Pixel(point)
        local half = Plinth.Screen.Height / 2
        return ("%d %d"):format(math.floor(Plinth.Screen.Width / 2 + point.x * half), math.floor(half - point.y * half))
    end
    local function Places(...)
        local parts = {}
        for _, named in ipairs({ ... }) do
            parts[#parts + 1] = named[1] .. " " .. Pixel(named[2].Position)
        end
        return table.concat(parts, " ")
    end
    -- A label's box: left, top, right, bottom.
    local function Box(object)
        local label = object:GetComponent("ToolkitLabel")
        return Pixel(object:TransformPoint(Plinth.Vector3(0, 0, 0))) .. " " ..
            Pixel(object:TransformPoint(Plinth.Vector3(label.width, -label.height, 0)))
    end

    local function State()
        local view = Open(Quill.UI.CIndirectUIResources.MessageBox)
        local box = view and view:GetComponent("Quill.UI.CMessageBox")
        if box then
            return ("box %s | %s"):format(box.textLabel.text:gsub("\n", " / "),
                Places({ "ok", box.okButton }, { "cancel", box.cancelButton }, { "text", box.textLabel.Owner }))
        end
        local card = Open(SampleFigureWnd.Module)
        if card and SampleFigure and SampleFigure.figure and SampleFigure.figure:IsAllFinished() then
            return "figure " .. Places({ "close", card:FindByName("button_close") })
        end
        if SampleSettings and Open(SampleSettingsWnd.Module) then
            return "settings " .. Places({ "close", SampleSettings.m_Close })
        end
        if SampleBag and Open(SampleBagWnd.Module) then
            local first = 0
            while first < #SampleBag.ids and not SampleBag.grid:GetVisibleCell(first) do first = first + 1 end
            return ("bag first %d %s"):format(first, Places({ "close", SampleBag.m_Close }))
        end
        if SampleChat and Open(SampleChatWnd.Module) then
            local chat = SampleChat
            local newest = chat.list:GetCellByIndex(#Chat.lines - 1)
            local state = ("chat field [%s] %s newest %s"):format(chat.field.value or "",
                Places({ "field", chat.m_Field }, { "send", chat.m_Send }, { "emoticons", chat.m_Emoticons },
                    { "close", chat.m_Close }), newest and Box(newest) or "none")
            local picker = Picker.IsShown() and Picker.Current()
            if picker then
                -- Its faces come a frame or two after it shows.
                local made, face = pcall(function()
                    local page = picker._table.Owner.Children[0]
                    return page:GetComponent("CEmoticonPanelTemplate"):getAnchors()[7].Children[0]
                end)
                state = state .. " picker " .. (made and Places({ "face", face }) or "filling")
            end
            return state
        end
        if SampleHome and SampleWorld.current and SampleWorld.current:IsReady() and not Levels.IsLoading() then
            return "home " .. Places({ "chat", SampleHome.m_Chat }, { "bag", SampleHome.m_Bag },
                { "settings", SampleHome.m_Settings }, { "card", SampleHome.m_Card })
        end
        if SampleLogin and SampleLogin.root.ActiveInHierarchy and not Levels.IsLoading() then
            return "login " .. Places({ "enter", SampleLogin.button }) .. " | " .. SampleLogin.connection.text
        end
        return ("between: loading %s, home %s, world %s"):format(tostring(Levels.IsLoading()),
            tostring(SampleHome ~= nil), tostring(SampleWorld.current and SampleWorld.current:IsReady()))
    end

    Chat.Watch({ LineAdded = function() print("line: " .. Chat.lines[#Chat.lines]) end })
    print(("screen %d %d"):format(Plinth.Screen.Width, Plinth.Screen.Height))
    local said, seen, steady, wasHome = nil, nil, 0, false
    while true do
        local state = State()
        steady = state == seen and steady + 1 or 0
        seen = state
        -- Once a window's opening has settled.
        if steady == 5 and state ~= said then
            said = state
            print("state: " .. state)
            wasHome = wasHome or state:find("^home") ~= nil
        end
        if steady == 30 and wasHome and state:find("^login") then
            return
        end
        coroutine.yield()
    end
)lua";

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(':'), rest.size());
        const fs::path candidate = fs::path(rest.substr(0, end)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// Real time: the client and the X server run at their own pace, so a test waits for what they show, up to a bound.
bool Until(Clock::duration bound, const std::function<bool()>& condition) {
    for (const Clock::time_point end = Clock::now() + bound; !condition();) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// A program run in the background, its standard output and error in files; killed when it goes, if it still runs.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, const fs::path& out,
          const fs::path& err)
        : m_Out(out) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& each : environment)
            envp.push_back(const_cast<char*>(each.c_str()));
        envp.push_back(nullptr);
        const int failed = posix_spawnp(&m_Id, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            throw std::runtime_error("cannot start " + arguments[0]);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Kill(); }

    pid_t Id() const { return m_Id; }
    std::string Output() const { return ReadFileIfPresent(m_Out).value_or(""); }

    void Kill() {
        if (!m_Status) {
            kill(m_Id, SIGKILL);
            m_Status = Reap(0);
        }
    }

    // Its exit status once it has ended by itself within `bound`.
    std::optional<int> Ended(Clock::duration bound) {
        Until(bound, [&] { return (m_Status = m_Status ? m_Status : Reap(WNOHANG)).has_value(); });
        return m_Status;
    }

private:
    std::optional<int> Reap(int options) {
        int status = 0;
        if (waitpid(m_Id, &status, options) != m_Id)
            return std::nullopt;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t m_Id = 0;
    fs::path m_Out;
    std::optional<int> m_Status;
};

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& set) {
    std::vector<std::string> environment;
    for (char** each = environ; *each; ++each) {
        const std::string_view entry(*each);
        const std::string_view name = entry.substr(0, entry.find('='));
        if (std::ranges::none_of(
                set, [&](const std::string& wanted) { return wanted.starts_with(fmt::format("{}=", name)); }))
            environment.emplace_back(entry);
    }
    environment.insert(environment.end(), set.begin(), set.end());
    return environment;
}

// A place named in a state line, such as "send 322 503".
struct Place {
    int x;
    int y;
};

Place PlaceIn(const std::string& state, const std::string& name) {
    std::smatch match;
    if (!std::regex_search(state, match, std::regex(" " + name + " (-?\\d+) (-?\\d+)")))
        throw std::runtime_error("no place of " + name + " in: " + state);
    return {std::stoi(match[1]), std::stoi(match[2])};
}

// A part of a picture, from its top left corner, as the window's pixels count.
struct Area {
    int left;
    int top;
    int right;
    int bottom;
};

// A pixel from the top left corner, as the window counts.
Pixel At(const Picture& shot, int x, int y) {
    return shot.At(x, shot.Height() - 1 - y);
}

// Of the pixels of an area, the share that differ between two grabs, beyond what rounding leaves.
double Changed(const Picture& before, const Picture& after, Area area) {
    int changed = 0;
    int all = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Pixel a = At(before, x, y);
            const Pixel b = At(after, x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
            ++all;
        }
    }
    return static_cast<double>(changed) / all;
}

int Brightness(Pixel pixel) {
    return (pixel.r * 3 + pixel.g * 6 + pixel.b) / 10;
}

// How many rows of an area hold text: pixels much brighter than the darkest of the area.
int InkRows(const Picture& shot, Area area) {
    int darkest = 255;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            darkest = std::min(darkest, Brightness(At(shot, x, y)));
    int rows = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        int bright = 0;
        for (int x = area.left; x < area.right; ++x)
            bright += Brightness(At(shot, x, y)) > darkest + 90 ? 1 : 0;
        rows += bright >= 2 ? 1 : 0;
    }
    return rows;
}

// The sample as a player finds it on an X display of the test's own, against the development server, played with the
// X server's own key and pointer events, as xdotool makes them.
class OnADisplay : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool"))
            << "Xvfb and xdotool are needed to play the client on a display (cmake/packages.txt has them)";
        const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";

        // The server picks a free display and writes its number once it takes connections. Without a reset when its
        // last client goes, it keeps the keys bound here.
        xvfb.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24",
                                              "-nolisten", "tcp"},
                     EnvironmentWith({}), dir / "display", dir / "xvfb.log");
        ASSERT_TRUE(Until(30s, [&] { return xvfb->Output().ends_with('\n'); }))
            << ReadFileIfPresent(dir / "xvfb.log").value_or("");
        display = ":" + xvfb->Output().substr(0, xvfb->Output().size() - 1);
        ASSERT_TRUE(Until(30s, [&] { return DisplayAnswers(display); }));
        PutOnKeys(display, TYPED_KEYS);

        server.emplace(std::vector<std::string>{(programs / "quill-devserver").string(), "--game", "--game-tls",
                                                "--game-client", QUILL_SAMPLE_CLIENT_CERTIFICATE},
                       EnvironmentWith({}), dir / "server", dir / "server.log");
        ASSERT_TRUE(Until(30s, [&] { return server->Output().find("game-key ") != std::string::npos; }))
            << ReadFileIfPresent(dir / "server.log").value_or("");
        std::smatch match;
        const std::string addresses = server->Output();
        ASSERT_TRUE(std::regex_search(addresses, match, std::regex("game (\\S+)\ngame-key (\\S+)\n")));
        address = match[1];

        WriteFileAtomically(dir / "watch.lua", WATCHER);
        client.emplace(
            std::vector<std::string>{(programs / "quill").string(), "--home", (dir / "home").string(), "--script",
                                     (dir / "watch.lua").string(), "--set", "update.server=", "--set",
                                     "game.server=" + address, "--set", "net.server_public_key=" + match[2].str()},
            EnvironmentWith({"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"}), dir / "client", dir / "client.log");
        ASSERT_TRUE(Until(60s, [&] {
            const std::string found = Run("search --onlyvisible --pid " + std::to_string(client->Id()));
            window = std::strtoul(found.c_str(), nullptr, 10);
            return window != 0;
        })) << Played();
    }

    // What the client has said, for a failure's message.
    std::string Played() const {
        return (client ? client->Output() : "") + ReadFileIfPresent(dir / "client.log").value_or("");
    }

    // xdotool's output.
    std::string Run(const std::string& arguments) const {
        FILE* pipe = popen(fmt::format("DISPLAY={} xdotool {} 2>&1", display, arguments).c_str(), "r");
        std::string output;
        for (int c; (c = std::fgetc(pipe)) != EOF;)
            output += static_cast<char>(c);
        pclose(pipe);
        return output;
    }

    // The client's latest state once it matches `pattern` from its start.
    std::string State(const std::string& pattern) const {
        const std::regex wanted("^" + pattern);
        std::string latest;
        Until(60s, [&] {
            const std::string output = client->Output();
            const std::size_t at = output.rfind("state: ");
            const std::size_t end = at == std::string::npos ? at : output.find('\n', at);
            // A line is whole once its newline is there.
            latest = end == std::string::npos ? "" : output.substr(at + 7, end - at - 7);
            return std::regex_search(latest, wanted);
        });
        return latest;
    }

    bool Said(const std::string& line) const {
        return Until(30s, [&] { return client->Output().find("\n" + line + "\n") != std::string::npos; });
    }

    // As a finger or a mouse goes: it comes to the place, and presses for a moment.
    void Tap(Place place) const {
        Run(fmt::format("mousemove --window {} {} {} sleep 0.1 mousedown 1 sleep 0.08 mouseup 1", window, place.x,
                        place.y));
    }

    // What the window shows once `still` has stopped changing (the world behind the windows moves on), also left in
    // $QUILL_SCREENSHOTS, when it is set, for a person to look at.
    Picture Shot(const std::string& name, std::optional<Area> still = std::nullopt) const {
        std::optional<Picture> shot = Grab(display, window);
        if (!shot)
            throw std::runtime_error("the window has gone");
        Until(10s, [&] {
            if (!still)
                return true;
            std::this_thread::sleep_for(100ms);
            std::optional<Picture> next = Grab(display, window);
            if (!next)
                throw std::runtime_error("the window has gone");
            const bool settled = Changed(*shot, *next, *still) < 0.002;
            shot = std::move(next);
            return settled;
        });
        if (const char* folder = std::getenv("QUILL_SCREENSHOTS"))
            WriteFileAtomically(fs::path(folder) / (name + ".png"), shot->EncodePng());
        return *std::move(shot);
    }

    // The characters typed beyond ASCII, each on a key of its own.
    static constexpr std::u32string_view TYPED_KEYS = U"éü你好世界✓";

    const TempDir dir;
    std::optional<Child> xvfb;
    std::optional<Child> server;
    std::optional<Child> client;
    std::string display;
    std::string address;
    unsigned long window = 0;
};

TEST_F(OnADisplay, TypesTapsThroughTheWindowsAndAnswersTheBoxOfTheLostServer) {
    ASSERT_TRUE(Until(60s, [&] { return client->Output().find("screen ") != std::string::npos; })) << Played();
    std::smatch match;
    const std::string output = client->Output();
    ASSERT_TRUE(std::regex_search(output, match, std::regex("screen (\\d+) (\\d+)")));
    EXPECT_EQ(Shot("login").Size(), (Plinth::PixelSize{std::stoi(match[1]), std::stoi(match[2])}))
        << "the screen is the window, pixel for pixel";

    Tap(PlaceIn(State("login"), "enter"));
    const std::string home = State("home");
    ASSERT_THAT(home, testing::StartsWith("home")) << Played();
    const Picture world = Shot("home");
    // A sky above the windows and a ground below them.
    const Pixel sky = At(world, 8, 8);
    const Pixel ground = At(world, 8, world.Height() - 8);
    EXPECT_GT(sky.b, sky.r + 40) << "the sky is blue";
    EXPECT_GT(ground.g, std::max(ground.r, ground.b) + 20) << "the ground is green";

    // Typed fast, with Enter right behind the last letter; then text that is not ASCII.
    Tap(PlaceIn(home, "chat"));
    std::string chat = State("chat");
    ASSERT_THAT(chat, testing::StartsWith("chat")) << Played();
    const Picture before = Shot("chat");
    Tap(PlaceIn(chat, "field"));
    // Return follows the last letter as fast as the letters follow each other.
    Run("type --delay 20 ONE-word");
    Run("key Return");
    EXPECT_TRUE(Said("line: [sky]我[-]：ONE-word")) << Played();
    Run("type --delay 20 'héllo ü 你好世界 ✓'");
    Run("key Return");
    EXPECT_TRUE(Said("line: [sky]我[-]：héllo ü 你好世界 ✓")) << Played();
    chat = State("chat field \\[\\] ");
    std::smatch newest;
    ASSERT_TRUE(std::regex_search(chat, newest, std::regex("newest (\\d+) (\\d+) (\\d+) (\\d+)"))) << chat;
    const Picture typed = Shot("typed");
    // The line shows at the size of the text, not shrunk to fit the history.
    EXPECT_GE(InkRows(typed, {std::stoi(newest[1]), std::stoi(newest[2]), std::stoi(newest[3]), std::stoi(newest[4])}),
              10);

    // With the picker open, one tap on the send button sends, and the picker leaves the screen.
    Tap(PlaceIn(chat, "emoticons"));
    chat = State("chat field \\[\\] .* picker face ");
    ASSERT_THAT(chat, testing::HasSubstr("picker face")) << Played();
    const Area below{0, PlaceIn(chat, "field").y + 25, typed.Width(), typed.Height()};
    const Picture picking = Shot("picker", below);
    EXPECT_GT(Changed(typed, picking, below), 0.3) << "the picker shows below the field";
    Tap(PlaceIn(chat, "face"));
    chat = State("chat field \\[#7\\]");
    ASSERT_THAT(chat, testing::StartsWith("chat field [#7]")) << Played();
    Tap(PlaceIn(chat, "send"));
    EXPECT_TRUE(Said("line: [sky]我[-]：#7")) << Played();
    chat = State("chat field \\[\\] (?!.* picker )");
    ASSERT_THAT(chat, testing::Not(testing::HasSubstr(" picker "))) << Played();
    EXPECT_LT(Changed(before, Shot("sent", below), below), 0.02) << "the picker has gone from the screen";

    // The bag opens, and a drag on its grid scrolls it.
    Tap(PlaceIn(chat, "close"));
    Tap(PlaceIn(State("home"), "bag"));
    std::string bag = State("bag first 0");
    ASSERT_THAT(bag, testing::StartsWith("bag first 0")) << Played();
    // Where the bag's grid shows its cells.
    const Area grid{world.Width() / 16, world.Height() * 3 / 20, world.Width() * 15 / 16, world.Height() * 11 / 20};
    const Picture opened = Shot("bag", grid);
    EXPECT_GT(Changed(world, opened, grid), 0.3);
    // Up from the grid's middle, a move every 50 ms.
    const int middle = world.Width() / 2;
    std::string drag = fmt::format("mousemove --window {} {} {} mousedown 1", window, middle, grid.bottom - 30);
    for (int y = grid.bottom - 40; y >= grid.top + 30; y -= 40)
        drag += fmt::format(" sleep 0.05 mousemove --window {} {} {}", window, middle, y);
    Run(drag + " sleep 0.05 mouseup 1");
    bag = State("bag first [1-9]");
    ASSERT_THAT(bag, testing::ContainsRegex("^bag first [1-9]")) << Played();
    EXPECT_GT(Changed(opened, Shot("scrolled", grid), grid), 0.1) << "the grid has moved on the screen";

    // The settings.
    Tap(PlaceIn(bag, "close"));
    Tap(PlaceIn(State("home"), "settings"));
    const std::string settings = State("settings");
    ASSERT_THAT(settings, testing::StartsWith("settings")) << Played();
    const Area pages{world.Width() / 16, world.Height() / 6, world.Width() * 15 / 16, world.Height() * 4 / 5};
    EXPECT_GT(Changed(world, Shot("settings", pages), pages), 0.3);
    Tap(PlaceIn(settings, "close"));

    // The role card opens the figure card, with the figure in its preview, and its close button shuts it.
    Tap(PlaceIn(State("home"), "card"));
    const std::string card = State("figure");
    ASSERT_THAT(card, testing::StartsWith("figure")) << Played();
    EXPECT_GT(Changed(world, Shot("figure", pages), pages), 0.3);
    Tap(PlaceIn(card, "close"));
    ASSERT_THAT(State("home"), testing::StartsWith("home")) << Played();

    // The server goes away: a box asks, reconnecting fails and asks again, and the player goes back to the login
    // window, which says that the server is away.
    server->Kill();
    std::string box = State("box ");
    ASSERT_EQ(box.substr(0, box.find(" | ")), "box 服务器已断开。 / 要重新连接，还是返回登录界面？") << Played();
    const Place text = PlaceIn(box, "text");
    const Area message{text.x - 100, text.y - 20, text.x + 100, text.y + 20};
    const Picture lost = Shot("lost", message);
    EXPECT_GE(InkRows(lost, message), 20) << "two lines of the box's text";
    // Beside the caption of the button that reconnects, which is orange.
    const Place ok = PlaceIn(box, "ok");
    const auto orange = [&](const Picture& shot) {
        const Pixel pixel = At(shot, ok.x - 36, ok.y);
        return pixel.r > 180 && pixel.r > pixel.b + 80;
    };
    EXPECT_TRUE(orange(lost));
    Tap(ok);
    box = State("box 连不上 ");
    ASSERT_EQ(box.substr(0, box.find(" | ")), fmt::format("box 连不上 {}。 / 要重新连接，还是返回登录界面？", address))
        << Played();
    Tap(PlaceIn(box, "cancel"));
    const std::string login = State(fmt::format("login .* \\| 连不上 {}", address));
    EXPECT_THAT(login, testing::EndsWith("| 连不上 " + address)) << Played();
    EXPECT_FALSE(orange(Shot("back", message))) << "the box has gone from the screen";
    EXPECT_EQ(client->Ended(30s), 0) << Played();
}

} // namespace
} // namespace Quill::Testing
