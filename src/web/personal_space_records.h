#pragma once

#include "base/object.h"
#include "base/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// What travels to and from the personal-space service. Each record lists its fields once, in `Fields()`: the JSON
// key and the member, in the order requests write them. That list drives the reply decoder, the request encoder and
// the script binding, so a field is added in one place. Texts and arrays are null until set, and null is not empty.
// Four records are shared objects (`Ref`); the others are values, copied when passed.
namespace Quill::Web {

// The service's paths, relative to the manager's base address. Scripts may point one elsewhere.
class CPersonalSpace_Action {
public:
    static constexpr std::string_view NAME = "CPersonalSpace_Action";

    static inline std::string PUSH = "gdc/tarn.do";
    static inline std::string GET_USER_PROFILE = "tarn/getprofile";
    static inline std::string GET_LOCATION = "tarn/getlocation";
    static inline std::string CHANGE_SIGN = "tarn/changesign";
    static inline std::string CHANGE_LOC = "tarn/changeloc";
    static inline std::string SET_PHOTO = "tarn/setphoto";
    static inline std::string SET_SIGNATUREVOICE = "tarn/setsignaturevoice";
    static inline std::string GET_PHOTO_TOKEN = "tarn/kestor/gettoken";
    static inline std::string SET_PRIVACY = "tarn/setprivacy";
    static inline std::string GET_MOMENTS = "tarn/getmoments";
    static inline std::string GET_MOMENT = "tarn/getmoment";
    static inline std::string ADD_MOMENT = "tarn/addmoment";
    static inline std::string DEL_MOMENT = "tarn/delmoment";
    static inline std::string LIKE_MOMENT = "tarn/likemoment";
    static inline std::string ADD_COMMENT = "tarn/addcomment";
    static inline std::string DEL_COMMENT = "tarn/delcomment";
    static inline std::string GET_MESSAGES = "tarn/getmessages";
    static inline std::string ADD_MESSAGE = "tarn/addmessage";
    static inline std::string DEL_MESSAGE = "tarn/delmessage";
    static inline std::string ANSWER_MESSAGE = "tarn/answermessage";
    static inline std::string GET_EVENT = "tarn/getevents";
    static inline std::string GET_NEW_INFO = "tarn/getnewsnum";
    static inline std::string GET_UNREAD_INFO = "tarn/getinforms";
    static inline std::string GET_HIS_INFO = "tarn/getallinforms";
    static inline std::string GET_MOMENT_BYID = "tarn/getmomentbyid";
    static inline std::string SET_EXPRESSION = "tarn/setexpression";
    static inline std::string GET_HOT_MOMENTS = "tarn/gethotmoments";
    static inline std::string GET_ALL_HOT_MOMENTS = "tarn/getallhotmoments";
    static inline std::string ADD_PLAYER_LOCATION = "tarn/location/update";
    static inline std::string GET_CLOSE_PLAYER = "tarn/location/nearby/players";
    static inline std::string DELETE_PLAYER_LOCATION = "tarn/location/delete";
    static inline std::string SET_PLAYER_CAPACITY = "tarn/info/set_fighting_capacity";
    static inline std::string GET_PLAYER_CAPACITY = "tarn/info/get_fighting_capacity";
    static inline std::string FOLLOW_ADD = "tarn/follow/add";
    static inline std::string FOLLOW_CANCEL = "tarn/follow/cancel";
    static inline std::string GET_LOCATIONS = "tarn/info/get_locations";
    static inline std::string GET_COMMENTS = "tarn/comment/more";
    static inline std::string CHECK_ENABLE = "tarn/info/is_enable_space";
    static inline std::string SAVE_PIC = "tarn/photo/create";
    static inline std::string GET_PIC = "tarn/photo/get";

    struct Row {
        std::string_view key;
        std::string* path;
    };
    static const std::array<Row, 40>& Rows() {
        static const std::array<Row, 40> rows{Row{"PUSH", &PUSH},
                                              Row{"GET_USER_PROFILE", &GET_USER_PROFILE},
                                              Row{"GET_LOCATION", &GET_LOCATION},
                                              Row{"CHANGE_SIGN", &CHANGE_SIGN},
                                              Row{"CHANGE_LOC", &CHANGE_LOC},
                                              Row{"SET_PHOTO", &SET_PHOTO},
                                              Row{"SET_SIGNATUREVOICE", &SET_SIGNATUREVOICE},
                                              Row{"GET_PHOTO_TOKEN", &GET_PHOTO_TOKEN},
                                              Row{"SET_PRIVACY", &SET_PRIVACY},
                                              Row{"GET_MOMENTS", &GET_MOMENTS},
                                              Row{"GET_MOMENT", &GET_MOMENT},
                                              Row{"ADD_MOMENT", &ADD_MOMENT},
                                              Row{"DEL_MOMENT", &DEL_MOMENT},
                                              Row{"LIKE_MOMENT", &LIKE_MOMENT},
                                              Row{"ADD_COMMENT", &ADD_COMMENT},
                                              Row{"DEL_COMMENT", &DEL_COMMENT},
                                              Row{"GET_MESSAGES", &GET_MESSAGES},
                                              Row{"ADD_MESSAGE", &ADD_MESSAGE},
                                              Row{"DEL_MESSAGE", &DEL_MESSAGE},
                                              Row{"ANSWER_MESSAGE", &ANSWER_MESSAGE},
                                              Row{"GET_EVENT", &GET_EVENT},
                                              Row{"GET_NEW_INFO", &GET_NEW_INFO},
                                              Row{"GET_UNREAD_INFO", &GET_UNREAD_INFO},
                                              Row{"GET_HIS_INFO", &GET_HIS_INFO},
                                              Row{"GET_MOMENT_BYID", &GET_MOMENT_BYID},
                                              Row{"SET_EXPRESSION", &SET_EXPRESSION},
                                              Row{"GET_HOT_MOMENTS", &GET_HOT_MOMENTS},
                                              Row{"GET_ALL_HOT_MOMENTS", &GET_ALL_HOT_MOMENTS},
                                              Row{"ADD_PLAYER_LOCATION", &ADD_PLAYER_LOCATION},
                                              Row{"GET_CLOSE_PLAYER", &GET_CLOSE_PLAYER},
                                              Row{"DELETE_PLAYER_LOCATION", &DELETE_PLAYER_LOCATION},
                                              Row{"SET_PLAYER_CAPACITY", &SET_PLAYER_CAPACITY},
                                              Row{"GET_PLAYER_CAPACITY", &GET_PLAYER_CAPACITY},
                                              Row{"FOLLOW_ADD", &FOLLOW_ADD},
                                              Row{"FOLLOW_CANCEL", &FOLLOW_CANCEL},
                                              Row{"GET_LOCATIONS", &GET_LOCATIONS},
                                              Row{"GET_COMMENTS", &GET_COMMENTS},
                                              Row{"CHECK_ENABLE", &CHECK_ENABLE},
                                              Row{"SAVE_PIC", &SAVE_PIC},
                                              Row{"GET_PIC", &GET_PIC}};
        return rows;
    }
};

// The push names: what kind of data a push carries.
class CPersonalSpace_Name {
public:
    static constexpr std::string_view NAME = "CPersonalSpace_Name";

