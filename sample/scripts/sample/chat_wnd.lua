-- The chat window: the latest lines with their links and voice messages, a field to write in, the place where the
-- emoticon picker opens, and a button held down to record. A tap on a link runs its action, a tap on a voice message
-- plays it; a tap elsewhere on the lines does nothing.

local Chat = require "sample/chat"
local EmoticonPicker = require "sample/emoticon_picker"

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
    self.m_Record:GetComponent("ToolkitInputRelay").onPress:Add(function(_, pressed)
        if pressed then
            Chat.StartVoice()
        else
            Chat.StopVoice()
        end
    end)
    OnClick(self.m_Close, function()
        self:CloseEmoticons()
        Quill.UI.CUIManager.CloseUI(SampleChatWnd.Module, false)
    end)
    self.field.onSubmit:Add(function() self:Send() end)
end

function SampleChatWnd:Init()
    Chat.Watch(self)
    SampleChat = self
    self:ShowLines()
    self:ShowStatus()
end

-- The picker writes into this window's field, so it goes with the window.
function SampleChatWnd:CloseEmoticons()
    local picker = EmoticonPicker.Current()
    if picker then
        picker:Close()
    end
end

function SampleChatWnd:OnDestroy()
    self:CloseEmoticons()
    Chat.Unwatch(self)
    if SampleChat == self then
        SampleChat = nil
    end
end

-- A voice message shows its length and what was heard in it, as a link to itself.
function SampleChatWnd:ShowLines()
    local shown = {}
    self.voices = {}
    for i, line in ipairs(Chat.lines) do
        local voice = Quill.Game.VoiceMsg.Parse(line)
        if voice then
            self.voices[i] = voice
            shown[i] = ("[url=voice:%d][sky]语音 %d″[-] %s[/url]"):format(i, voice.DurationDisplayValue,
                Quill.UI.Utils.TranslateToVellumText(voice.Text))
        else
            shown[i] = Quill.UI.Utils.TranslateToVellumText(line)
        end
    end
    self.lines.text = table.concat(shown, "\n")
end

function SampleChatWnd:ShowStatus()
    Label(self.m_Status).text = Chat.status
end

function SampleChatWnd:TapLines()
    local url = self.lines:GetUrlAtPosition(ToolkitCamera.lastHit.point)
    local voice = url and self.voices[tonumber(url:match("^voice:(%d+)$"))]
    if voice then
        Chat.PlayVoice(voice)
    elseif url then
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

-- Each emoticon picked goes to the end of the line being written, as its code. The button opens the picker, and
-- closes it while it is open.
function SampleChatWnd:OpenEmoticons()
    if EmoticonPicker.IsShown() then
        return self:CloseEmoticons()
    end
    EmoticonPicker.Open(function(id)
        self.field.value = (self.field.value or "") .. "#" .. id
    end, self.m_Emoticons)
end
