#pragma once

#include "net/lua_rpc_define.h"

namespace Quill::DevServer {

// One client's conversation with `GameServer`, as bytes in and bytes out.
class GameSession {
public:
    // What every client is told.
    struct Content {
        int port;
        Bytes patch;
        Bytes player;
    };

    // Over TLS a client does not encipher what it sends.
    GameSession(const Content& content, bool clientEnciphers);

    // Raises `FormatError` when the client breaks the protocol.
    void Receive(ByteView bytes);

    // Waits to be written; the caller removes what has been.
    Bytes output;

private:
    enum class Stage { Greeted, KeysSent, Playing };

    void Take(Bytes bytes);
    // False when the input holds no whole message.
    bool HandleMessage();
    void Advance(Stage from, Stage to);
    void OnLogin(const Net::ValueList& args);
    void OnCipherOn(const Net::ValueList& args);
    void OnEcho(const Net::ValueList& args);
    // The lines that the channel had before the player came, for a client that can show them.
    void OnChatHistory(const Net::ValueList& args);
    void Send(std::uint16_t id, std::string_view define, const Net::ValueList& args);

    const Content& m_Content;
    const bool m_ClientEnciphers;
    Stage m_Stage = Stage::Greeted;
    Net::CBuffer m_Input;
    Net::CBuffer m_Message;
    std::uint8_t m_SendKey = 0;
    std::uint8_t m_RecvKey = 0;
};

} // namespace Quill::DevServer
