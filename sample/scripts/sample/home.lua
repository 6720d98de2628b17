-- The home screen: who the player is, what they carry, the latest notice, and a button that asks the server.

local Notice = require "sample/notice"

local Resources = Quill.Engine.CResourceMgr.Inst

local Home = {}
Home.__index = Home

-- The item that every new player carries.
local FIRST_ITEM = 1001

local function LabelAt(root, path)
    return root:Find(path):GetComponent("Label")
end

-- Loads the screen and shows it; a routine.
function Home.Open()
    local load = Resources:Load(Plinth.SceneObject, "UI/Prefab/Sample/Home.prefab", false, false)
    coroutine.yield(load)
    assert(load.Resource, "the home screen is missing")
    local root = load.Resource:Instantiate()
    local self = setmetatable({ root = root, answers = 0 }, Home)

    local item = Item_Item[FIRST_ITEM]
    LabelAt(root, "Item/Name").Text = item.Name
    LabelAt(root, "Item/Description").Text = item.Description
    LabelAt(root, "Notice/Text").Text = Notice.Text

    self.button = root:Find("Ask"):GetComponent("Button")
    self.button.Clicked:Add(function() self:Ask() end)
    SampleHome = self
    return self
end

function Home:SetConnection(text)
    LabelAt(self.root, "Connection").Text = text
end

function Home:SetAnswer(text)
    LabelAt(self.root, "Answer").Text = text
end

function Home:ShowOffline()
    LabelAt(self.root, "Player/Name").Text = "离线"
    LabelAt(self.root, "Player/Level/Text").Text = "等级 —"
    self:SetConnection("未设置游戏服务器 (game.server)")
end

function Home:ShowConnecting(address)
    self:SetConnection("正在连接 " .. address)
end

-- The server has sent the player's record.
function Home:ShowPlayer(player, address)
    LabelAt(self.root, "Player/Name").Text = player.Name
    LabelAt(self.root, "Player/Level/Text").Text = "等级 " .. player.Grade
    self:SetConnection("已连接 " .. address)
    self.player = player
end

function Home:ShowDisconnected(reason)
    self:SetConnection(reason)
    self.server = nil
end

function Home:Ask()
    SoundManager.Inst:PlayOneShot(SoundManager.UISoundEvents.ButtonClick, Plinth.Vector3(0, 0, 0), nil)
    if not self.server then
        return self:SetAnswer("没有连上服务器")
    end
    self.answers = self.answers + 1
    self:SetAnswer("……")
    self.server:Ask(self.answers, "你好")
end

function Home:ShowAnswer(number, text)
    self:SetAnswer(("服务器回答 #%d：%s"):format(number, text))
    EventManager.Broadcast(UIEvents.ServerAnswered, { number = number, text = text })
end

return Home
