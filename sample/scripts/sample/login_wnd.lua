-- The login window: the title, a button that enters the world, and the line about the connection.

local Levels = require "sample/levels"
local Session = require "sample/session"

local CUIManager = Quill.UI.CUIManager
local CUIResources = Quill.UI.CUIResources

SampleLoginWnd = {}
SampleLoginWnd.__index = SampleLoginWnd

function SampleLoginWnd:new()
    return setmetatable({}, self)
end

function SampleLoginWnd:Awake()
    self.root = self.csobj.Owner
    self.button = self.m_Enter
    self.connection = self.m_Connection:GetComponent("ToolkitLabel")
    self.m_Enter:GetComponent("ToolkitInputRelay").onClick:Add(function() self:Enter() end)
end

function SampleLoginWnd:Init()
    self.entering = false
    self:ShowConnection(Session.connection)
    Session.Watch(self)
    SampleLogin = self
end

function SampleLoginWnd:OnDestroy()
    Session.Unwatch(self)
    if SampleLogin == self then
        SampleLogin = nil
    end
end

-- Enter presses the button, as a tap does, unless a field has the keyboard.
function SampleLoginWnd:Update()
    if self.entering or ToolkitInput.selection then
        return
    end
    for _, press in pairs(Plinth.Input.Keys) do
        if press.key == Plinth.Key.Return and press.isDown and not press.isRepeat then
            return self:Enter()
        end
    end
end

function SampleLoginWnd:ShowConnection(text)
    self.connection.text = text
end

-- Enters the world behind the loading screen; the main window opens once the world is in.
function SampleLoginWnd:Enter()
    if self.entering then
        return
    end
    self.entering = true
    SoundManager.Inst:PlayOneShot(SoundManager.UISoundEvents.ButtonClick, Plinth.Vector3(0, 0, 0), nil)
    Levels.Enter("World", CUIManager.EUIModuleGroup.EGameUI, function() CUIManager.ShowUI(CUIResources.MainWnd) end)
    CUIManager.CloseUI(CUIResources.LoginWnd, false)
end
