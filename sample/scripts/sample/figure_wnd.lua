-- The figure card: the player's figure filmed by a model preview onto the card's texture, over a blurred picture of
-- the screen behind it. The preview is made when the card opens and given back when it goes.

SampleFigureWnd = {}
SampleFigureWnd.__index = SampleFigureWnd

SampleFigureWnd.Module = Quill.UI.CUIModule("FigureWnd", "UI/Prefab/Figure/FigureWnd.prefab",
    Quill.UI.UIParentType.POP_UI_ROOT, false, true, false)
SampleFigureWnd.Identifier = "FigureCard"
SampleFigureWnd.Size = 440
-- Degrees a second.
SampleFigureWnd.Turn = 30
-- Where the figure stands before the preview's camera: nearer than the preview's own place and raised to the middle,
-- so that it fills the card.
SampleFigureWnd.Place = Plinth.Vector3(0, -0.95, 4.2)

local CUIManager = Quill.UI.CUIManager

function SampleFigureWnd:new()
    return setmetatable({}, self)
end

function SampleFigureWnd:Init()
    local card = self
    self.rotation = 180
    self.texture = CUIManager.CreatePlayerModelTexture(SampleFigureWnd.Identifier, EnumPlayerClass.eClass4,
        EnumGender.eMale, { Load = function(_, figure) card:Loaded(figure) end },
        SampleFigureWnd.Size, SampleFigureWnd.Size, self.rotation)
    self.m_Preview:GetComponent("ToolkitTexture").mainTexture = self.texture
    SampleFigure = self
end

function SampleFigureWnd:Loaded(figure)
    self.figure = figure
    figure.Owner.Parent.LocalPosition = SampleFigureWnd.Place
    figure:LoadMain(false)
end

function SampleFigureWnd:Update()
    self.rotation = (self.rotation + SampleFigureWnd.Turn * Plinth.Clock.DeltaTime) % 360
    CUIManager.SetModelRotation(SampleFigureWnd.Identifier, self.rotation)
end

function SampleFigureWnd:OnDestroy()
    CUIManager.DestroyModelTexture(SampleFigureWnd.Identifier)
    if SampleFigure == self then
        SampleFigure = nil
    end
end
