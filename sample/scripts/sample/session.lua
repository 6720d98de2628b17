-- What the windows show of the player's session: the line about the connection, the player's record once the server
-- has sent it, and the server to ask. The windows that show it watch it while they are open. A lost connection is
-- told to them as well, and they may have it made again, or take the player back to the login window.

local Levels = require "sample/levels"

local Session = { connection = "", offline = false, answers = 0 }

-- The item that every new player carries.
local FIRST_ITEM = 1001

local watchers = (require "sample/watchers").new()

local function Tell(what, ...)
    watchers:Tell(what, ...)
end

-- Its row of the design data, which the start-up has loaded.
function Session.FirstItem()
    return Item_Item and Item_Item[FIRST_ITEM]
end

function Session.Watch(watcher)
    watchers:Add(watcher)
end

function Session.Unwatch(watcher)
    watchers:Remove(watcher)
end

-- A text of the message table, its placeholders filled from `args`.
function Session.Text(name, args)
    return MessageMgr.Inst:FormatMessageByName(name, args or {})
end

local function SetConnection(text)
    Session.connection = text
    Tell("ShowConnection", text)
end

function Session.ShowOffline()
    Session.offline = true
    SetConnection(Session.Text("SERVER_NOT_SET"))
    Tell("ShowPlayer")
end

-- Connects through `Server` (the game server's connection), which reports back here.
function Session.Connect(address, Server)
    Session.ShowConnecting(address)
    Session.link = Server.Connect(address, Session)
end

function Session.ShowConnecting(address)
    Session.lost = nil
    SetConnection(Session.Text("SERVER_CONNECTING", { address = address }))
end

-- The server has sent the player's record.
function Session.ShowPlayer(player, address, server)
    Session.player, Session.server, Session.lost = player, server, nil
    SetConnection(Session.Text("SERVER_CONNECTED", { address = address }))
    Tell("ShowPlayer")
end

-- The connection has ended, or could not be made; `reason` says which, and stays in `lost` until it is made again.
function Session.ShowDisconnected(reason)
    Session.server, Session.lost = nil, reason
    SetConnection(reason)
    Tell("ShowLost", reason)
end

-- Makes the lost connection again.
function Session.Reconnect()
    local link = Session.link
    if link and not Session.server then
        Session.ShowConnecting(link.address)
        link:Reconnect()
    end
end

-- Leaves the world for the login window, where the connection is made again as at the start: once the main window
-- has gone, so that a connection that fails again is only said on the login window, and asks nothing.
function Session.BackToLogin()
    Levels.Enter("Login", Quill.UI.CUIManager.EUIModuleGroup.ELoginUI, Session.Reconnect)
end

-- Asks the server and answers what to show until it replies, or why it cannot be asked.
function Session.Ask()
    if not Session.server then
        return Session.Text("SERVER_NOT_CONNECTED")
    end
    Session.answers = Session.answers + 1
    Session.server:Ask(Session.answers, Session.Text("SERVER_GREETING"))
    return Session.Text("SERVER_WAITING")
end

function Session.ShowAnswer(number, text)
    Tell("ShowAnswer", Session.Text("SERVER_ANSWERED", { number = ("%d"):format(number), text = text }))
    EventManager.Broadcast(UIEvents.ServerAnswered, { number = number, text = text })
end

return Session
