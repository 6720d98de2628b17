/*
 * Checks components that hold asset paths and, when rebuilt, load those assets and set them on a
 * renderer, animation or widget. Tests put assets on an in-memory loader registered with the
 * resource manager, point a component at its target and paths, and run its rebuild coroutine.
 * Holding a path back keeps its load pending over frames, which is how the tests see the order of
 * loads and what happens when the component is destroyed halfway. Failures are read from the
 * captured log.
 */
#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "engine/application.h"
#include "engine/graphics/picture.h"
#include "resources/bindings/bindings.h"
#include "resources/component_refs.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "toolkit/bitmap_font_component.h"
#include "toolkit/label.h"
#include "toolkit/popup_list.h"
#include "toolkit/sprite.h"
#include "toolkit/texture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace Quill::Resources {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using testing::HasSubstr;

// Hands out the assets that a test gives it, each held back while its path is in `held`.
class MemoryLoader final : public IResourceLoader {
public:
    Routine LoadResource(const Script::ClassInfo* /*kind*/, std::string path,
                         Ref<Core::WaitForResourceLoad> ret) override {
        // The asset is looked up once, before the wait, so it has to be put on the shelf before
        // the load starts. An unknown path ends the routine with the result's Resource untouched,
        // which the components see as a missing asset.
        const auto found = assets.find(path);
        if (found == assets.end())
            co_return;
        // Checked again at each resume, so clearing `held` lets the load finish on a later step.
        // The path is taken by value because the coroutine outlives the call that made it.
        while (held.contains(path))
            co_yield nullptr;
        ret->Resource = found->second;
    }
    Routine LoadScene(std::string /*sceneName*/, Ref<Core::WaitForSceneLoad> /*ret*/) override { co_return; }
    Ref<Object> SyncLoadResource(const std::string& /*path*/) override { return nullptr; }
    std::string GetSyncLoadPath(const std::string& /*path*/) override { return {}; }

    std::map<std::string, Ref<Plinth::Entity>> assets;
    std::set<std::string> held;
};

class ComponentRefs : public testing::Test {
protected:
    // Members are initialised before this body runs, so the host, manager and loader already
    // exist. The host finder is set before StartUp, and the loader is registered after it. The
    // frame callback drives the tick manager, so a test moves loads on by stepping frames.
    ComponentRefs() {
        BindResources();
        Core::CLogMgr::EnableLog = true;
        Core::CTickMgr::Init(33);
        Plinth::Application::FrameBegan().Add([] { Core::CTickMgr::OnTick(125); });
        host->Owner().KeepAcrossScenes();
        CResourceMgr::s_FindHost = [host = host] { return host.Get(); };
        mgr.StartUp();
        mgr.RegisterLoader(*shelf);
    }

    template <class T>
    Ref<T> Put(const std::string& path, Ref<T> asset) {
        // The asset is named after its path, which lets the animation test read back which clips
        // it got and in what order. The returned Ref points to the same object as the shelf's, so
        // tests can compare by identity.
        asset->SetName(path);
        shelf->assets[path] = asset;
        return asset;
    }

    // Runs the reference's rebuild to its end.
    void Rebuild(CComponentRef& reference) {
        const Ref<Core::CCoroutine> rebuild = reference.RebuildRef();
        // A failed ASSERT returns from this helper alone, and the calling test runs on to its own
        // checks.
        ASSERT_TRUE(StepUntil([&] { return rebuild->IsReady(); }));
    }

