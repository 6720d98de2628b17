#include "engine/graphics/window.h"

#include "base/files.h"
#include "core/tick_mgr.h"
#include "engine/application.h"
#include "engine/bundle.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/picture.h"
#include "engine/paths.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "measure.h"
#include "resources/bindings/bindings.h"
#include "resources/resource_mgr.h"
#include "support/temp_dir.h"
#include "toolkit/root.h"
#include "ui/bindings/bindings.h"
#include "ui/ui_manager.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace Quill::Bench {
namespace {

using namespace Plinth;
using UI::CUIManager;
using UI::CUIModule;
using UI::UIParentType;

constexpr int PANELS = 2;
constexpr int SPRITES_PER_PANEL = 80;
constexpr int LABELS_PER_PANEL = 20;
constexpr int ICON = 8;
constexpr int ICONS_PER_SIDE = 4;
constexpr std::string_view FOLDER = "assets/res/ui/prefab/bench/";
// What the resource manager is asked for, below its "assets/res/".
constexpr std::string_view WINDOW = "ui/prefab/bench/window.prefab";

Bytes IconsPng() {
    Picture picture(ICON * ICONS_PER_SIDE, ICON * ICONS_PER_SIDE);
    std::uint8_t shade = 0;
    for (Pixel& pixel : picture.Pixels())
        pixel = {shade += 7, 90, 160, 255};
    return picture.EncodePng();
}

std::string AtlasTemplate() {
    std::string sprites;
    for (int i = 0; i < ICONS_PER_SIDE * ICONS_PER_SIDE; ++i)
        sprites += fmt::format(R"({}{{ "name": "{}", "x": {}, "y": {}, "width": {}, "height": {} }})", i ? "," : "", i,
                               i % ICONS_PER_SIDE * ICON, i / ICONS_PER_SIDE * ICON, ICON, ICON);
    return fmt::format(R"({{ "components": [{{ "class": "ToolkitAtlas", "texture": {{ "$asset": "{}icons.png" }},
                             "spriteList": [{}] }}] }})",
                       FOLDER, sprites);
}

// Two panels side by side, each of sprites in rows of 10 and labels below them: 200 widgets in all.
std::string WindowTemplate() {
    std::string panels;
    for (int p = 0; p < PANELS; ++p) {
        std::string widgets;
        for (int i = 0; i < SPRITES_PER_PANEL; ++i)
            widgets += fmt::format(
                R"({}{{ "name": "Icon{}", "position": [{}, {}, 0], "components": [{{ "class": "ToolkitSprite",
                    "width": {}, "height": {}, "depth": 0, "spriteName": "{}",
                    "atlas": {{ "$asset": "{}atlas.prefab", "$component": "ToolkitAtlas" }} }}] }})",
                i ? "," : "", i, i % 10 * 20, 200 - i / 10 * 20, 16, 16, (p + i) % (ICONS_PER_SIDE * ICONS_PER_SIDE),
                FOLDER);
        for (int i = 0; i < LABELS_PER_PANEL; ++i)
            widgets += fmt::format(
                R"(,{{ "name": "Label{}", "position": [0, {}, 0], "components": [{{ "class": "ToolkitLabel",
                    "width": 200, "height": 14, "depth": 1, "fontSize": 12, "text": "名字 Label {:04}",
                    "trueTypeFont": {{ "$asset": "{}font.ttc" }} }}] }})",
                i, -i * 14, p * LABELS_PER_PANEL + i, FOLDER);
        panels += fmt::format(R"({}{{ "name": "Panel{}", "position": [{}, 0, 0],
                                    "components": [{{ "class": "ToolkitPanel", "depth": {} }}], "children": [{}] }})",
                              p ? "," : "", p, p * 240 - 220, p, widgets);
    }
    return fmt::format(R"({{ "name": "Bench", "children": [{}] }})", panels);
}