    static inline std::string ROLE_INFO = "roleinfo";
    static inline std::string SYNC_FRIEND = "syncfriend";
    static inline std::string ADD_FRIEND = "addfriend";
    static inline std::string DEL_FRIEND = "delfriend";
    static inline std::string ROLE_EQUIP = "roleequip";
};

enum class CPersonalSpace_EnumEventType : std::int32_t { ePopularity = 1, ePresent = 2, eFlower = 3, eAttention = 4 };

// The kind of list a moment was found in. Replies never fill it: an enumeration is not a value the decoder converts.
enum class CPersonalSpace_CircleGenerateType : std::int32_t {
    FriendCircle = 0,
    SelfCircle = 1,
    OtherSelfCircle = 2,
    HotMoments = 3,
    AllHotMoments = 4,
};

template <class C, class T>
struct RecordField {
    std::string_view key;
    T C::*member;
};

template <class C, class T>
constexpr RecordField<C, T> Key(std::string_view key, T C::*member) {
    return {key, member};
}

struct CPersonalSpace_BaseRet {
    static constexpr std::string_view NAME = "CPersonalSpace_BaseRet";

    std::int32_t code = 0;
    NullableText msg;

    static constexpr auto Fields() {
        using R = CPersonalSpace_BaseRet;
        return std::tuple{Key("code", &R::code), Key("msg", &R::msg)};
    }
};

struct CPersonalSpace_PicToken {
    static constexpr std::string_view NAME = "CPersonalSpace_PicToken";

    NullableText token;
    NullableText bucketname;
    NullableText objectname;

    static constexpr auto Fields() {
        using R = CPersonalSpace_PicToken;
        return std::tuple{Key("token", &R::token), Key("bucketname", &R::bucketname),
                          Key("objectname", &R::objectname)};
    }
};

struct CPersonalSpace_GetFileTokenRet {
    static constexpr std::string_view NAME = "CPersonalSpace_GetFileTokenRet";

    std::int32_t code = 0;
    NullableText msg;
    CPersonalSpace_PicToken data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetFileTokenRet;
        return std::tuple{Key("code", &R::code), Key("msg", &R::msg), Key("data", &R::data)};
    }
};

struct CPersonalSpace_Image {
    static constexpr std::string_view NAME = "CPersonalSpace_Image";

    NullableText thumb;
    NullableText pic;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Image;
        return std::tuple{Key("thumb", &R::thumb), Key("pic", &R::pic)};
    }
};

struct CPersonalSpace_AdvRet_Data {
    static constexpr std::string_view NAME = "CPersonalSpace_AdvRet_Data";

    NullableText id;
    std::optional<std::vector<CPersonalSpace_Image>> imglist;

    static constexpr auto Fields() {
        using R = CPersonalSpace_AdvRet_Data;
        return std::tuple{Key("id", &R::id), Key("imglist", &R::imglist)};
    }
};

class CPersonalSpace_LBS_Data final : public Object {
public:
    static constexpr std::string_view NAME = "CPersonalSpace_LBS_Data";

    std::uint64_t roleid = 0;
    std::uint32_t serverid = 0;
    std::uint32_t gender = 0;
    std::uint32_t clazz = 0;
    double longitude = 0;
    double latitude = 0;
    std::uint32_t canacess = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_LBS_Data;
        return std::tuple{Key("roleid", &R::roleid),    Key("serverid", &R::serverid),   Key("gender", &R::gender),
                          Key("clazz", &R::clazz),      Key("longitude", &R::longitude), Key("latitude", &R::latitude),
                          Key("canacess", &R::canacess)};
    }
};

class CPersonalSpace_LBSRet final : public Object {
public:
    static constexpr std::string_view NAME = "CPersonalSpace_LBSRet";

    std::int32_t code = 0;
    std::optional<std::vector<Ref<CPersonalSpace_LBS_Data>>> data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_LBSRet;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_AdvRet {
    static constexpr std::string_view NAME = "CPersonalSpace_AdvRet";

    std::int32_t code = 0;
    NullableText msg;
    CPersonalSpace_AdvRet_Data data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_AdvRet;
        return std::tuple{Key("code", &R::code), Key("msg", &R::msg), Key("data", &R::data)};
    }
};