    Handle<Plinth::Behaviour> host = SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    LogCapture log;
    // Members are initialised in declaration order, so bundle use is already off when Inst is
    // called on the next line.
    bool looseFiles = !std::exchange(CResourceMgr::s_UseBundle, false);
    CResourceMgr& mgr = CResourceMgr::Inst();
    Ref<MemoryLoader> shelf = New<MemoryLoader>();
    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(ComponentRefs, ARendererTakesItsMaterialsBySlotOrKeepsThemAndStopsCastingShadows) {
    const auto a = Put("a.mat", New<Plinth::Material>());
    const auto b = Put("b.mat", New<Plinth::Material>());
    const Ref<Plinth::Material> kept0 = New<Plinth::Material>();
    const Ref<Plinth::Material> kept1 = New<Plinth::Material>();
    using Materials = std::vector<Ref<Plinth::Material>>;
    // Path i belongs to slot i. An empty path or no path keeps the slot's material, and a path
    // that finds nothing empties the slot: {a.mat, missing.mat} over two kept materials gives {a,
    // null}. Shadows are switched off even when no material is loaded.
    const struct {
        std::vector<std::string> paths;
        Materials slots;
        Materials expected;
        bool castShadows;
    } cases[] = {
        {{"a.mat"}, {kept0}, {a}, false},
        {{""}, {kept0}, {kept0}, false},
        {{}, {kept0}, {kept0}, false},
        {{"", "b.mat"}, {kept0, kept1}, {kept0, b}, false},
        {{"a.mat", "missing.mat"}, {kept0, kept1}, {a, nullptr}, false},
        // More paths than the renderer has slots: it raises, and the renderer is left as it was.
        {{"a.mat", "b.mat"}, {kept0}, {kept0}, true},
    };
    for (const auto& [paths, slots, expected, castShadows] : cases) {
        auto renderer = object.AddComponent<Plinth::MeshRenderer>();
        renderer->SetSharedMaterials(slots);
        auto reference = object.AddComponent<CMeshRendererRef>();
        reference->m_MeshRenderer = renderer;
        reference->m_MatPath = paths;
        Rebuild(*reference);
        EXPECT_EQ(renderer->SharedMaterials(), expected) << testing::PrintToString(paths);
        EXPECT_EQ(renderer->castShadows, castShadows) << testing::PrintToString(paths);
    }
    // One error for all six cases, from the two paths against one slot. The missing material adds
    // none: it shows as an empty slot and nothing more.
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("fills 2 material slots of 1")));
}

TEST_F(ComponentRefs, ASkinnedMeshFillsOnlyTheSlotsItNames) {
    const auto skin = Put("skin.mat", New<Plinth::Material>());
    const auto face = Put("face.png", New<Plinth::PictureTexture>(Plinth::Picture(2, 2)));
    const Ref<Plinth::Material> kept = New<Plinth::Material>();
    auto renderer = object.AddComponent<Plinth::SkinnedMeshRenderer>();
    renderer->SetSharedMaterials({kept, nullptr});
    auto reference = object.AddComponent<CSkinnedMeshRendererRef>();
    reference->m_SkinnedMeshRenderer = renderer;
    reference->m_MatPath = {"", "skin.mat"};
    // One entry per slot, each pairing a texture file with the properties that take it. Slot 0 has
    // a texture but an empty material path, so its kept material is not touched; slot 1 sets
    // _MainTex, which shows up as mainTexture.
    reference->m_MaterialTextruePaths = {{{{"face.png", {"_Detail"}}}}, {{{"face.png", {"_MainTex"}}}}};
    Rebuild(*reference);
    EXPECT_THAT(renderer->SharedMaterials(), testing::ElementsAre(kept, skin));
    EXPECT_EQ(skin->mainTexture, face);
    EXPECT_FALSE(kept->textures.contains("_Detail")) << "a slot without a material takes no texture";

    // A new renderer counts as having one slot, so two paths are refused before either is set, and
    // the material stays empty.
    auto single = object.AddComponent<Plinth::SkinnedMeshRenderer>();
    auto tooMany = object.AddComponent<CSkinnedMeshRendererRef>();
    tooMany->m_SkinnedMeshRenderer = single;
    tooMany->m_MatPath = {"skin.mat", "skin.mat"};
    Rebuild(*tooMany);
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("fills 2 material slots of 1")));
    EXPECT_FALSE(single->material);
}

// Destroyed while its load is pending, as when its template goes first: the rebuild ends and touches nothing more.
TEST_F(ComponentRefs, ARebuildEndsWithItsReference) {
    enum Gone { REFERENCE, OBJECT, TEMPLATE };
    for (const Gone gone : {REFERENCE, OBJECT, TEMPLATE}) {
        // A path of its own, which no other case has loaded.
        const std::string path = fmt::format("{}.mat", static_cast<int>(gone));
        Put(path, New<Plinth::Material>());
        // Held so that the rebuild is still waiting when its owner goes.
        shelf->held = {path};
        // The renderer sits on an object of its own, so it outlives the holder and can be checked
        // afterwards.
        auto renderer = SceneObject::Create("Shown").AddComponent<Plinth::MeshRenderer>();
        const Ref<SceneObject> holder =
            gone == TEMPLATE ? SceneObject::CreateTemplate("Holder") : Ref<SceneObject>(&SceneObject::Create("Holder"));
        auto reference = holder->AddComponent<CMeshRendererRef>();
        reference->m_MeshRenderer = renderer;
        reference->m_MatPath = {path};
        const Ref<Core::CCoroutine> rebuild = reference->RebuildRef();
        StepFrames(2);
        ASSERT_FALSE(rebuild->IsReady());
        if (gone == REFERENCE)
            reference->DestroyImmediate();
        else
            holder->DestroyImmediate();
        // No frame is stepped in between: destruction itself must cancel the rebuild, for the
        // object and template cases as much as for the component.
        EXPECT_TRUE(rebuild->IsReady()) << gone;
        EXPECT_TRUE(rebuild->Cancelled()) << gone;
        // Now the load could finish. If the cancelled rebuild still ran on, the renderer would get
        // the material and stop casting shadows.
        shelf->held.clear();
        StepFrames(3);
        EXPECT_FALSE(renderer->material) << gone;
        EXPECT_TRUE(renderer->castShadows) << gone;
    }
}

