-- The connection to the game server: log in, switch the cipher on, take the player's record and the channel's lines,
-- and echo questions. It is made over TLS, since only a server with the pinned key may send code patches. Once lost it
-- may be made again, to the same address and with the same handlers.

local Chat = require "sample/chat"

local Net = Quill.Engine.Network.NetworkMgr.Inst

local Server = {}
Server.__index = Server

-- The messages that the development game server speaks.
local LOGIN, CIPHER_ON, ASK, CHAT_HISTORY = 100, 101, 102, 103
local LOGIN_TICKET, CIPHER_KEYS, CODE_PATCH, PLAYER, ANSWER, CHAT = 200, 201, 202, 203, 204, 205

function Server.Connect(address, session)
    local self = setmetatable({}, Server)
    local protocol = Quill.Engine.Network.NetworkMgr.RpcProtocolHandler()
    protocol:RegisterCppRpcAsGac2Gateway()
    protocol:RegisterLoginTicketRpc(LOGIN_TICKET)
    protocol:RegisterApplyPatchRpc(CODE_PATCH)
    protocol:RegisterLuaRpc(CIPHER_KEYS, "CC", "CipherKeys", function(id, args)
        Net:SetRecvEncryptCipher(id, args[0])
        Net:SetSendEncryptCipher(id, args[1])
        Net:StartRecvDecrypt(id)
        Net:SendRpc(id, CIPHER_ON, "", {})
        Net:StartSendEncrypt(id)
    end)
    protocol:RegisterLuaRpc(PLAYER, "U", "Player", function(id, args)
        local player = Quill.Game.Properties.CPropertyBasic_Player()
        if player:LoadFromString(args[0]) then
            session.ShowPlayer(player, address, self)
            -- The channel's past lines are shown once; a connection made again brings only new ones.
            if not self.historyAsked then
                self.historyAsked = true
                Net:SendRpc(id, CHAT_HISTORY, "", {})
            end
        end
    end)
    protocol:RegisterLuaRpc(ANSWER, "IS", "Answer", function(_, args)
        session.ShowAnswer(args[0], args[1])
    end)
    protocol:RegisterLuaRpc(CHAT, "S", "Chat", function(_, args)
        Chat.Add(args[0])
    end)

    -- A connect that fails is reported as a disconnection first, which says nothing of its own: only a connection
    -- that was up can be lost.
    local callback = {}
    function callback:OnConnected(id)
        self.up = true
        Net:SendRpc(id, LOGIN, "S", { "guest" })
    end
    function callback:OnConnectFailed()
        session.ShowDisconnected(session.Text("SERVER_UNREACHABLE", { address = address }))
    end
    function callback:OnDisconnected()
        if self.up then
            self.up = false
            session.ShowDisconnected(session.Text("SERVER_DISCONNECTED"))
        end
    end
    self.protocol, self.events = protocol, { m_Callback = callback }
    self.address = address
    self:Reconnect()
    return self
end

-- Connects anew, unless a connection is still up or under way.
function Server:Reconnect()
    local connection = self.protocol.Conn
    if connection and connection:IsAlive() then
        return
    end
    self.client = Net:CreateSSLClient(0, nil, self.address, self.protocol, self.events)
end

function Server:Ask(number, text)
    Net:SendRpc(self.client, ASK, "IS", { number, text })
end

return Server
