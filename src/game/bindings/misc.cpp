/*
 * Declares two helper classes to scripts: `CMiscMgr`, used through its single instance, and
 * `StringCipher`, which has just constants and static functions and so needs no instance.
 */
#include "engine/java.h"
#include "engine/scene_object.h"
#include "game/bindings/bindings.h"
#include "game/misc_mgr.h"
#include "game/string_cipher.h"
#include "script/bind.h"

namespace Quill::Game {

using namespace Script;

void BindMisc() {
    // `jc` goes through a function whose return type is spelled out as a reference. Without that
    // the lambda would return the Java class by value. It has a getter and no setter, so scripts
    // can use the object but not assign another.
    Class<CMiscMgr>("CMiscMgr")
        .StaticProperty("Inst", &CMiscMgr::Inst)
        .Property("jc", [](CMiscMgr& self) -> Plinth::JavaClass& { return self.jc; })
        .Method("GetEncryptString", &CMiscMgr::GetEncryptString)
        .Method("Encrypt4Data", &CMiscMgr::Encrypt4Data)
        .Method("Decrypt4Data", &CMiscMgr::Decrypt4Data)
        .Method("EncryptLongString", &CMiscMgr::EncryptLongString)
        .Method("DecryptLongString", &CMiscMgr::DecryptLongString)
        .Method("UrlEncode", &CMiscMgr::UrlEncode)
        .Method("DisabledButtonExtraProcess", &CMiscMgr::DisabledButtonExtraProcess)
        .Method("DebugLuaCSObj", &CMiscMgr::DebugLuaCSObj)
        .Method("StartBriselLogin", &CMiscMgr::StartBriselLogin)
        .Method("StartBriselLoginNew", &CMiscMgr::StartBriselLoginNew)
        .Method("GetSign", &CMiscMgr::GetSign);
    Class<StringCipher>("StringCipher")
        .Constant("Keysize", StringCipher::Keysize)
        .Constant("DerivationIterations", StringCipher::DerivationIterations)
        .Static("Encrypt", &StringCipher::Encrypt)
        .Static("Decrypt", &StringCipher::Decrypt)
        .Static("Generate256BitsOfRandomEntropy", &StringCipher::Generate256BitsOfRandomEntropy);
}

} // namespace Quill::Game
