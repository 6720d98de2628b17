#pragma once

#include "base/text.h"
#include "core/pos.h"
#include "core/waitable.h"
#include "engine/scene_object.h"
#include "script/value.h"

namespace Plinth {
class Bundle;
class Gesture;
class WebRequest;
struct Pixel;
} // namespace Plinth

namespace Quill::Core {

// Helpers that the launcher, the resource services and the scripts share. Main thread only.
class Utility {
public:
    using Vector2 = Plinth::Vector2;
    using Vector3 = Plinth::Vector3;

    // Whether loaders make their bundles with the routines below, or at once.
    static inline bool AsyncLoad = true;

    // A failure is logged under `name` or the finished download's address, and gives no bundle.
    static Ref<Plinth::Bundle> LoadABFromMemory(Bytes bytes, std::string_view name);
    static Ref<Plinth::Bundle> AssetBundleFromWWW(Plinth::WebRequest& download);
    static Ref<Plinth::Bundle> DecryptAssetBundleFromWWW(Plinth::WebRequest& download);
    // Engine routines. A failed download never sets `Done`, so wait for the routine and not for the waitable.
    static Routine LoadABFromMemoryAsync(Bytes bytes, std::string name, Ref<WaitForBundleLoadUtility> wait);
    static Routine AssetBundleFromWWWAsync(Ref<Plinth::WebRequest> download, Ref<WaitForBundleLoadUtility> wait);
    static std::string RealStreamingAssetsPath();

    // A grid cell and a world unit are both `Setting::eGridSpan` map pixels wide. The map's y is the world's z.
    // Whole numbers are truncated toward zero, and wrap.
    static Vector3 PixelPos2WorldPos(CPos pixel);
    static Vector3 PixelPos2WorldPos(int x, int y) { return PixelPos2WorldPos(CPos{x, y}); }
    static Vector3 PixelPos2Vector3(CPos pixel) { return PixelPos2WorldPos(pixel); }
    static Vector3 PixelPos2Vector3(int x, int y) { return PixelPos2WorldPos(x, y); }
    static Vector3 GridPos2WorldPos(int x, int y) { return PixelPos2WorldPos(Grid2Pixel(x), Grid2Pixel(y)); }
    static CPos WorldPos2PixelPos(Vector3 world);
    static CPos PixelPos2GridPos(CPos pixel) { return {Pixel2Grid(pixel.x), Pixel2Grid(pixel.y)}; }
    // The centre of the cell.
    static CPos GridPos2PixelPos(CPos grid);
    static int Grid2Pixel(int grid);
    static float Grid2Pixel(float grid);
    static int Pixel2Grid(int pixel);
    static float Pixel2Grid(float pixel);
    static int GetGridByPixel(int pixel) { return Pixel2Grid(pixel); }
    static int GetPixelOfGrid(int cell, int offset);
    // The first has the sign of `pixel`; the second is never negative.
    static int GetPixelOffset(int pixel);
    static int GetOfsInGrid(int pixel);

    // Numbers that are left over after the last whole element are ignored.
    static std::vector<float> Vector2Array2FloatArray(const std::vector<Vector2>& vectors);
    static std::vector<Vector2> FloatArray2Vector2Array(const std::vector<float>& floats);
    static std::vector<float> Vector3Array2FloatArray(const std::vector<Vector3>& vectors);
    static std::vector<Vector3> FloatArray2Vector3Array(const std::vector<float>& floats);
    static std::vector<float> RectArray2FloatArray(const std::vector<Plinth::Rect>& rectangles);
    static std::vector<Plinth::Rect> FloatArray2RectArray(const std::vector<float>& floats);
    static Bytes Color32Array2ByteArray(const std::vector<Plinth::Pixel>& colours);
    static std::vector<Plinth::Pixel> ByteArray2Color32Array(ByteView bytes);

    // Four characters as one number, the first in the highest byte, and back.
    static std::int32_t INTSTRING(std::string_view text);
    static std::string STRINGINT(std::int32_t number);
    // Exactly `partCount` parts of at most `byteLimit` bytes in `encoding`, which is UTF-8 unless it is named:
    // one if that holds the text, else even ones, else each as long as it can be. What finds no room is dropped.
    static std::vector<std::string> BreakString(std::string_view text, int partCount, int byteLimit,
                                                const NullableText& encoding = {});
    // A cool-down as localised text; empty once it is over.
    static std::string CalcCDTimeLeft(float milliseconds);
    // Something like "qwer=tyui", to get a request past caches.
    static std::string GetRandomURLParam();
    // The addresses of web services pass through here with the name of their setting.
    static std::string TransformUrl(std::string url, std::string_view /*settingName*/) { return url; }
    // In lower-case hexadecimal.
    static std::string Md5Sum(ByteView bytes);

    // Scramble or unscramble the first `length` bytes under a key that runs on with the plain bytes. The second keeps
    // the key below 128, so that after the first byte the top bits of UTF-8 pass unchanged.
    static Bytes XOR(std::size_t length, ByteView bytes, std::uint8_t& key, bool scramble);
    static Bytes XOR4Utf8(std::size_t length, ByteView bytes, std::uint8_t& key, bool scramble);

    // Appends every folder below `path`, which like them ends in a slash. Each comes before those inside it.
    static void GetDirsInDirRec(const std::string& path, std::vector<std::string>& folders);
    static void GetDirsInDirRec(const std::string& path, const Script::Table& folders);

    // These concern compiled collections, not script tables.
    static bool IsList(const Script::Value& value);
    static bool IsDictionary(const Script::Value& value);
    // In the syntax of script tables. A collection whose elements have one declared type is an error.
    static std::string CSObjToString(const Script::Value& value);
    // A collection as a new script table. For a map of a kind that it does not know, it logs and answers nil.
    static Script::Value CSObjToLuaTable(const Script::Value& value);

    // The object under a point of the user interface, then its parent and so on up to the root; nothing when no
    // collider lies under it. Of the colliders there, one whose widget lies in the deepest panel is taken first.
    static std::optional<std::vector<Ref<Plinth::SceneObject>>> GetScreenStagels(Vector2 screenPoint);
    // Writes a gesture's fields into `table` under their names, over what it held; nothing for no gesture.
    static void Gesture2LuaTable(const Plinth::Gesture* gesture, const Script::Table& table);
    static bool IsStagelDestroyed(const Plinth::SceneObject* object) { return !object || !object->IsAlive(); }
    static Plinth::SceneObject* FindTransformFromAllSub(const Plinth::SceneObject& root, std::string_view name) {
        return root.FindByName(name);
    }
};

} // namespace Quill::Core