TEST_F(ComponentRefs, AnAnimationTakesItsClipsInPathOrderWhateverOrderTheyArriveIn) {
    for (const char* name : {"a.anim", "b.anim", "c.anim"})
        Put(name, New<Plinth::AnimationClip>());
    // c.anim is free to arrive at once while a and b wait, so a rebuild that added clips on
    // arrival would show a count of 1 below.
    shelf->held = {"a.anim", "b.anim"};
    auto animation = object.AddComponent<Plinth::Animation>();
    auto reference = object.AddComponent<CAnimationRef>();
    reference->m_Animation = animation;
    // Paths and names pair up by index: a.anim becomes walk and c.anim idle. The fourth path has
    // no asset, so it is skipped and fly finds no clip. Clips keep their own names, which is why
    // the check below reads a.anim and not walk.
    reference->m_AniPath = {"a.anim", "b.anim", "c.anim", "missing.anim"};
    reference->m_AniName = {"walk", "run", "idle", "fly"};
    reference->m_DefaultAniName = "idle";
    const Ref<Core::CCoroutine> rebuild = reference->RebuildRef();
    StepFrames(3);
    EXPECT_EQ(animation->GetClipCount(), 0) << "the third waits for the first";
    shelf->held.clear();
    ASSERT_TRUE(StepUntil([&] { return rebuild->IsReady(); }));
    std::vector<std::string> names;
    for (const Ref<Plinth::AnimationClip>& clip : animation->Clips())
        names.push_back(clip->Name());
    EXPECT_THAT(names, testing::ElementsAre("a.anim", "b.anim", "c.anim"));
    EXPECT_EQ(animation->Clip(), animation->GetClip("idle"));
    EXPECT_FALSE(animation->GetClip("fly"));
}

TEST_F(ComponentRefs, ASpriteIsCutAtItsPivotAndAtLeastOnePixelToAUnit) {
    const auto texture = Put("sheet.png", New<Plinth::PictureTexture>(Plinth::Picture(64, 32)));
    auto renderer = object.AddComponent<Plinth::SpriteRenderer>();
    auto reference = object.AddComponent<CSpriteRendererRef>();
    reference->_spriteRenderer = renderer;
    reference->_texturePath = "sheet.png";
    reference->_textureName = "leaf";
    // The pivot is given in pixels of the rect and comes out as a fraction of its size: 8/16 = 0.5
    // and 4/16 = 0.25.
    reference->_texturePivot = {8, 4};
    reference->_textureRect = {16, 0, 16, 16};
    Rebuild(*reference);
    const Plinth::Sprite& sprite = *renderer->Sprite();
    EXPECT_EQ(sprite.Name(), "leaf");
    EXPECT_EQ(sprite.Texture(), texture.Get());
    EXPECT_EQ(sprite.Pivot(), (Plinth::Vector2{0.5F, 0.25F}));
    EXPECT_EQ(sprite.PixelsPerUnit(), 100);
    EXPECT_EQ(reference->_pixelsPerUnit, 100) << "kept";
}

