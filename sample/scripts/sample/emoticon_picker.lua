-- The emoticon picker, for whatever takes typed text: `Open(callback, opener)` shows it over the screen and hands every
-- emoticon the player taps to `callback`, as its id in decimal text (the caller writes "#" and the id). Opening it
-- again only replaces the callback. `Current()` is the picker once it is loaded, for closing it or for tests.
--
-- A finger that goes down beside the picker closes it, and the touch goes on to what lies there: a tap on a send
-- button both closes the picker and sends. A touch on `opener` (the control that opened it, if any) is left to that
-- control, which may close the picker itself.

local Resources = Quill.Engine.CResourceMgr.Inst
local Runner = Quill.Engine.CCoroutineMgr.Inst

local PATH = "UI/Prefab/Emoticon/EmoticonInputWnd.prefab"

local EmoticonPicker = {}
local picker
local loading

local function Panels(object, into)
    local panel = object:GetComponent("ToolkitPanel")
    if panel then
        into[#into + 1] = panel
    end
    for i = 0, #object.Children - 1 do
        Panels(object.Children[i], into)
    end
    return into
end

-- The stacked windows take ever higher depths, so the picker goes just above the one on top, keeping its own
-- panels' order.
local function Raise(object)
    local manager = Quill.UI.CUIManager.instance
    local module = manager:GetTopPopUI()
    local view = module and manager:GetStagel(module)
    local top = 0
    for _, panel in ipairs(view and Panels(view, {}) or {}) do
        top = math.max(top, panel.depth)
    end
    if top == 0 then
        return
    end
    local own = Panels(object, {})
    table.sort(own, function(a, b) return a.depth < b.depth end)
    for i, panel in ipairs(own) do
        panel.depth = top + i
    end
end

-- Whether a UI collider of `object`, or of something below it, lies under the point.
local function Over(object, point)
    if not ToolkitCamera.Raycast(point) then
        return false
    end
    local hit = ToolkitCamera.lastHit.collider
    local at = hit and hit.Owner
    while at do
        if at == object then
            return true
        end
        at = at.Parent
    end
    return false
end

local opener
local watching = false

local function Shown()
    return picker and isalive(picker) and picker.Owner.ActiveSelf
end

-- Until the picker closes, one way or another.
local function CloseOnTouchBeside()
    while Shown() do
        for _, touch in pairs(Plinth.Input.Touches) do
            local point = touch.position
            if touch.phase == Plinth.TouchPhase.Began and not Over(picker.Owner, point) and
                not (opener and isalive(opener) and Over(opener, point)) then
                picker:Close()
                break
            end
        end
        coroutine.yield(Quill.Engine.WaitForNextUpdate())
    end
    watching = false
end

local function Load(callback)
    local load = Resources:Load(Plinth.SceneObject, PATH, true, false)
    coroutine.yield(load)
    loading = false
    assert(load.Resource, PATH .. " is missing")
    local object = load.Resource:Instantiate(Quill.UI.CUIManager.instance.PopUIRoot)
    picker = object:GetComponent("CEmoticonInputWnd")
    EmoticonPicker.Open(callback, opener)
end

function EmoticonPicker.Open(callback, by)
    opener = by
    if picker and isalive(picker) then
        Raise(picker.Owner)
        picker:Show(callback)
        if not watching then
            watching = true
            Runner:StartCoroutine(CloseOnTouchBeside)
        end
    elseif not loading then
        loading = true
        Runner:StartCoroutine(function() Load(callback) end)
    end
end

function EmoticonPicker.Current()
    return picker and isalive(picker) and picker or nil
end

function EmoticonPicker.IsShown()
    return Shown() == true
end

return EmoticonPicker