struct CPersonalSpace_Guild {
    static constexpr std::string_view NAME = "CPersonalSpace_Guild";

    NullableText name;
    NullableText id;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Guild;
        return std::tuple{Key("name", &R::name), Key("id", &R::id)};
    }
};

struct CPersonalSpace_Title {
    static constexpr std::string_view NAME = "CPersonalSpace_Title";

    NullableText name;
    NullableText id;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Title;
        return std::tuple{Key("name", &R::name), Key("id", &R::id)};
    }
};

struct CPersonalSpace_Privacy {
    static constexpr std::string_view NAME = "CPersonalSpace_Privacy";

    bool location = false;
    bool space = false;
    bool name = false;
    bool msg_for_following = false;
    bool hide_lbs = false;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Privacy;
        return std::tuple{Key("location", &R::location), Key("space", &R::space), Key("name", &R::name),
                          Key("msg_for_following", &R::msg_for_following), Key("hide_lbs", &R::hide_lbs)};
    }
};

struct CPersonalSpace_BasicRoleInfo {
    static constexpr std::string_view NAME = "CPersonalSpace_BasicRoleInfo";

    std::uint64_t id = 0;
    NullableText clazz;
    NullableText name;
    NullableText gender;
    NullableText grade;

    static constexpr auto Fields() {
        using R = CPersonalSpace_BasicRoleInfo;
        return std::tuple{Key("id", &R::id), Key("clazz", &R::clazz), Key("name", &R::name), Key("gender", &R::gender),
                          Key("grade", &R::grade)};
    }
};

struct CPersonalSpace_WeddingInfo {
    static constexpr std::string_view NAME = "CPersonalSpace_WeddingInfo";

    NullableText weddingservername;
    double weddingtime = 0;
    std::int32_t weddingindex = 0;
    CPersonalSpace_BasicRoleInfo partner;
    CPersonalSpace_BasicRoleInfo self;

    static constexpr auto Fields() {
        using R = CPersonalSpace_WeddingInfo;
        return std::tuple{Key("weddingservername", &R::weddingservername), Key("weddingtime", &R::weddingtime),
                          Key("weddingindex", &R::weddingindex), Key("partner", &R::partner), Key("self", &R::self)};
    }
};

struct CPersonalSpace_ExpressionBase {
    static constexpr std::string_view NAME = "CPersonalSpace_ExpressionBase";

    std::int32_t expression = 0;
    std::int32_t expression_txt = 0;
    std::int32_t sticker = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_ExpressionBase;
        return std::tuple{Key("expression", &R::expression), Key("expression_txt", &R::expression_txt),
                          Key("sticker", &R::sticker)};
    }
};

class CPersonalSpace_RoleInfo final : public Object {
public:
    static constexpr std::string_view NAME = "CPersonalSpace_RoleInfo";

    CPersonalSpace_RoleInfo();

    std::uint64_t id = 0;
    NullableText clazz;
    NullableText gender;
    NullableText grade;
    NullableText name;
    NullableText kdv;
    NullableText HP;
    NullableText MP;
    NullableText exp;
    NullableText expfull;
    std::int32_t vip = 0;
    NullableText xiuwei;
    NullableText xiulian;
    NullableText equipscore;
    NullableText anger;
    NullableText COR;
    NullableText STA;
    NullableText STR;
    NullableText MF;
    NullableText INT;
    NullableText AGI;
    NullableText block;
    NullableText ignoreblock;
    NullableText patt;
    NullableText pmiss;
    NullableText pfatal;
    NullableText pdef;
    NullableText phit;
    NullableText matt;
    NullableText mmiss;
    NullableText mfatal;
    NullableText mdef;
    NullableText mhit;
    NullableText silver;
    NullableText AntiMass;
    NullableText AntiBianHu;
    NullableText AntimFatal;
    NullableText AntiSleep;
    NullableText AntiIllusion;
    NullableText AntiFreeze;
    NullableText AntiLight;
    NullableText AntiTie;
    NullableText AntiWind;
    NullableText AntiIce;
    NullableText AntiBind;
    NullableText AntiDizzy;
    NullableText AntiPoison;
    NullableText AntipFatal;
    NullableText AntiWater;
    NullableText AntiFire;
    NullableText AntiSilence;
    NullableText AntiThunder;
    NullableText AntiPetrify;
    CPersonalSpace_Guild guild;
    CPersonalSpace_Title title;
    std::optional<std::vector<CPersonalSpace_BasicRoleInfo>> shifu;
    std::optional<std::vector<CPersonalSpace_BasicRoleInfo>> tudi;
    CPersonalSpace_WeddingInfo wedding;
    CPersonalSpace_ExpressionBase expression_base;
    std::optional<std::vector<NullableText>> used_name;
    std::uint32_t server_id = 0;
    NullableText server_name;
    NullableText fightingcapacity;

