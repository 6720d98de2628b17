-- The chat window: the latest lines with their links, a field to write in, and the place where the emoticon picker
-- opens. A tap on a link runs its action; a tap elsewhere on the lines does nothing.

local Chat = require "sample/chat"

SampleChatWnd = {}
SampleChatWnd.__index = SampleChatWnd

SampleChatWnd.Module = Quill.UI.CUIModule("ChatWnd", "UI/Prefab/Chat/ChatWnd.prefab",
    Quill.UI.UIParentType.POP_UI_ROOT, false, true, false)

local function Label(object)
    return object:GetComponent("ToolkitLabel")
end

local function OnClick(object, action)
    object:GetComponent("ToolkitInputRelay").onClick:Add(action)
end

function SampleChatWnd:new()
    return setmetatable({}, self)
end

function SampleChatWnd:Awake()
    self.field = self.m_Field:GetComponent("ToolkitInput")
    self.lines = Label(self.m_Lines)
    OnClick(self.m_Lines, function() self:TapLines() end)
    OnClick(self.m_Send, function() self:Send() end)
    OnClick(self.m_Emoticons, function() self:OpenEmoticons() end)
    OnClick(self.m_Close, function() Quill.UI.CUIManager.CloseUI(SampleChatWnd.Module, false) end)
    self.field.onSubmit:Add(function() self:Send() end)
end

function SampleChatWnd:Init()
    Chat.Watch(self)
    SampleChat = self
    self:ShowLines()
    self:ShowStatus()
end

function SampleChatWnd:OnDestroy()
    Chat.Unwatch(self)
    if SampleChat == self then
        SampleChat = nil
    end
end

function SampleChatWnd:ShowLines()
    local shown = {}
    for i, line in ipairs(Chat.lines) do
        shown[i] = Quill.UI.Utils.TranslateToVellumText(line)
    end
    self.lines.text = table.concat(shown, "\n")
end

function SampleChatWnd:ShowStatus()
    Label(self.m_Status).text = Chat.status
end

function SampleChatWnd:TapLines()
    local url = self.lines:GetUrlAtPosition(ToolkitCamera.lastHit.point)
    if url then
        ChatLinkMgr.ProcessLinkClick(url, nil)
    end
end

function SampleChatWnd:Send()
    local text = self.field.value
    if text and text ~= "" then
        Chat.Add("[sky]我[-]：" .. text)
        self.field.value = ""
    end
end

-- The emoticon picker opens here once it exists.
function SampleChatWnd:OpenEmoticons()
    Chat.ShowStatus("表情面板即将开放")
end
