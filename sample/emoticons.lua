-- Opens the emoticon picker and plays it as a player would, for a run without a display and for the tests:
--     quill --headless --script sample/emoticons.lua [--screenshot emoticons.png]
-- It opens the picker, swipes to its second page, taps an emoticon there, and shows the code it got in a line of text
-- beside an icon, whose pictures the rich label draws and animates. It prints one line for each thing it saw, and
-- stops with an error at the first thing that is wrong.

local Resources = Quill.Engine.CResourceMgr.Inst
local TouchPhase = Plinth.TouchPhase
local Picker = require "sample/emoticon_picker"

-- Waits are bounded by real seconds, since frames come at the display's pace.
local function WaitUntil(what, condition, seconds)
    local deadline = Plinth.Clock.RealTime + (seconds or 60)
    while not condition() do
        if Plinth.Clock.RealTime > deadline then
            error("emoticons: gave up waiting for " .. what, 2)
        end
        coroutine.yield()
    end
end

local function Frames(count)
    for _ = 1, count do
        coroutine.yield()
    end
end

local function Check(what, ok, seen)
    if not ok then
        error(("emoticons: %s is wrong: %s"):format(what, seen), 2)
    end
    print(("emoticons: %s: %s"):format(what, seen))
end

-- The UI camera stands at the root, with an orthographic size of 1: the world's -1 to 1 spans the screen's height.
local function ScreenPoint(object)
    local at = object.Position
    local half = Plinth.Screen.Height / 2
    return Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half)
end

local function Touch(phase, position)
    Plinth.Input.InjectTouch({ finger = 1, phase = phase, position = position })
    coroutine.yield()
end

-- The login window would cover the picker.
WaitUntil("the login window", function() return SampleLogin end)
Quill.UI.CUIManager.CloseUI(Quill.UI.CUIResources.LoginWnd, false)
local picked = {}
Picker.Open(function(id) picked[#picked + 1] = id end)
WaitUntil("the picker", function() return Picker.Current() end)
Frames(3)
local picker = Picker.Current()

-- Pages

local pages = picker._table.Owner.Children
local function Cells(page)
    local ids = {}
    for _, anchor in pairs(page:GetComponent("CEmoticonPanelTemplate"):getAnchors()) do
        local cell = #anchor.Children > 0 and anchor.Children[0]
        if cell then
            ids[#ids + 1] = cell:GetComponent("ChatInputEmoticonCell")._namePrefix
        end
    end
    return ids
end
local first, second = Cells(pages[0]), #pages > 1 and Cells(pages[1]) or {}
Check("pages", #pages == 2 and #first == 24 and #second == 8 and first[1] == "0" and second[1] == "24",
    ("%d pages of %d and %d, from %s and %s"):format(#pages, #first, #second, first[1], second[1]))

-- A swipe to the left brings the second page to the middle.
local view = picker._scrollView
local from = ScreenPoint(pages[0])
local unitsToPixels = Plinth.Screen.Height / 2 / Quill.UI.CUIManager.instance.MainRoot.activeHeight * 2
Touch(TouchPhase.Began, from)
for step = 1, 12 do
    Touch(TouchPhase.Moved, Plinth.Vector2(from.x - step * 80 * unitsToPixels, from.y))
end
Touch(TouchPhase.Ended, Plinth.Vector2(from.x - 960 * unitsToPixels, from.y))
WaitUntil("the strip to settle", function() return not view.isDragging and picker.mCenterIndex == 1 end, 10)
Frames(30)
Check("paging", picker.mCenterIndex == 1, ("the page in the middle is %d"):format(picker.mCenterIndex))

-- A tap on the second page's first emoticon picks it; the picker stays open.
local cell = pages[1]:GetComponent("CEmoticonPanelTemplate"):getAnchors()[0].Children[0]
Frames(10)
Plinth.Input.InjectTouch({ finger = 1, phase = TouchPhase.Began, position = ScreenPoint(cell) })
Plinth.Input.InjectTouch({ finger = 1, phase = TouchPhase.Ended, position = ScreenPoint(cell) })
WaitUntil("the pick", function() return #picked > 0 end, 10)
Check("pick", picked[1] == "24" and picker.Owner.ActiveSelf, ("got \"%s\", still open"):format(picked[1]))

-- The code in a line of text: the rich label puts a sprite where the layout left room and plays its frames.

local load = Resources:Load(Plinth.SceneObject, "UI/Prefab/Sample/EmoticonLine.prefab", false, false)
WaitUntil("the text line", function() return load:IsReady() end)
local line = load.Resource:Instantiate(Quill.UI.CUIManager.instance.PopUIRoot)
local label = line:Find("Text"):GetComponent("ToolkitLabel")
label.text = "表情 #" .. picked[1] .. " 和图标 #I(ic_hongcheng)"
Frames(2)
local rich = line:Find("Text"):GetComponent("BexaRichLabel")
local infos = label.EmotionInfoList
Check("placements", #rich.m_Emotions == 2 and #infos == 2 and infos[0].imgIndex == "24" and infos[1].imgIndex == "300",
    ("%d sprites for %d codes"):format(#rich.m_Emotions, #infos))
local face, icon = rich.m_Emotions[0], rich.m_Emotions[1]
for i, sprite in ipairs({ face, icon }) do
    local info, at = infos[i - 1], sprite.Owner.LocalPosition
    Check("sprite " .. info.imgIndex, at.x == info.x and at.y == -info.y and sprite.width == info.size.x,
        ("at %d, %d, %d x %d"):format(at.x, at.y, sprite.width, sprite.height))
end
WaitUntil("the icon's atlas", function() return icon.atlas ~= nil end, 10)
local seen = { face.spriteName }
WaitUntil("the frames", function()
    if seen[#seen] ~= face.spriteName then
        seen[#seen + 1] = face.spriteName
    end
    return #seen >= 3
end, 10)
-- Each change is the next frame, after the last the first again.
local function Next(name)
    return ("24_%05d"):format((tonumber(name:sub(4)) + 1) % 3)
end
Check("frames", seen[2] == Next(seen[1]) and seen[3] == Next(seen[2]), table.concat(seen, ", "))
WaitUntil("the icon to move", function() return icon.spriteName ~= "" and icon.spriteName ~= "300_00000" end, 10)
Check("icon", icon.atlas ~= nil, icon.spriteName .. " from its own atlas")
Frames(2)