    static constexpr auto Fields() {
        using R = CPersonalSpace_RoleInfo;
        return std::tuple{Key("id", &R::id),
                          Key("clazz", &R::clazz),
                          Key("gender", &R::gender),
                          Key("grade", &R::grade),
                          Key("name", &R::name),
                          Key("kdv", &R::kdv),
                          Key("HP", &R::HP),
                          Key("MP", &R::MP),
                          Key("exp", &R::exp),
                          Key("expfull", &R::expfull),
                          Key("vip", &R::vip),
                          Key("xiuwei", &R::xiuwei),
                          Key("xiulian", &R::xiulian),
                          Key("equipscore", &R::equipscore),
                          Key("anger", &R::anger),
                          Key("COR", &R::COR),
                          Key("STA", &R::STA),
                          Key("STR", &R::STR),
                          Key("MF", &R::MF),
                          Key("INT", &R::INT),
                          Key("AGI", &R::AGI),
                          Key("block", &R::block),
                          Key("ignoreblock", &R::ignoreblock),
                          Key("patt", &R::patt),
                          Key("pmiss", &R::pmiss),
                          Key("pfatal", &R::pfatal),
                          Key("pdef", &R::pdef),
                          Key("phit", &R::phit),
                          Key("matt", &R::matt),
                          Key("mmiss", &R::mmiss),
                          Key("mfatal", &R::mfatal),
                          Key("mdef", &R::mdef),
                          Key("mhit", &R::mhit),
                          Key("silver", &R::silver),
                          Key("AntiMass", &R::AntiMass),
                          Key("AntiBianHu", &R::AntiBianHu),
                          Key("AntimFatal", &R::AntimFatal),
                          Key("AntiSleep", &R::AntiSleep),
                          Key("AntiIllusion", &R::AntiIllusion),
                          Key("AntiFreeze", &R::AntiFreeze),
                          Key("AntiLight", &R::AntiLight),
                          Key("AntiTie", &R::AntiTie),
                          Key("AntiWind", &R::AntiWind),
                          Key("AntiIce", &R::AntiIce),
                          Key("AntiBind", &R::AntiBind),
                          Key("AntiDizzy", &R::AntiDizzy),
                          Key("AntiPoison", &R::AntiPoison),
                          Key("AntipFatal", &R::AntipFatal),
                          Key("AntiWater", &R::AntiWater),
                          Key("AntiFire", &R::AntiFire),
                          Key("AntiSilence", &R::AntiSilence),
                          Key("AntiThunder", &R::AntiThunder),
                          Key("AntiPetrify", &R::AntiPetrify),
                          Key("guild", &R::guild),
                          Key("title", &R::title),
                          Key("shifu", &R::shifu),
                          Key("tudi", &R::tudi),
                          Key("wedding", &R::wedding),
                          Key("expression_base", &R::expression_base),
                          Key("used_name", &R::used_name),
                          Key("server_id", &R::server_id),
                          Key("server_name", &R::server_name),
                          Key("fightingcapacity", &R::fightingcapacity)};
    }
};

struct CPersonalSpace_ExpressionExtra {
    static constexpr std::string_view NAME = "CPersonalSpace_ExpressionExtra";

    std::int32_t expression_txt_offset_x = 0;
    std::int32_t expression_txt_offset_y = 0;
    std::int32_t expression_txt_scale_x = 0;
    std::int32_t expression_txt_scale_y = 0;
    std::int32_t expression_txt_rotation = 0;
    std::int32_t sticker_offset_x = 0;
    std::int32_t sticker_offset_y = 0;
    std::int32_t sticker_scale_x = 0;
    std::int32_t sticker_scale_y = 0;
    std::int32_t sticker_rotation = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_ExpressionExtra;
        return std::tuple{Key("expression_txt_offset_x", &R::expression_txt_offset_x),
                          Key("expression_txt_offset_y", &R::expression_txt_offset_y),
                          Key("expression_txt_scale_x", &R::expression_txt_scale_x),
                          Key("expression_txt_scale_y", &R::expression_txt_scale_y),
                          Key("expression_txt_rotation", &R::expression_txt_rotation),
                          Key("sticker_offset_x", &R::sticker_offset_x),
                          Key("sticker_offset_y", &R::sticker_offset_y),
                          Key("sticker_scale_x", &R::sticker_scale_x),
                          Key("sticker_scale_y", &R::sticker_scale_y),
                          Key("sticker_rotation", &R::sticker_rotation)};
    }
};

struct CPersonalSpace_Equip {
    static constexpr std::string_view NAME = "CPersonalSpace_Equip";

    std::int32_t pos = 0;
    std::int32_t templateid = 0;
    std::int32_t color = 0;
    NullableText equipname;
    NullableText type;
    std::optional<std::vector<NullableText>> words;
    std::optional<std::vector<std::uint32_t>> jewelids;
    std::optional<std::vector<NullableText>> jewelwords;
    std::int32_t holenum = 0;
    NullableText duration;
    std::uint32_t score = 0;
    NullableText gemgroup;
    std::optional<std::vector<NullableText>> gemwords;
    std::int32_t levellimit = 0;
    std::optional<std::vector<NullableText>> props;
    std::int32_t perfection = 0;
    std::int32_t intensifylevel = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Equip;
        return std::tuple{Key("pos", &R::pos),
                          Key("templateid", &R::templateid),
                          Key("color", &R::color),
                          Key("equipname", &R::equipname),
                          Key("type", &R::type),
                          Key("words", &R::words),
                          Key("jewelids", &R::jewelids),
                          Key("jewelwords", &R::jewelwords),
                          Key("holenum", &R::holenum),
                          Key("duration", &R::duration),
                          Key("score", &R::score),
                          Key("gemgroup", &R::gemgroup),
                          Key("gemwords", &R::gemwords),
                          Key("levellimit", &R::levellimit),
                          Key("props", &R::props),
                          Key("perfection", &R::perfection),
                          Key("intensifylevel", &R::intensifylevel)};
    }
};

struct CPersonalSpace_RoleEquip {
    static constexpr std::string_view NAME = "CPersonalSpace_RoleEquip";

    NullableText equipscore;
    std::optional<std::vector<CPersonalSpace_Equip>> equips;

