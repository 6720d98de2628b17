/*
 * Gives the scripts encryption, URL escaping, a click sound, logging and calls into the game's
 * Java activity through one shared object. The short-text methods pair Base64 with `RsaXmlKey`,
 * which finds the key file by setting name, while the long-text ones pass text and password on to
 * `StringCipher`. The login and signing methods share `jc`, from which `Activity` fetches the
 * current activity anew for each call. Public methods begin with their hot-fix hook, so a script
 * replacement is consulted before the built-in body.
 */
#include "game/misc_mgr.h"

#include "engine/java.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "game/base64.h"
#include "game/rsa_xml_key.h"
#include "game/string_cipher.h"
#include "script/hotfix.h"
#include "script/value.h"

#include <array>

namespace Quill::Game {
namespace {

// Both constants name settings rather than paths; `RsaXmlKey` looks up the file behind them on
// each use.
constexpr std::string_view PUBLIC_KEY = "misc.encrypt_key_file";
constexpr std::string_view KEY_PAIR = "misc.data_key_file";

// "%" and "+" have to be here because the encoder gives them a meaning of its own: a literal "+"
// left alone would read back as a space.
constexpr std::string_view RESERVED = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";

// Built at compile time with one entry per byte value, so the encoder needs one lookup per
// character. Space (32) stays false here, since `UrlEncode` handles it before it consults the
// table.
constexpr std::array<bool, 256> ESCAPED = [] {
    std::array<bool, 256> escaped{};
    for (std::size_t byte = 0; byte < escaped.size(); ++byte)
        escaped[byte] = byte < 32 || byte > 126;
    for (const char c : RESERVED)
        escaped[static_cast<unsigned char>(c)] = true;
    // The cast matters where `char` is signed: without it a byte from 128 up would become a
    // negative index. The same holds for the lookup in `UrlEncode`.
    return escaped;
}();

// Raises an error of its own instead of handing back null, so the callers can use the result
// unchecked.
Ref<Plinth::JavaObject> Activity(Plinth::JavaClass& player) {
    auto activity = player.Get<Ref<Plinth::JavaObject>>("currentActivity");
    if (!activity)
        throw Plinth::JavaError("the game has no current activity");
    return activity;
}

} // namespace

CMiscMgr::CMiscMgr() : jc(Plinth::JavaClass::Find(Plinth::JavaClass::PLAYER)) {
    HOTFIX_CTOR(CMiscMgr);
}

CMiscMgr& CMiscMgr::Inst() {
    HOTFIX_STATIC(CMiscMgr, Inst);
    // Built on the first call and not destroyed at exit, so the reference stays valid for as long
    // as the process runs.
    static CMiscMgr& inst = *new CMiscMgr;
    return inst;
}

std::string CMiscMgr::GetEncryptString(std::string_view content) {
    // RSA takes the key size less 11 bytes at most, so a longer text raises
    // `std::invalid_argument`; with a 128-byte key the limit is 117 bytes, not characters.
    HOTFIX(CMiscMgr, GetEncryptString, content);
    return ToBase64(Game::RsaXmlKey::Encrypt(PUBLIC_KEY, content));
}

std::string CMiscMgr::Encrypt4Data(std::string_view content) {
    HOTFIX(CMiscMgr, Encrypt4Data, content);
    return ToBase64(Game::RsaXmlKey::Encrypt(KEY_PAIR, content));
}

std::string CMiscMgr::Decrypt4Data(std::string_view content) {
    HOTFIX(CMiscMgr, Decrypt4Data, content);
    // Undoes the steps of `Encrypt4Data` in reverse order: Base64 comes off first, then RSA. A
    // text made with another key raises.
    return Game::RsaXmlKey::Decrypt(KEY_PAIR, FromBase64(content));
}

std::string CMiscMgr::EncryptLongString(std::string_view long_content, std::string_view cipher) {
    HOTFIX(CMiscMgr, EncryptLongString, long_content, cipher);
    return StringCipher::Encrypt(long_content, cipher);
}

std::string CMiscMgr::DecryptLongString(std::string_view to_decrypt, std::string_view cipher) {
    HOTFIX(CMiscMgr, DecryptLongString, to_decrypt, cipher);
    return StringCipher::Decrypt(to_decrypt, cipher);
}

// Works on bytes, not characters: "a b+c" becomes "a+b%2bc", and a two-byte UTF-8 letter such as
// C3 A9 becomes "%c3%a9".
std::string CMiscMgr::UrlEncode(std::string_view content) {
    HOTFIX(CMiscMgr, UrlEncode, content);
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(content.size());
    for (const char c : content) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            escaped += '+';
        } else if (ESCAPED[byte]) {
            escaped += '%';
            escaped += DIGITS[byte >> 4];
            escaped += DIGITS[byte & 15];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void CMiscMgr::DisabledButtonExtraProcess(Plinth::SceneObject* go) {
    HOTFIX(CMiscMgr, DisabledButtonExtraProcess, go);
    // Without a callback from the audio side the click is silent rather than an error.
    if (s_PlayInterfaceSound)
        s_PlayInterfaceSound(std::string(NEGATIVE_CLICK_SOUND));
}

void CMiscMgr::DebugLuaCSObj(const Script::Value& obj) {
    HOTFIX(CMiscMgr, DebugLuaCSObj, obj);
    Plinth::Log::Info(obj.ToString());
}

std::int32_t CMiscMgr::StartBriselLogin(std::string_view Uri) {
    HOTFIX(CMiscMgr, StartBriselLogin, Uri);
    return Activity(jc)->Call<std::int32_t>("StartBrisel", "brisel://login?" + std::string(Uri));
}

void CMiscMgr::StartBriselLoginNew(std::string_view kdv, std::string_view pid, std::string_view uuid,
                                   std::string_view sign, std::int32_t activationStatus, std::int32_t flag) {
    HOTFIX(CMiscMgr, StartBriselLoginNew, kdv, pid, uuid, sign, activationStatus, flag);
    Activity(jc)->Call("StartBriselLogin", std::string(kdv), std::string(pid), std::string(uuid), std::string(sign),
                       activationStatus, flag);
}

void CMiscMgr::GetSign(std::string_view packageName) {
    HOTFIX(CMiscMgr, GetSign, packageName);
    Plinth::Log::Info("=============GetSign================");
    Activity(jc)->Call("GetSign", std::string(packageName));
}

} // namespace Quill::Game
