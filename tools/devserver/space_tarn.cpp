#include "devserver/space_tarn.h"

#include "base/numbers.h"
#include "devserver/web_services.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <map>

namespace Quill::DevServer {
namespace {

using Json = nlohmann::ordered_json;
using Form = std::map<std::string, std::string>;

constexpr std::string_view CANNED = "canned by the development server";
constexpr int KEY_REFUSED = 1;
constexpr int FIELD_REFUSED = 4;
constexpr int NOT_FOUND = 5;
// What the service keeps, so that a long session cannot grow it without end.
constexpr std::size_t KEPT_REQUESTS = 256;
constexpr std::size_t MAX_PHOTOS = 4096;

template <class T>
void KeepLast(std::vector<T>& list, T entry) {
    if (list.size() == KEPT_REQUESTS)
        list.erase(list.begin());
    list.push_back(std::move(entry));
}

// The paths whose answer is an empty envelope.
constexpr std::array CANNED_PATHS{"getlocation",
                                  "changesign",
                                  "changeloc",
                                  "getmoments",
                                  "getmoment",
                                  "addmoment",
                                  "delmoment",
                                  "likemoment",
                                  "addcomment",
                                  "delcomment",
                                  "getmessages",
                                  "addmessage",
                                  "delmessage",
                                  "answermessage",
                                  "getevents",
                                  "getnewsnum",
                                  "getinforms",
                                  "getallinforms",
                                  "getmomentbyid",
                                  "setexpression",
                                  "gethotmoments",
                                  "getallhotmoments",
                                  "location/update",
                                  "location/nearby/players",
                                  "location/delete",
                                  "info/set_fighting_capacity",
                                  "info/get_fighting_capacity",
                                  "follow/add",
                                  "follow/cancel",
                                  "info/get_locations",
                                  "comment/more",
                                  "info/is_enable_space"};

void Send(httplib::Response& response, Json answer) {
    answer["note"] = CANNED;
    response.status = 200;
    response.set_content(answer.dump(), "application/json");
}

std::optional<std::string> FieldOf(const Form& form, const std::string& name) {
    const auto found = form.find(name);
    return found == form.end() ? std::nullopt : std::optional(found->second);
}

// A JSON object text with exactly these keys, in this order, or nothing.
std::optional<Json> ObjectWithKeys(const std::optional<std::string>& text, std::initializer_list<const char*> keys) {
    if (!text)
        return std::nullopt;
    Json parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_object() || parsed.size() != keys.size())
        return std::nullopt;
    auto entry = parsed.begin();
    for (const char* key : keys) {
        if (entry.key() != key)
            return std::nullopt;
        ++entry;
    }
    return parsed;
}

Json Ok() {
    return {{"code", 0}, {"msg", "ok"}};
}

Json PhotoJson(const SpaceTarn::Photo& photo) {
    return {{"id", photo.id}, {"pictype", photo.pictype}, {"url", photo.url}, {"createtime", photo.createTime}};
}

} // namespace

