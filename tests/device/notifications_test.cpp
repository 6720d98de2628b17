#include "core/tick_mgr.h"
#include "device/app_side.h"
#include "device/bindings/bindings.h"
#include "device/desktop/desktop.h"
#include "device/local_time.h"
#include "device/notification_server_mgr.h"
#include "engine/paths.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <fmt/format.h>

namespace Quill::Device {
namespace {

using namespace Testing;
using Plinth::JavaObject;
using testing::ElementsAre;
using Type = NotificationServerMgr::LocalPushType;

class Notifications : public testing::Test {
protected:
    Notifications() {
        setenv("TZ", "XXX-8", 1);
        tzset();
        Plinth::Paths::SetHome(home.Path());
        BindDevice();
        Device::AppSide::Prepare();
        Core::CTickMgr::Init(33);
        Device::Desktop::UnixNow = [this] { return now; };
        Device::Desktop::ShowNotification = [this](std::string title, std::string text) {
            shown.push_back(title + ": " + text);
        };
    }

    TempDir home;
    double now = DateTime::UtcNow().SecondsSince(DateTime::UnixEpoch());
    std::vector<std::string> shown;
};

TEST_F(Notifications, AScheduledNotificationIsShownOnceWhenItIsDue) {
    NotificationServerMgr& notifications = NotificationServerMgr::Inst();
    std::vector<std::string> sent;
    const Ref<JavaObject> activity = Device::AppSide::Activity();
    JavaObject::s_CallObserver = [&](const JavaObject&, std::string_view method, std::span<const Plinth::JavaValue> a) {
        if (method == "PushStart")
            sent.push_back(std::get<std::string>(a[0]));
    };
    const double hourAhead = std::floor(DateTime::UtcNow().SecondsSince(DateTime::UnixEpoch())) + 3600;
    notifications.NotificationMessage(Type::InExplore, "Exploring", "Your party is back",
                                      NotificationServerMgr::ConvertIntDateTime(hourAhead));
    notifications.NotificationMessage(Type::NpcFDegree, "late", "never", DateTime::Now().AddSeconds(-1));
    JavaObject::s_CallObserver = nullptr;
    EXPECT_THAT(sent, ElementsAre(fmt::format(
                          R"({{"ID":1,"PushTime":{},"PushMessage":"Your party is back","ActivityName":"Exploring"}})",
                          static_cast<std::int64_t>(hourAhead))));
    EXPECT_THAT(Device::Desktop::ScheduledNotifications(), ElementsAre(1));

    now = hourAhead - 1;
    Device::Desktop::ShowDueNotifications();
    EXPECT_TRUE(shown.empty());
    now = hourAhead;
    // The schedule looks once a second while the game runs.
    Core::CTickMgr::OnTick(1000);
    Core::CTickMgr::OnTick(1000);
    EXPECT_THAT(shown, ElementsAre("Exploring: Your party is back"));
    EXPECT_TRUE(Device::Desktop::ScheduledNotifications().empty());
}

TEST_F(Notifications, KindsAreCancelledByTheirNumberAsText) {
    NotificationServerMgr& notifications = NotificationServerMgr::Inst();
    for (const Type type : {Type::InExplore, Type::NpcFDegree})
        notifications.NotificationMessage(type, "t", "m", DateTime::Now().AddSeconds(60));
    std::vector<std::string> stopped;
    JavaObject::s_CallObserver = [&](const JavaObject&, std::string_view method, std::span<const Plinth::JavaValue> a) {
        if (method == "PushStop")
            stopped.push_back(std::get<std::string>(a[0]));
    };
    notifications.CleanNotification(Type::NpcFDegree);
    JavaObject::s_CallObserver = nullptr;
    EXPECT_THAT(stopped, ElementsAre("2"));
    EXPECT_THAT(Device::Desktop::ScheduledNotifications(), ElementsAre(1));
    notifications.CleanAllNotification();
    EXPECT_TRUE(Device::Desktop::ScheduledNotifications().empty());
    EXPECT_EQ(notifications.GetDevId(), "");
}

TEST_F(Notifications, PushTimesAreShortestAndLocalTimesKeepTheirDatesOffset) {
    EXPECT_EQ(NotificationServerMgr::MessageText(Type::InExplore, "a\"b", "c", 1700000000.0),
              R"({"ID":1,"PushTime":1700000000,"PushMessage":"c","ActivityName":"a\"b"})");
    EXPECT_EQ(NotificationServerMgr::MessageText(Type::None, "", "", 1.5),
              R"({"ID":0,"PushTime":1.5,"PushMessage":"","ActivityName":""})");

    EXPECT_EQ(NotificationServerMgr::ConvertDateTimeInt(DateTime(1970, 1, 1, 8)), 0);
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const std::pair<DateTime, double> cases[] = {
        {DateTime(2024, 7, 1, 12), 1719828000},
        {DateTime(2024, 1, 1, 12), 1704106800},
        {DateTime(2024, 7, 1, 12).AddSeconds(0.25), 1719828000.25},
    };
    for (const auto& [local, unix] : cases) {
        EXPECT_EQ(NotificationServerMgr::ConvertDateTimeInt(local), unix) << local.ToString();
        EXPECT_EQ(NotificationServerMgr::ConvertIntDateTime(unix), local) << local.ToString();
    }
}

TEST_F(Notifications, ScriptsScheduleAndKeepTheIosTokens) {
    RunScript(R"(
        local n = NotificationServerMgr.Inst
        assert(n:GetIosHalvexToken() == nil)
        n:OnGetTokenId("tok")
        assert(n:GetIosHalvexToken() == "tok" and n:GetDeviceToken() == "")
        assert(NotificationServerMgr.ToHexString(nil) == "" and NotificationServerMgr.ToHexString("\1\171") == "01ab")
        n:NotificationMessage(NotificationServerMgr.LocalPushType.NpcFDegree, "t", "m",
                              NotificationServerMgr.ConvertIntDateTime(NotificationServerMgr.ConvertDateTimeInt(
                                  NotificationServerMgr.ConvertIntDateTime(4102444800))))
    )");
    EXPECT_THAT(Device::Desktop::ScheduledNotifications(), ElementsAre(2));
    EXPECT_FALSE(ScriptError("NotificationServerMgr.Inst:NotificationMessage(1, 't')").empty());
}

} // namespace
} // namespace Quill::Device
