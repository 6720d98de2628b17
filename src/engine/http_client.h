#pragma once

#include "engine/transfer.h"

#include <mutex>
#include <thread>
#include <vector>

namespace Plinth {

// Runs every http and https transfer on one thread, so that their speed owes nothing to the frame rate and they
// share connections. It ends those that are left when it is destroyed.
//
// A transfer fails when its body grows past its limit, when the server falls silent for the stall time, and when fewer
// bytes than the minimum rate come in a stretch of the rate's window; so no server can fill the memory or hold a
// transfer for ever by sending slowly.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    Transfer Get(std::string_view url, Receiving how);
    Transfer Send(std::string_view url, Sending what, Receiving how);

private:
    class Exchange;
    using Exchanges = std::vector<std::unique_ptr<Exchange>>;

    void Run(const std::stop_token& stop);

    void* m_Multi;
    std::mutex m_Mutex;
    Exchanges m_Submitted;
    std::jthread m_Thread;
};

} // namespace Plinth
