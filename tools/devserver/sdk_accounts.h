#pragma once

#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace Quill::DevServer {

// The publisher's account and payment sandbox, for a desktop's stand-in of its SDK:
//
//     GET /sdk/login?udid=ID                              {"uin":"10001","session":"3f…"}
//     GET /sdk/order?session=S&orderId=O&pid=P&count=N    {"sdkOrderId":"sandbox-1","orderStatus":2}
//
// A login gives every device the same account and a new session; an order needs a session that a login gave, and is
// taken without money. Only the latest MAX_SESSIONS sessions are kept; an older one is no longer known. Any thread may
// use it.
class SdkAccounts {
public:
    static constexpr std::string_view PREFIX = "/sdk/";
    static constexpr std::string_view UIN = "10001";
    // Longer requests are refused before their query is read.
    static constexpr std::size_t MAX_TARGET = 512;
    static constexpr std::size_t MAX_VALUE = 128;
    // A client that logs in over and over does not grow the server.
    static constexpr std::size_t MAX_SESSIONS = 64;
    // The state that a checked order reports.
    static constexpr int CHECKED = 2;

    struct Reply {
        int status = 200;
        std::string body;
    };

    Reply Answer(std::string_view method, std::string_view target);

private:
    std::mutex m_Mutex;
    std::set<std::string, std::less<>> m_Sessions;
    // The same sessions, oldest first.
    std::deque<std::string> m_Given;
    int m_Orders = 0;
};

} // namespace Quill::DevServer
