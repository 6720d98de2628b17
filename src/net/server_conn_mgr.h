#pragma once

#include "engine/platform.h"
#include "net/common_conn.h"
#include "net/disconnect_reasons.h"

#include <map>

namespace Quill::Net {

// The connections to the login server and the game server. Any other kind of server raises. A connect that fails
// leaves its stream in place, so the next is refused until that kind is shut down. Main thread only.
class CServerConnMgr final : public Object {
public:
    using LuaRPCDefine = Net::LuaRPCDefine;

    static CServerConnMgr& Inst();

    void ConnectTo(SER sp, const std::string& ip, std::uint16_t port);
    void ShutDown(SER sp);
    void CloseRecv(SER sp);
    bool IsAlive(SER sp);
    // Closes both halves, and reports the disconnection before it returns.
    void DetachFromServer(SER sp);

    static void SendLuaRPC(SER sp, std::uint16_t id);
    static void SendLuaRPC(SER sp, std::uint16_t id, const LuaRPCDefine& define, const ValueList& p);
    static void SendLuaRPCWithIntervalCheck(SER sp, std::uint16_t id, int interval, const NullableText& message);
    static void SendLuaRPCWithIntervalCheck(SER sp, std::uint16_t id, int interval, const NullableText& message,
                                            const LuaRPCDefine& define, const ValueList& p);
    static void ResetHeartBeat(SER sp);

    // Does nothing unless a script replaces it.
    void SetGasNetworkEncryptCipher(ByteView recvCipher, ByteView sendCipher);
    // On the game server's connection.
    void StartDecrypt();

    // Detaches, and has the player told why unless the code is 0.
    void SendDisconnectReason(SER sp, int codeInt);
    // How the player is told. For an outdated client, confirming should start the download of the new version.
    static inline Callback<void(const std::string& text, bool isOutdated)> s_ShowDisconnectReason;

    bool IsAppFocus();
    void OnFocusChange(bool hasFocus);
    void OnClientMirraPlayerCreated();
    // Remembers the kind of network, unless there is none.
    void SetLastReachability();

    Plinth::NetworkReachability m_LastAvailableNetworkType = Plinth::NetworkReachability::NotReachable;
    bool m_bAppFocus = true;
    const std::map<SER, Ref<CommonConn>> m_Conns;
    OrderedMap<EnumDisconnectReason, std::string> SLoginDisconnectReason2Message = DefaultDisconnectMessageKeys();
    OrderedMap<EnumMirraDisconnectReason, std::string> MirraLoginDisconnectReason2Message = DefaultDisconnectTexts();

private:
    CServerConnMgr();

    static void OnMirraPlayerCreated();
    CommonConn& GetConn(SER sp);
    std::string TextOf(EnumMirraDisconnectReason reason) const;
};

// Where scripts hand over a login ticket that reached them rather than a compiled handler.
class Server2App final : public Object {
public:
    static Server2App& Inst();

    void SendLoginTicket(std::string_view ticket, std::string_view ip, std::string_view port);
    void Ping();

private:
    Server2App();
};

} // namespace Quill::Net
