#include "core/utility.h"

#include "core/bindings/bindings.h"
#include "core/bundle_scrambler.h"
#include "core/common_defs.h"
#include "core/plugin_common_defs.h"
#include "engine/bundle.h"
#include "engine/gestures.h"
#include "engine/graphics/picture.h"
#include "engine/web_request.h"
#include "script/bind.h"

namespace Quill::Core {
namespace {

using namespace Script;

template <class Defs>
void BindScrambler(std::string_view name) {
    Class<Defs>(name)
        .StaticProperty("joke", Core::BundleScrambler::KeyText)
        .Static("GetSecretKey", &Defs::GetSecretKey)
        .Static("IsEncryptBytes", &Defs::IsEncryptBytes)
        .Static("EncryptBytes", &Defs::EncryptBytes)
        .Static("DecryptBytes", Pick<ByteView>(&Defs::DecryptBytes))
        .Static("DecryptBytes", Pick<ByteBuffer&>(&Defs::DecryptBytes));
}

// The key goes in as an argument, and comes back as a second result.
template <auto Xor>
std::tuple<Bytes, std::uint8_t> WithNextKey(std::size_t length, ByteView bytes, std::uint8_t key, bool scramble) {
    return {Xor(length, bytes, key, scramble), key};
}

void BindSpace() {
    Class<Utility>()
        .Static("PixelPos2WorldPos", Pick<CPos>(&Utility::PixelPos2WorldPos))
        .Static("PixelPos2WorldPos", Pick<int, int>(&Utility::PixelPos2WorldPos))
        .Static("PixelPos2Vector3", Pick<CPos>(&Utility::PixelPos2Vector3))
        .Static("PixelPos2Vector3", Pick<int, int>(&Utility::PixelPos2Vector3))
        .Static("Grid2Pixel", Pick<int>(&Utility::Grid2Pixel))
        .Static("Grid2Pixel", Pick<float>(&Utility::Grid2Pixel))
        .Static("Pixel2Grid", Pick<int>(&Utility::Pixel2Grid))
        .Static("Pixel2Grid", Pick<float>(&Utility::Pixel2Grid))
        .Static("GridPos2WorldPos", &Utility::GridPos2WorldPos)
        .Static("WorldPos2PixelPos", &Utility::WorldPos2PixelPos)
        .Static("PixelPos2GridPos", &Utility::PixelPos2GridPos)
        .Static("GridPos2PixelPos", &Utility::GridPos2PixelPos)
        .Static("GetGridByPixel", &Utility::GetGridByPixel)
        .Static("GetPixelOfGrid", &Utility::GetPixelOfGrid)
        .Static("GetPixelOffset", &Utility::GetPixelOffset)
        .Static("GetOfsInGrid", &Utility::GetOfsInGrid)
        .Static("Vector2Array2FloatArray", &Utility::Vector2Array2FloatArray)
        .Static("FloatArray2Vector2Array", &Utility::FloatArray2Vector2Array)
        .Static("Vector3Array2FloatArray", &Utility::Vector3Array2FloatArray)
        .Static("FloatArray2Vector3Array", &Utility::FloatArray2Vector3Array)
        .Static("RectArray2FloatArray", &Utility::RectArray2FloatArray)
        .Static("FloatArray2RectArray", &Utility::FloatArray2RectArray)
        .Static("Color32Array2ByteArray", &Utility::Color32Array2ByteArray)
        .Static("ByteArray2Color32Array", &Utility::ByteArray2Color32Array);
}

} // namespace

void BindUtility() {
    Class<Utility>("Quill.Engine.Utility")
        .StaticField("AsyncLoad", &Utility::AsyncLoad)
        .Static("LoadABFromMemory", &Utility::LoadABFromMemory)
        .Static("LoadABFromMemoryAsync", &Utility::LoadABFromMemoryAsync)
        .Static("AssetBundleFromWWW", &Utility::AssetBundleFromWWW)
        .Static("AssetBundleFromWWWAsync", &Utility::AssetBundleFromWWWAsync)
        .Static("DecryptAssetBundleFromWWW", &Utility::DecryptAssetBundleFromWWW)
        .Static("RealStreamingAssetsPath", &Utility::RealStreamingAssetsPath)
        .Static("INTSTRING", &Utility::INTSTRING)
        .Static("STRINGINT", &Utility::STRINGINT)
        .Static("BreakString", &Utility::BreakString)
        .Static("CalcCDTimeLeft", &Utility::CalcCDTimeLeft)
        .Static("GetRandomURLParam", &Utility::GetRandomURLParam)
        .Static("TransformUrl", &Utility::TransformUrl)
        .Static("Md5Sum", &Utility::Md5Sum)
        .Static("XOR", WithNextKey<&Utility::XOR>)
        .Static("XOR4Utf8", WithNextKey<&Utility::XOR4Utf8>)
        .Static("GetDirsInDirRec", Pick<const std::string&, std::vector<std::string>&>(&Utility::GetDirsInDirRec))
        .Static("GetDirsInDirRec", Pick<const std::string&, const Table&>(&Utility::GetDirsInDirRec))
        .Static("IsList", &Utility::IsList)
        .Static("IsDictionary", &Utility::IsDictionary)
        .Static("CSObjToString", &Utility::CSObjToString)
        .Static("CSObjToLuaTable", &Utility::CSObjToLuaTable)
        .Static("GetScreenStagels", &Utility::GetScreenStagels)
        .Static("Gesture2LuaTable", &Utility::Gesture2LuaTable)
        .Static("IsStagelDestroyed",
                [](const Value& object) { return Utility::IsStagelDestroyed(object.AsLive<Plinth::SceneObject>()); })
        .Static("FindTransformFromAllSub", &Utility::FindTransformFromAllSub);
    BindSpace();
    BindScrambler<CommonDefs>("CommonDefs");
    BindCommonDefs();
    BindScrambler<PluginCommonDefs>("Quill.Engine.PluginCommonDefs");
}

} // namespace Quill::Core
