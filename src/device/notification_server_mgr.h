#pragma once

#include "base/bytes.h"
#include "base/date_time.h"
#include "engine/behaviour.h"
#include "engine/java.h"

#include <optional>

namespace Quill::Device {

// Local notifications that remind the player of timed events, each kind at most once: the app schedules them, so
// they may show while the game is not running. One instance serves the whole run, on an object of its own.
class NotificationServerMgr final : public Plinth::Behaviour {
public:
    enum class LocalPushType : std::int32_t { None = 0, InExplore = 1, NpcFDegree = 2 };

    static inline Handle<NotificationServerMgr> m_Inst;

    NotificationServerMgr();

    static NotificationServerMgr& Inst();

    // `newDate` is local; a moment that is not in the future is dropped.
    void NotificationMessage(LocalPushType pushType, std::string_view title, std::string_view message,
                             DateTime newDate);
    void CleanNotification(LocalPushType type);
    void CleanAllNotification();
    // Empty while the activity is unknown.
    std::string GetDevId();

    // Local times, with the zone's offset for that date.
    static double ConvertDateTimeInt(DateTime time);
    static DateTime ConvertIntDateTime(double d);
    // The JSON that the activity schedules. A whole moment is written without a fraction.
    static std::string MessageText(LocalPushType pushType, std::string_view title, std::string_view message,
                                   double pushTime);

    void CleanBadge();
    void IosRegHalvex();
    std::string GetDeviceToken();
    void OnGetTokenId(std::string tokenString);
    const NullableText& GetIosHalvexToken() const { return iosHalvexToken; }
    void OnGetDeviceToken(std::string deviceToken);
    const NullableText& GetIosDeviceToken() const { return iosDeviceToken; }
    // Lower-case hexadecimal; null gives the empty text.
    static std::string ToHexString(const std::optional<Bytes>& bytes);

    Ref<Plinth::JavaObject> m_NativeObj;
    NullableText iosHalvexToken;
    NullableText iosDeviceToken;
    // Not read by compiled code.
    std::vector<std::string> npcNames;

private:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;
};

} // namespace Quill::Device
