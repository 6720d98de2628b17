/*
 * Declares the image components, the wallpaper and the background blur to scripts. CUITexture,
 * CRawImage and EmptyTexture share property names such as texture, mainTexture and material, so a
 * script that only uses those can work with any of the three. The loading methods differ between
 * them, and EmptyTexture has none. Properties go through C++ accessors, while members bound by
 * address are reached directly.
 */
#include "records/bindings/script_enum_convert.h"
#include "script/bind.h"
#include "toolkit/texture.h"
#include "ui/bindings/bindings.h"
#include "ui/dynamic_wallpaper.h"
#include "ui/raw_image.h"
#include "ui/ui_background_blur.h"
#include "ui/ui_texture.h"

namespace Quill::UI {

using namespace Script;

// BindUI calls this last. The Name alias inside keeps the overload choices short; it stands for a
// reference to NullableText, so it must match the parameter type of LoadMaterial exactly or Pick
// finds no overload.
void BindImages() {
    // Declared ahead of CUITexture and CRawImage, which both have a _textureAlign member. Scripts
    // see the four names listed here, so a new enumerator needs its own entry.
    Enum<TextureAlign>("Quill.UI.TextureAlign", {{"Fill", TextureAlign::Fill},
                                                 {"LeftOrTop", TextureAlign::LeftOrTop},
                                                 {"Center", TextureAlign::Center},
                                                 {"RightOrBottom", TextureAlign::RightOrBottom}});
    using Name = const NullableText&;
    // Both LoadMaterial overloads take three arguments and differ only in the second, a bool in
    // one and a text in the other. So a call with (path, true, false) fits the first, and one with
    // (path, text, false) fits the second; the argument count cannot tell them apart. DesignWidth
    // and DesignHeight write through their setters, whereas _imageDesignWidth and
    // _imageDesignHeight are the raw members and bypass them. texture and LoadingCount have no
    // setter. The three path getters are static and need no component.
    Class<CUITexture, Plinth::Behaviour>("Quill.UI.CUITexture")
        .Constructor<>()
        .Constant("clipTexPath", CUITexture::clipTexPath)
        .Constant("Quill_Transparent_Colored", CUITexture::Quill_Transparent_Colored)
        .Constant("Transparent_Colored", CUITexture::Transparent_Colored)
        .Stored("_textureAlign", &CUITexture::_textureAlign)
        .Stored("_imageDesignWidth", &CUITexture::_imageDesignWidth)
        .Stored("_imageDesignHeight", &CUITexture::_imageDesignHeight)
        .Field("lastPath", &CUITexture::lastPath)
        .Field("m_LoadCallback", &CUITexture::m_LoadCallback)
        .Field("_hasShowLoadingView", &CUITexture::_hasShowLoadingView)
        .Property("DesignWidth", &CUITexture::DesignWidth, &CUITexture::SetDesignWidth)
        .Property("DesignHeight", &CUITexture::DesignHeight, &CUITexture::SetDesignHeight)
        .Property("texture", &CUITexture::texture)
        .Property("color", &CUITexture::color, &CUITexture::SetColor)
        .Property("mainTexture", &CUITexture::mainTexture, &CUITexture::SetMainTexture)
        .Property("material", &CUITexture::material, &CUITexture::SetMaterial)
        .Property("LoadingCount", &CUITexture::LoadingCount)
        .Method("LoadMaterial", Pick<Name, bool, bool>(&CUITexture::LoadMaterial))
        .Method("LoadMaterial", Pick<Name, Name, bool>(&CUITexture::LoadMaterial))
        .Method("LoadMaterialAndClip", &CUITexture::LoadMaterialAndClip)
        .Method("LoadTextureFromMaterial", &CUITexture::LoadTextureFromMaterial)
        .Method("LoadTexture", &CUITexture::LoadTexture)
        .Method("LoadIconWithCircleClip", &CUITexture::LoadIconWithCircleClip)
        .Method("LoadPetHeadIcon", &CUITexture::LoadPetHeadIcon)
        .Method("LoadAchievementIcon", &CUITexture::LoadAchievementIcon)
        .Method("LoadNPCPortrait", &CUITexture::LoadNPCPortrait)
        .Method("LoadPlayerPortrait", &CUITexture::LoadPlayerPortrait)
        .Method("LoadSkillIcon", &CUITexture::LoadSkillIcon)
        .Method("LoadSkillIconWithClip", &CUITexture::LoadSkillIconWithClip)
        .Method("LoadScenesBG", &CUITexture::LoadScenesBG)
        .Method("LoadStoryPicture", &CUITexture::LoadStoryPicture)
        .Method("LoadMapsBG", &CUITexture::LoadMapsBG)
        .Method("LoadCardClothImage", &CUITexture::LoadCardClothImage)
        .Method("LoadCardSkinImage", &CUITexture::LoadCardSkinImage)
        .Method("LoadCardSkinBaseImage", &CUITexture::LoadCardSkinBaseImage)
        .Method("LoadSmallCardImage", &CUITexture::LoadSmallCardImage)
        .Method("LoadLargeCardImage", &CUITexture::LoadLargeCardImage)
        .Method("LoadHeadFrameIcon", &CUITexture::LoadHeadFrameIcon)
        .Method("LoadItemsIcon", &CUITexture::LoadItemsIcon)
        .Method("LoadFashionClothes", &CUITexture::LoadFashionClothes)
        .Method("LoadEquipmentsIcon", &CUITexture::LoadEquipmentsIcon)
        .Method("LoadPinchIcon", &CUITexture::LoadPinchIcon)
        .Method("LoadPinchIconForCircle", &CUITexture::LoadPinchIconForCircle)
        .Static("GetSkillIconPath", &CUITexture::GetSkillIconPath)
        .Static("GetItemIconPath", &CUITexture::GetItemIconPath)
        .Static("GetEquipmentIconPath", &CUITexture::GetEquipmentIconPath)
        .Method("IsLastPath", &CUITexture::IsLastPath)
        .Method("ShowGrey", &CUITexture::ShowGrey)
        .Method("SetMaterialToCenter", &CUITexture::SetMaterialToCenter)
        .Method("OnDimensionsChanged", &CUITexture::OnDimensionsChanged)
        .Method("Clear", &CUITexture::Clear)
        .Method("SwitchShader", &CUITexture::SwitchShader)
        .Method("ShowLoadingView", &CUITexture::ShowLoadingView)
        .Method("HideLoadingView", &CUITexture::HideLoadingView);
    // Has the same pair of LoadMaterial overloads as CUITexture, chosen the same way, and adds
    // LoadMaterialAsync. It lacks the color property, the design size properties and the loaders
    // for particular kinds of icon, so a script written for CUITexture does not carry over
    // unchanged. Its design size is reachable only through the raw members.
    Class<CRawImage, Plinth::Behaviour>("Quill.UI.CRawImage")
        .Constructor<>()
        .Constant("Transparent_Colored", CRawImage::Transparent_Colored)
        .Field("lastPath", &CRawImage::lastPath)
        .Stored("_textureAlign", &CRawImage::_textureAlign)
        .Stored("_imageDesignWidth", &CRawImage::_imageDesignWidth)
        .Stored("_imageDesignHeight", &CRawImage::_imageDesignHeight)
        .Property("texture", &CRawImage::texture)
        .Property("mainTexture", &CRawImage::mainTexture, &CRawImage::SetMainTexture)
        .Property("material", &CRawImage::material, &CRawImage::SetMaterial)
        .Property("LoadingCount", &CRawImage::LoadingCount)
        .Method("LoadMaterial", Pick<Name, bool, bool>(&CRawImage::LoadMaterial))
        .Method("LoadMaterial", Pick<Name, Name, bool>(&CRawImage::LoadMaterial))
        .Method("LoadMaterialAsync", &CRawImage::LoadMaterialAsync)
        .Method("ShowGrey", &CRawImage::ShowGrey)
        .Method("SetMaterialToCenter", &CRawImage::SetMaterialToCenter)
        .Method("Clear", &CRawImage::Clear);
    // Offers the texture, color, mainTexture and material properties of CUITexture under the same
    // names, plus Clear, but no path, loading count or load method. A script has to assign the
    // texture or material itself.
    Class<EmptyTexture, Plinth::Behaviour>("Quill.UI.EmptyTexture")
        .Constructor<>()
        .Property("texture", &EmptyTexture::texture)
        .Property("color", &EmptyTexture::color, &EmptyTexture::SetColor)
        .Property("mainTexture", &EmptyTexture::mainTexture, &EmptyTexture::SetMainTexture)
        .Property("material", &EmptyTexture::material, &EmptyTexture::SetMaterial)
        .Method("Clear", &EmptyTexture::Clear);
    // Registered without the Quill.UI prefix, so scripts must use the bare name. It exposes values
    // only: the limits max_x and max_y, and the working values ori_x, ori_y and last_rot, with no
    // method to call.
    Class<DynamicWallpaper, Plinth::Behaviour>("DynamicWallpaper")
        .Constructor<>()
        .Stored("max_x", &DynamicWallpaper::max_x)
        .Stored("max_y", &DynamicWallpaper::max_y)
        .Field("ori_x", &DynamicWallpaper::ori_x)
        .Field("ori_y", &DynamicWallpaper::ori_y)
        .Field("last_rot", &DynamicWallpaper::last_rot);
    // excludeList and s_Blur are static, so a change made through one component is seen by every
    // other; the remaining members belong to a single instance. Scripts can reach the separate
    // steps, such as InitCamera, Screenshot, DoBlur and DoBlurNext, as well as the working members
    // image, rtTarget, mRoot, mWidth and mHeight. Those members are bound directly, so assigning
    // one runs no setter. Method names are matched by their exact spelling, including ExluceStagel
    // and UndoExluceStagel.
    Class<UIBackgroundBlur, Plinth::Behaviour>("Quill.UI.UIBackgroundBlur")
        .Constructor<>()
        .StaticField("excludeList", &UIBackgroundBlur::excludeList)
        .StaticField("s_Blur", &UIBackgroundBlur::s_Blur)
        .Stored("baseWndBG", &UIBackgroundBlur::baseWndBG)
        .Stored("everyFrame", &UIBackgroundBlur::everyFrame)
        .Stored("blurSize", &UIBackgroundBlur::blurSize)
        .Stored("iteration", &UIBackgroundBlur::iteration)
        .Stored("doUIBlur", &UIBackgroundBlur::doUIBlur)
        .Stored("doBlur", &UIBackgroundBlur::doBlur)
        .Stored("UICamera", &UIBackgroundBlur::UICamera)
        .Stored("MainCamera", &UIBackgroundBlur::MainCamera)
        .Field("image", &UIBackgroundBlur::image)
        .Field("rtTarget", &UIBackgroundBlur::rtTarget)
        .Field("mRoot", &UIBackgroundBlur::mRoot)
        .Field("mWidth", &UIBackgroundBlur::mWidth)
        .Field("mHeight", &UIBackgroundBlur::mHeight)
        .Field("excludedStagel", &UIBackgroundBlur::excludedStagel)
        .Method("Screenshot", &UIBackgroundBlur::Screenshot)
        .Method("InactivateStagel", &UIBackgroundBlur::InactivateStagel)
        .Method("ReactivatedStagel", &UIBackgroundBlur::ReactivatedStagel)
        .Method("InitCamera", &UIBackgroundBlur::InitCamera)
        .Method("DoBlur", &UIBackgroundBlur::DoBlur)
        .Method("DoBlurNext", &UIBackgroundBlur::DoBlurNext)
        .Method("ExluceStagel", &UIBackgroundBlur::ExluceStagel)
        .Method("UndoExluceStagel", &UIBackgroundBlur::UndoExluceStagel)
        .Method("SaveRT2PNG", &UIBackgroundBlur::SaveRT2PNG);
}

} // namespace Quill::UI
