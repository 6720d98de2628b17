/*
 * Keeps a list of open windows and turns their screen rectangles into a single mesh. Show and hide
 * events change the list, a scene's set-up empties it, and each late update either rebuilds the
 * mesh from it or switches the mesh's object off. For a rebuild, each listed name is looked up in
 * the table of rectangles, adapted to the screen's shape, and converted from viewport fractions to
 * world points through the camera. The object that carries the mesh is made on the first rebuild
 * that finds both a material and a camera, and is reused from then on.
 */
#include "render/pre_draw_mgr.h"

#include "core/event_manager.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "script/hotfix.h"

namespace Quill::Render {
namespace {

using Plinth::Vector3;

// The shape that the rectangles are laid out for: height over width of a 16:9 landscape screen.
constexpr float DESIGNED_RATIO = 0.5625F;

// With y pointing up, top is the lower edge of the rectangle and top + height the upper one: a row
// of 0.1 and 0.8 covers 0.1 to 0.9 of the screen's height.
struct Row {
    const char* name;
    float left, top, width, height;
};

// Only windows listed here can be covered; onShowUIPreDraw drops a name that the table made from
// these rows lacks.
constexpr Row ROWS[] = {
    {"MiniMapPopWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"VehicleMainWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"AppearanceWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"GuideEquipDropWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"GuildWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"GuildTrainSettingWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"GuildTrainWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"GuildChallengeWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"GuildChallengeSituationWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"MainPlayerWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"PackageWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"WarehouseWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"TaskWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"SkillWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"TianFuSkillWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"TeamWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"FriendWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"TeamQuickJoinWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"EquipmentProcessWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"GuildDevelopWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"GuildMainWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"GuildHistoryWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"GuildRankWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"NPCShopWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"ShoppingMallWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"YuanBaoMarketWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"LingShouMorphWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"LingShouWashResultWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"LingShouAutoWashWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"LingShouMainWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"LingShouLookUpWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"LingShouLearnSkillWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"LingshouOverviewWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"PVPWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"MPTZRankWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"PVPRecordWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"PVPSkillWnd", 0.1F, 0.1F, 0.7F, 0.8F},
    {"PlayerInfoWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"RankWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"PlayerSkillInfoWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"TitleWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"StoryWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"GamePlayConfirmWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"ArenaApplyWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"ArenaResultWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"ScheduleWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"ScheduleCalendarWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"ScheduleSettingWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"GuidelineWnd", 0.1F, 0.1F, 0.7F, 0.8F},
    {"WelfareWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"FreightWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"KeJuWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"JingLingWnd", 0.1F, 0.1F, 0.6F, 0.6F},
    {"ContactAssistantWnd", 0.1F, 0.1F, 0.6F, 0.6F},
    {"GuildLeagueBattleReportWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"GuildLeagueBattleResultWnd", 0.1F, 0.1F, 0.6F, 0.6F},
    {"GuildLeagueInfoLookUpWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"GuildLeagueResultLookUpWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"TalismanWnd", 0.1F, 0.1F, 0.7F, 0.7F},
    {"TalismanWordBaptizeWnd", 0.1F, 0.1F, 0.8F, 0.8F},
    {"ShishijingWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"InviteFriendWnd", 0.2F, 0.2F, 0.6F, 0.6F},
    {"PersonalSpaceWnd", 0.1F, 0.1F, 0.7F, 0.7F},
};

Plinth::PixelSize ScreenSize() {
    return {Plinth::Screen::width, Plinth::Screen::height};
}

float ScreenRatio() {
    // Both sides are cast first, since dividing the integers would give 0 on a landscape screen.
    // 1920 by 1080 gives exactly 0.5625, 2048 by 1536 gives 0.75.
    return static_cast<float>(Plinth::Screen::height) / static_cast<float>(Plinth::Screen::width);
}

// The shallowest camera of the level that draws onto the screen; the interface's cameras outlive levels.
Plinth::Camera* WorldCamera() {
    for (const Handle<Plinth::View>& each : Plinth::View::Running()) {
        auto* camera = dynamic_cast<Plinth::Camera*>(each.Get());
        // A camera that draws into a texture is passed over, as its view is not what the player
        // sees on the screen.
        if (camera && !camera->TargetTexture() && !camera->Owner().IsKeptAcrossScenes())
            return camera;
    }
    return nullptr;
}

// A material of its own, so that what the quads change leaves the shared one alone.
Ref<Plinth::Material> CopyOf(const Plinth::Material& original) {
    auto copy = New<Plinth::Material>(*original.Shader());
    copy->SetRenderQueue(original.RenderQueue());
    copy->mainTexture = original.mainTexture;
    copy->color = original.color;
    copy->floats = original.floats;
    copy->vectors = original.vectors;
    copy->textures = original.textures;
    return copy;
}

} // namespace

CPreDrawMgr::CPreDrawMgr() {
    // The manager constructed last is the one that the static UpdateRect reaches.
    s_Inst = this;
}

void CPreDrawMgr::OnEnable() {
    // A camera that was assigned is kept. If none is found here either, each use falls back to
    // WorldCamera, so a level's camera may also appear later.
    if (!camera && MainCameraGO)
        camera = MainCameraGO->GetComponent<Plinth::Camera>();
    // Runs at every enabling and refills the table from ROWS, so rectangles changed through
    // UpdateRect go back to their laid-out values.
    Init();
    m_RemoveShow = Core::EventManager::AddListener<bool, std::string_view>(Core::EnumEventType::ShowUIPreDraw,
                                                                           {this, &CPreDrawMgr::onShowUIPreDraw});
    m_RemoveSceneInit = Core::EventManager::AddListener<>(Core::EnumEventType::RenderSceneInit,
                                                          {this, &CPreDrawMgr::onRenderSceneInit});
}

void CPreDrawMgr::OnDisable() {
    for (Action* remove : {&m_RemoveShow, &m_RemoveSceneInit}) {
        // Each action is emptied before it is called, so a second disabling, or one without
        // listeners, removes nothing twice.
        if (const Action removing = std::exchange(*remove, nullptr))
            removing();
    }
}

void CPreDrawMgr::Init() {
    HOTFIX(CPreDrawMgr, Init);
    rectPreDrawDefList = {};
    // The name is passed twice: once as the key and once as the name inside the definition.
    for (const auto& [name, left, top, width, height] : ROWS)
        rectPreDrawDefList.try_emplace(name, name, left, top, width, height);
}

void CPreDrawMgr::UpdateRect(std::string_view name, float left, float top, float width, float height) {
    HOTFIX_STATIC(CPreDrawMgr, UpdateRect, name, left, top, width, height);
    CPreDrawMgr* inst = Inst();
    if (!inst)
        return;
    const auto found = inst->rectPreDrawDefList.find(name);
    // Only windows already in the table can be changed; an unknown name is ignored, not added. The
    // new rectangle shows at the next late update, because the mesh is rebuilt every frame while a
    // window is open.
    if (found == inst->rectPreDrawDefList.end())
        return;
    PreDrawDef& def = found->second;
    def.left = left;
    def.top = top;
    def.width = width;
    def.height = height;
}

void CPreDrawMgr::onShowUIPreDraw(bool bShow, std::string_view name) {
    HOTFIX(CPreDrawMgr, onShowUIPreDraw, bShow, name);
    if (!bShow) {
        // A name is listed at most once, so erasing the first match is enough.
        if (const auto found = std::ranges::find(dynWindows, name); found != dynWindows.end())
            dynWindows.erase(found);
        return;
    }
    // Showing a window twice adds one entry, which keeps it to one quad and lets a single hide
    // remove it.
    if (rectPreDrawDefList.contains(name) && std::ranges::find(dynWindows, name) == dynWindows.end())
        dynWindows.emplace_back(name);
}

void CPreDrawMgr::onRenderSceneInit() {
    HOTFIX(CPreDrawMgr, onRenderSceneInit);
    dynWindows.clear();
}

void CPreDrawMgr::OnLateUpdate() {
    if (Plinth::Screen::width != screenWidth || Plinth::Screen::height != screenHeight) {
        screenWidth = Plinth::Screen::width;
        screenHeight = Plinth::Screen::height;
    }
    bool inUse = false;
    // The flag is shared and read every frame, so turning it off hides the quads at once and keeps
    // the list of open windows.
    if (!dynWindows.empty() && m_bEnableRectPreDraw) {
        UpdateRectPreDrawMesh();
        inUse = true;
    }
    // The object is switched off, not destroyed, while nothing is open. It may still be null here
    // when GenerateStagel could not make it.
    if (rectPreDrawGO)
        rectPreDrawGO->SetActive(inUse);
}

void CPreDrawMgr::UpdateRectPreDrawMesh() {
    HOTFIX(CPreDrawMgr, UpdateRectPreDrawMesh);
    // The rectangle is empty because the code below replaces the geometry in the same call.
    if (!rectPreDrawGO)
        rectPreDrawGO = GenerateStagel("RectPredrawGO", "", 0, 0, 0, 0);
    auto* renderer = rectPreDrawGO ? rectPreDrawGO->GetComponent<Plinth::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh)
        return;
    const std::size_t count = dynWindows.size();
    // Four corners and six indices for each window: three open windows need 12 positions and 18
    // indices. All start at zero.
    std::vector<Vector3> positions(4 * count);
    std::vector<std::uint32_t> indices(6 * count);
    int at = 0;
    for (const std::string& name : dynWindows) {
        const auto found = rectPreDrawDefList.find(name);
        // A listed name may be gone from the table. The position counter does not advance for it,
        // so the quads stay packed, and the unused indices at the end stay 0 and form triangles
        // without area.
        if (found == rectPreDrawDefList.end())
            continue;
        FillVbIbBuffer(found->second, positions, indices, 4 * at, 6 * at);
        ++at;
    }
    std::vector<Plinth::Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices[i].position = positions[i];
    Plinth::Geometry& geometry = renderer->mesh->Edit();
    geometry.vertices = std::move(vertices);
    geometry.indices = std::move(indices);
}

void CPreDrawMgr::FillVbIbBuffer(const PreDrawDef& origDef, std::vector<Vector3>& vertices,
                                 std::vector<std::uint32_t>& indices, int vbIndex, int ibIndex) {
    HOTFIX(CPreDrawMgr, FillVbIbBuffer, origDef, vertices, indices, vbIndex, ibIndex);
    const auto vb = static_cast<std::size_t>(vbIndex);
    const auto ib = static_cast<std::size_t>(ibIndex);
    // The signs are tested first because the casts hide them: a vbIndex of -1 becomes the largest
    // size_t, and adding 4 wraps it to 3, which would pass the size test.
    if (vbIndex < 0 || ibIndex < 0 || vb + 4 > vertices.size() || ib + 6 > indices.size())
        throw std::out_of_range("a window's quad does not fit in the buffers");
    PreDrawDef adapted = origDef;
    // The exact comparison of floats does no harm, since AdaptScreenRatio changes only a ratio
    // strictly above or below the designed one.
    if (ScreenRatio() != DESIGNED_RATIO)
        AdaptScreenRatio(origDef, adapted);
    const PreDrawDef& d = adapted;
    const Plinth::Camera* eye = camera ? camera.Get() : WorldCamera();
    // Without a camera the quad's zeros stay as they are, so nothing visible is drawn for it in
    // this frame.
    if (!eye)
        return;
    const float z = eye->nearPlane;
    // Corners run lower left, lower right, upper left, upper right; the index pattern below
    // depends on this order.
    const Vector3 corners[] = {{d.left, d.top, z},
                               {d.left + d.width, d.top, z},
                               {d.left, d.top + d.height, z},
                               {d.left + d.width, d.top + d.height, z}};
    for (std::size_t i = 0; i < 4; ++i)
        vertices[vb + i] = NormalizedViewportToWorldPoint(*eye, corners[i]);
    const std::uint32_t first = static_cast<std::uint32_t>(vb);
    // Indices count from the window's own first corner: the second window starts at 4 and gets 4,
    // 5, 7 and 4, 7, 6.
    const std::uint32_t quad[] = {first, first + 1, first + 3, first, first + 3, first + 2};
    std::ranges::copy(quad, indices.begin() + static_cast<std::ptrdiff_t>(ib));
}

// Keeps a window's proportions on other screen shapes by shrinking one side and centring it on
// 0.5; the laid-out position along that side is not used. A screen of exactly 16:9 changes
// nothing.
void CPreDrawMgr::AdaptScreenRatio(const PreDrawDef& /*origDef*/, PreDrawDef& def) {
    const float r = ScreenRatio();
    if (r > DESIGNED_RATIO) {
        // On a 4:3 screen r is 0.75, so a height of 0.8 becomes 0.6 and top becomes 0.5 - 0.3 =
        // 0.2. Top is computed first because it needs the height before it is shrunk.
        def.top = def.height * -DESIGNED_RATIO / (2 * r) + 0.5F;
        def.height = def.height * DESIGNED_RATIO / r;
    } else if (r < DESIGNED_RATIO) {
        // The divisor 1.125 is twice the designed ratio. At r = 0.5 a width of 0.8 becomes about
        // 0.711 and left about 0.144, which again centres on 0.5. Left must come before width for
        // the same reason as above.
        def.left = r * def.width / -1.125F + 0.5F;
        def.width = r * def.width / DESIGNED_RATIO;
    }
}

Plinth::SceneObject* CPreDrawMgr::GenerateStagel(const std::string& goName, const std::string& shader, float left,
                                                 float top, float width, float height) {
    HOTFIX(CPreDrawMgr, GenerateStagel, goName, shader, left, top, width, height);
    // Without the material there is nothing to draw the quads with; the next frame tries again.
    if (!s_PreDrawMaterial || !s_PreDrawMaterial->IsAlive()) {
        // Logged once, not every frame. The flag is cleared when a material is there, so losing it
        // later is logged again.
        if (!std::exchange(m_MissingMaterialLogged, true))
            Plinth::Log::Error("CPreDrawMgr: no pre-draw material is set, so windows are not pre-drawn");
        return nullptr;
    }
    m_MissingMaterialLogged = false;
    const Plinth::Camera* eye = camera ? camera.Get() : WorldCamera();
    // Both checks come before the object is created, so a failed try leaves nothing behind in the
    // scene.
    if (!eye)
        return nullptr;

    Plinth::SceneObject& made = Plinth::SceneObject::Create(goName);
    auto material = CopyOf(*s_PreDrawMaterial);
    auto mesh = New<Plinth::Mesh>();
    const float z = eye->nearPlane;
    const Vector3 corners[] = {
        {left, top, z}, {left, top + height, z}, {left + width, top, z}, {left + width, top + height, z}};
    const Plinth::Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    std::vector<Plinth::Vertex> vertices(4);
    for (std::size_t i = 0; i < 4; ++i)
        vertices[i] = {NormalizedViewportToWorldPoint(*eye, corners[i]), uvs[i]};
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles({0, 1, 3, 0, 3, 2});

    const Ref<Plinth::MeshRenderer> renderer = made.AddComponent<Plinth::MeshRenderer>();
    renderer->material = material;
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    renderer->mesh = mesh;
    made.SetLayer(Owner().Layer());
    made.SetParent(&Owner(), true);
    return &made;
}

Vector3 CPreDrawMgr::NormalizedViewportToWorldPoint(const Plinth::Camera& c, Vector3 pInViewport) {
    const float n = c.nearPlane;
    const float f = c.farPlane;
    // Turns a normalised depth, -1 at the near plane and 1 at the far plane, into a distance from
    // the camera. The orthographic scale is linear and the perspective one is not: with planes at
    // 1 and 3, depth 0 lies at 2 in the first case and at 1.5 in the second.
    const float d = c.orthographic ? n + (pInViewport.z + 1) * (f - n) * 0.5F
                                   : (-2 * f * n / (f - n)) / (pInViewport.z - (f + n) / (f - n));
    return c.ViewportToWorldPoint({pInViewport.x, pInViewport.y, d}, ScreenSize());
}

Vector3 CPreDrawMgr::WorldToNormalizedViewportPoint(const Plinth::Camera& c, Vector3 pInWorld) {
    const float n = c.nearPlane;
    const float f = c.farPlane;
    const Vector3 v = c.WorldToViewportPoint(pInWorld, ScreenSize());
    // The inverse of NormalizedViewportToWorldPoint: with planes at 1 and 3, a perspective
    // distance of 1.5 gives 2 - 3 / 1.5 = 0. The two formulas must be changed together.
    const float zn =
        c.orthographic ? (v.z - n) * 2 / (f - n) - 1 : (f + n) / (f - n) + (1 / v.z) * (-2 * f * n / (f - n));
    return {v.x, v.y, zn};
}

} // namespace Quill::Render
