-- The main window: who the player is, on a card that opens the figure card, what they carry, the latest notice, a
-- button that asks the server, a row of the items the player has lately had in hand, and a button that opens the bag.

local Notice = require "sample/notice"
local Session = require "sample/session"

SampleMainWnd = {}
SampleMainWnd.__index = SampleMainWnd

local function Label(object)
    return object:GetComponent("ToolkitLabel")
end

function SampleMainWnd:new()
    return setmetatable({}, self)
end

function SampleMainWnd:Awake()
    self.root = self.csobj.Owner
    self.button = self.m_Ask
    local item = Session.FirstItem()
    Label(self.m_ItemName).text = item.Name
    Label(self.m_ItemDescription).text = item.Description
    Label(self.m_NoticeText).text = Notice.Text
    self.m_Ask:GetComponent("ToolkitInputRelay").onClick:Add(function() self:Ask() end)
    self.m_Chat:GetComponent("ToolkitInputRelay").onClick:Add(function() self:OpenChat() end)
    self.m_Settings:GetComponent("ToolkitInputRelay").onClick:Add(function() self:OpenSettings() end)
    self.m_Bag:GetComponent("ToolkitInputRelay").onClick:Add(function() Quill.UI.CUIManager.ShowUI(SampleBagWnd.Module) end)
    self.m_Card:GetComponent("ToolkitInputRelay").onClick:Add(function() self:OpenFigure() end)
    self:ShowRecent()
end

-- The sample's items over and over, newest first: enough that the row runs on well past the screen.
local RECENT_COUNT = 30

function SampleMainWnd:ShowRecent()
    local ids = {}
    for id in pairs(Item_Item or {}) do
        ids[#ids + 1] = id
    end
    table.sort(ids)
    local recent = {}
    for i = 1, #ids > 0 and RECENT_COUNT or 0 do
        recent[i] = ids[(i - 1) % #ids + 1]
    end
    local row = self.root:Find("Recent")
    self.recent = row:GetComponent("UIScrollViewLoop")
    local view = row:GetComponent("ToolkitScrollView")
    self.recent:Init(self.root:Find("RecentCell"), recent, function(cell, id)
        Label(cell:Find("Name")).text = Item_Item[id].Name
        -- The row keeps within what its live cells span.
        view:InvalidateBounds()
    end)
end

function SampleMainWnd:Init()
    self:ShowConnection(Session.connection)
    self:ShowPlayer()
    Session.Watch(self)
    -- A connection lost before the world was entered asks here.
    if Session.lost then
        self:ShowLost(Session.lost)
    end
    SampleHome = self
    EventManager.Broadcast(UIEvents.HomeShown, {})
end

function SampleMainWnd:OnDestroy()
    Session.Unwatch(self)
    if SampleHome == self then
        SampleHome = nil
    end
end

function SampleMainWnd:ShowConnection(text)
    Label(self.m_Connection).text = text
    self.server = Session.server
end

-- In the world a lost connection asks the player what to do: make it again, or go back to the login window. One box
-- stands until it is answered; a connection made again that fails asks again.
function SampleMainWnd:ShowLost(reason)
    if self.lostBox then
        return
    end
    local function Answered(action)
        return function()
            self.lostBox = nil
            action()
        end
    end
    self.lostBox = Quill.UI.MessageWndManager.ShowOKCancelMessage(Session.Text("SERVER_LOST", { reason = reason }),
        Answered(Session.Reconnect), Answered(Session.BackToLogin), Session.Text("SERVER_RECONNECT"),
        Session.Text("SERVER_BACK_TO_LOGIN"), false, false)
end

function SampleMainWnd:ShowAnswer(text)
    Label(self.m_Answer).text = text
end

-- What the session knows of the player: the record the server sent, or that there is no server.
function SampleMainWnd:ShowPlayer()
    local player = Session.player
    if player then
        Label(self.m_PlayerName).text = player.Name
        Label(self.m_PlayerLevel).text = Session.Text("PLAYER_LEVEL", { level = player.Grade })
    elseif Session.offline then
        Label(self.m_PlayerName).text = Session.Text("PLAYER_OFFLINE")
        Label(self.m_PlayerLevel).text = Session.Text("PLAYER_LEVEL_UNKNOWN")
    end
    self.player = player
end

function SampleMainWnd:Ask()
    SoundManager.Inst:PlayOneShot(SoundManager.UISoundEvents.ButtonClick, Plinth.Vector3(0, 0, 0), nil)
    self:ShowAnswer(Session.Ask())
end

function SampleMainWnd:OpenChat()
    Quill.UI.CUIManager.ShowUI(SampleChatWnd.Module)
end

function SampleMainWnd:OpenFigure()
    Quill.UI.CUIManager.ShowUI(SampleFigureWnd.Module)
end

function SampleMainWnd:OpenSettings()
    Quill.UI.CUIManager.ShowUI(SampleSettingsWnd.Module)
end
