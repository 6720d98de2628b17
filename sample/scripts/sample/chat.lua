-- The chat of the sample: the text form of identifiers, the link kinds that its lines carry, what a tap on an item or
-- a player does, and the lines themselves, which the chat window shows while it is open.

local Session = require "sample/session"

local Chat = { status = "" }

-- The lines kept, oldest first, read as a list from 1. The oldest goes without moving the others, so a line costs the
-- same however many are held; each line also has a number that stays with it, which counts every line ever added.
local held, first, last = {}, 1, 0
Chat.lines = setmetatable({}, {
    __index = function(_, i)
        if math.type(i) == "integer" and i >= 1 and i <= last - first + 1 then
            return held[first + i - 1]
        end
    end,
    __len = function() return last - first + 1 end,
    __newindex = function() error("chat lines are added by Chat.Add") end,
})

-- How many lines the history holds at most.
Chat.kept = math.max(1, Plinth.Settings.Integer("chat.kept_lines"))

-- The number of the line at a place of `Chat.lines`.
function Chat.Number(i)
    return first + i - 1
end

-- Identifiers are bytes; their text is two lower-case hexadecimal digits a byte.
function UUIDToReadableString(bytes)
    return (bytes:gsub(".", function(c) return ("%02x"):format(c:byte()) end))
end

-- One result a byte, and nothing for text that no identifier makes.
function ReadableStringToUUID(text)
    if type(text) ~= "string" or #text == 0 or #text % 2 == 1 or text:find("[^0-9a-fA-F]") then
        return
    end
    local bytes = {}
    for pair in text:gmatch("..") do
        bytes[#bytes + 1] = tonumber(pair, 16)
    end
    return table.unpack(bytes)
end

-- An item's identifier starts with its row of the design data, four bytes with the highest first.
function GetTemplateIdFromStringUUID(bytes)
    if type(bytes) ~= "string" or #bytes < 4 then
        return
    end
    local a, b, c, d = bytes:byte(1, 4)
    return ((a * 256 + b) * 256 + c) * 256 + d
end

-- The kinds must be known before the first line is translated, which fixes the kinds that are read.
ChatLinkMgr._links.item = ChatItemLink.Parse
ChatLinkMgr._links.player = ChatPlayerLink.Parse

local watchers = (require "sample/watchers").new()

local function Tell(what, ...)
    watchers:Tell(what, ...)
end

function Chat.Watch(watcher)
    watchers:Add(watcher)
end

function Chat.Unwatch(watcher)
    watchers:Remove(watcher)
end

-- Watchers hear of the line with the numbers of the oldest lines it pushed out, from the first to the last.
function Chat.Add(line)
    last = last + 1
    held[last] = line
    local dropped = first
    while last - first + 1 > Chat.kept do
        held[first] = nil
        first = first + 1
    end
    Tell("LineAdded", dropped, first - 1)
end

-- What the last tapped link did, for the player to see.
function Chat.ShowStatus(text)
    Chat.status = text
    Tell("ShowStatus")
end

-- The design data's row of an item's identifier text, or nothing.
local function ItemRow(readable)
    local bytes = { ReadableStringToUUID(readable) }
    if #bytes == 0 then
        return
    end
    local id = GetTemplateIdFromStringUUID(string.char(table.unpack(bytes)))
    return id and Item_Item and Item_Item[id]
end

hotfix(ChatLinkActions, {
    ItemClick = function(templateId, name)
        local row = ItemRow(templateId)
        if row then
            Chat.ShowStatus(Session.Text("CHAT_ITEM", { name = row.Name, description = row.Description }))
        end
    end,
    PlayerClick = function(playerId, playerName)
        Chat.ShowStatus(Session.Text("CHAT_PLAYER", { name = playerName, id = playerId }))
    end,
})

-- Voice messages: the service's answers reach the recorder and the player from the start.
local Voices = Quill.Game.VoicePlayAndRecordMgr
Voices.Inst:SetVoiceListeners()

-- The chat token of an upload comes from the game server in a full game; the sample takes it from the settings.
local TOKEN_WAIT_MS = 100
local TOKEN_TRIES = 100

-- Records while the button is held; the finished message joins the chat as its voice line.
function Chat.StartVoice()
    Voices.StopPlay()
    local record = Quill.Game.VoiceRecordInfo()
    record.FinishCallback = function(done)
        Chat.Add(done:GetVoiceMsgString())
    end
    Chat.recording = record
    Voices.StartRecord(record)
end

function Chat.StopVoice()
    local record = Chat.recording
    if not record then
        return
    end
    Chat.recording = nil
    Voices.StopRecord(false)
    local tries, cancel = 0, nil
    cancel = Quill.Engine.CTickMgr.Register(function()
        tries = tries + 1
        if record.UploadFileName then
            Quill.Game.HTTPHelper.ResponseToken(Plinth.Settings.Text("voice.upload_token"), record.UploadFileName,
                "voice")
        end
        if record.UploadFileName or tries >= TOKEN_TRIES then
            cancel()
        end
    end, TOKEN_WAIT_MS, Quill.Engine.ETickType.Loop)
end

-- A second tap on the voice that plays stops it.
function Chat.PlayVoice(voice)
    Voices.PlayVoice(voice:GetVoicePlayInfo(Quill.Game.EBelongToPanel.World))
end

return Chat