TEST_F(ComponentRefs, ASpriteWithoutSizeOrTextureIsLeftOutAndLogged) {
    Put("sheet.png", New<Plinth::PictureTexture>(Plinth::Picture(64, 32)));
    // The pivot is taken as a fraction of the rect's size, so a zero width gives 8/0 and a NaN in
    // size or pivot gives NaN. Such input must be caught and logged, with no sprite set on the
    // renderer.
    const struct {
        const char* path;
        Plinth::Rect rect;
        Plinth::Vector2 pivot;
        const char* error;
    } cases[] = {
        {"sheet.png", {0, 0, 0, 16}, {8, 4}, "has no pivot within 0x16"},
        {"sheet.png", {0, 0, 16, NAN}, {8, 4}, "has no pivot within 16xnan"},
        {"sheet.png", {0, 0, 16, 16}, {NAN, 4}, "has no pivot within 16x16"},
        {"missing.png", {0, 0, 16, 16}, {8, 4}, "has no texture missing.png"},
    };
    for (const auto& [path, rect, pivot, error] : cases) {
        auto renderer = object.AddComponent<Plinth::SpriteRenderer>();
        auto reference = object.AddComponent<CSpriteRendererRef>();
        reference->_spriteRenderer = renderer;
        reference->_texturePath = path;
        reference->_textureName = "leaf";
        reference->_texturePivot = pivot;
        reference->_textureRect = rect;
        Rebuild(*reference);
        EXPECT_FALSE(renderer->Sprite()) << error;
        EXPECT_THAT(log.errors, testing::Contains(HasSubstr(error)));
    }
}

TEST_F(ComponentRefs, ASkinnedMeshTakesItsMeshMaterialAndTexturesByPropertyButNotForASlotWithoutMaterial) {
    const auto mesh = Put("body.mesh", New<Plinth::Mesh>());
    const auto skin = Put("skin.mat", New<Plinth::Material>());
    const auto face = Put("face.png", New<Plinth::PictureTexture>(Plinth::Picture(2, 2)));
    const auto mask = Put("mask.png", New<Plinth::PictureTexture>(Plinth::Picture(2, 2)));
    using Skinned = CSkinnedMeshRendererRef;
    for (const bool withMaterial : {true, false}) {
        auto renderer = object.AddComponent<Plinth::SkinnedMeshRenderer>();
        auto reference = object.AddComponent<Skinned>();
        reference->m_SkinnedMeshRenderer = renderer;
        reference->m_MeshPath = "body.mesh";
        reference->m_MatPath = {withMaterial ? "skin.mat" : ""};
        // One slot with two files: face.png fills two properties and mask.png one.
        reference->m_MaterialTextruePaths = {
            {{{"face.png", {"_MainTex", "_Detail"}}, Skinned::PathPropertyName{"mask.png", {"_Mask"}}}}};
        Rebuild(*reference);
        EXPECT_EQ(renderer->sharedMesh, mesh);
        EXPECT_EQ(renderer->material.Get(), withMaterial ? skin.Get() : nullptr);
        EXPECT_EQ(skin->mainTexture.Get(), withMaterial ? face.Get() : nullptr);
        if (withMaterial) {
            EXPECT_EQ(skin->textures["_Detail"], face);
            EXPECT_EQ(skin->textures["_Mask"], mask);
            // The material outlives this pass, so its main texture is cleared; the pass without a
            // material then expects null, which fails if the rebuild writes to it.
            skin->mainTexture = nullptr;
        }
    }
}

TEST_F(ComponentRefs, AParticleRendererTakesItsMaterialBeforeItsTrailMaterial) {
    const auto smoke = Put("smoke.mat", New<Plinth::Material>());
    const auto trail = Put("trail.mat", New<Plinth::Material>());
    // Just the main material is held. The trail's is ready, so if both were loaded at once
    // trailMaterial could be set within the three frames.
    shelf->held = {"smoke.mat"};
    auto renderer = object.AddComponent<Plinth::ParticleSystemRenderer>();
    auto reference = object.AddComponent<CParticleSystemRef>();
    reference->m_Renderer = renderer;
    reference->m_MatPath = "smoke.mat";
    reference->m_TrailMatPath = "trail.mat";
    const Ref<Core::CCoroutine> rebuild = reference->RebuildRef();
    StepFrames(3);
    EXPECT_FALSE(renderer->trailMaterial) << "the trail waits for the material";
    shelf->held.clear();
    ASSERT_TRUE(StepUntil([&] { return rebuild->IsReady(); }));
    EXPECT_EQ(renderer->material, smoke);
    EXPECT_EQ(renderer->trailMaterial, trail);

    // A missing material leaves the slot empty; an empty path keeps what the renderer has.
    auto other = object.AddComponent<Plinth::ParticleSystemRenderer>();
    other->trailMaterial = trail;
    auto missing = object.AddComponent<CParticleSystemRef>();
    missing->m_Renderer = other;
    missing->m_MatPath = "missing.mat";
    Rebuild(*missing);
    EXPECT_FALSE(other->material);
    EXPECT_EQ(other->trailMaterial, trail);
}

