#include "devserver/game_session.h"

#include "devserver/listener.h"
#include "engine/clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace Quill::DevServer {
namespace {

using Net::LuaRPCDefine;

enum RpcId : std::uint16_t {
    PONG = 35,
    PING = 85,
    LOGIN = 100,
    CIPHER_ON = 101,
    ECHO = 102,
    CHAT_HISTORY = 103,
    LOGIN_TICKET = 200,
    CIPHER_KEYS = 201,
    CODE_PATCH = 202,
    PLAYER = 203,
    ECHOED = 204,
    CHAT = 205,
};

// What the channel has said before the player came: an item, a player and a web page to tap, and emoticons.
constexpr std::string_view CHAT_LINES[] = {
    "[gold]掌柜[-]：新到 <link item={Id=000003e900000001,Name=\"青竹笔\"}> 一支 #12",
    "<link player={Id=10001,Name=\"Wanderer\"}> 说：有人组队吗 #3#5",
    "攻略在这里：<link url={Id=https://example.com/guide,Display=攻略}> #1",
};

// The server's half of the running cipher: where the client adds to the key the byte that it has made, this side adds
// the one that it was given.
void RunCipher(std::span<char> bytes, std::uint8_t& key) {
    for (char& byte : bytes)
        key += static_cast<std::uint8_t>(std::exchange(byte, static_cast<char>(byte ^ key)));
}

} // namespace

GameSession::GameSession(const Content& content, bool clientEnciphers)
    : m_Content(content), m_ClientEnciphers(clientEnciphers) {
    Send(PING, "ILL", {1, Plinth::Clock::UnixMilliseconds(), 0});
}

void GameSession::Receive(ByteView bytes) {
    Take(Bytes(bytes));
    while (HandleMessage()) {
    }
}

void GameSession::Take(Bytes bytes) {
    if (m_Stage == Stage::Playing && m_ClientEnciphers)
        RunCipher(bytes, m_RecvKey);
    m_Input.Write(bytes);
}

bool GameSession::HandleMessage() {
    struct Request {
        RpcId id;
        LuaRPCDefine layout;
        void (GameSession::*handle)(const Net::ValueList&);
    };
    static const Request REQUESTS[] = {
        {PONG, LuaRPCDefine("ILL"), nullptr},
        {LOGIN, LuaRPCDefine("S"), &GameSession::OnLogin},
        {CIPHER_ON, LuaRPCDefine(""), &GameSession::OnCipherOn},
        {ECHO, LuaRPCDefine("IS"), &GameSession::OnEcho},
        {CHAT_HISTORY, LuaRPCDefine(""), &GameSession::OnChatHistory},
    };

    std::uint16_t id = 0;
    if (int start = 0; !m_Input.TryGet(id, start))
        return false;
    const Request* request = std::ranges::find(REQUESTS, id, &Request::id);
    if (request == std::end(REQUESTS))
        throw FormatError(fmt::format("there is no RPC {}", id));
    const Net::LuaRPC message = request->layout.Unpack(m_Input, id);
    if (!m_Input.Skip(message.len))
        return false;
    if (request->handle)
        (this->*request->handle)(message.datas.value_or(Net::ValueList()));
    return true;
}

void GameSession::Advance(Stage from, Stage to) {
    if (std::exchange(m_Stage, to) != from)
        throw FormatError("a step of the login is out of its turn");
}

void GameSession::OnLogin(const Net::ValueList&) {
    Advance(Stage::Greeted, Stage::KeysSent);
    std::random_device random;
    m_SendKey = static_cast<std::uint8_t>(random());
    m_RecvKey = static_cast<std::uint8_t>(random());
    Send(LOGIN_TICKET, "SSS",
         {Net::TaggedValue::Text(fmt::format("{:08x}", random())), Net::TaggedValue::Text(Listener::HOST),
          Net::TaggedValue::Text(std::to_string(m_Content.port))});
    Send(CIPHER_KEYS, "CC", {m_SendKey, m_RecvKey});
}

void GameSession::OnCipherOn(const Net::ValueList&) {
    Advance(Stage::KeysSent, Stage::Playing);
    // What arrived behind this message is enciphered already.
    Bytes behind(m_Input.Unread());
    m_Input.CleanUp();
    Take(std::move(behind));

    Send(CODE_PATCH, "IIU", {1, 1, Net::TaggedValue::ByteString(m_Content.patch)});
    Send(PLAYER, "U", {Net::TaggedValue::ByteString(m_Content.player)});
}

void GameSession::OnChatHistory(const Net::ValueList&) {
    for (const std::string_view line : CHAT_LINES)
        Send(CHAT, "S", {Net::TaggedValue::Text(std::string(line))});
}

void GameSession::OnEcho(const Net::ValueList& args) {
    Send(ECHOED, "IS", args);
}

void GameSession::Send(std::uint16_t id, std::string_view define, const Net::ValueList& args) {
    m_Message.CleanUp();
    m_Message.Write(id);
    LuaRPCDefine(define).Pack(m_Message, args);
    output += m_Message.Unread();
    if (m_Stage == Stage::Playing)
        RunCipher(std::span(output).last(m_Message.Unread().size()), m_SendKey);
}

} // namespace Quill::DevServer
