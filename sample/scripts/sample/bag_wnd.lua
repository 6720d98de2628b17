-- The bag: every item of the design data in a grid, and the messages of the day in a list of rows as tall as their
-- text. Both views keep only the cells near what they show and ask this window to fill the ones they reuse.

local CUIManager = Quill.UI.CUIManager
local Session = require "sample/session"

SampleBagWnd = {}
SampleBagWnd.__index = SampleBagWnd

SampleBagWnd.Module = Quill.UI.CUIModule("BagWnd", "UI/Prefab/Bag/BagWnd.prefab", Quill.UI.UIParentType.POP_UI_ROOT,
    false, false, false)

-- Characters of the message font in one row of text, and the height that a row of text takes.
local PER_LINE = 24
local LINE_HEIGHT = 46
local ROW_MARGIN = 44

local PICKED = { 0.99, 0.86, 0.55, 1 }
local PLAIN = { 0.98, 0.96, 0.92, 1 }

local function Label(object, name)
    return object:Find(name):GetComponent("ToolkitLabel")
end

-- The items by id, in order.
local function Items()
    local ids = {}
    for id in pairs(Item_Item or {}) do
        ids[#ids + 1] = id
    end
    table.sort(ids)
    return ids
end

-- What the day's messages say, each told a few times over so that the rows differ in height.
local SAYINGS = { "BAG_SAYING_1", "BAG_SAYING_2", "BAG_SAYING_3", "BAG_SAYING_4", "BAG_SAYING_5" }

local function Messages()
    local sayings = {}
    for i, name in ipairs(SAYINGS) do
        sayings[i] = Session.Text(name)
    end
    local lines = {}
    for i = 1, 120 do
        local text = sayings[(i - 1) % #sayings + 1]
        lines[i] = string.format("%d. %s", i, string.rep(text, (i * 7) % 3 + 1, ""))
    end
    return lines
end

function SampleBagWnd:new()
    return setmetatable({}, self)
end

function SampleBagWnd:Awake()
    self.grid = self.m_Items:GetComponent("Quill.UI.UISimpleGridView")
    self.list = self.m_Messages:GetComponent("Quill.UI.UISimpleTableView")
    self.ids = Items()
    self.lines = Messages()
    self.picked = nil
    local bag = self
    self.grid.DataSource = {
        NumberOfItems = function() return #bag.ids end,
        CellForItemAtIndex = function(_, index) return bag:ItemCell(index) end,
    }
    self.grid.EventDelegate = { OnItemSelected = function(_, index) bag:Pick(index) end }
    self.grid.IsSelectable = true
    self.list.dataSource = {
        NumberOfRows = function() return #bag.lines end,
        CellForRowAtIndex = function(_, index) return bag:MessageRow(index) end,
    }
    self.m_Close:GetComponent("ToolkitInputRelay").onClick:Add(function() CUIManager.CloseUI(SampleBagWnd.Module, false) end)
    SampleBag = self
end

function SampleBagWnd:Init()
    self.grid:LoadData()
    self.list:LoadData(0, false)
    self.m_Picked:GetComponent("ToolkitLabel").text = Session.Text("BAG_COUNT", { count = #self.ids })
end

function SampleBagWnd:OnDestroy()
    if SampleBag == self then
        SampleBag = nil
    end
end

function SampleBagWnd:ItemCell(index)
    local cell = self.grid:DequeueReusableCellWithIdentifier("item")
        or self.grid:AllocNewCellWithIdentifier(self.m_ItemCell, "item")
    local item = Item_Item[self.ids[index + 1]]
    Label(cell, "Name").text = item.Name
    Label(cell, "Price").text = Session.Text("BAG_PRICE", { price = ("%d"):format(item.Price) })
    cell:GetComponent("ToolkitSprite").color = (index == self.picked) and PICKED or PLAIN
    return cell
end

function SampleBagWnd:MessageRow(index)
    local row = self.list:DequeueReusableCellWithIdentifier("message")
        or self.list:AllocNewCellWithIdentifier(self.m_MessageRow, "message")
    local text = self.lines[index + 1]
    local lines = (utf8.len(text) + PER_LINE - 1) // PER_LINE
    local label = Label(row, "Text")
    label.text = text
    label.height = lines * LINE_HEIGHT
    row:GetComponent("ToolkitSprite").height = lines * LINE_HEIGHT + ROW_MARGIN
    return row
end

function SampleBagWnd:Pick(index)
    self.picked = index
    local item = Item_Item[self.ids[index + 1]]
    self.m_Picked:GetComponent("ToolkitLabel").text = Session.Text("BAG_PICKED", { name = item.Name, price = ("%d"):format(item.Price) })
    for _, cell in pairs(self.grid.OnShowingCell) do
        cell:GetComponent("ToolkitSprite").color = PLAIN
    end
    local cell = self.grid:GetVisibleCell(index)
    if cell then
        cell:GetComponent("ToolkitSprite").color = PICKED
    end
end