void SpaceTarn::Route(httplib::Server& server, std::string sessionKey) {
    // Answers the envelope that `handle` makes of a form that came with the session key.
    const auto route = [this, &server, sessionKey](const std::string& path, std::function<Json(const Form&)> handle) {
        server.Post(
            "/tarn/" + path, [this, sessionKey, handle](const httplib::Request& request, httplib::Response& response) {
                {
                    const std::scoped_lock lock(m_Mutex);
                    KeepLast(m_Requests,
                             Received{request.target, request.get_header_value("X-Sent-Content-Type"), request.body});
                }
                const std::optional<Form> form = WebServices::FormOf(request);
                if (!form || FieldOf(*form, "skey") != sessionKey)
                    return Send(response, {{"code", KEY_REFUSED}, {"msg", "the session key is refused"}});
                Send(response, handle(*form));
            });
    };
    const auto refused = [](std::string_view field) {
        return Json{{"code", FIELD_REFUSED}, {"msg", "\"" + std::string(field) + "\" is missing or malformed"}};
    };

    route("setphoto", [this](const Form& form) {
        const std::scoped_lock lock(m_Mutex);
        m_Profile.photo = FieldOf(form, "photo");
        return Ok();
    });
    route("setsignaturevoice", [this, refused](const Form& form) {
        const std::optional<std::string> voice = FieldOf(form, "signaturevoice");
        if (!ObjectWithKeys(voice, {"url", "time"}))
            return refused("signaturevoice");
        const std::scoped_lock lock(m_Mutex);
        m_Profile.signatureVoice = voice;
        return Ok();
    });
    route("kestor/gettoken", [this, refused](const Form& form) {
        const std::optional<std::string> type = FieldOf(form, "type");
        if (!type || type->empty())
            return refused("type");
        const std::scoped_lock lock(m_Mutex);
        KeepLast(m_TokenTypes, *type);
        const std::string number = std::to_string(++m_Tokens);
        return Json{
            {"code", 0},
            {"msg", "ok"},
            {"data", {{"token", "token-" + number}, {"bucketname", "space"}, {"objectname", *type + "/" + number}}}};
    });
    route("setprivacy", [this, refused](const Form& form) {
        const std::optional<std::string> privacy = FieldOf(form, "privacy");
        if (!ObjectWithKeys(privacy, {"location", "space", "name", "msg_for_following", "hide_lbs"}))
            return refused("privacy");
        const std::scoped_lock lock(m_Mutex);
        m_Profile.privacy = privacy;
        return Ok();
    });
    route("photo/create", [this, refused](const Form& form) {
        const std::optional<std::string> pictype = FieldOf(form, "pictype"), url = FieldOf(form, "url");
        if (!pictype || !url)
            return refused(pictype ? "url" : "pictype");
        const std::uint64_t time = ParseNumber<std::uint64_t>(FieldOf(form, "time").value_or("")).value_or(0) / 1000;
        const std::scoped_lock lock(m_Mutex);
        if (m_Photos.size() == MAX_PHOTOS)
            return Json{{"code", FIELD_REFUSED}, {"msg", "the album is full"}};
        m_Photos.push_back({m_Photos.size() + 1, *pictype, *url, time});
        return Ok();
    });
    route("photo/get", [this, refused](const Form& form) {
        const std::optional<std::int64_t> id = ParseNumber<std::int64_t>(FieldOf(form, "photo_id").value_or(""));
        if (!id)
            return refused("photo_id");
        const std::scoped_lock lock(m_Mutex);
        if (*id < 1 || static_cast<std::uint64_t>(*id) > m_Photos.size())
            return Json{{"code", NOT_FOUND}, {"msg", "no such photo"}};
        return Json{{"code", 0}, {"data", PhotoJson(m_Photos[static_cast<std::size_t>(*id) - 1])}};
    });
    route("getprofile", [this](const Form&) {
        const std::scoped_lock lock(m_Mutex);
        Json profile{{"roleid", std::to_string(m_Profile.roleId)}, {"rolename", m_Profile.roleName}};
        profile["photo"] = m_Profile.photo ? Json(*m_Profile.photo) : Json(nullptr);
        profile["signaturevoice"] = m_Profile.signatureVoice ? Json::parse(*m_Profile.signatureVoice) : Json(nullptr);
        profile["privacy"] = m_Profile.privacy ? Json::parse(*m_Profile.privacy) : Json(nullptr);
        return Json{{"code", 0}, {"data", std::move(profile)}};
    });
    for (const char* path : CANNED_PATHS)
        route(path, [](const Form&) { return Json{{"code", 0}}; });
}

SpaceTarn::Profile SpaceTarn::CurrentProfile() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Profile;
}

std::vector<SpaceTarn::Photo> SpaceTarn::Photos() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Photos;
}

std::vector<SpaceTarn::Received> SpaceTarn::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

std::vector<std::string> SpaceTarn::TokenTypes() const {
    const std::scoped_lock lock(m_Mutex);
    return m_TokenTypes;
}

} // namespace Quill::DevServer
