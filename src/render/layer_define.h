#pragma once

#include <string>

namespace Quill::Render {

// The render layers that the program knows, looked up once by the names that the project gives its layers. A layer
// the project lacks is -1, except the four small kinds of object, which share the layer of non-player characters.
struct LayerDefine {
    static const LayerDefine& Inst();

    int Default;
    int TransparentFX;
    int IgnoreRaycast;
    int Water;
    int UI;
    int Character_3D;
    int Effect_3D;
    int Text_3D;
    int ModelForVellum_3D;
    int Model_3D;
    int WaterReflection;
    int Terrain;
    int MainPlayer;
    int OtherPlayer;
    int LingShou;
    int Pet;
    int NPC;
    int Monster;
    int CutScene;
    int UIHide;
    int CutSceneUI;
    int Item;
    int Pick;
    int Temple;
    int Flag;
};

// The names by which colliders of a kind are recognised.
struct ColliderTypes {
    static inline const std::string Ground = "Ground";
};

} // namespace Quill::Render
