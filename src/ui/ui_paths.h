/*
 * Holds the interface's asset paths as plain data, in two forms. CUIFxPaths has strings that can
 * be assigned while the program runs, and the three constexpr arrays pair a name with a fixed
 * path. The arrays are in no sorted order, so a lookup by name has to scan them or build its own
 * index. The texture folders also appear as constants in ui_texture.cpp, which builds its paths
 * from those copies, so a folder that moves must be changed in both places.
 */
#pragma once

#include <string>
#include <string_view>

namespace Quill::UI {

// A named asset path that scripts read by its name.
struct PathEntry {
    // The key of the entry, matched as a whole. Endings differ between entries ("HpFxPath",
    // "BigFlowerShow", "PetHeadIconDir"), so a key can't be built from a rule. An array accepts
    // two entries with the same name without complaint, so a new name has to be checked against
    // its table by hand. The view owns no characters and must point at text that outlives it, as
    // the literals here do.
    std::string_view name;
    // Either a whole asset path or a folder, depending on the table and the entry. A folder keeps
    // its closing slash, so a file name can follow directly: "UI/Texture/Item/Material/" and
    // "a.mat" give "UI/Texture/Item/Material/a.mat". MenuGuideFxMaterialPath sits among the
    // folders but already names a whole material, so nothing may be added to it. As this is a
    // view, a function that takes a std::string needs an explicit copy.
    std::string_view path;
};

// The templates of the interface's effects. The fixed ones are constants; the others may be changed by scripts.
struct CUIFxPaths {
    // Being static inline, each of these strings is one object shared by the whole program,
    // although it is defined in a header. They are built during start-up, so the initializer of a
    // global in another source file must not count on them being ready. An assignment is seen by
    // later reads but not by copies taken before it, and nothing here locks them against use from
    // several threads.
    static inline std::string LoginGenderCellFx = "Fx/UI/Prefab/UI_xingbiexuanze.prefab";
    // A prefab, not to be confused with the LoginRadarMapForClass entries of UI_MATERIAL_PATHS,
    // which name materials.
    static inline std::string LoginRadarMapFx = "Fx/UI/Prefab/UI_leidatu01.prefab";
    static inline std::string LoginCenterFx = "Fx/UI/Prefab/UI_zhiyexuanze.prefab";
    static inline std::string GuildChallengeRefreshOccupyFx = "Fx/UI/Prefab/UI_banghuixuanzhan.prefab";
    // From here on the folder is written in lower case. A string comparison tells it from
    // "Fx/UI/Prefab/", so code that groups or filters paths by prefix has to accept both
    // spellings.
    static inline std::string YuanDanXinNianYanHuoFx = "fx/ui/prefab/UI_xinnianyanhua.prefab";
    // The file name lacks the "UI_" that its neighbours start with, so paths have to be read from
    // these strings and not put together from a pattern.
    static inline std::string ChristmasSnow = "fx/ui/prefab/shengdanxuehua.prefab";
    // The front and back effects are separate strings with no link between them. Replacing one
    // leaves the other as it was, so a script that wants a matching pair has to assign both.
    static inline std::string ChristmasGiftFront = "fx/ui/prefab/UI_shengdanliwu_front.prefab";
    static inline std::string ChristmasGiftBack = "fx/ui/prefab/UI_shengdanliwu_back.prefab";
    // Front, back and star are three independent prefabs too. The file names of the first two
    // carry a number and the star's does not, so none of them can be derived from another.
    static inline std::string CJBMakeFront = "fx/ui/prefab/UI_chuanjiabao01_front.prefab";
    static inline std::string CJBMakeBack = "fx/ui/prefab/UI_chuanjiabao01_back.prefab";
    static inline std::string CJBMakeStar = "fx/ui/prefab/UI_chuanjiabao_xingxing.prefab";
    // The word and slider effects are also set one by one; changing this path does not touch the
    // slider's.
    static inline std::string ExchangePlantWordFx = "fx/ui/prefab/UI_wenzizengzhang.prefab";
    static inline std::string ExchangePlantSliderFx = "fx/ui/prefab/UI_jinduzengzhang.prefab";
};

// clang-format off
inline constexpr PathEntry UI_FX_PATHS[] = {
    {"HpFxPath", "Fx/UI/Prefab/UI_xuetiao.prefab"},
    {"MpFxPath", "Fx/UI/Prefab/UI_lantiao.prefab"},
    {"CommonBlueLineFxPath", "Fx/UI/Prefab/UI_kuang_blue02.prefab"},
    {"CommonYellowLineFxPath", "Fx/UI/Prefab/UI_kuang_yellow02.prefab"},
    {"TaskFinishedFxPath", "Fx/UI/Prefab/UI_renwuwancheng.prefab"},
    {"PlayerLevelUpFxPath", "Fx/UI/Prefab/UI_LevelUp.prefab"},
    {"PlayerLevelUpCharacterFxPath", "Fx/UI/Prefab/UI_wenzi_shengji.prefab"},
    {"PlayerLevelUpBoomFxPath", "Fx/UI/Prefab/UI_levelup_baozha.prefab"},
    {"PlayerLevelUpLineFxPath", "Fx/UI/Prefab/UI_levelup_xiru.prefab"},
    {"SkillAquisitionFxPath", "Fx/UI/Prefab/UI_xinjineng_bomb.prefab"},
    {"ItemRemindYellowFxPath", "Fx/UI/Prefab/UI_fx_yellow.prefab"},
    {"ItemRemindBlueFxPath", "Fx/UI/Prefab/UI_fx_bule.prefab"},
    {"ShengliFxPath", "Fx/UI/Prefab/UI_shengli.prefab"},
    {"ShibaiFxPath", "Fx/UI/Prefab/UI_shibai.prefab"},
    {"PingjuFxPath", "Fx/UI/Prefab/UI_pingju.prefab"},
    {"VipShengjiFxPath", "Fx/UI/Prefab/UI_shengjichengong.prefab"},
    {"ComebackFxPath", "Fx/UI/Prefab/UI_nixi.prefab"},
    {"KaichangBaozhaFxPath", "Fx/UI/Prefab/hnpc045_laolaobaozha.prefab"},
    {"YiTiaoLongCompleteFxPath", "Fx/UI/Prefab/UI_yitiaolongrenwuwancheng.prefab"},
    {"EquipmentBaptizeGoalReached", "Fx/UI/Prefab/UI_zhuangbeixilian.prefab"},
    {"KaiShiZhanDouFxPath", "Fx/UI/Prefab/UI_kaishizhandou.prefab"},
    {"LoginBackgroundFxPath", "Fx/UI/Prefab/UI_denglujiemian.prefab"},
    {"LoginLogoFxPath", "Fx/UI/Prefab/denglu_wenzitexiao.prefab"},
    {"BigFlowerShow", "Fx/UI/Prefab/UI_piaohua.prefab"},
    {"BigFlowerShowHuang", "Fx/UI/Prefab/UI_piaohua_huang.prefab"},
    {"ExpRainShow", "Fx/UI/Prefab/UI_jinyanyu.prefab"},
    {"ShenShouSiWang1", "Fx/UI/Prefab/UI_shenshousiwang01.prefab"},
    {"ShenShouSiWang2", "Fx/UI/Prefab/UI_shenshousiwang02.prefab"},
    {"MailAlertFx", "Fx/UI/Prefab/UI_youjiantixing.prefab"},
    {"QingShuFx", "Fx/UI/Prefab/UI_aixin.prefab"},
    {"FreightBangGongFx", "Fx/UI/Prefab/UI_banggongtixing.prefab"},
    {"PlayerMosaicFx", "Fx/UI/Prefab/UI_masaike.prefab"},
    {"BianPaoFx", "Fx/UI/Prefab/UI_bianpao01.prefab"},
    {"BianPaoExplodeFx", "Fx/UI/Prefab/UI_bianpao02.prefab"},
};

// Texture and material folders, each ending in a slash, and a few single materials.
inline constexpr PathEntry UI_DIRECTORIES[] = {
    {"ScenesMaterialDir", "UI/Texture/Scenes/Material/"},
    {"MapsMaterialDir", "UI/Texture/Maps/Material/"},
    {"FightBackgroundMaterialDir", "UI/Texture/Fight/Material/"},
    {"NPCPortraitsMaterialDir", "UI/Texture/Portrait/Material/"},
    {"SkillIconsMaterialDir", "UI/Texture/Skill/Material/"},
    {"ItemIconsMaterialDir", "UI/Texture/Item/Material/"},
    {"ItemFashionClothesDir", "UI/Texture/FashionClothes/Material/"},
    {"LargeCardMaterialDir", "UI/Texture/LargeCards/Material/"},
    {"BuiltInLargeCardMaterialDir", "UI/Texture/BuiltInLargeCards/Material/"},
    {"SmallCardMaterialDir", "UI/Texture/SmallCards/Material/"},
    {"CardClothMaterialDir", "UI/Texture/CardCloth/Material/"},
    {"CardSkinBaseMaterialDir", "UI/Texture/CardSkin/BaseImage/Material/"},
    {"CardSkinMaterialDir", "UI/Texture/CardSkin/Material/"},
    {"ClassIconsMaterialDir", "UI/Texture/Class/Material/"},
    {"EquipmentIconsMaterialDir", "UI/Texture/Equipment/Material/"},
    {"MenuGuideFxMaterialPath", "UI/Texture/guide_light_effect.mat"},
    {"PinchIconMaterialDir", "UI/Texture/Character/Material/"},
    {"StoryPictureMaterialDir", "UI/Texture/Story/Material/"},
    {"PetHeadIconDir", "UI/Texture/ZhuangYuanChongWuHead/Material/"},
    {"RoleIconsMaterialDir", "UI/Texture/class/Material/"},
    {"HeadFrameMaterialDir", "UI/Texture/Headframe/Material/"},
    {"HJHPicDir", "UI/Texture/HJHPic/Material/"},
    {"QunXiaDir", "UI/Texture/HJHPic/QunXia/Material/"},
    {"LiBaoDir", "UI/Texture/Background/Libao/Material/"},
    {"AchievementDir", "UI/Texture/Achievement/Material/"},
};

// Materials of item slots, guide titles, the login screen's class pictures and masks.
inline constexpr PathEntry UI_MATERIAL_PATHS[] = {
    {"EquipSlotClothes", "UI/Texture/Transparent/Material/equip_slot_clothes.mat"},
    {"EquipSlotShield", "UI/Texture/Transparent/Material/equip_slot_shield.mat"},
    {"EquipSlotWeapon", "UI/Texture/Transparent/Material/equip_slot_weapon.mat"},
    {"EquipSlotBelt", "UI/Texture/Transparent/Material/equip_slot_belt.mat"},
    {"EquipSlotBracelet", "UI/Texture/Transparent/Material/equip_slot_bracelet.mat"},
    {"EquipSlotGlove", "UI/Texture/Transparent/Material/equip_slot_glove.mat"},
    {"EquipSlotHeadwear", "UI/Texture/Transparent/Material/equip_slot_headwear.mat"},
    {"EquipSlotNecklace", "UI/Texture/Transparent/Material/equip_slot_necklace.mat"},
    {"EquipSlotRing", "UI/Texture/Transparent/Material/equip_slot_ring.mat"},
    {"EquipSlotShoe", "UI/Texture/Transparent/Material/equip_slot_shoe.mat"},
    {"EquipSlotShield006", "UI/Texture/Transparent/Material/dun_06-a.mat"},
    {"EquipSlotGloves006", "UI/Texture/Transparent/Material/gloves_006-a.mat"},
    {"EquipSlotBangle006", "UI/Texture/Transparent/Material/bangle_006-a.mat"},
    {"EquipSlotBelt006", "UI/Texture/Transparent/Material/belt_006-a.mat"},
    {"EquipSlotClothes006", "UI/Texture/Transparent/Material/bujia_06-a.mat"},
    {"EquipSlotHat006", "UI/Texture/Transparent/Material/hat_006-a.mat"},
    {"EquipSlotNecklace006", "UI/Texture/Transparent/Material/necklace_006-a.mat"},
    {"EquipSlotRing006", "UI/Texture/Transparent/Material/ring_006-a.mat"},
    {"EquipSlotShoe006", "UI/Texture/Transparent/Material/shoe_006-a.mat"},
    {"EquipSlotWeapon006", "UI/Texture/Transparent/Material/wp_001_031-a.mat"},
    {"ItemSlotFoodAndDrug", "UI/Texture/Transparent/Material/wedding_decoration_06.mat"},
    {"GuideNewActivityTitle", "UI/Texture/Transparent/Material/guide_new_activity_title.mat"},
    {"GuideNewMenuTitle", "UI/Texture/Transparent/Material/guide_new_menu_title.mat"},
    {"GuideNewJueJiTitle", "UI/Texture/Transparent/Material/guide_new_jueji_title.mat"},
    {"LoginRadarMapForClass01", "UI/Texture/Transparent/Material/login_radarmap_01.mat"},
    {"LoginRadarMapForClass02", "UI/Texture/Transparent/Material/login_radarmap_02.mat"},
    {"LoginRadarMapForClass03", "UI/Texture/Transparent/Material/login_radarmap_03.mat"},
    {"LoginRadarMapForClass04", "UI/Texture/Transparent/Material/login_radarmap_04.mat"},
    {"LoginRadarMapForClass05", "UI/Texture/Transparent/Material/login_radarmap_05.mat"},
    {"LoginRadarMapForClass06", "UI/Texture/Transparent/Material/login_radarmap_06.mat"},
    {"LoginRadarMapForClass07", "UI/Texture/Transparent/Material/login_radarmap_07.mat"},
    {"LoginRadarMapForClass08", "UI/Texture/Transparent/Material/login_radarmap_08.mat"},
    {"LoginRadarMapForClass09", "UI/Texture/Transparent/Material/login_radarmap_09.mat"},
    {"LoginRadarMapForClass10", "UI/Texture/Transparent/Material/login_radarmap_10.mat"},
    {"LoginProfessionIconForClass01", "UI/Texture/Transparent/Material/login_profession_01.mat"},
    {"LoginProfessionIconForClass02", "UI/Texture/Transparent/Material/login_profession_02.mat"},
    {"LoginProfessionIconForClass03", "UI/Texture/Transparent/Material/login_profession_03.mat"},
    {"LoginProfessionIconForClass04", "UI/Texture/Transparent/Material/login_profession_04.mat"},
    {"LoginProfessionIconForClass05", "UI/Texture/Transparent/Material/login_profession_05.mat"},
    {"LoginProfessionIconForClass06", "UI/Texture/Transparent/Material/login_profession_06.mat"},
    {"LoginProfessionIconForClass07", "UI/Texture/Transparent/Material/login_profession_07.mat"},
    {"LoginProfessionIconForClass08", "UI/Texture/Transparent/Material/login_profession_08.mat"},
    {"LoginProfessionIconForClass09", "UI/Texture/Transparent/Material/login_profession_09.mat"},
    {"LoginProfessionIconForClass10", "UI/Texture/Transparent/Material/login_profession_10.mat"},
    {"ShanHeTuWndBoxOpenIcon", "UI/Texture/Transparent/Material/shanhetuwnd_box_open.mat"},
    {"ShanHeTuWndBoxCloseIcon", "UI/Texture/Transparent/Material/shanhetuwnd_box_close.mat"},
    {"CircleMaskMat", "UI/Texture/Material/circle_mask.mat"},
};
// clang-format on

} // namespace Quill::UI
