#include "net/bindings/bindings.h"
#include "support/scripting.h"

#include <fmt/format.h>

namespace Quill::Testing {
namespace {

// What a read that finds too few bytes answers a script: bytes that are not there are nil, a text is empty and a
// number zero, and the position stays. `buffer` holds three bytes.
TEST(NullArguments, AFailedReadAnswersNoBytesAnEmptyTextAndZero) {
    Net::BindNet();
    RunScript(R"(
        buffer = Quill.Engine.Common.CBuffer(8, 16)
        buffer:Write("abc"))");
    const struct {
        const char* read;
        const char* answer;
        int at;
    } rows[] = {
        {"TryGet(1, 3)", "nil", 1},
        {"TryGet(0, 3)", "'abc'", 3},
        {"TryGetText(1, 3)", "''", 1},
        {"TryGetInt32(0)", "0", 0},
    };
    for (const auto& row : rows) {
        const std::string check =
            fmt::format("local found, value, at = buffer:{} assert(value == {} and at == {}, tostring(value))",
                        row.read, row.answer, row.at);
        EXPECT_EQ(ScriptError(check), "") << row.read;
    }
}

} // namespace
} // namespace Quill::Testing
