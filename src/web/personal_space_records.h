#pragma once

#include "base/object.h"
#include "base/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// What travels to and from the personal-space service. Each record is declared once, in
// personal_space_records.inc, and its fields come out in `Fields()`: the JSON key and the member, in the order
// requests write them. That list drives the reply decoder, the request encoder and the script binding, so a field is
// added in one place. Texts and arrays are null until set, and null is not empty. Four records are shared objects
// (`Ref`); the others are values, copied when passed.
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

// The records of personal_space_records.inc, each with its `NAME` and its `Fields()`.
#define RECORD(Name)                                                                                                   \
    struct Name {                                                                                                      \
        static constexpr std::string_view NAME = #Name;                                                                \
        static constexpr auto Fields();
#define SHARED(Name)                                                                                                   \
    class Name final : public Object {                                                                                 \
    public:                                                                                                            \
        static constexpr std::string_view NAME = #Name;                                                                \
        static constexpr auto Fields();
#define FIELD(Name, Type, ...) Type Name{__VA_ARGS__};
#define END                                                                                                            \
    }                                                                                                                  \
    ;
#define PLACE(Name)
#include "web/personal_space_records.inc"

#define RECORD(Name)                                                                                                   \
    constexpr auto Name::Fields() {                                                                                    \
        using R = Name;                                                                                                \
        return std::tuple {
#define SHARED(Name) RECORD(Name)
#define FIELD(Name, ...) Key(#Name, &R::Name),
#define END                                                                                                            \
    }                                                                                                                  \
    ;                                                                                                                  \
    }
#define PLACE(Name)
#include "web/personal_space_records.inc"

template <class... R>
struct RecordList {};

template <class... A, class... B>
constexpr RecordList<A..., B...> operator+(RecordList<A...>, RecordList<B...>) {
    return {};
}

// Whether a record has a PLACE line of its own, further down than its declaration.
template <class R>
inline constexpr bool PLACED = false;
#define RECORD(Name)
#define SHARED(Name)
#define FIELD(...)
#define END
#define PLACE(Name)                                                                                                    \
    template <>                                                                                                        \
    inline constexpr bool PLACED<Name> = true;
#include "web/personal_space_records.inc"

template <class R>
using AtDeclaration = std::conditional_t<PLACED<R>, RecordList<>, RecordList<R>>;

// The whole family, in the order in which scripts meet it.
#define RECORD(Name) +AtDeclaration<Name>()
#define SHARED(Name) RECORD(Name)
#define FIELD(...)
#define END
#define PLACE(Name) +RecordList<Name>()
using PersonalSpaceRecords = decltype(RecordList<>()
#include "web/personal_space_records.inc"
);

template <class T>
concept PersonalSpaceRecord = requires { T::Fields(); };

} // namespace Quill::Web
