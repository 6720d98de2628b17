#pragma once

#include "base/text.h"
#include "engine/scene_object.h"

namespace Vellum {
class ToolkitGrid;
class ToolkitLayout;
class ToolkitScrollView;
class ToolkitTable;
} // namespace Vellum

namespace Quill::Core {

// Small operations on colours, numbers, scene objects and text. The first argument is what they act on.
class Extensions {
public:
    using SceneObject = Plinth::SceneObject;

    // A new colour from components that are clamped to 0 to 255; the given one plays no part.
    static Plinth::Color SetColorFromRGBA32(Plinth::Color, int r, int g, int b, int a);
    // From a text that starts with RRGGBBAA; any other raises `FormatError`.
    static Plinth::Color StringHexToColor(std::string_view text);

    // Cuts toward zero to that many decimal places.
    static float Truncate(float value, int digits);
    static double Truncate(double value, int digits);

    // The children leave at once, and are destroyed at the end of the frame.
    static void RemoveAllChildren(SceneObject* parent);
    static void RemoveLastChild(SceneObject* parent);
    static void SetLayerRecursively(SceneObject& root, int layer);
    // The children of the table's or the grid's object, in order; those not active themselves only when asked for.
    static void GetChildren(const Vellum::ToolkitTable& table, std::vector<Ref<SceneObject>>& list,
                            bool includeInactive);
    static void GetChildren(const Vellum::ToolkitGrid& grid, std::vector<Ref<SceneObject>>& list, bool includeInactive);
    // The middle of the top edge and of the left edge of what the scroll view's panel shows, inside its soft edges.
    // A scroll view without a panel raises `std::invalid_argument`.
    static Plinth::Vector3 GetTopPos(const Vellum::ToolkitScrollView& scrollView);
    static Plinth::Vector3 GetLeftPos(const Vellum::ToolkitScrollView& scrollView);

    static void SetLocalPositionX(SceneObject& object, float x);
    static void SetLocalPositionY(SceneObject& object, float y);
    static void SetLocalPositionZ(SceneObject& object, float z);
    static void SetPositionX(SceneObject& object, float x);
    static void SetPositionY(SceneObject& object, float y);
    static void SetPositionZ(SceneObject& object, float z);
    // Unlike those for the position, these set the other two angles to 0.
    static void SetLocalRotationX(SceneObject& object, float degrees) { object.SetLocalEulerAngles({degrees, 0, 0}); }
    static void SetLocalRotationY(SceneObject& object, float degrees) { object.SetLocalEulerAngles({0, degrees, 0}); }
    static void SetLocalRotationZ(SceneObject& object, float degrees) { object.SetLocalEulerAngles({0, 0, degrees}); }

    // ASCII digits only, and perhaps a line feed after them.
    static bool IsNumeric(std::string_view text);
    // Keeps the decimal digits, of whatever writing system.
    static std::string NumericString(std::string_view text);
    // Removes spaces, and no other blanks.
    static std::string RemoveBlank(std::string_view text);
    static std::string ToChinese(int value);
    static std::string ConvertToChineseString(int value) { return ToChinese(value); }

    static NullableText GetLocalIp();
    static std::string_view GetIOSDeviceType() { return "ad"; }
};

class PlinthEngineObjectExtention {
public:
    static bool IsNull(const Object* object) { return !object || !object->IsAlive(); }
};

} // namespace Quill::Core
