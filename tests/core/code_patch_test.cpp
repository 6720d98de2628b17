#include "base/settings.h"
#include "core/bindings/bindings.h"
#include "core/code_patch_mgr.h"
#include "core/log_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Core {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class CodePatch : public testing::Test {
protected:
    CodePatch() {
        CLogMgr::EnableLog = true;
        SetGlobal("runs", 0);
    }

    static int Runs() { return RunScript<int>("return runs"); }

    const Bytes counting = CodePatchMgr::Encoder("runs = runs + 1");
    LogCapture log;
};

TEST_F(CodePatch, TextIsBackwardsUnderAMaskThatStartsAtTheLength) {
    Settings::Set("code_patch.mask", "0102030405060708090a0b0c0d0e0f1011121314");
    EXPECT_EQ(CodePatchMgr::Decoder(FromHex("03 01 01 60 66 64 ffff")), "abc");
    EXPECT_EQ(ToHex(CodePatchMgr::Encoder(std::string(258, '\0'))).substr(0, 48),
              "030000030405060708090a0b0c0d0e0f1011121314010203");
}

TEST_F(CodePatch, RunsOncePerGroupAndIdUnlessEitherIsZero) {
    const struct {
        std::uint32_t group, id;
        bool runs;
    } SENT[] = {{7, 5, true}, {7, 5, false}, {7, 4, false}, {7, 6, true}, {8, 1, true},
                {7, 6, true}, {7, 0, true},  {7, 1, true},  {0, 3, true}, {0, 3, true}};
    for (const auto& [group, id, runs] : SENT) {
        const int before = Runs();
        CodePatchMgr::ApplyPatch(group, id, counting);
        EXPECT_EQ(Runs() - before, runs) << group << ", " << id;
    }
}

TEST_F(CodePatch, OtherKindsAndOversizedMessagesAreIgnoredAndShortOnesRaise) {
    Bytes largest = counting;
    largest.resize(65535);
    CodePatchMgr::ApplyPatch(1, 1, "\2" + counting.substr(1));
    CodePatchMgr::ApplyPatch(1, 1, largest + '\0');
    for (const std::size_t size : {std::size_t{0}, std::size_t{2}, counting.size() - 1})
        EXPECT_THROW(CodePatchMgr::ApplyPatch(1, 1, counting.substr(0, size)), FormatError);
    EXPECT_THAT(log.lines, testing::IsEmpty());

    CodePatchMgr::ApplyPatch(1, 1, largest);
    EXPECT_EQ(Runs(), 1);
    EXPECT_THAT(log.lines, ElementsAre("runs = runs + 1"));
}

TEST_F(CodePatch, FailedPatchIsRetriedOnceAndNeverBecomesCurrent) {
    BindCore();
    CodePatchMgr::ApplyPatch(1, 1, CodePatchMgr::Encoder("runs = runs + 1; error('hopeless')"));
    CodePatchMgr::ApplyPatch(
        1, 2, CodePatchMgr::Encoder("assert(ready); Quill.Engine.CodePatchMgr.RetryPatch(); mended = 1"));
    EXPECT_THAT(log.errors, testing::IsEmpty());

    SetGlobal("ready", true);
    CodePatchMgr::RetryPatch();
    CodePatchMgr::RetryPatch();
    RunScript("assert(runs == 2 and mended and Quill.Engine.CodePatchMgr.CurrentPatchId == 0)");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("hopeless")));
}

TEST_F(CodePatch, PrecompiledChunkIsRefused) {
    const auto compiled = RunScript<Bytes>("return string.dump(load('runs = 9'))");
    CodePatchMgr::ApplyPatch(1, 1, CodePatchMgr::Encoder(compiled));
    EXPECT_EQ(Runs(), 0);
    EXPECT_THAT(log.lines.back(), HasSubstr("binary chunk"));
}

} // namespace
} // namespace Quill::Core
