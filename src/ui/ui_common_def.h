#pragma once

#include "base/date_time.h"
#include "base/object.h"
#include "engine/scene_object.h"
#include "records/enums/item_enums.h"
#include "records/enums/script_enums.h"
#include "ui/string_builder.h"

#include <optional>
#include <string>
#include <vector>

namespace Vellum {
class ToolkitLabel;
class ToolkitScrollView;
class ToolkitSprite;
} // namespace Vellum

namespace Quill::UI {

// What windows share: the sprite, frame and colour names of item qualities and colours, large numbers and times as
// the player reads them, text measures, vertical text, clamped labels, and small utilities on the tree of objects and
// on the UI cameras' hits. Stateless; main thread only.
class CUICommonDef {
public:
    using SceneObject = Plinth::SceneObject;
    using EnumColor = Records::EnumColor;
    using EnumQualityType = Records::EnumQualityType;

    // Casts again at the last event's place, which also moves the UI cameras' last hit.
    static bool IsOverUI();
    static SceneObject* SelectedUIWithRacast();
    // The object of the UI cameras' last hit, without casting again.
    static SceneObject* SelectedUI();

    // Whether `child` is `parent` or lies below it; false when either is null.
    static bool IsChild(const SceneObject* parent, const SceneObject* child);
    // The depth of the nearest panel at or above `t`; the smallest integer when there is none.
    static int GetNearestPanelDepth(const SceneObject* t);

    // Colour names are the scripts' values of `EnumColor`, looked up at every call; the first name that matches wins.
    static std::string GetItemCellBg(EnumColor color);
    static std::string GetItemCellDownBg(EnumColor color);
    static std::string GetColorIcon(EnumColor color);
    static Plinth::Color GetColorRGBValue(EnumColor color);
    // The colour of that name on a white background.
    static Plinth::Color GetRGBValueInWhiteBG(EnumColor color);

    static std::string GetItemCellBorder(EnumQualityType type);
    static std::string GetItemCellBorder();
    static std::string GetItemCellScoreBg(EnumQualityType type);
    static std::string GetStar(int intensifyLevel, bool isHalf);
    // Shows `prefection` half stars of the level's kind on the first five sprites, the rest unlit.
    static void UpdatePerFectionIcons(const std::vector<Ref<Vellum::ToolkitSprite>>& sprites, int prefection,
                                      int intensifyLevel);
    // The item's type from the design data; eUnknow for an absent item or a type that is not known.
    static Records::EnumItemType GetItemTypeById(std::uint32_t templateId);

    // Ten thousands past eight digits.
    static std::string GetShortExpStr(std::uint64_t expVal);
    // Hundred millions, with one decimal only when it is not 0.
    static std::string ConvertLargeNumber2String(std::uint64_t number);
    static std::string ConvertDouble2String(double d, int numOfDecimalDigits);

    // Seconds as a time of day: hours wrap at 24, and negative counts are 0.
    static std::string SecondsToTimeString(int seconds, bool showSeconds);
    // "mm:ss" below an hour, "HH:mm:ss" from it.
    static std::string FormatTime(int seconds);
    // Whether the later `dtmE` lies in the week, Monday to Sunday, of `dtmS`.
    static bool IsInSameWeek(DateTime dtmS, DateTime dtmE);

    // UTF-16 units below 128 count 1, others 2; null and empty count 0.
    static int GetStrByteLength(const NullableText& str);
    // Half the byte length, rounded up.
    static int GetStrChsLength(const NullableText& str);
    static std::string NumberToLetter(int number, bool toLower);
    // Columns split at "\n" and "#r" turned into rows, right to left unless `left2Right`; every row ends in "\n".
    static std::string GetVerticalLayoutText(const std::string& plainText, bool left2Right);
    // Sets the text, cut with "..." where it does not fit the label.
    static void SetClampLabelText(Vellum::ToolkitLabel* label, const NullableText& text);

    // A copy of `template_` under `parent`, at its origin, unscaled and active.
    static Ref<SceneObject> InstantiateUniformItem(const SceneObject* template_, SceneObject* parent);
    // A copy of `template_` under `parent` at its origin, on its layer; null when either is null.
    static Ref<SceneObject> AddChild(SceneObject* parent, const SceneObject* template_);
    // The first object of that name below `parent`, breadth first; null when there is none.
    static SceneObject* TraverseFindChild(std::string_view name, SceneObject* parent);
    // Detaches and destroys every child, last first.
    static void ClearTransform(SceneObject* tf);
    // Moves every widget below `go` behind the camera (z -1) or back (z 0), and its colliders too when asked.
    static void SetActive(SceneObject* go, bool active, bool disableCollider);
    static void SetColliderActive(SceneObject* go, bool active);
    static void AddButtonScale(SceneObject* go);
    // 0: when enabled, 1: every update, 2: at start.
    static void SetRectAnchors(SceneObject* root, int updateType);
    // Scrolls so that the item's bottom (or right) edge meets the view's.
    static void SetFullyVisible(SceneObject* item, Vellum::ToolkitScrollView* scrollView);
    // A closed path around (left, top, width, height): the rectangle's 5 corners or 37 points of the ellipse in it.
    static std::vector<Plinth::Vector3> GetWayPoints(Plinth::Vector4 bounds, float z, bool isEllipsePath);
    // Where a point lies in the view of an orthographic camera of that size with a 16:9 aspect.
    // One builder for every caller that formats text piecewise: each clears it before use.
    static StringBuilder& CommonStringBuilder();

    static Plinth::Vector3 WorldToViewportPointInOrthographicMode(Plinth::Vector3 position, Plinth::Vector3 cameraPos,
                                                                  Plinth::Vector3 cameraRot, float orthographicSize);
};

} // namespace Quill::UI
