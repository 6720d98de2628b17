-- The settings window: a tab bar over three pages of check boxes, each box one of the player's stored settings. The
-- sound and channel pages let any number be on; the frame-rate page keeps exactly one. A change is stored at once.

local Session = require "sample/session"

SampleSettingsWnd = {}
SampleSettingsWnd.__index = SampleSettingsWnd

SampleSettingsWnd.Module = Quill.UI.CUIModule("SettingsWnd", "UI/Prefab/Settings/SettingsWnd.prefab",
    Quill.UI.UIParentType.POP_UI_ROOT, false, true, false)

-- The pages in the tabs' order. A page of switches has one setting per box; a page of choices stores the index of
-- its one checked box, as the setting's value for that index. Texts are names in the message table.
SampleSettingsWnd.Pages = {
    { name = "Sound", short = "SETTINGS_SOUND", switches = {
        { text = "SETTINGS_MUSIC", setting = "MusicEnabled" },
        { text = "SETTINGS_EFFECTS", setting = "SoundEnabled" },
        { text = "SETTINGS_VOICE", setting = "DialogEnabled" } } },
    { name = "Display", short = "SETTINGS_DISPLAY", setting = "HighFrameRateEnabled", choices = {
        { text = "SETTINGS_POWER_SAVING", value = false },
        { text = "SETTINGS_SMOOTH", value = true } } },
    { name = "Chat", short = "SETTINGS_CHANNELS", switches = {
        { text = "SETTINGS_WORLD_CHANNEL", setting = "DisplayWorldChannel" },
        { text = "SETTINGS_GUILD_CHANNEL", setting = "DisplayGuildChannel" },
        { text = "SETTINGS_TEAM_CHANNEL", setting = "DisplayTeamChannel" },
        { text = "SETTINGS_CURRENT_CHANNEL", setting = "DisplayCurrentChannel" },
        { text = "SETTINGS_SAME_LEVEL_CHANNEL", setting = "DisplaySameLevelChannel" } } },
}

local Pages = SampleSettingsWnd.Pages

-- What a fresh install has: everything on, and the higher frame rate.
local DEFAULTS = {
    MusicEnabled = true, SoundEnabled = true, DialogEnabled = true, HighFrameRateEnabled = true,
    DisplayWorldChannel = true, DisplayGuildChannel = true, DisplayTeamChannel = true,
    DisplayCurrentChannel = true, DisplaySameLevelChannel = true,
}

local function Texts(list)
    local texts = {}
    for i, each in ipairs(list) do
        texts[i] = Session.Text(each.text)
    end
    return texts
end

function SampleSettingsWnd:new()
    return setmetatable({}, self)
end

function SampleSettingsWnd:Awake()
    self.bar = self.m_Tabs:GetComponent("Quill.UI.UITabBar")
    self.groups = {}
    for i, page in ipairs(Pages) do
        local group = self.m_Pages:Find(page.name):GetComponent("Quill.UI.BexaCheckBoxGroup")
        group:InitWithOptions(Texts(page.switches or page.choices), page.switches ~= nil, false)
        group.OnSelect = function(box, index) self:Chosen(page, box, index) end
        self.groups[i] = group
    end
    self.bar.OnTabChange = function(_, index) self:ShowPage(index) end
    self.defaults = self.m_Defaults:GetComponent("Quill.UI.BexaButton")
    self.defaults.OnClick:Add(function() self:RestoreDefaults() end)
    self.close = self.m_Close:GetComponent("Quill.UI.BexaButton")
    self.close.OnClick:Add(function() Quill.UI.CUIManager.CloseUI(SampleSettingsWnd.Module, false) end)
end

function SampleSettingsWnd:Init()
    SampleSettings = self
    self:ShowSettings()
    self.bar:ChangeTab(0, false)
end

function SampleSettingsWnd:OnDestroy()
    if SampleSettings == self then
        SampleSettings = nil
    end
end

-- Index counts from 0, as the bar counts its tabs.
function SampleSettingsWnd:ShowPage(index)
    for i, page in ipairs(Pages) do
        self.m_Pages:Find(page.name):SetActive(i - 1 == index)
    end
end

-- The boxes as the stored settings have them, told to nobody.
function SampleSettingsWnd:ShowSettings()
    self.showing = true
    for i, page in ipairs(Pages) do
        local group = self.groups[i]
        if page.switches then
            for k, switch in ipairs(page.switches) do
                group[k - 1]:SetSelected(PlayerSettings[switch.setting], true)
            end
        else
            for k, choice in ipairs(page.choices) do
                if PlayerSettings[page.setting] == choice.value then
                    group:SetSelect(k - 1, true)
                end
            end
        end
    end
    self.showing = false
    self:ShowSummary()
end

function SampleSettingsWnd:Chosen(page, box, index)
    if self.showing then
        return
    end
    if page.switches then
        PlayerSettings[page.switches[index + 1].setting] = box.Selected
    elseif index >= 0 then
        PlayerSettings[page.setting] = page.choices[index + 1].value
    end
    self:ShowSummary()
end

function SampleSettingsWnd:RestoreDefaults()
    for setting, value in pairs(DEFAULTS) do
        PlayerSettings[setting] = value
    end
    self:ShowSettings()
end

-- One line under the pages: how many switches of each page are on, and the choice made.
function SampleSettingsWnd:ShowSummary()
    local parts = {}
    for i, page in ipairs(Pages) do
        local group = self.groups[i]
        if page.switches then
            local on = 0
            for k = 0, group.Count - 1 do
                on = on + (group[k].Selected and 1 or 0)
            end
            parts[i] = ("%s %d/%d"):format(Session.Text(page.short), on, group.Count)
        else
            local current = group.CurrentIndex
            parts[i] = Session.Text(page.short) .. " " ..
                Session.Text(current >= 0 and page.choices[current + 1].text or "SETTINGS_NO_CHOICE")
        end
    end
    self.m_Summary:GetComponent("ToolkitLabel").text = table.concat(parts, Session.Text("SETTINGS_SEPARATOR"))
end
