#include "core/bindings/bindings.h"
#include "core/log_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Engine {
namespace {

using namespace Testing;

// Members that scripts may call with nil, and what nil means there. Each chunk raises when the member does otherwise.
TEST(NullArguments, EachMemberDoesWhatNilMeansThere) {
    BindCore();
    CLogMgr::EnableLog = true;
    const LogCapture log;
    const struct {
        const char* member;
        const char* script;
    } rows[] = {
        // A running routine is left alone.
        {"CCoroutineMgr.CancelCoroutine", R"(
            local runner = Quill.Engine.CCoroutineMgr.Inst
            local waiting = runner:StartCoroutine(function() coroutine.yield(Quill.Engine.WaitForNextUpdate()) end)
            runner:CancelCoroutine(nil)
            assert(not waiting.Cancelled and not waiting:IsReady()))"},
        {"PlinthEngineObjectExtention.IsNull", "assert(PlinthEngineObjectExtention.IsNull(nil) == true)"},
        {"CLogMgr.LogError", "Quill.CLogMgr.LogError(nil, 'x', nil)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ScriptError(row.script), "") << row.member;
    EXPECT_THAT(log.errors, testing::ElementsAre("null, x, null"));
}

} // namespace
} // namespace Quill::Engine
