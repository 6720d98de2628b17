-- The world level: builds the figures of the design table World_Figure under their category roots, makes the main
-- player attack, hides and shows categories, and prints the animation events that the figures' clips send. The UI
-- camera clears only depth while the world is there, and the main window leaves out its backdrop, so that the
-- windows draw over the figures. The camera follows the main player: pinches and the wheel zoom it, a drag turns it
-- around the player, a long press plays an orbit, and the fog thickens as it goes out.

local CModelManager = Quill.Game.CModelManager
local LayerDefine = Quill.Engine.LayerDefine
local Runner = Quill.Engine.CCoroutineMgr.Inst
local CUIManager = Quill.UI.CUIManager
local CameraFollow = Quill.Engine.CameraControl.CameraFollow
local GestureRecognizer = Quill.Engine.GestureRecognizer
local GestureType = Quill.Engine.GestureType

-- Degrees that a drag of one pixel turns the camera by.
local TURN_PER_PIXEL = 0.3
-- The fog's density at the default zoom, per unit of distance; the follower's factor scales it.
local FOG_DENSITY = 0.012
local FOG = Plinth.Shader.PropertyToID("u_Fog")
-- How high above the followed point the camera looks, so that the player stands low in the picture.
local LOOK_HEIGHT = 1.17

-- The player classes and genders of the figure tables, which read these names.
EnumPlayerClass = EnumPlayerClass or { eClass1 = 1, eClass2 = 2, eClass3 = 3, eClass4 = 4, eClass5 = 5, eClass6 = 6,
                                       eClass7 = 7, eClass8 = 8 }
EnumGender = EnumGender or { eMale = 0, eFemale = 1 }

SampleWorld = {}
SampleWorld.__index = SampleWorld

-- While true, the figures that wait for the world to show them stay unloaded until `ShowWaiting`; otherwise they
-- are shown once the others are in place.
SampleWorld.holdBack = false

-- How each category is hidden, by the root's own call.
local HIDE = {
    Npc = "HideNpc",
    Pet = "HidePet",
    LingShou = "HideLingshou",
    MainPlayer = "HideMainPlayer",
}

function SampleWorld:new()
    return setmetatable({ figures = {}, byName = {}, waiting = {}, heard = {} }, self)
end

function SampleWorld:Awake()
    local camera = CUIManager.instance.MainCamera
    self.uiClear = camera.clearMode
    camera.clearMode = Plinth.ClearMode.Depth
    self.removeListener = EventManager.AddListener(EnumEventType.MirraAnimationEventRecevie, self,
        function(world, text) world:Heard(text) end)
    self.removeHomeListener = EventManager.AddListener(UIEvents.HomeShown, self,
        function(world) world:ClearBackdrop() end)
    self.removeAngleListener = EventManager.AddListener(EnumEventType.MainCameraAngleChanged, self,
        function(world) world:CameraMoved() end)
    self.onDrag = function(gesture) self:Turn(gesture.gesture.deltaPosition.x * TURN_PER_PIXEL) end
    self.onLongTap = function() self:Orbit() end
    GestureRecognizer.AddGestureListener(GestureType.OnDrag, self.onDrag)
    GestureRecognizer.AddGestureListener(GestureType.LongTapStart, self.onLongTap)
end

function SampleWorld:ClearBackdrop()
    local backdrop = SampleHome and SampleHome.root:Find("Backdrop")
    if backdrop then
        backdrop:SetActive(false)
    end
end

function SampleWorld:Start()
    SampleWorld.current = self
    -- The category roots are found when the client-object root starts, which may come after this.
    Runner:StartCoroutine(function()
        coroutine.yield(Quill.Engine.WaitForNextUpdate())
        self:Build()
        self:ClearBackdrop()
    end)
end

function SampleWorld:OnDestroy()
    for _, remove in ipairs({ self.removeListener, self.removeHomeListener, self.removeAngleListener }) do
        remove()
    end
    GestureRecognizer.RemoveGestureListener(GestureType.OnDrag, self.onDrag)
    GestureRecognizer.RemoveGestureListener(GestureType.LongTapStart, self.onLongTap)
    Plinth.Shader.SetGlobalVector(FOG, Plinth.Vector4(0, 0, 0, 0))
    local ui = CUIManager.instance
    if ui and ui.MainCamera then
        ui.MainCamera.clearMode = self.uiClear
    end
    if SampleWorld.current == self then
        SampleWorld.current = nil
    end
end