    static constexpr auto Fields() {
        using R = CPersonalSpace_RoleEquip;
        return std::tuple{Key("equipscore", &R::equipscore), Key("equips", &R::equips)};
    }
};

struct CPersonalSpace_FriendItem {
    static constexpr std::string_view NAME = "CPersonalSpace_FriendItem";

    NullableText roleid;

    static constexpr auto Fields() {
        using R = CPersonalSpace_FriendItem;
        return std::tuple{Key("roleid", &R::roleid)};
    }
};

struct CPersonalSpace_SyncFriend {
    static constexpr std::string_view NAME = "CPersonalSpace_SyncFriend";

    std::optional<std::vector<CPersonalSpace_FriendItem>> friends;

    static constexpr auto Fields() {
        using R = CPersonalSpace_SyncFriend;
        return std::tuple{Key("friends", &R::friends)};
    }
};

struct CPersonalSpace_Tag {
    static constexpr std::string_view NAME = "CPersonalSpace_Tag";

    NullableText tagname;
    NullableText tagid;
    std::int32_t zan = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Tag;
        return std::tuple{Key("tagname", &R::tagname), Key("tagid", &R::tagid), Key("zan", &R::zan)};
    }
};

struct CPersonalSpace_SignatureVoice {
    static constexpr std::string_view NAME = "CPersonalSpace_SignatureVoice";

    NullableText url;
    double time = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_SignatureVoice;
        return std::tuple{Key("url", &R::url), Key("time", &R::time)};
    }
};

class CPersonalSpace_UserProfile final : public Object {
public:
    static constexpr std::string_view NAME = "CPersonalSpace_UserProfile";

    std::uint64_t roleid = 0;
    NullableText rolename;
    std::int32_t serverid = 0;
    std::int32_t clazz = 0;
    std::int32_t grade = 0;
    std::int32_t gender = 0;
    NullableText location;
    NullableText signature;
    CPersonalSpace_SignatureVoice signaturevoice;
    NullableText photo;
    CPersonalSpace_Guild guild;
    std::uint64_t renqi = 0;
    std::uint64_t gift = 0;
    std::uint64_t flower = 0;
    std::uint64_t flowerrenqi = 0;
    CPersonalSpace_Privacy privacy;
    CPersonalSpace_Title title;
    std::optional<std::vector<CPersonalSpace_BasicRoleInfo>> shifu;
    std::optional<std::vector<CPersonalSpace_BasicRoleInfo>> tudi;
    CPersonalSpace_WeddingInfo wedding;
    CPersonalSpace_ExpressionBase expression_base;
    CPersonalSpace_ExpressionExtra expression_extra;
    std::optional<std::vector<NullableText>> used_name;
    std::int32_t server_id = 0;
    NullableText server_name;
    NullableText fightingcapacity;
    bool isfollowing = false;
    bool hideusedname = false;

    static constexpr auto Fields() {
        using R = CPersonalSpace_UserProfile;
        return std::tuple{Key("roleid", &R::roleid),
                          Key("rolename", &R::rolename),
                          Key("serverid", &R::serverid),
                          Key("clazz", &R::clazz),
                          Key("grade", &R::grade),
                          Key("gender", &R::gender),
                          Key("location", &R::location),
                          Key("signature", &R::signature),
                          Key("signaturevoice", &R::signaturevoice),
                          Key("photo", &R::photo),
                          Key("guild", &R::guild),
                          Key("renqi", &R::renqi),
                          Key("gift", &R::gift),
                          Key("flower", &R::flower),
                          Key("flowerrenqi", &R::flowerrenqi),
                          Key("privacy", &R::privacy),
                          Key("title", &R::title),
                          Key("shifu", &R::shifu),
                          Key("tudi", &R::tudi),
                          Key("wedding", &R::wedding),
                          Key("expression_base", &R::expression_base),
                          Key("expression_extra", &R::expression_extra),
                          Key("used_name", &R::used_name),
                          Key("server_id", &R::server_id),
                          Key("server_name", &R::server_name),
                          Key("fightingcapacity", &R::fightingcapacity),
                          Key("isfollowing", &R::isfollowing),
                          Key("hideusedname", &R::hideusedname)};
    }
};

struct CPersonalSpace_UserProfile_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_UserProfile_Ret";

    std::int32_t code = 0;
    Ref<CPersonalSpace_UserProfile> data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_UserProfile_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_Location {
    static constexpr std::string_view NAME = "CPersonalSpace_Location";

    NullableText country;
    NullableText province;
    NullableText city;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Location;
        return std::tuple{Key("country", &R::country), Key("province", &R::province), Key("city", &R::city)};
    }
};

struct CPersonalSpace_GetLocation_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_GetLocation_Ret";

    std::int32_t code = 0;
    CPersonalSpace_Location data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetLocation_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_Video {
    static constexpr std::string_view NAME = "CPersonalSpace_Video";

    NullableText snapshot;
    NullableText url;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Video;
        return std::tuple{Key("snapshot", &R::snapshot), Key("url", &R::url)};
    }
};

struct CPersonalSpace_Zan {
    static constexpr std::string_view NAME = "CPersonalSpace_Zan";

    std::uint64_t roleid = 0;
    NullableText rolename;
    std::int32_t jobid = 0;
    NullableText photo;
    NullableText showphoto;
    CPersonalSpace_ExpressionBase expression_base;
    std::uint32_t server_id = 0;
    NullableText server_name;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Zan;
        return std::tuple{Key("roleid", &R::roleid),       Key("rolename", &R::rolename),
                          Key("jobid", &R::jobid),         Key("photo", &R::photo),
                          Key("showphoto", &R::showphoto), Key("expression_base", &R::expression_base),
                          Key("server_id", &R::server_id), Key("server_name", &R::server_name)};
    }
};

