/*
 * Turns the action name and arguments of a tapped link into a call of one built-in handler.
 * `InvokeAction` stores the click's environment in the shared `s_Env`, looks the name up in a
 * fixed table, fits the argument list to the handler's parameter count and calls it through a
 * function pointer. The handlers mostly write a log line; `WebLinkClick` also checks the address
 * and passes it to `s_OpenURL`. The public methods begin with their hotfix line, which must stay
 * first so that a script can take over before the built-in body runs.
 */
#include "richtext/chat_link_actions.h"

#include "core/log_mgr.h"
#include "data/properties/varbinary.h"
#include "game/game_common_defs.h"
#include "script/hotfix.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Quill::RichText {
namespace {

// Shared by the handlers' click lines, so that one search of the log finds them together.
constexpr std::string_view PREFIX = "连接回调 ";

// The count stands beside the call because the table's lambdas index `args` without a check: an
// entry that reads `a[1]` needs a count of at least 2.
struct LinkAction {
    std::string_view name;
    std::size_t parameters;
    // The lambdas capture nothing and so convert to this plain pointer.
    void (*call)(const std::vector<std::string>& args);
};

// The whole set of actions that a link can name.
const std::array<LinkAction, 8> ACTIONS = {{
    {"ItemClick", 2, [](const auto& a) { ChatLinkActions::ItemClick(a[0], a[1]); }},
    {"AddFriendClick", 2, [](const auto& a) { ChatLinkActions::AddFriendClick(a[0], a[1]); }},
    {"AddTempFriendClick", 2, [](const auto& a) { ChatLinkActions::AddTempFriendClick(a[0], a[1]); }},
    {"ApplyTeamClick", 2, [](const auto& a) { ChatLinkActions::ApplyTeamClick(a[0], a[1]); }},
    {"PlayerClick", 2, [](const auto& a) { ChatLinkActions::PlayerClick(a[0], a[1]); }},
    {"CopyToClipBoardClick", 1, [](const auto& a) { ChatLinkActions::CopyToClipBoardClick(a[0]); }},
    {"NoActionClick", 2, [](const auto& a) { ChatLinkActions::NoActionClick(a[0], a[1]); }},
    {"WebLinkClick", 1, [](const auto& a) { ChatLinkActions::WebLinkClick(a[0]); }},
}};

void LogTwo(std::string_view action, const std::string& first, const std::string& second) {
    Core::CLogMgr::Log(fmt::format("{}{}: {} param2: {}", PREFIX, action, first, second));
}

bool IsWebAddress(std::string_view url) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const std::string_view scheme : {"http://", "https://"}) {
        // The size test comes first, since `std::equal` would otherwise read past the end of a
        // shorter address.
        if (url.size() > scheme.size() &&
            std::equal(scheme.begin(), scheme.end(), url.begin(), [&](char s, char u) { return s == lower(u); }))
            return true;
    }
    return false;
}

} // namespace

void ChatLinkActions::InvokeAction(const std::string& actionName, const std::vector<std::string>& args,
                                   const ChatLinkMgr::Environment& env) {
    HOTFIX_STATIC(ChatLinkActions, InvokeAction, actionName, args, env);
    // Stored before the lookup, so an unknown name also replaces the environment of the previous
    // click.
    s_Env = env;
    try {
        const auto action = std::find_if(ACTIONS.begin(), ACTIONS.end(),
                                         [&](const LinkAction& entry) { return entry.name == actionName; });
        // Thrown to reach the handler below, so that an unknown name and a failing action are
        // logged the same way.
        if (action == ACTIONS.end())
            throw std::invalid_argument(fmt::format("no link action is called \"{}\"", actionName));
        // Starts as empty strings, then takes what was given: for `ItemClick`, {"7"} becomes {"7",
        // ""}; for `WebLinkClick`, {"a", "b"} becomes {"a"}.
        std::vector<std::string> given(action->parameters);
        std::copy_n(args.begin(), std::min(args.size(), action->parameters), given.begin());
        action->call(given);
    } catch (const std::exception& error) {
        Core::CLogMgr::LogError(std::string(error.what()) + "\n");
    }
}

void ChatLinkActions::ItemClick(const std::string& templateId, const std::string& param2) {
    HOTFIX_STATIC(ChatLinkActions, ItemClick, templateId, param2);
    // An id that cannot be read ends the click without a log line.
    if (!templateId.empty() && Game::GameCommonDefs::ReadableStringToUuid(templateId))
        LogTwo("ItemClick", templateId, param2);
}

void ChatLinkActions::AddFriendClick(const std::string& templateId, const std::string& param2) {
    HOTFIX_STATIC(ChatLinkActions, AddFriendClick, templateId, param2);
    LogTwo("AddFriendClick", templateId, param2);
}

void ChatLinkActions::AddTempFriendClick(const std::string& templateId, const std::string& param2) {
    HOTFIX_STATIC(ChatLinkActions, AddTempFriendClick, templateId, param2);
    LogTwo("AddTempFriendClick", templateId, param2);
}

void ChatLinkActions::ApplyTeamClick(const std::string& templateId, const std::string& param2) {
    HOTFIX_STATIC(ChatLinkActions, ApplyTeamClick, templateId, param2);
    LogTwo("ApplyTeamClick", templateId, param2);
}

void ChatLinkActions::PlayerClick(const std::string& playerId, const std::string& playerName) {
    HOTFIX_STATIC(ChatLinkActions, PlayerClick, playerId, playerName);
    LogTwo("PlayerClick", playerId, playerName);
}

void ChatLinkActions::CopyToClipBoardClick(const std::string& Text) {
    HOTFIX_STATIC(ChatLinkActions, CopyToClipBoardClick, Text);
    Core::CLogMgr::Log(fmt::format("{}CopyToClipBoardClick: {}", PREFIX, Text));
}

// Links such as "join" and "location" name this action, so it needs its table entry: without it
// each tap on them would be logged as an error.
void ChatLinkActions::NoActionClick(const std::string& id, const std::string& displaytext) {
    HOTFIX_STATIC(ChatLinkActions, NoActionClick, id, displaytext);
}

void ChatLinkActions::WebLinkClick(const std::string& url) {
    HOTFIX_STATIC(ChatLinkActions, WebLinkClick, url);
    // Logged before the check, so that refused addresses leave this line too.
    Core::CLogMgr::Log(fmt::format("{}WebLinkClick: {}", PREFIX, url));
    if (!IsWebAddress(url)) {
        Core::CLogMgr::LogWarning("a chat link to something other than a web address is not opened: " + url);
        return;
    }
    if (s_OpenURL)
        s_OpenURL(url);
}

} // namespace Quill::RichText
