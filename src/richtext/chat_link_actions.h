#pragma once

#include "base/callback.h"
#include "richtext/chat_link.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::RichText {

// What a tap on a chat link does, found by the action name that the link carries. The names come from chat, so only
// the actions of the table below can be reached. The built-in actions write a log line; scripts replace them for
// what the player should see. Main thread only.
class ChatLinkActions {
public:
    // The environment of the latest click, for the actions to read.
    static inline ChatLinkMgr::Environment s_Env;

    // Exactly as many arguments as the action has parameters reach it: missing ones are empty, extra ones dropped.
    // Nothing raises: an unknown name or a failing action is logged as an error.
    static void InvokeAction(const std::string& actionName, const std::vector<std::string>& args,
                             const ChatLinkMgr::Environment& env);

    static void ItemClick(const std::string& templateId, const std::string& param2);
    static void AddFriendClick(const std::string& templateId, const std::string& param2);
    static void AddTempFriendClick(const std::string& templateId, const std::string& param2);
    static void ApplyTeamClick(const std::string& templateId, const std::string& param2);
    static void PlayerClick(const std::string& playerId, const std::string& playerName);
    static void CopyToClipBoardClick(const std::string& Text);
    static void NoActionClick(const std::string& id, const std::string& displaytext);
    // Only http and https addresses are opened, since any sender can write one; anything else is logged.
    static void WebLinkClick(const std::string& url);

    // Opens an address in the game's web view; empty until that view exists, and then web links open nothing.
    static inline Callback<void(const std::string& url)> s_OpenURL;
};

} // namespace Quill::RichText