struct CPersonalSpace_ReplyInfo {
    static constexpr std::string_view NAME = "CPersonalSpace_ReplyInfo";

    std::uint64_t roleid = 0;
    NullableText rolename;
    NullableText photo;
    NullableText showphoto;
    CPersonalSpace_ExpressionBase expression_base;
    std::uint32_t server_id = 0;
    NullableText server_name;

    static constexpr auto Fields() {
        using R = CPersonalSpace_ReplyInfo;
        return std::tuple{Key("roleid", &R::roleid),
                          Key("rolename", &R::rolename),
                          Key("photo", &R::photo),
                          Key("showphoto", &R::showphoto),
                          Key("expression_base", &R::expression_base),
                          Key("server_id", &R::server_id),
                          Key("server_name", &R::server_name)};
    }
};

struct CPersonalSpace_Comment {
    static constexpr std::string_view NAME = "CPersonalSpace_Comment";

    std::uint64_t id = 0;
    std::uint64_t targetid = 0;
    std::uint64_t roleid = 0;
    NullableText rolename;
    NullableText text;
    CPersonalSpace_ReplyInfo replyinfo;
    std::uint32_t server_id = 0;
    NullableText server_name;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Comment;
        return std::tuple{Key("id", &R::id),
                          Key("targetid", &R::targetid),
                          Key("roleid", &R::roleid),
                          Key("rolename", &R::rolename),
                          Key("text", &R::text),
                          Key("replyinfo", &R::replyinfo),
                          Key("server_id", &R::server_id),
                          Key("server_name", &R::server_name)};
    }
};

struct CPersonalSpace_GetMomentItem {
    static constexpr std::string_view NAME = "CPersonalSpace_GetMomentItem";

    std::uint64_t id = 0;
    std::uint64_t roleid = 0;
    NullableText photo;
    NullableText rolename;
    std::int32_t jobid = 0;
    NullableText text;
    std::uint64_t createtime = 0;
    NullableText clazz;
    NullableText gender;
    NullableText grade;
    bool commentable = false;
    std::optional<std::vector<CPersonalSpace_Image>> imglist;
    std::optional<std::vector<CPersonalSpace_Video>> videolist;
    std::optional<std::vector<CPersonalSpace_Zan>> zanlist;
    std::int32_t zancount = 0;
    std::optional<std::vector<CPersonalSpace_Comment>> commentlist;
    std::int32_t commentcount = 0;
    CPersonalSpace_ExpressionBase expression_base;
    bool showFavorSign = false;
    std::int32_t hot_index = 0;
    CPersonalSpace_CircleGenerateType type = CPersonalSpace_CircleGenerateType::FriendCircle;
    bool is_user_liked = false;
    std::uint32_t server_id = 0;
    NullableText server_name;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetMomentItem;
        return std::tuple{Key("id", &R::id),
                          Key("roleid", &R::roleid),
                          Key("photo", &R::photo),
                          Key("rolename", &R::rolename),
                          Key("jobid", &R::jobid),
                          Key("text", &R::text),
                          Key("createtime", &R::createtime),
                          Key("clazz", &R::clazz),
                          Key("gender", &R::gender),
                          Key("grade", &R::grade),
                          Key("commentable", &R::commentable),
                          Key("imglist", &R::imglist),
                          Key("videolist", &R::videolist),
                          Key("zanlist", &R::zanlist),
                          Key("zancount", &R::zancount),
                          Key("commentlist", &R::commentlist),
                          Key("commentcount", &R::commentcount),
                          Key("expression_base", &R::expression_base),
                          Key("showFavorSign", &R::showFavorSign),
                          Key("hot_index", &R::hot_index),
                          Key("type", &R::type),
                          Key("is_user_liked", &R::is_user_liked),
                          Key("server_id", &R::server_id),
                          Key("server_name", &R::server_name)};
    }
};

struct CPersonalSpace_GetMoments {
    static constexpr std::string_view NAME = "CPersonalSpace_GetMoments";

    std::optional<std::vector<CPersonalSpace_GetMomentItem>> list;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetMoments;
        return std::tuple{Key("list", &R::list)};
    }
};

struct CPersonalSpace_GetMoments_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_GetMoments_Ret";

    std::int32_t code = 0;
    CPersonalSpace_GetMoments data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetMoments_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_GetComments_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_GetComments_Ret";

    std::int32_t code = 0;
    std::optional<std::vector<CPersonalSpace_Comment>> data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetComments_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_Answer {
    static constexpr std::string_view NAME = "CPersonalSpace_Answer";

    std::uint64_t id = 0;
    std::uint64_t targetid = 0;
    std::uint64_t roleid = 0;
    NullableText rolename;
    NullableText text;
    CPersonalSpace_ReplyInfo replyinfo;

    static constexpr auto Fields() {
        using R = CPersonalSpace_Answer;
        return std::tuple{Key("id", &R::id),         Key("targetid", &R::targetid),
                          Key("roleid", &R::roleid), Key("rolename", &R::rolename),
                          Key("text", &R::text),     Key("replyinfo", &R::replyinfo)};
    }
};

struct CPersonalSpace_SimpleRoleInfo {
    static constexpr std::string_view NAME = "CPersonalSpace_SimpleRoleInfo";

    std::uint64_t roleid = 0;
    NullableText rolename;
    NullableText clazz;
    NullableText gender;
    NullableText grade;
    CPersonalSpace_ExpressionBase expression_base;
    std::int32_t server_id = 0;
    NullableText server_name;