// The persistent UI root with its camera, the window manager and its three layers over a content folder that it fills
// with the window's bundle. Both sides of each row draw through its camera into one off-screen target.
struct Screen {
    explicit Screen(const std::filesystem::path& content) {
        Window::OpenOffScreen();
        target = std::make_unique<RenderTexture>(Plinth::Screen::width, Plinth::Screen::height, false);
        const std::string name = "assets/res/" + std::string(WINDOW);
        WriteFileAtomically(content / (name + ".assetbundle"),
                            WriteBundle({{name, WindowTemplate()},
                                         {std::string(FOLDER) + "atlas.prefab", AtlasTemplate()},
                                         {std::string(FOLDER) + "icons.png", IconsPng()},
                                         {std::string(FOLDER) + "font.ttc",
                                          ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")}}));
        Paths::SetContent(content);
        Resources::BindResources();
        UI::BindUI();
        Core::CTickMgr::Init(33);
        Application::FrameBegan().Add([] { Core::CTickMgr::OnTick(0); });

        root.KeepAcrossScenes();
        const Ref<Vellum::ToolkitRoot> uiRoot = root.AddComponent<Vellum::ToolkitRoot>();
        uiRoot->scalingStyle = Vellum::ScalingStyle::Constrained;
        uiRoot->manualHeight = Plinth::Screen::height;
        uiRoot->manualWidth = Plinth::Screen::width;
        uiRoot->UpdateScale();
        camera = root.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1;
        camera->nearPlane = -10;
        camera->farPlane = 10;
        camera->clearMode = ClearMode::ColorAndDepth;
        Resources::CResourceMgr::s_FindHost = [host = Handle<Behaviour>(root.AddComponent<Behaviour>().Get())] {
            return host.Get();
        };
        Resources::CResourceMgr::Inst().StartUp();
        manager = root.AddComponent<CUIManager>();
        manager->BgUIRoot = &SceneObject::Create("Bg", &root);
        manager->BaseUIRoot = &SceneObject::Create("Base", &root);
        manager->PopUIRoot = &SceneObject::Create("Pop", &root);
        manager->MainCamera = camera.Get();
        manager->MainRoot = uiRoot.Get();

        // The template is read once, through the resource manager, which keeps it for every show after.
        const Ref<Core::WaitForResourceLoad> load =
            Resources::CResourceMgr::Inst().Load<SceneObject>(WINDOW, true, false);
        // Its bundle is read on another thread.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!load->IsReady() && std::chrono::steady_clock::now() < deadline) {
            Application::Step(0);
            std::this_thread::yield();
        }
        prefab = load->Resource.As<SceneObject>();
    }

    // Steps a frame, submits the camera and waits for the driver to finish it.
    void Draw() {
        Application::Step(0);
        {
            RenderPass pass(*target);
            order.Begin(pass);
            camera->Submit(order);
            order.Finish();
        }
        glFinish();
    }

    std::unique_ptr<RenderTexture> target;
    SceneObject& root = SceneObject::Create("UIRoot");
    Ref<Camera> camera;
    Ref<CUIManager> manager;
    Ref<SceneObject> prefab;
    DrawOrder order;
};

Screen& Shared() {
    // The folder is removed at exit; the scene that reads it is left to the process's end.
    static const Testing::TempDir content;
    static Screen& screen = *new Screen(content.Path());
    return screen;
}

bool Ready(benchmark::State& state, const Screen& screen) {
    if (!screen.prefab)
        state.SkipWithError("the window's template did not load");
    return static_cast<bool>(screen.prefab);
}

void Failed(benchmark::State& state) {
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("the driver refused a call");
}

// Each iteration opens the window and draws it; closing it, which destroys it, is left out of the time.
void OpenThroughManager(benchmark::State& state, bool cached) {
    Screen& screen = Shared();
    if (!Ready(state, screen))
        return;
    const Ref<CUIModule> module = New<CUIModule>(cached ? "cachedbench" : "bench", std::string(WINDOW),
                                                 UIParentType::POP_UI_ROOT, cached, false, false);
    // The first show draws the window once, for the driver and the glyph atlas.
    CUIManager::ShowUI(module.Get());
    screen.Draw();
    CUIManager::CloseUI(module.Get(), false);
    screen.Draw();
    for (auto _ : state) {
        CUIManager::ShowUI(module.Get());
        screen.Draw();
        state.PauseTiming();
        if (!CUIManager::IsLoaded(module.Get())) {
            state.ResumeTiming();
            state.SkipWithError("the window did not open inside the show");
            break;
        }
        CUIManager::CloseUI(module.Get(), false);
        Application::Step(0);
        state.ResumeTiming();
    }
    CUIManager::CloseUI(module.Get(), true);
    Application::Step(0);
    Failed(state);
}

void OpenWindow(benchmark::State& state) {
    OpenThroughManager(state, false);
}

void ReopenCachedWindow(benchmark::State& state) {
    OpenThroughManager(state, true);
}

// The loaded template instantiated under the same layer and drawn, then destroyed out of the time.
void InstantiateTemplate(benchmark::State& state) {
    Screen& screen = Shared();
    if (!Ready(state, screen))
        return;
    SceneObject& layer = *screen.manager->PopUIRoot;
    const auto open = [&] {
        const Ref<SceneObject> view = screen.prefab->Instantiate();
        view->SetParent(&layer, false);
        screen.Draw();
        return view;
    };
    open()->Destroy();
    screen.Draw();
    for (auto _ : state) {
        const Ref<SceneObject> view = open();
        state.PauseTiming();
        view->Destroy();
        Application::Step(0);
        state.ResumeTiming();
    }
    Failed(state);
}

// One instance kept under the layer, activated and drawn, then deactivated out of the time.
void ActivateTree(benchmark::State& state) {
    Screen& screen = Shared();
    if (!Ready(state, screen))
        return;
    const Ref<SceneObject> view = screen.prefab->Instantiate();
    view->SetParent(screen.manager->PopUIRoot.Get(), false);
    screen.Draw();
    view->SetActive(false);
    screen.Draw();
    for (auto _ : state) {
        view->SetActive(true);
        screen.Draw();
        state.PauseTiming();
        view->SetActive(false);
        Application::Step(0);
        state.ResumeTiming();
    }
    view->Destroy();
    Application::Step(0);
    Failed(state);
}

// A frame up to its drawing with `COUNT` windows open and nothing changing in them, after one drawing that filled
// them.
template <int COUNT>
void SteadyFrame(benchmark::State& state) {
    Screen& screen = Shared();
    if (!Ready(state, screen))
        return;
    std::vector<Ref<SceneObject>> views;
    for (int i = 0; i < COUNT; ++i) {
        views.push_back(screen.prefab->Instantiate());
        views.back()->SetParent(screen.manager->PopUIRoot.Get(), false);
    }
    screen.Draw();
    Application::Step(0);
    for (auto _ : state)
        Application::Step(0);
    for (const Ref<SceneObject>& view : views)
        view->Destroy();
    Application::Step(0);
    Failed(state);
}

const Measure g_Open("ui.open", OpenWindow, InstantiateTemplate);
const Measure g_OpenCached("ui.open_cached", ReopenCachedWindow, ActivateTree);
const Measure g_Windows("ui.windows", "50 / 1 windows", SteadyFrame<50>, SteadyFrame<1>);

} // namespace
} // namespace Quill::Bench
