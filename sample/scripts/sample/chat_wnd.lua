-- The chat window: the latest lines with their links and voice messages, a field to write in, the place where the
-- emoticon picker opens, and a button held down to record. A tap on a link runs its action, a tap on a voice message
-- plays it; a tap elsewhere on the lines does nothing. The lines are a list, the newest at the bottom, that keeps
-- cells only for the lines near what it shows; it follows new lines unless the player has scrolled up from the end.

local Chat = require "sample/chat"
local Session = require "sample/session"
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
    -- What each line shows and the voice message it holds, by the line's number, made when a cell first shows it.
    return setmetatable({ shown = {}, voices = {} }, self)
end

function SampleChatWnd:Awake()
    self.field = self.m_Field:GetComponent("ToolkitInput")
    self.list = self.m_Lines:GetComponent("Quill.UI.UISimpleTableView")
    self.scroll = self.list.scrollView
    local wnd = self
    self.list.dataSource = {
        NumberOfRows = function() return #Chat.lines end,
        CellForRowAtIndex = function(_, index) return wnd:LineCell(index) end,
    }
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
    self.list:LoadDataFromTail()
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

-- What starts a voice message.
local VOICE = "voice://"

-- A voice message shows its length and what was heard in it, as a link to itself.
function SampleChatWnd:Shown(i)
    local number = Chat.Number(i)
    local shown = self.shown[number]
    if shown then
        return shown
    end
    local line = Chat.lines[i]
    local voice = line:find(VOICE, 1, true) == 1 and Quill.Game.VoiceMsg.Parse(line)
    if voice then
        self.voices[number] = voice
        shown = ("[url=voice:%d]%s[/url]"):format(number, Session.Text("CHAT_VOICE", {
            seconds = ("%d"):format(voice.DurationDisplayValue), text = Quill.UI.Utils.TranslateToVellumText(voice.Text) }))
    else
        shown = Quill.UI.Utils.TranslateToVellumText(line)
    end
    self.shown[number] = shown
    return shown
end

function SampleChatWnd:LineCell(index)
    local cell = self.list:DequeueReusableCellWithIdentifier("line")
    if not cell then
        cell = self.list:AllocNewCellWithIdentifier(self.m_LineCell, "line")
        OnClick(cell, function() self:TapLine(cell) end)
    end
    Label(cell).text = self:Shown(index + 1)
    return cell
end

-- The list moves its cells to the lines that remain, and shows the new one at the end; where the end was in view, it
-- stays in view. A list that shows the first line when it goes is filled again from the line now first.
function SampleChatWnd:LineAdded(from, to)
    for number = from, to do
        self.shown[number] = nil
        self.voices[number] = nil
    end
    local dropped = to - from + 1
    if self.list:IsEmpty() then
        self.list:LoadDataFromTail()
        return
    end
    -- The line before the new one, which has a cell while the player reads the end.
    local following = self.list:IsVisible(#Chat.lines - 2 + dropped)
    if self.list:GetFirstVisibleIndex() < dropped then
        self.list:NotifyDataRemove(0)
    else
        self.list:UpdateIndexes(-dropped)
    end
    if following then
        self:FollowEnd()
    end
end

-- The view's edges, down from the middle of the lines' area, in the window's units.
local VIEW_HALF = 480
local PADDING = 4

-- Moves the newest line's bottom up to the bottom of the view; a history shorter than the view stays at the top.
function SampleChatWnd:FollowEnd()
    local cell = self.list:GetCellByIndex(#Chat.lines - 1)
    if not cell then
        return
    end
    local area = self.m_LinesArea
    local bottom = area:InverseTransformPoint(cell.Position).y - Label(cell).height - PADDING
    local by = -VIEW_HALF - bottom
    if by > 0 then
        self.scroll:MoveRelative(Plinth.Vector3(0, by, 0))
    end
end

function SampleChatWnd:ShowStatus()
    Label(self.m_Status).text = Chat.status
end

function SampleChatWnd:TapLine(cell)
    local url = Label(cell):GetUrlAtPosition(ToolkitCamera.lastHit.point)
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
        Chat.Add(Session.Text("CHAT_SELF", { text = text }))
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
