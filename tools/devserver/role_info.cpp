#include "devserver/role_info.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace Quill::DevServer {
namespace {

bool IsUidCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' ||
           c == '.';
}

bool IsWellFormedUid(std::string_view uid) {
    return !uid.empty() && uid.size() <= RoleInfo::MAX_UID && std::ranges::all_of(uid, IsUidCharacter);
}

// The platform and the user id of a query string, as given. Neither is unescaped: a user id that would need it is
// refused, and an escaped platform is none of ours.
struct Query {
    std::optional<std::string_view> platform;
    std::optional<std::string_view> uid;
    bool repeated = false;

    explicit Query(std::string_view query) {
        while (!query.empty()) {
            const std::size_t end = std::min(query.find('&'), query.size());
            const std::string_view pair = query.substr(0, end);
            query.remove_prefix(std::min(end + 1, query.size()));
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string_view key = pair.substr(0, equals);
            std::optional<std::string_view>* field = key == "Platform" ? &platform : key == "Uid" ? &uid : nullptr;
            if (!field)
                continue;
            repeated = repeated || field->has_value();
            *field = pair.substr(equals + 1);
        }
    }
};

RoleInfo::Reply Refused(int status, std::string_view why) {
    return {status, nlohmann::ordered_json{{"error", why}}.dump()};
}

} // namespace

RoleInfo::Reply RoleInfo::Answer(std::string_view method, std::string_view target) const {
    if (method != "GET" && method != "HEAD")
        return Refused(405, "only GET and HEAD are answered");
    if (target.size() > MAX_TARGET)
        return Refused(414, "the request is too long");
    const std::size_t mark = target.find('?');
    const Query query(mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1));
    if (query.repeated || !query.platform || query.platform->empty() || !query.uid)
        return Refused(400, "the query needs one Platform and one Uid");
    if (!IsWellFormedUid(*query.uid))
        return Refused(400, "the Uid is not well formed");

    nlohmann::ordered_json roles = nlohmann::ordered_json::array();
    if (*query.platform == PLATFORM && *query.uid == uid)
        roles.push_back({{"name", name}, {"level", level}, {"class", playerClass}});
    return {200, nlohmann::ordered_json{{"uid", *query.uid}, {"roles", std::move(roles)}}.dump()};
}

} // namespace Quill::DevServer
