#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "data/design/design_data.h"
#include "engine/paths.h"
#include "resources/resource_mgr.h"
#include "support/design_data.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill::Data {
namespace {

using namespace Testing;
using testing::HasSubstr;

class DesignStartUp : public testing::Test {
protected:
    DesignStartUp() {
        Core::CLogMgr::EnableLog = true;
        RequireDesignScripts();
        Plinth::Paths::SetContent(m_Content.Path());
        Resources::CResourceMgr::s_FindHost = [this] { return m_Host.Get(); };
    }

    static void StartUp() {
        const Ref<Core::CCoroutine> load = Core::CCoroutineMgr::Inst().StartCoroutine(
            Data::BddLuaAPI::InitAndLoadBinaryDesignData("DesignBinary/data99.bytes"));
        ASSERT_TRUE(StepUntil([&] { return load->IsReady(); }));
    }

    TempDir m_Content;
    LogCapture m_Log;
    Handle<Plinth::Behaviour> m_Host = Plinth::SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
};

TEST_F(DesignStartUp, LoadsWhatThePackerWroteAndReloadsFromTheCacheOnly) {
    Pack::WriteTree(Pack::PackGame({{"design/items/Item_Item.lua", "return { [7] = { Name = 'Primer' } }"}}),
                    m_Content.Path());
    StartUp();
    RunScript("assert(Item_Item[7].Name == 'Primer')");

    LoadDesignTables("{ Other = { 1, 2, 3 } }");
    RunScript("DesignData.Reload('DesignBinary/data99.bytes') assert(Other == nil)");
    EXPECT_EQ(Data::DesignData::_G->Item("Item_Item")->Item(7)->Item("Name")->StrValue(), "Primer");
    EXPECT_THAT(m_Log.errors, testing::IsEmpty());
    EXPECT_THAT(ScriptError("_bdd_load('DesignBinary/other.bytes')"), HasSubstr("does not hold"));
}

TEST_F(DesignStartUp, AMissingFileIsLoggedAndStartUpGoesOn) {
    StartUp();
    EXPECT_THAT(m_Log.errors, testing::Contains(HasSubstr("there is no design-data file")));
    EXPECT_EQ(Data::BddReader::Inst().LoadPercent(), 0.5F);
    EXPECT_TRUE(Data::DesignData::_G->Item("Item_Item")->IsNil());
}

} // namespace
} // namespace Quill::Data
