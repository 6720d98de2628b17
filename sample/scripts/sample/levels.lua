-- Moves the game between its levels behind the loading screen, whose template stands it over every window.

local Resources = Quill.Engine.CResourceMgr.Inst
local Runner = Quill.Engine.CCoroutineMgr.Inst
local CUIManager = Quill.UI.CUIManager

local Levels = {}

local LOADING_SCREEN = "UI/Prefab/Loading/LoadingWnd.prefab"
local PRE_DRAW_MATERIAL = "UI/Material/PreDraw.mat"

-- Makes the loading screen, hidden, under the UI root, which outlives every level; a routine.
function Levels.Prepare()
    local load = Resources:Load(Plinth.SceneObject, LOADING_SCREEN, false, false)
    coroutine.yield(load)
    assert(load.Resource, "the loading screen is missing")
    local screen = load.Resource:Instantiate(CUIManager.instance:GetPopUIRoot())
    screen:SetActive(false)
    -- Without it large windows are simply not covered, which the manager logs.
    local material = Resources:Load(Plinth.Material, PRE_DRAW_MATERIAL, true, false)
    coroutine.yield(material)
    Quill.Engine.CPreDrawMgr.s_PreDrawMaterial = material.Resource
end

-- The screen's bar follows the load until the screen hides or goes.
local function FollowProgress(screen)
    while Quill.UI.CLoadingWnd.Inst == screen and screen.Owner.ActiveSelf do
        local loading = screen.mLoading
        screen:UpdateProgress(loading and loading.Progress or 0)
        coroutine.yield(Quill.Engine.WaitForNextUpdate())
    end
end

-- Shows the loading screen and enters the level, showing the windows of the group; `entered` runs once the level and
-- those windows are in and the screen has gone.
function Levels.Enter(name, group, entered)
    local screen = Quill.UI.CLoadingWnd.Inst
    screen.Owner:SetActive(true)
    screen:UpdateProgress(0)
    screen:LoadLevel(name, group)
    if entered then
        screen:PushDelayAction(entered)
    end
    Runner:StartCoroutine(function() FollowProgress(screen) end)
end

function Levels.IsLoading()
    local screen = Quill.UI.CLoadingWnd.Inst
    return screen ~= nil and screen.Owner.ActiveSelf
end

return Levels