TEST_F(ComponentRefs, AnAnimatorTakesItsAvatarAndController) {
    const auto avatar = Put("body.avatar", New<Plinth::Avatar>());
    const auto controller = Put("body.controller", New<Plinth::AnimatorController>());
    auto animator = object.AddComponent<Plinth::Animator>();
    auto reference = object.AddComponent<CAnimatorRef>();
    reference->m_Animator = animator;
    reference->m_AvatarPath = "body.avatar";
    reference->m_ControllerPath = "body.controller";
    Rebuild(*reference);
    EXPECT_EQ(animator->avatar, avatar);
    EXPECT_EQ(animator->runtimeAnimatorController(), controller.Get());
}

TEST_F(ComponentRefs, AWidgetWhoseTemplateLacksWhatItNeedsIsLoggedAndTheRebuildStillEnds) {
    auto label = object.AddComponent<Vellum::ToolkitLabel>();
    auto reference = object.AddComponent<CUILabelRef>();
    reference->m_UILabel = label;
    reference->m_Path = "fonts/missing.prefab";
    Rebuild(*reference);
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("fonts/missing.prefab")));

    auto sprite = object.AddComponent<Vellum::ToolkitSprite>();
    auto spriteRef = object.AddComponent<CUISpriteRef>();
    spriteRef->m_UISprite = sprite;
    // No path is set. Here an empty path is an error that gets logged, unlike an empty material
    // path on a renderer, which keeps what is there. Rebuild also asserts that the routine ends,
    // so a failure must not leave it waiting.
    Rebuild(*spriteRef);
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("request load empty resource")));
}

TEST_F(ComponentRefs, APopupListTakesTheAtlasOfOneTemplateThenTheFontOfAnother) {
    const Ref<SceneObject> atlasTemplate = SceneObject::CreateTemplate("ui/common.prefab");
    Vellum::ToolkitAtlas& atlas = *atlasTemplate->AddComponent<Vellum::ToolkitAtlas>();
    Put("ui/common.prefab", atlasTemplate);
    const Ref<SceneObject> fontTemplate = SceneObject::CreateTemplate("fonts/title.prefab");
    Vellum::ToolkitBitmapFont& font = *fontTemplate->AddComponent<Vellum::ToolkitBitmapFont>();
    Put("fonts/title.prefab", fontTemplate);
    // The font is asked for only once the atlas is set.
    shelf->held.insert("ui/common.prefab");

    auto popup = object.AddComponent<Vellum::ToolkitPopupList>();
    auto reference = object.AddComponent<CUIPopupListRef>();
    reference->m_UIPopupList = popup;
    reference->m_AtlasPath = "ui/common.prefab";
    reference->m_FontPath = "fonts/title.prefab";
    const Ref<Core::CCoroutine> rebuild = reference->RebuildRef();
    // The font's path is free, so a font still unset after ten frames shows that it waits for the
    // atlas.
    StepFrames(10);
    EXPECT_FALSE(rebuild->IsReady());
    EXPECT_EQ(popup->GetBitmapFont(), nullptr);
    shelf->held.clear();
    ASSERT_TRUE(StepUntil([&] { return rebuild->IsReady(); }));
    // The popup takes the component on the template itself, not a copy of it.
    EXPECT_EQ(popup->Atlas(), &atlas);
    EXPECT_EQ(popup->GetBitmapFont(), font.Font());

    auto lost = object.AddComponent<CUIPopupListRef>();
    lost->m_UIPopupList = popup;
    // This template exists but carries a font and no atlas, so the load succeeds and the search
    // for the component fails, with an error naming the path.
    lost->m_AtlasPath = "fonts/title.prefab";
    Rebuild(*lost);
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("fonts/title.prefab has no")));
}

TEST_F(ComponentRefs, ATextureWidgetTakesItsTextureThenItsMaterial) {
    const auto texture = Put("ui/bg.png", New<Plinth::PictureTexture>(Plinth::Picture(4, 4)));
    const auto material = Put("ui/bg.mat", New<Plinth::Material>());
    auto widget = object.AddComponent<Vellum::ToolkitTexture>();
    auto reference = object.AddComponent<CUITextureRef>();
    reference->m_UITexture = widget;
    reference->m_TextruePath = "ui/bg.png";
    reference->m_MaterialPath = "ui/bg.mat";
    Rebuild(*reference);
    // Compared by identity: the widget has to hold the very texture and material from the shelf.
    EXPECT_EQ(widget->MainTexture(), texture.Get());
    EXPECT_EQ(widget->Material(), material.Get());
}

} // namespace
} // namespace Quill::Resources
