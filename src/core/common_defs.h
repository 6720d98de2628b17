#pragma once

#include "base/bytes.h"
#include "base/callback.h"
#include "base/text.h"
#include "script/value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Plinth {
class SceneObject;
}

namespace Quill::Core {

// Definitions that the whole game shares, and small helpers for the scripts. The byte operations are the game's way
// to `BundleScrambler`. Identifiers travel as bytes whose text form the scripts' functions "UUIDToReadableString",
// "ReadableStringToUUID" and "GetTemplateIdFromStringUUID" define; script errors in them reach the caller. The
// operations that need the design data live on the game floor. Main thread only.
class CommonDefs {
public:
    static inline std::string DEVICE_PLATFORM = "ad";
    static inline std::string GAME_ID = "k88";
    // The first id of the range of beginners' instances.
    static inline std::uint32_t XINSHOUFUBEN_SCENEID = 16100000;
    static inline std::uint32_t DETACH_DURATION_IN_BACKGROUND = 120;
    static inline std::uint32_t MAX_TEAM_MEMBER_COUNT = 6;
    static inline std::uint32_t MAX_GROUP_INDEX = 5;
    static inline std::uint32_t TEAM_AVG_GRADE_FORMULA_ID = 11700073;
    static inline std::uint32_t HOENGCHENG_COST_FORMULA_ID = 11700165;
    static inline std::uint32_t VIRTUAL_SCREEN_WIDTH = 1080;
    static inline std::uint32_t MAX_TRY_RECONNECT_COUNT = 3;
    static inline std::uint32_t MAX_TRY_RECONNECT_COUNT_DISCONNECTED = 3;
    static inline std::uint32_t DURATION_AUTO_RECONNECT = 4;
    // How many heart-beat periods without a reset end a server connection.
    static inline std::uint32_t MAX_HEARTBEAT_COUNT = 10;
    static inline std::string s_LocalServerList = "serverlist.txt";
    // What a name may not contain.
    static inline std::string s_InvalidCharsInName = "#{}<>,;%&|[]";
    static inline std::int32_t VALID_APPEARANCE_UD_LENGTH = 10;

    static bool IsInMobileDevice() { return true; }
    static std::int32_t GameScreenWidth();
    static std::int32_t GameScreenHeight();
    static NullableText GetPatchedServerName(std::uint32_t serverGroupId);

    // The role-information service, with "{0}" where the caller puts the user id. The hosts are the settings
    // "role_info.server" and "role_info.backup_server"; the backup is reached over plain http, as it serves.
    static std::string PUBLIC_SERVER_ROLE_INFO();
    static std::string PUBLIC_SERVER_ROLE_INFO_BACKUP();

    static bool ConstainsInvalidCharsInName(const NullableText& name);

    static bool IdIsRandomMap(std::uint32_t sceneTemplateId);
    static bool IdIsCopyMap(std::uint32_t sceneTemplateId);
    // Without an identifier the scripts are not asked: there is no answer, and no scene template (0).
    static std::optional<std::vector<Script::Value>> GetTemplateIdFromStringUUID(std::optional<ByteView> itemId);
    static std::uint32_t SceneIdToTemplateId(std::optional<ByteView> sceneId);
    static NullableText UuidToReadableString(std::optional<ByteView> binary);

    // With `reservedCount` 0 or less every match becomes the replacement, in which $0 to $99, ${n}, $& and $$ are
    // expanded; otherwise the first `reservedCount` matches stay and the later ones become the replacement as it
    // stands.
    static NullableText GenericStringFilter(const NullableText& input, std::string_view pattern,
                                            std::int32_t reservedCount, std::string_view replaceSymbol);
    // Each backslash, "u" and four hexadecimal digits becomes that UTF-16 unit; a high and a low surrogate in a row
    // become their one character, and a lone surrogate, which UTF-8 cannot hold, U+FFFD.
    static NullableText DecodeUnicode(const NullableText& input);
    // The size rounded, a tie to even, in the largest unit up to PB in which it is below 1024: "512B", "2KB".
    static std::string HumanReadableFilesize(double size);

    // Attach a callback to the object's toolkit input relay, which is added when it has none: after the callbacks
    // already there with `multicast`, in place of all of them without. A null object does nothing.
    static void AddOnClickListener(Plinth::SceneObject* go, const Callback<void(Plinth::SceneObject*)>& action,
                                   bool multicast);
    static void AddOnDoubleClickListener(Plinth::SceneObject* go, const Callback<void(Plinth::SceneObject*)>& action,
                                         bool multicast);
    static void AddOnPressListener(Plinth::SceneObject* go, const Callback<void(Plinth::SceneObject*, bool)>& action,
                                   bool multicast);

    // Helpers for compiled lists, sets and maps that scripts hold (views; see script/views.h). A type is named as
    // the views name theirs ("int32", "uint64", "float", "double", "bool", "string"): a number or a boolean is first
    // converted to it, integers rounding a tie to even and refusing what does not fit; other values and other names
    // pass as they are, for the collection to convert. A null collection does nothing, or answers nil, false or 0.
    static void ListAdd(const Script::Value& list, std::string_view valType, const Script::Value& val);
    static void ListRemove(const Script::Value& list, std::string_view valType, const Script::Value& val);
    static void ListRemoveAt(const Script::Value& list, std::int32_t index);
    static void ListClear(const Script::Value& list);
    static void HashSetAddInt(const Script::Value& set, std::int32_t val);
    static void HashSetAddUInt(const Script::Value& set, std::uint32_t val);
    static void HashSetAddString(const Script::Value& set, const std::string& val);
    static void HashSetRemoveInt(const Script::Value& set, std::int32_t val);
    static void HashSetRemoveUInt(const Script::Value& set, std::uint32_t val);
    static void HashSetRemoveString(const Script::Value& set, const std::string& val);
    // In the order of the keys; an error from the action ends the walk.
    static void DictIterate(const Script::Value& dict, const Callback<void(Script::Value, Script::Value)>& action);
    // An existing entry is left as it is.
    static void DictAdd(const Script::Value& dict, std::string_view keyType, const Script::Value& key,
                        std::string_view valueType, const Script::Value& value);
    static void DictRemove(const Script::Value& dict, std::string_view keyType, const Script::Value& key);
    static void DictClear(const Script::Value& dict);
    static bool DictContains(const Script::Value& dict, std::string_view keyType, const Script::Value& key);
    static Script::Value DictGetValue(const Script::Value& dict, std::string_view keyType, const Script::Value& key);
    static std::optional<std::vector<Script::Value>> DictGetAllKeys(const Script::Value& dict);

    // Nothing when the folder does not exist; read-only files go too.
    static void DeleteFolder(const std::string& directoryPath);
    // Makes the destination and copies into it every file that `filter`, if given, does not refuse by its full path.
    // A file that exists at the destination already is an error.
    static void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath,
                              const Callback<bool(std::string)>& filter);

    // The integer under `key` in the global script table `enumName`. Nothing is cached. A missing table or a wrong
    // entry is logged and gives 0.
    static std::int32_t GetPCGameEnum(std::string_view enumName, const Script::Value& key);

    static Bytes GetSecretKey(std::int32_t bytesLength, std::int32_t length);
    static bool IsEncryptBytes(std::optional<ByteView> bytes);
    // Bytes that are scrambled already come back as they are.
    static Bytes EncryptBytes(ByteView bytes);
    static Bytes DecryptBytes(ByteView bytes);
    // Also leaves the plain marker and payload in the buffer.
    static Bytes DecryptBytes(ByteBuffer& buffer);
};

} // namespace Quill::Core
