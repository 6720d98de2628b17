#include "base/settings.h"
#include "device/app_side.h"
#include "device/desktop/desktop.h"
#include "engine/behaviour.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/web_request.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Quill::Device::Desktop {
namespace {

using Plinth::JavaClass;
using Plinth::JavaObject;
using Plinth::WebRequest;
using enum Plinth::JavaType;
using Json = nlohmann::ordered_json;

constexpr std::string_view FRONT = "com.velmora.oxlosarvo.base.SdkPlinth";
constexpr std::string_view MANAGER = "com.velmora.oxlosarvo.base.SdkMgr";
constexpr std::string_view ORDERS = "com.velmora.oxlosarvo.base.OrderInfo";
constexpr std::string_view PLUGIN = "com.velmora.orvalet.AndroidPlugin";
constexpr int FAILED = 1;
constexpr int CHECK_ERROR = 3;
// Answers from the development server are small; anything longer is not one.
constexpr std::size_t MAX_ANSWER = 4096;
constexpr std::size_t BYTE_ORDER_MARK = 3;
// Messages held for a dispatcher that never starts are bounded; the oldest go first.
constexpr std::size_t MAX_HELD = 64;

struct Declaration {
    std::string_view name;
    Plinth::JavaType result;
    std::vector<Plinth::JavaType> parameters;
};

// Everything the game may ask of the SDK's front object. What is not defined below raises that it is unavailable:
// the friends, ranks, web pages, customer service and store of the publisher are not on this machine.
const Declaration FRONT_METHODS[] = {
    {"oxloShowCompactView", Void, {Boolean}},
    {"oxloExtendFunc", Void, {String}},
    {"oxloHasPlatform", Boolean, {String}},
    {"setDebugMode", Void, {Boolean}},
    {"getPropStr", String, {String}},
    {"setPropStr", Void, {String, String}},
    {"getPropInt", Int, {String, Int}},
    {"setPropInt", Void, {String, Int}},
    {"getSDKVersion", String, {String}},
    {"getPayChannelByPid", String, {String}},
    {"hasFeature", Boolean, {String}},
    {"isBinded", Boolean, {String}},
    {"getUserInfo", String, {String}},
    {"setUserInfo", Void, {String, String}},
    {"oxloSetFloatBtnVisible", Void, {Boolean}},
    {"oxloAntiAddiction", Void, {String}},
    {"oxloApplyFriend", Void, {String}},
    {"oxloUpdateRank", Void, {String, Double}},
    {"oxloShowWeb", Void, {String}},
    {"oxloOpenWebView", Void, {String}},
    {"oxloOpenWebView", Void, {Boolean}},
    {"oxloCollectEvent", Void, {String}},
    {"oxloGetNotice", Void, {Boolean}},
    {"oxlovGenericFunctionCall", Void, {String}},
    {"oxloSetUserIdentifier", Void, {String}},
    {"oxloPresentQRCodeScanner", Void, {String, Int}},
    {"oxloCallbackFail", Void, {String}},
    {"oxloCallbackSuccess", Void, {String}},
    {"oxloUpdateEvent", Void, {String, Int}},
    {"oxloUpdateAchievement", Void, {String, Int}},
    {"oxloDisplayLeaderboard", Void, {String}},
    {"oxloTrackCustomEvent", Void, {String, String}},
    {"oxloSendProfile", Void, {String, Boolean}},
    {"oxloVerifyMobile", Void, {Int}},
    {"oxloUpdateApi", Void, {String, String}},
    {"requestPermission", Void, {String, Int}},
    {"hasLogin", Boolean},
    {"getAuthType", Int},
    {"getPayChannel", String},
};

// The methods of the front object that take and answer nothing.
constexpr std::string_view FRONT_PLAIN[] = {"oxloLogout",
                                            "exit",
                                            "oxloOpenManager",
                                            "oxloOpenPauseView",
                                            "oxloOpenExitView",
                                            "resetCommonProp",
                                            "oxloUpLoadUserInfo",
                                            "oxloDoSdkRealNameRegister",
                                            "oxloGuestBind",
                                            "oxloQueryFriendList",
                                            "oxloQueryAvailablesInvitees",
                                            "oxloQueryMyAccount",
                                            "oxloGameLoginSuccess",
                                            "oxloShowDaren",
                                            "oxloIsDarenUpdated",
                                            "handleOnPause",
                                            "handleOnResume",
                                            "oxloGetAnnouncementInfo",
                                            "oxloShowFAQs",
                                            "oxloShowConversation",
                                            "oxloOpenNearby",
                                            "oxloDisplayAchievement",
                                            "oxloSwitchAccount",
                                            "oxloMoreGame",
                                            "oxloFlushCustomEvents",
                                            "oxloQueryFriendListInGame",
                                            "oxloCloseFlash",
                                            "oxloVerifyOrder",
                                            "oxloPrePay"};

// Those that take nothing and answer a text.
constexpr std::string_view FRONT_TEXTS[] = {
    "getChannel",      "getPlatform",      "getAppChannel",      "getUdid",
    "getAuthTypeName", "getChannelByImsi", "getChannelByImsiEx", "oxloGetChannelID"};

// Calls that only tell the SDK something, which a desktop has nobody to tell.
constexpr std::string_view FRONT_NOTICES[] = {
    "oxloUpLoadUserInfo",    "oxloGameLoginSuccess", "handleOnPause", "handleOnResume",
    "oxloFlushCustomEvents", "oxloCloseFlash",       "exit",          "oxloOpenManager",
    "oxloOpenPauseView"};

const Declaration CLASS_METHODS[] = {
    {"setCallbackModule", Void, {String}},
    {"oxloCheckOrder", Void, {String, String, String}},
    {"oxloCheckOrder", Void, {String}},
    {"oxloConsume", Void, {String}},
    {"oxloQuerySkuDetails", Void, {String, String}},
    {"oxloQueryRank", Void, {String}},
    {"oxloShare", Void, {String}},
};

void DeclareAll(JavaObject& owner, std::span<const Declaration> methods) {
    for (const Declaration& method : methods)
        owner.Declare(method.name, {method.result, method.parameters});
}

// Without the slash that ends a folder's address.
std::string Server() {
    std::string server = Settings::Text("sdk.login_server");
    while (server.ends_with('/'))
        server.pop_back();
    return server;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

using Done = std::function<void(const std::optional<Json>&)>;

// Watches the requests to the development server, on an object of its own, and calls back on the frame that each
// is done. It asks for updates only while one is waiting, and holds up nothing else meanwhile.
class Exchanges final : public Plinth::Behaviour {
public:
    static void Start(std::string url, Done done) {
        static Handle<Exchanges> s_Watcher;
        if (!s_Watcher) {
            Plinth::SceneObject& object = Plinth::SceneObject::Create("DesktopSdk");
            object.KeepAcrossScenes();
            s_Watcher = object.AddComponent<Exchanges>();
        }
        // Room for a byte order mark besides the answer.
        s_Watcher->m_Waiting.emplace_back(
            WebRequest::Get(std::move(url), {.maxBody = static_cast<std::int64_t>(MAX_ANSWER + BYTE_ORDER_MARK)}),
            std::move(done));
        s_Watcher->SetWantsUpdate(true);
    }

private:
    void OnUpdate() override {
        for (auto& [request, done] : std::exchange(m_Waiting, {})) {
            if (request->IsDone())
                done(AnswerOf(*request));
            else
                m_Waiting.emplace_back(std::move(request), std::move(done));
        }
        if (m_Waiting.empty())
            SetWantsUpdate(false);
    }

    static std::optional<Json> AnswerOf(const WebRequest& request) {
        std::optional<Json> answer;
        if (request.Failed())
            Plinth::Log::Warning("The development server did not answer the SDK: " + request.Error());
        else if (request.Text().size() <= MAX_ANSWER)
            answer = Json::parse(request.Text(), nullptr, false);
        if (answer && !answer->is_object())
            answer.reset();
        return answer;
    }

    std::vector<std::pair<Ref<WebRequest>, Done>> m_Waiting;
};

// The SDK of this machine: a store of properties, an account on the development server, and answers that come as
// callback messages in a later frame.
class StandIn {
public:
    void Send(std::string_view type, int code, Json data) {
        const Json message = {{"callbackType", type}, {"code", code}, {"data", std::move(data)}};
        m_Held.push_back({std::string(type), message.dump()});
        if (m_Held.size() > MAX_HELD) {
            Plinth::Log::Warning(fmt::format("No dispatcher has taken the SDK's messages; the oldest, {}, is dropped",
                                             m_Held.front().first));
            m_Held.erase(m_Held.begin());
        }
        Flush();
    }

    void Flush() {
        if (m_Module.empty())
            return;
        std::erase_if(m_Held, [&](const std::pair<std::string, std::string>& message) {
            if (!m_DispatcherStarted && message.first != "OnFinishInit")
                return false;
            JavaClass::Find(JavaClass::PLAYER).Call("sendMessage", m_Module, "OnSdkMsgCallback", message.second);
            return true;
        });
    }

    void SetModule(std::string module) {
        m_Module = std::move(module);
        Flush();
    }
    void DispatcherStarted() {
        m_DispatcherStarted = true;
        Flush();
    }

    std::string Text(std::string_view key) const {
        const auto found = m_Texts.find(key);
        return found == m_Texts.end() ? "" : found->second;
    }
    void SetText(std::string_view key, std::string value) {
        m_Texts.insert_or_assign(std::string(key), std::move(value));
    }
    int Number(std::string_view key, int fallback) const {
        const auto found = m_Numbers.find(key);
        return found == m_Numbers.end() ? fallback : found->second;
    }
    void SetNumber(std::string_view key, int value) { m_Numbers.insert_or_assign(std::string(key), value); }
    void Reset() {
        m_Texts.clear();
        m_Numbers.clear();
    }
    TextMap<std::string>& UserInfo() { return m_UserInfo; }
    std::set<std::string, std::less<>>& Products() { return m_Products; }

    bool LoggedIn() const { return !Text("SESSION").empty(); }

    void Login() {
        const std::string server = Server();
        if (server.empty()) {
            Send("OnLoginDone", FAILED, "no login server is set");
            return;
        }
        const std::string udid = JavaClass::Find(JavaClass::TOOLS).Call<std::string>("GetMacAddress");
        Exchanges::Start(fmt::format("{}/sdk/login?udid={}", server, Escape(udid)),
                         [this](const std::optional<Json>& answer) {
                             const auto uin = answer ? answer->find("uin") : Json::const_iterator();
                             const auto session = answer ? answer->find("session") : Json::const_iterator();
                             if (!answer || uin == answer->end() || session == answer->end() || !uin->is_string() ||
                                 !session->is_string()) {
                                 Send("OnLoginDone", FAILED, "");
                                 return;
                             }
                             SetText("UIN", uin->get<std::string>());
                             SetText("SESSION", session->get<std::string>());
                             Send("OnLoginDone", 0, Json({{"uin", *uin}, {"session", *session}}).dump());
                         });
    }

    void Logout() {
        m_Texts.erase("UIN");
        m_Texts.erase("SESSION");
        Send("onLogoutDone", 0, "");
    }

    // Without the sandbox nobody can take the money, and the order fails its check.
    void CheckOrder(Json order) {
        if (!Settings::Flag("sdk.sandbox_orders") || !LoggedIn()) {
            order["orderStatus"] = CHECK_ERROR;
            order["orderErrReason"] = LoggedIn() ? "no payment service on this machine" : "not logged in";
            Send("OnOrderCheck", FAILED, std::move(order));
            return;
        }
        const auto text = [&](std::string_view key) {
            const auto found = order.find(key);
            return found != order.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        const auto number = [&](std::string_view key, const Json& fallback) {
            const auto found = order.find(key);
            return found != order.end() && found->is_number() ? *found : fallback;
        };
        const std::string url =
            fmt::format("{}/sdk/order?session={}&orderId={}&pid={}&count={}", Server(), Escape(Text("SESSION")),
                        Escape(text("orderId")), Escape(text("pid")), number("productCount", 1).dump());
        Exchanges::Start(url, [this, order](const std::optional<Json>& answer) mutable {
            const auto status = answer ? answer->find("orderStatus") : Json::const_iterator();
            const auto sdkOrder = answer ? answer->find("sdkOrderId") : Json::const_iterator();
            if (!answer || status == answer->end() || !status->is_number_integer() || sdkOrder == answer->end() ||
                !sdkOrder->is_string()) {
                order["orderStatus"] = CHECK_ERROR;
                order["orderErrReason"] = "the sandbox did not take the order";
                Send("OnOrderCheck", FAILED, std::move(order));
                return;
            }
            order["orderStatus"] = *status;
            order["sdkOrderId"] = *sdkOrder;
            order["orderChannel"] = "sandbox";
            Send("OnOrderCheck", 0, std::move(order));
        });
    }

private:
    std::string m_Module;
    bool m_DispatcherStarted = false;
    std::vector<std::pair<std::string, std::string>> m_Held;
    TextMap<std::string> m_Texts;
    TextMap<int> m_Numbers;
    TextMap<std::string> m_UserInfo;
    std::set<std::string, std::less<>> m_Products;
};

StandIn& TheStandIn() {
    static auto& standIn = *new StandIn;
    return standIn;
}

Json Unavailable(std::string_view what) {
    return {{"code", FAILED}, {"message", fmt::format("{} is not available on this machine", what)}};
}

void DefineFront(JavaObject& front, StandIn& sdk) {
    DeclareAll(front, FRONT_METHODS);
    for (const std::string_view name : FRONT_PLAIN)
        front.Declare(name, {Void, {}});
    for (const std::string_view name : FRONT_TEXTS)
        front.Declare(name, {String, {}});
    for (const std::string_view name : FRONT_NOTICES)
        front.Define(name, [] {});

    front.Define("oxloExtendFunc", [&sdk](const std::string& json) {
        const Json call = Json::parse(json, nullptr, false);
        const auto method = call.is_object() ? call.find("methodId") : Json::const_iterator();
        if (!call.is_object() || method == call.end() || !method->is_string())
            throw Plinth::JavaError("oxloExtendFunc takes {\"methodId\": text}");
        if (*method == "login")
            sdk.Login();
        else
            sdk.Send("OnFailure", FAILED, Unavailable(method->get<std::string>()));
    });
    front.Define("oxloPresentQRCodeScanner",
                 [&sdk](std::string_view, int) { sdk.Send("OnFailure", FAILED, Unavailable("the code scanner")); });
    front
        .Define("oxloLogout", [&sdk] { sdk.Logout(); })
        // There is no exit dialog, so the game quits on its own.
        .Define("oxloOpenExitView", [&sdk] { sdk.Send("OnExitViewFailed", FAILED, ""); })
        .Define("oxloShowCompactView", [](bool) {})
        .Define("setDebugMode", [](bool) {})
        .Define("oxloSetFloatBtnVisible", [](bool) {})
        .Define("oxloCollectEvent", [](std::string_view) {})
        .Define("oxloTrackCustomEvent", [](std::string_view, std::string_view) {})
        .Define("oxloSetUserIdentifier", [](std::string_view) {})
        .Define("getPropStr", [&sdk](std::string_view key) { return sdk.Text(key); })
        .Define("setPropStr", [&sdk](std::string_view key, std::string value) { sdk.SetText(key, std::move(value)); })
        .Define("getPropInt", [&sdk](std::string_view key, int fallback) { return sdk.Number(key, fallback); })
        .Define("setPropInt", [&sdk](std::string_view key, int value) { sdk.SetNumber(key, value); })
        .Define("resetCommonProp", [&sdk] { sdk.Reset(); })
        .Define("getUserInfo",
                [&sdk](std::string_view key) {
                    const auto found = sdk.UserInfo().find(key);
                    return found == sdk.UserInfo().end() ? std::string() : found->second;
                })
        .Define("setUserInfo",
                [&sdk](std::string_view key, std::string value) {
                    sdk.UserInfo().insert_or_assign(std::string(key), std::move(value));
                })
        .Define("hasLogin", [&sdk] { return sdk.LoggedIn(); })
        .Define("getAuthType", [&sdk] { return sdk.LoggedIn() ? 1 : 0; })
        .Define("getAuthTypeName", [&sdk] { return sdk.LoggedIn() ? "native" : "unlogin"; })
        .Define("getUdid", [] { return JavaClass::Find(JavaClass::TOOLS).Call<std::string>("GetMacAddress"); })
        .Define("getChannel", [] { return Settings::Text("sdk.channel"); })
        .Define("getAppChannel", [] { return Settings::Text("sdk.channel"); })
        .Define("oxloGetChannelID", [] { return Settings::Text("sdk.channel"); })
        .Define("getPlatform", [] { return "pc"; })
        // There is no SIM card to ask.
        .Define("getChannelByImsi", [] { return ""; })
        .Define("getChannelByImsiEx", [] { return ""; })
        .Define("getPayChannel", [] { return Settings::Flag("sdk.sandbox_orders") ? "sandbox" : ""; })
        .Define("getPayChannelByPid",
                [](std::string_view) { return Settings::Flag("sdk.sandbox_orders") ? "sandbox" : ""; })
        .Define("hasFeature", [](std::string_view) { return false; })
        .Define("isBinded", [](std::string_view) { return false; })
        .Define("oxloHasPlatform", [](std::string_view) { return false; })
        .Define("requestPermission", [](std::string_view, int) {});
}

} // namespace

void DefineSdk() {
    StandIn& sdk = TheStandIn();
    const Ref<JavaObject> front = New<JavaObject>(std::string(FRONT));
    DefineFront(*front, sdk);
    JavaClass& frontClass = JavaClass::Add(FRONT);
    DeclareAll(frontClass, CLASS_METHODS);
    // NOLINTNEXTLINE(performance-no-automatic-move): each call answers the same object.
    frontClass.Define("getInst", [front] { return front; })
        .Define("setCallbackModule", [&sdk](std::string module) { sdk.SetModule(std::move(module)); })
        .Define("oxloCheckOrder",
                [&sdk](const std::string& order) {
                    Json json = Json::parse(order, nullptr, false);
                    if (!json.is_object())
                        throw Plinth::JavaError("oxloCheckOrder takes an order object");
                    sdk.CheckOrder(std::move(json));
                })
        .Define("oxloCheckOrder",
                [&sdk](const std::string& pid, const std::string& orderId, const std::string& orderEtc) {
                    sdk.CheckOrder({{"orderId", orderId},
                                    {"pid", pid},
                                    {"productCurrentPrice", -1},
                                    {"productCount", 1},
                                    {"orderStatus", 0},
                                    {"orderEtc", orderEtc}});
                })
        // A sandbox order needs no consuming, and no other kind gets this far.
        .Define("oxloConsume", [](std::string_view) {})
        .Define("oxloShare", [&sdk](std::string_view) { sdk.Send("OnShare", FAILED, false); });

    const Ref<JavaObject> manager = New<JavaObject>(std::string(MANAGER));
    // No share platform is installed.
    manager->Define("oxloHasPlatform", [](std::string_view) { return false; });
    // NOLINTNEXTLINE(performance-no-automatic-move): each call answers the same object.
    JavaClass::Add(MANAGER).Define("getInst", [manager] { return manager; });

    JavaClass::Add(ORDERS)
        .Define("regProduct", [&sdk](std::string pid, std::string_view, float, int) { sdk.Products().insert(pid); })
        .Define("regProduct",
                [&sdk](const std::string& product) {
                    const Json json = Json::parse(product, nullptr, false);
                    const auto pid = json.is_object() ? json.find("pid") : Json::const_iterator();
                    if (!json.is_object() || pid == json.end() || !pid->is_string())
                        throw Plinth::JavaError("regProduct takes a product object with a \"pid\"");
                    sdk.Products().insert(pid->get<std::string>());
                })
        .Define("hasProduct", [&sdk](std::string_view pid) { return sdk.Products().contains(pid); });

    JavaClass::Add(PLUGIN).Define("init", [&sdk] { sdk.Send("OnFinishInit", 0, ""); });
}

} // namespace Quill::Device::Desktop

namespace Quill::Device::AppSide {

void SdkDispatcherStarted() {
    Prepare();
    Desktop::TheStandIn().DispatcherStarted();
}

} // namespace Quill::Device::AppSide
