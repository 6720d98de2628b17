-- What the windows show of the player's session: the line about the connection, the player's record once the server
-- has sent it, and the server to ask. The windows that show it watch it while they are open.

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

local function SetConnection(text)
    Session.connection = text
    Tell("ShowConnection", text)
end

function Session.ShowOffline()
    Session.offline = true
    SetConnection("未设置游戏服务器 (game.server)")
    Tell("ShowPlayer")
end

function Session.ShowConnecting(address)
    SetConnection("正在连接 " .. address)
end

-- The server has sent the player's record.
function Session.ShowPlayer(player, address, server)
    Session.player, Session.server = player, server
    SetConnection("已连接 " .. address)
    Tell("ShowPlayer")
end

function Session.ShowDisconnected(reason)
    Session.server = nil
    SetConnection(reason)
end

-- Asks the server and answers what to show until it replies, or why it cannot be asked.
function Session.Ask()
    if not Session.server then
        return "没有连上服务器"
    end
    Session.answers = Session.answers + 1
    Session.server:Ask(Session.answers, "你好")
    return "……"
end

function Session.ShowAnswer(number, text)
    Tell("ShowAnswer", ("服务器回答 #%d：%s"):format(number, text))
    EventManager.Broadcast(UIEvents.ServerAnswered, { number = number, text = text })
end

return Session
