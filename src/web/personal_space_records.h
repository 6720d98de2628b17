#pragma once

#include "base/object.h"
#include "base/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

#define PATH(key, path) static inline std::string key = path;
#include "web/personal_space_paths.inc"
#undef PATH

    struct Row {
        std::string_view key;
        std::string* path;
    };
    static std::span<const Row> Rows() {
        static const Row rows[] = {
#define PATH(key, path) Row{#key, &key},
#include "web/personal_space_paths.inc"
#undef PATH
        };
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
