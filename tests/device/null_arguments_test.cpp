#include "device/app_side.h"
#include "device/bindings/bindings.h"
#include "device/zembla_mgr.h"
#include "engine/paths.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill::Device {
namespace {

using Testing::RunScript;
using Testing::ScriptError;

class DeviceNil : public testing::Test {
protected:
    DeviceNil() {
        Plinth::Paths::SetHome(home.Path());
        BindDevice();
        Device::AppSide::Prepare();
    }

    Testing::TempDir home;
};

TEST_F(DeviceNil, DoWhatTheMemberSaysForNil) {
    std::string posted;
    Device::AppSide::Activity()->Define("PostToDump", [&](std::string, std::string category, std::string content) {
        posted += category + '|' + content;
    });
    const std::string_view cases[] = {
        R"(assert(NotificationServerMgr.ToHexString(nil) == ""))",
        R"(local notifications = NotificationServerMgr.Inst
           assert(notifications:GetIosHalvexToken() == nil and notifications:GetIosDeviceToken() == nil)
           notifications:OnGetTokenId("token")
           assert(notifications:GetIosHalvexToken() == "token"))",
        // Without a stack trace the report's content ends with the line feed.
        R"(ZemblaMgr.HandleLog("broken", nil, Plinth.LogType.Error))",
    };
    for (const std::string_view source : cases)
        EXPECT_EQ(ScriptError(source), "") << source;
    EXPECT_EQ(posted, "PLINTH_ERROR|broken\n");
}

} // namespace
} // namespace Quill::Device
