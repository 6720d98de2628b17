/*
 * Estimates the server's time by adding the ticks since the last sync: 1000 set at tick 400 reads
 * 1050 at tick 450.
 */
#include "core/app_client.h"

#include "core/tick_mgr.h"

#include <algorithm>

namespace Quill::Core {

std::uint64_t CAppClient::ServerTime() {
    const std::uint64_t estimate = s_LastSyncServerTime + CTickMgr::Now() - s_LastSyncClientTime;
    return s_LastReturnedServerTime = std::max(estimate, s_LastReturnedServerTime);
}

void CAppClient::SetServerTime(std::uint64_t time) {
    s_LastSyncServerTime = time;
    s_LastSyncClientTime = CTickMgr::Now();
}

} // namespace Quill::Core
