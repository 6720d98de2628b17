#include "game/message_mgr.h"
#include "support/design_data.h"

#include <gtest/gtest.h>

namespace Quill::Testing {
namespace {

TEST(MessageMgr, ANameWithoutAMessageStandsForItself) {
    MessageMgr& messages = MessageMgr::Inst();
    EXPECT_EQ(messages.GetMessageByName("BYE"), "BYE");
    LoadDesignTables(R"({ Message_Message = { BYE = { Message = "再见" } } })");
    EXPECT_EQ(messages.GetMessageByName("BYE"), "再见");
    EXPECT_EQ(messages.GetMessageByName("HELLO"), "HELLO");
}

} // namespace
} // namespace Quill::Testing
