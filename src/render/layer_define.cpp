/*
 * Fills one LayerDefine from a table that pairs fields with layer names. Inst runs Read over the
 * table on its first call and returns the same constant object from then on, so the project's
 * layers must be known to the engine by then and later changes go unseen.
 */
#include "render/layer_define.h"

#include "engine/scene.h"

namespace Quill::Render {

namespace {

// Pointers to members let one loop fill the whole struct. A field added to LayerDefine needs a row
// as well, or it keeps the 0 that Read starts from.
struct Row {
    int LayerDefine::*field;
    const char* name;
    // Taken when the project has no layer of that name.
    int LayerDefine::*fallback = nullptr;
};

// In the order of the fields: a fallback is always an earlier one.
constexpr Row LAYERS[] = {
    {&LayerDefine::Default, "Default"},
    {&LayerDefine::TransparentFX, "TransparentFX"},
    {&LayerDefine::IgnoreRaycast, "Ignore Raycast"},
    {&LayerDefine::Water, "Water"},
    {&LayerDefine::UI, "UI"},
    {&LayerDefine::Character_3D, "3D Character"},
    {&LayerDefine::Effect_3D, "3D Effect"},
    {&LayerDefine::Text_3D, "3D Text"},
    {&LayerDefine::ModelForVellum_3D, "3D Model For Vellum"},
    {&LayerDefine::Model_3D, "3D Model"},
    {&LayerDefine::WaterReflection, "WaterReflection"},
    {&LayerDefine::Terrain, "Terrain"},
    {&LayerDefine::MainPlayer, "MainPlayer"},
    {&LayerDefine::OtherPlayer, "OtherPlayer"},
    {&LayerDefine::LingShou, "LingShou"},
    {&LayerDefine::Pet, "Pet"},
    {&LayerDefine::NPC, "NPC"},
    {&LayerDefine::Monster, "Monster"},
    {&LayerDefine::CutScene, "CutScene"},
    {&LayerDefine::UIHide, "UIHide"},
    {&LayerDefine::CutSceneUI, "CutSceneUI"},
    {&LayerDefine::Item, "Item", &LayerDefine::NPC},
    {&LayerDefine::Pick, "Pick", &LayerDefine::NPC},
    {&LayerDefine::Temple, "Temple", &LayerDefine::NPC},
    {&LayerDefine::Flag, "Flag", &LayerDefine::NPC},
};

LayerDefine Read() {
    LayerDefine layers{};
    for (const Row& row : LAYERS) {
        const int layer = Plinth::Layers::NameToLayer(row.name);
        // With NPC at 15 and no layer named Item, the lookup is negative and Item becomes 15. If
        // NPC is missing too, its own negative value is copied.
        layers.*row.field = layer < 0 && row.fallback ? layers.*row.fallback : layer;
    }
    return layers;
}

} // namespace

const LayerDefine& LayerDefine::Inst() {
    static const LayerDefine layers = Read();
    return layers;
}

} // namespace Quill::Render
