/*
 * Turns reminders into JSON messages for the activity and cancels them by the number of their
 * kind. A request runs from `NotificationMessage` through the conversion to Unix seconds and
 * `MessageText` to the Java call. `OnCreate` has to fetch the activity first; without one,
 * requests are dropped and the token is empty. The token callbacks merely store what they receive.
 */
#include "device/notification_server_mgr.h"

#include "core/log_mgr.h"
#include "device/app_side.h"
#include "device/local_time.h"
#include "engine/scene_object.h"
#include "script/hotfix.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Quill::Device {

namespace {

constexpr std::size_t NPC_COUNT = 10;
// Whole seconds below this are written as integers.
constexpr double EXACT_WHOLE = 9007199254740992.0;

} // namespace

// Starts `npcNames` with `NPC_COUNT` empty texts, so that all those places exist before anything
// fills them.
NotificationServerMgr::NotificationServerMgr() : npcNames(NPC_COUNT) {
    HOTFIX_CTOR(NotificationServerMgr);
}

NotificationServerMgr& NotificationServerMgr::Inst() {
    if (!m_Inst) {
        Plinth::SceneObject& object = Plinth::SceneObject::Create("NotificationServer");
        object.KeepAcrossScenes();
        m_Inst = object.AddComponent<NotificationServerMgr>();
    }
    return *m_Inst;
}

void NotificationServerMgr::OnCreate() {
    HOTFIX(NotificationServerMgr, OnCreate);
    // The first instance registers itself, even when it was not made by `Inst`; a later one does
    // not displace it.
    if (!m_Inst) {
        m_Inst = this;
        Owner().KeepAcrossScenes();
    }
    m_NativeObj = Device::AppSide::Activity();
    CleanBadge();
}

void NotificationServerMgr::OnFocus(bool hasFocus) {
    if (hasFocus)
        CleanBadge();
}

void NotificationServerMgr::NotificationMessage(LocalPushType pushType, std::string_view title,
                                                std::string_view message, DateTime newDate) {
    HOTFIX(NotificationServerMgr, NotificationMessage, pushType, title, message, newDate);
    // A moment equal to now is dropped as well.
    if (newDate <= DateTime::Now())
        return;
    const std::string text = MessageText(pushType, title, message, ConvertDateTimeInt(newDate));
    if (m_NativeObj)
        m_NativeObj->Call("PushStart", text);
}

std::string NotificationServerMgr::MessageText(LocalPushType pushType, std::string_view title, std::string_view message,
                                               double pushTime) {
    // The ordered variant writes the keys in the order in which they are added here.
    nlohmann::ordered_json json;
    json["ID"] = static_cast<std::int32_t>(pushType);
    // 1700000000.0 is written as 1700000000, while 1700000000.5 stays a fraction. Infinity and NaN
    // fail this test, which keeps them from the integer cast, where their result would be
    // undefined.
    if (std::trunc(pushTime) == pushTime && std::abs(pushTime) < EXACT_WHOLE)
        json["PushTime"] = static_cast<std::int64_t>(pushTime);
    else
        json["PushTime"] = pushTime;
    json["PushMessage"] = message;
    json["ActivityName"] = title;
    // The text is a single line. Bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw on them.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void NotificationServerMgr::CleanNotification(LocalPushType type) {
    HOTFIX(NotificationServerMgr, CleanNotification, type);
    // The same number that `MessageText` writes as "ID", here as decimal text.
    const std::string number = std::to_string(static_cast<std::int32_t>(type));
    Core::CLogMgr::Log("CleanNotificationStart=======================Type: " + number);
    if (!m_NativeObj)
        return;
    m_NativeObj->Call("PushStop", number);
    Core::CLogMgr::Log("CleanNotificationEnd=======================Type: " + number);
}

void NotificationServerMgr::CleanAllNotification() {
    HOTFIX(NotificationServerMgr, CleanAllNotification);
    if (m_NativeObj)
        m_NativeObj->Call("PushAllStop");
}

std::string NotificationServerMgr::GetDevId() {
    HOTFIX(NotificationServerMgr, GetDevId);
    return m_NativeObj ? m_NativeObj->Call<std::string>("getToken") : std::string();
}

double NotificationServerMgr::ConvertDateTimeInt(DateTime time) {
    return LocalToUnixSeconds(time);
}

DateTime NotificationServerMgr::ConvertIntDateTime(double d) {
    return UnixSecondsToLocal(d);
}

// Does nothing, so the calls from `OnCreate` and `OnFocus` have no effect.
void NotificationServerMgr::CleanBadge() {}

void NotificationServerMgr::IosRegHalvex() {}

// Does not look at the stored token; `GetIosDeviceToken` returns what `OnGetDeviceToken` received.
std::string NotificationServerMgr::GetDeviceToken() {
    return {};
}

void NotificationServerMgr::OnGetTokenId(std::string tokenString) {
    iosHalvexToken = std::move(tokenString);
}

void NotificationServerMgr::OnGetDeviceToken(std::string deviceToken) {
    iosDeviceToken = std::move(deviceToken);
}

std::string NotificationServerMgr::ToHexString(const std::optional<Bytes>& bytes) {
    std::string hex;
    if (bytes) {
        // Two digits for each byte, with a leading zero where needed: 10 and 255 give "0aff".
        for (const auto byte : *bytes)
            hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

} // namespace Quill::Device
