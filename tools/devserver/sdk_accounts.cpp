#include "devserver/sdk_accounts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <map>
#include <optional>

namespace Quill::DevServer {
namespace {

using Fields = std::map<std::string_view, std::string_view, std::less<>>;

// The fields of a query, as given; a repeated or overlong one makes the query unusable.
std::optional<Fields> FieldsOf(std::string_view query) {
    Fields fields;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view value = pair.substr(equals + 1);
        if (value.size() > SdkAccounts::MAX_VALUE || !fields.emplace(pair.substr(0, equals), value).second)
            return std::nullopt;
    }
    return fields;
}

SdkAccounts::Reply Refused(int status, std::string_view why) {
    return {status, nlohmann::ordered_json{{"error", why}}.dump()};
}

std::string NewSession() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no random bytes for a session");
    std::string session;
    for (const unsigned char byte : bytes)
        session += fmt::format("{:02x}", byte);
    return session;
}

bool Has(const Fields& fields, std::string_view key) {
    const auto found = fields.find(key);
    return found != fields.end() && !found->second.empty();
}

} // namespace

SdkAccounts::Reply SdkAccounts::Answer(std::string_view method, std::string_view target) {
    if (method != "GET")
        return Refused(405, "only GET is answered");
    if (target.size() > MAX_TARGET)
        return Refused(414, "the request is too long");
    const std::size_t mark = std::min(target.find('?'), target.size());
    const std::string_view path = target.substr(0, mark);
    const std::optional<Fields> fields = FieldsOf(target.substr(std::min(mark + 1, target.size())));
    if (!fields)
        return Refused(400, "a field is repeated or too long");

    const std::lock_guard lock(m_Mutex);
    if (path == "/sdk/login") {
        if (!Has(*fields, "udid"))
            return Refused(400, "the login needs a udid");
        const std::string session = *m_Sessions.insert(NewSession()).first;
        m_Given.push_back(session);
        if (m_Given.size() > MAX_SESSIONS) {
            m_Sessions.erase(m_Given.front());
            m_Given.pop_front();
        }
        return {200, nlohmann::ordered_json{{"uin", UIN}, {"session", session}}.dump()};
    }
    if (path == "/sdk/order") {
        if (!Has(*fields, "orderId") || !Has(*fields, "pid"))
            return Refused(400, "an order needs an orderId and a pid");
        const auto session = fields->find("session");
        if (session == fields->end() || !m_Sessions.contains(session->second))
            return Refused(401, "the session is not one that a login gave");
        return {200,
                nlohmann::ordered_json{{"sdkOrderId", fmt::format("sandbox-{}", ++m_Orders)}, {"orderStatus", CHECKED}}
                    .dump()};
    }
    return Refused(404, "no such SDK service");
}

} // namespace Quill::DevServer