    static constexpr auto Fields() {
        using R = CPersonalSpace_SimpleRoleInfo;
        return std::tuple{Key("roleid", &R::roleid),       Key("rolename", &R::rolename),
                          Key("clazz", &R::clazz),         Key("gender", &R::gender),
                          Key("grade", &R::grade),         Key("expression_base", &R::expression_base),
                          Key("server_id", &R::server_id), Key("server_name", &R::server_name)};
    }
};

struct CPersonalSpace_GetMessageItem {
    static constexpr std::string_view NAME = "CPersonalSpace_GetMessageItem";

    std::uint64_t id = 0;
    std::uint64_t roleid = 0;
    NullableText photo;
    NullableText rolename;
    std::int32_t jobid = 0;
    NullableText text;
    std::uint64_t createtime = 0;
    NullableText clazz;
    NullableText gender;
    NullableText grade;
    CPersonalSpace_ReplyInfo replyinfo;
    std::optional<std::vector<CPersonalSpace_Answer>> answerlist;
    bool isnew = false;
    CPersonalSpace_SimpleRoleInfo ownerinfo;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetMessageItem;
        return std::tuple{Key("id", &R::id),
                          Key("roleid", &R::roleid),
                          Key("photo", &R::photo),
                          Key("rolename", &R::rolename),
                          Key("jobid", &R::jobid),
                          Key("text", &R::text),
                          Key("createtime", &R::createtime),
                          Key("clazz", &R::clazz),
                          Key("gender", &R::gender),
                          Key("grade", &R::grade),
                          Key("replyinfo", &R::replyinfo),
                          Key("answerlist", &R::answerlist),
                          Key("isnew", &R::isnew),
                          Key("ownerinfo", &R::ownerinfo)};
    }
};

struct CPersonalSpace_GetMessages {
    static constexpr std::string_view NAME = "CPersonalSpace_GetMessages";

    bool commentable = false;
    std::optional<std::vector<CPersonalSpace_GetMessageItem>> list;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetMessages;
        return std::tuple{Key("commentable", &R::commentable), Key("list", &R::list)};
    }
};

struct CPersonalSpace_GetMessages_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_GetMessages_Ret";

    std::int32_t code = 0;
    CPersonalSpace_GetMessages data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetMessages_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_GetEvent {
    static constexpr std::string_view NAME = "CPersonalSpace_GetEvent";

    std::uint64_t id = 0;
    std::uint64_t roleid = 0;
    NullableText rolename;
    std::uint64_t targetid = 0;
    NullableText targetname;
    std::int32_t type = 0;
    NullableText parameter;
    std::uint64_t publishtime = 0;
    bool followingeach = false;
    CPersonalSpace_SimpleRoleInfo roleinfo;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetEvent;
        return std::tuple{Key("id", &R::id),
                          Key("roleid", &R::roleid),
                          Key("rolename", &R::rolename),
                          Key("targetid", &R::targetid),
                          Key("targetname", &R::targetname),
                          Key("type", &R::type),
                          Key("parameter", &R::parameter),
                          Key("publishtime", &R::publishtime),
                          Key("followingeach", &R::followingeach),
                          Key("roleinfo", &R::roleinfo)};
    }
};

struct CPersonalSpace_GetEvents_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_GetEvents_Ret";

    std::int32_t code = 0;
    std::optional<std::vector<CPersonalSpace_GetEvent>> data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetEvents_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_AddEvent_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_AddEvent_Ret";

    std::uint64_t renqi = 0;
    std::uint64_t gift = 0;
    std::uint64_t flower = 0;
    std::uint64_t flowerrenqi = 0;
    std::uint64_t targetid = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_AddEvent_Ret;
        return std::tuple{Key("renqi", &R::renqi), Key("gift", &R::gift), Key("flower", &R::flower),
                          Key("flowerrenqi", &R::flowerrenqi), Key("targetid", &R::targetid)};
    }
};

struct CPersonalSpace_NewInfo {
    static constexpr std::string_view NAME = "CPersonalSpace_NewInfo";

    std::uint64_t inform = 0;
    std::uint64_t message = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_NewInfo;
        return std::tuple{Key("inform", &R::inform), Key("message", &R::message)};
    }
};

struct CPersonalSpace_NewInfo_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_NewInfo_Ret";

    std::int32_t code = 0;
    CPersonalSpace_NewInfo data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_NewInfo_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_ObjectInfo {
    static constexpr std::string_view NAME = "CPersonalSpace_ObjectInfo";

    std::uint64_t id = 0;
    NullableText text;
    std::optional<std::vector<CPersonalSpace_Image>> imglist;

    static constexpr auto Fields() {
        using R = CPersonalSpace_ObjectInfo;
        return std::tuple{Key("id", &R::id), Key("text", &R::text), Key("imglist", &R::imglist)};
    }
};

struct CPersonalSpace_RecordInfo {
    static constexpr std::string_view NAME = "CPersonalSpace_RecordInfo";

    std::uint64_t id = 0;
    std::int32_t type = 0;
    NullableText text;
    std::uint64_t roleid = 0;
    NullableText rolename;
    NullableText clazz;
    NullableText gender;
    NullableText grade;
    CPersonalSpace_ObjectInfo objectinfo;
    CPersonalSpace_ExpressionBase expression_base;

    static constexpr auto Fields() {
        using R = CPersonalSpace_RecordInfo;
        return std::tuple{Key("id", &R::id),
                          Key("type", &R::type),
                          Key("text", &R::text),
                          Key("roleid", &R::roleid),
                          Key("rolename", &R::rolename),
                          Key("clazz", &R::clazz),
                          Key("gender", &R::gender),
                          Key("grade", &R::grade),
                          Key("objectinfo", &R::objectinfo),
                          Key("expression_base", &R::expression_base)};
    }
};