local function MakeFigure(row, parent)
    if row.Class then
        return CModelManager.Inst:CreateModel(EnumPlayerClass[row.Class], row.Gender, parent)
    end
    local figure = CModelManager.CreateModel(row.Model, parent)
    if row.Controller then
        figure:SetController(row.Controller, Quill.Game[row.Animator])
    end
    if row.Weapon then
        figure.WeaponPath = row.Weapon
        figure.DefaultWeaponMountName = row.Rest
        figure.AttackWeaponMountName = row.Hand
    end
    return figure
end

function SampleWorld:Build()
    local root = Quill.Game.CClientObjectRoot.Inst
    for _, row in ipairs(World_Figure) do
        local figure = MakeFigure(row, root:GetParent(row.Category))
        figure.Owner.Name = row.Name
        figure.Owner.LocalPosition = Plinth.Vector3(row.Position[1], row.Position[2], row.Position[3])
        figure.LocalRotation = Plinth.Vector3(0, 180 + row.Turn, 0)
        figure.Layer = LayerDefine[row.Layer]
        figure.EnableDelayLoad = row.Waits == true
        figure.Visible = not row.Waits
        figure:AddLoadAllFinishedListener(function() self:Finished() end)
        figure:LoadMain(false)
        -- After the model's load has started, so that the part waits for the slot it names.
        if row.Part then
            figure:AddChild(row.Part, "part", row.Slot)
        end
        self.figures[#self.figures + 1] = figure
        self.byName[row.Name] = figure
        if row.Waits then
            self.waiting[#self.waiting + 1] = figure
        end
    end
    CameraFollow.Inst:SetFollowObj(self.byName.Player.Owner, LOOK_HEIGHT)
    -- The zoom runs over the camera's whole range and leaves the windows as they are: the main window, the way to
    -- everything else, never leaves the screen.
    CameraFollow.Inst.mAffectUI = false
    self:Fog()
    self:Finished()
end

-- The fog takes the sky's colour, so that what is far fades into it.
function SampleWorld:Fog()
    local follow = CameraFollow.Inst
    local sky = Quill.Engine.CMainCamera.Main.backgroundColor
    Plinth.Shader.SetGlobalVector(FOG, Plinth.Vector4(sky.r, sky.g, sky.b, FOG_DENSITY * follow:GetFogFactor()))
end

-- Leaving the band closes the stacked windows, the main one among them, which comes back when the zoom does.
function SampleWorld:CameraMoved()
    self:Fog()
    local main = Quill.UI.CUIResources.MainWnd
    local view = CUIManager.instance:GetStagel(main)
    if CameraFollow.Inst.isShowUI and not (view and view.ActiveInHierarchy) and not CUIManager.IsLoading(main) then
        CUIManager.ShowUI(main)
    end
end

-- Turns the camera around the player, at every zoom.
function SampleWorld:Turn(degrees)
    local follow = CameraFollow.Inst
    for _, name in ipairs({ "mDefaultRZY", "m_Nearest", "m_Farthest", "targetRZY" }) do
        local placement = follow[name]
        follow[name] = Plinth.Vector3(placement.x + degrees, placement.y, placement.z)
    end
end

function SampleWorld:Orbit()
    local camera = Quill.Engine.CMainCamera.Main.Owner
    camera:GetComponent("Quill.Engine.CameraControl.CameraRotate"):BeginRotate(self.byName.Player.Owner)
end

-- Whether every figure that is shown is in place.
function SampleWorld:IsReady()
    for _, figure in ipairs(self.figures) do
        if figure.Visible and not figure:IsAllFinished() then
            return false
        end
    end
    return #self.figures > 0
end

function SampleWorld:Finished()
    if self:IsReady() and not SampleWorld.holdBack then
        self:ShowWaiting()
    end
end

-- Shows the figures that wait, which start loading now.
function SampleWorld:ShowWaiting()
    for _, figure in ipairs(self.waiting) do
        figure.Visible = true
    end
    self.waiting = {}
end

function SampleWorld:Figure(name)
    return self.byName[name]
end

-- The main player takes the weapon in hand and swings; the clip's events put it away again.
function SampleWorld:Attack()
    local animator = self.byName.Player.ModelAnimator
    animator:Attack1()
end

function SampleWorld:Heard(text)
    self.heard[#self.heard + 1] = text
    print("world: animation event " .. text)
    if text == "attack_end" then
        local animator = self.byName.Player.ModelAnimator
        animator:Stand()
        animator:PackUpWeapon()
    end
end

-- Hides or shows a category's figures, through the main camera's mask.
function SampleWorld:HideCategory(category, hide)
    Quill.Game.CClientObjectRoot.Inst[HIDE[category]](Quill.Game.CClientObjectRoot.Inst, hide)
end

return SampleWorld
