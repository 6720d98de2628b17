-- The emoticon picker, for whatever takes typed text: `Open(callback)` shows it over the screen and hands every
-- emoticon the player taps to `callback`, as its id in decimal text (the caller writes "#" and the id). Opening it
-- again only replaces the callback. `Current()` is the picker once it is loaded, for closing it or for tests.

local Resources = Quill.Engine.CResourceMgr.Inst
local Runner = Quill.Engine.CCoroutineMgr.Inst

local PATH = "UI/Prefab/Emoticon/EmoticonInputWnd.prefab"

local EmoticonPicker = {}
local picker
local loading

local function Load(callback)
    local load = Resources:Load(Plinth.SceneObject, PATH, true, false)
    coroutine.yield(load)
    loading = false
    assert(load.Resource, PATH .. " is missing")
    local object = load.Resource:Instantiate(Quill.UI.CUIManager.instance.PopUIRoot)
    picker = object:GetComponent("CEmoticonInputWnd")
    picker:Show(callback)
end

function EmoticonPicker.Open(callback)
    if picker and isalive(picker) then
        picker:Show(callback)
    elseif not loading then
        loading = true
        Runner:StartCoroutine(function() Load(callback) end)
    end
end

function EmoticonPicker.Current()
    return picker and isalive(picker) and picker or nil
end

return EmoticonPicker