struct CPersonalSpace_RecordInfo_R {
    static constexpr std::string_view NAME = "CPersonalSpace_RecordInfo_R";

    std::optional<std::vector<CPersonalSpace_RecordInfo>> list;

    static constexpr auto Fields() {
        using R = CPersonalSpace_RecordInfo_R;
        return std::tuple{Key("list", &R::list)};
    }
};

struct CPersonalSpace_RecordInfo_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_RecordInfo_Ret";

    std::int32_t code = 0;
    CPersonalSpace_RecordInfo_R data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_RecordInfo_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_GetSingleMoment_Ret {
    static constexpr std::string_view NAME = "CPersonalSpace_GetSingleMoment_Ret";

    std::int32_t code = 0;
    CPersonalSpace_GetMomentItem data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_GetSingleMoment_Ret;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_LocationInfo {
    static constexpr std::string_view NAME = "CPersonalSpace_LocationInfo";

    std::uint64_t RoleId = 0;
    NullableText Location;

    static constexpr auto Fields() {
        using R = CPersonalSpace_LocationInfo;
        return std::tuple{Key("RoleId", &R::RoleId), Key("Location", &R::Location)};
    }
};

struct CPersonalSpace_LocationsRet {
    static constexpr std::string_view NAME = "CPersonalSpace_LocationsRet";

    std::int32_t code = 0;
    std::optional<std::vector<CPersonalSpace_LocationInfo>> data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_LocationsRet;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_SpaceEnableRetData {
    static constexpr std::string_view NAME = "CPersonalSpace_SpaceEnableRetData";

    bool msg = false;

    static constexpr auto Fields() {
        using R = CPersonalSpace_SpaceEnableRetData;
        return std::tuple{Key("msg", &R::msg)};
    }
};

struct CPersonalSpace_SpaceEnableRet {
    static constexpr std::string_view NAME = "CPersonalSpace_SpaceEnableRet";

    std::int32_t code = 0;
    CPersonalSpace_SpaceEnableRetData data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_SpaceEnableRet;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

struct CPersonalSpace_PhotoData {
    static constexpr std::string_view NAME = "CPersonalSpace_PhotoData";

    std::uint64_t id = 0;
    NullableText pictype;
    NullableText url;
    std::uint64_t createtime = 0;

    static constexpr auto Fields() {
        using R = CPersonalSpace_PhotoData;
        return std::tuple{Key("id", &R::id), Key("pictype", &R::pictype), Key("url", &R::url),
                          Key("createtime", &R::createtime)};
    }
};

struct CPersonalSpace_PhotoRet {
    static constexpr std::string_view NAME = "CPersonalSpace_PhotoRet";

    std::int32_t code = 0;
    CPersonalSpace_PhotoData data;

    static constexpr auto Fields() {
        using R = CPersonalSpace_PhotoRet;
        return std::tuple{Key("code", &R::code), Key("data", &R::data)};
    }
};

template <class... R>
struct RecordList {};

// The whole family.
using PersonalSpaceRecords = RecordList<
    CPersonalSpace_BaseRet, CPersonalSpace_PicToken, CPersonalSpace_GetFileTokenRet, CPersonalSpace_AdvRet_Data,
    CPersonalSpace_LBSRet, CPersonalSpace_LBS_Data, CPersonalSpace_AdvRet, CPersonalSpace_Guild, CPersonalSpace_Title,
    CPersonalSpace_Privacy, CPersonalSpace_BasicRoleInfo, CPersonalSpace_RoleInfo, CPersonalSpace_WeddingInfo,
    CPersonalSpace_ExpressionBase, CPersonalSpace_ExpressionExtra, CPersonalSpace_Equip, CPersonalSpace_RoleEquip,
    CPersonalSpace_FriendItem, CPersonalSpace_SyncFriend, CPersonalSpace_Tag, CPersonalSpace_SignatureVoice,
    CPersonalSpace_UserProfile, CPersonalSpace_UserProfile_Ret, CPersonalSpace_Location, CPersonalSpace_GetLocation_Ret,
    CPersonalSpace_Image, CPersonalSpace_Video, CPersonalSpace_Zan, CPersonalSpace_ReplyInfo, CPersonalSpace_Comment,
    CPersonalSpace_GetMomentItem, CPersonalSpace_GetMoments, CPersonalSpace_GetMoments_Ret,
    CPersonalSpace_GetComments_Ret, CPersonalSpace_Answer, CPersonalSpace_GetMessageItem, CPersonalSpace_GetMessages,
    CPersonalSpace_GetMessages_Ret, CPersonalSpace_SimpleRoleInfo, CPersonalSpace_GetEvent,
    CPersonalSpace_GetEvents_Ret, CPersonalSpace_AddEvent_Ret, CPersonalSpace_NewInfo, CPersonalSpace_NewInfo_Ret,
    CPersonalSpace_ObjectInfo, CPersonalSpace_RecordInfo, CPersonalSpace_RecordInfo_R, CPersonalSpace_RecordInfo_Ret,
    CPersonalSpace_GetSingleMoment_Ret, CPersonalSpace_LocationInfo, CPersonalSpace_LocationsRet,
    CPersonalSpace_SpaceEnableRetData, CPersonalSpace_SpaceEnableRet, CPersonalSpace_PhotoData,
    CPersonalSpace_PhotoRet>;

template <class T>
concept PersonalSpaceRecord = requires { T::Fields(); };

} // namespace Quill::Web
