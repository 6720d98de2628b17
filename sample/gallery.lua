-- Shows the sample's widget gallery and plays it as a player would, for a run without a display and for the tests:
--     quill --headless --script sample/gallery.lua [--screenshot gallery.png]
-- It opens the gallery as a window in place of the login window, fills its list, then taps a button, types Chinese into the input
-- field, drags the list past its end and flicks it, and moves the progress bar. It prints one line for each thing it
-- saw, and stops with an error at the first thing that is wrong.

local Resources = Quill.Engine.CResourceMgr.Inst
local TouchPhase = Plinth.TouchPhase

-- Waits are bounded by real seconds, since frames come at the display's pace.
local function WaitUntil(what, condition, seconds)
    local deadline = Plinth.Clock.RealTime + (seconds or 60)
    while not condition() do
        if Plinth.Clock.RealTime > deadline then
            error("gallery: gave up waiting for " .. what, 2)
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
        error(("gallery: %s is wrong: %s"):format(what, seen), 2)
    end
    print(("gallery: %s: %s"):format(what, seen))
end

local function Near(a, b, within)
    return math.abs(a - b) <= (within or 0.01)
end

local function Load(path)
    local load = Resources:Load(Plinth.SceneObject, path, false, false)
    WaitUntil(path, function() return load:IsReady() end)
    assert(load.Resource, path .. " is missing")
    return load.Resource
end

-- The UI camera stands at the root, with an orthographic size of 1: the world's -1 to 1 spans the screen's height.
local function ScreenPoint(object, offset)
    local at = object.Position
    local half = Plinth.Screen.Height / 2
    return Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half + (offset or 0))
end

local function Touch(phase, position)
    Plinth.Input.InjectTouch({ finger = 1, phase = phase, position = position })
    coroutine.yield()
end

-- A tap that is over within one frame, as a quick finger gives.
local function Tap(position)
    Plinth.Input.InjectTouch({ finger = 1, phase = TouchPhase.Began, position = position })
    Plinth.Input.InjectTouch({ finger = 1, phase = TouchPhase.Ended, position = position })
    Frames(2)
end

local CUIManager = Quill.UI.CUIManager
local GALLERY = Quill.UI.CUIModule("GalleryWnd", "UI/Prefab/Sample/Gallery.prefab", Quill.UI.UIParentType.BASE_UI_ROOT,
    false, false, false)

WaitUntil("the login window", function() return SampleLogin end)
CUIManager.CloseUI(Quill.UI.CUIResources.LoginWnd, false)
CUIManager.ShowUI(GALLERY)
WaitUntil("the gallery", function() return CUIManager.IsLoaded(GALLERY) end)
local gallery = CUIManager.instance:GetStagel(GALLERY)
-- The login window goes at the end of the frame it was closed in.
coroutine.yield()

local function Part(path, class)
    local object = gallery:Find(path)
    assert(object, "the gallery has no " .. path)
    return class and object:GetComponent(class) or object
end

-- Shown

local root = CUIManager.instance.MainRoot
local list = Part("List", "ToolkitPanel")
local clip = list.finalClipRegion
Check("screen", root.activeHeight == 1920 and #ToolkitPanel.list == 4 and list.hasClipping,
    ("%d units high, %d panels, the list clipped to %d x %d"):format(root.activeHeight, #ToolkitPanel.list, clip.z,
        clip.w))

-- Labels

local subtitle = Part("Front/Subtitle", "ToolkitLabel")
subtitle.bitmapFont = Load("UI/Font/Title.prefab"):GetComponent("ToolkitBitmapFont").font
local codes = Part("Front/Text/Codes", "ToolkitLabel")
codes.text = CBexaSymbolParser.ConvertBexaTextToVellumText("#Y金色#n、#G绿色#n、#cff8a5c珊瑚色#n，表情#1留出位置")
coroutine.yield()
local markup = Part("Front/Text/Markup", "ToolkitLabel")
local lines = select(2, markup.processedText:gsub("\n", "")) + 1
Check("markup", lines >= 3, ("%d lines, grown to %d high"):format(lines, markup.height))
local emoticon = codes.EmotionInfoList[0]
Check("codes", codes.text:find("[ffff00]", 1, true) and #codes.EmotionInfoList == 1 and emoticon.size.x > 0,
    ("%s, emoticon %s keeps %d x %d"):format(codes.text, emoticon.imgIndex, emoticon.size.x, emoticon.size.y))
Check("bitmap font", subtitle.bitmapFont ~= nil and subtitle.printedSize.x > 0,
    ("\"%s\" printed %.0f wide"):format(subtitle.text, subtitle.printedSize.x))

-- The list

local ITEMS = { "青竹笔", "松烟墨", "澄心纸", "端砚", "玉笔架", "铜镇纸", "竹笔筒", "印泥", "水丞", "墨床",
    "笔洗", "题签" }
local rows = Part("List/Rows")
local prototype = Part("Front/Row")
for i, name in ipairs(ITEMS) do
    local row = prototype:Instantiate(rows)
    row.Name = ("Row%02d"):format(i)
    row:Find("Text"):GetComponent("ToolkitLabel").text = name
    row:Find("Number"):GetComponent("ToolkitLabel").text = "× " .. i * 3
    row:SetActive(true)
end
local view = Part("List", "ToolkitScrollView")
local stopped, glided = 0, 0
view.onStoppedMoving:Add(function() stopped = stopped + 1 end)
view.onMomentumMove:Add(function() glided = glided + 1 end)
rows:GetComponent("ToolkitTable"):Reposition()
view:ResetPosition()
coroutine.yield()
local first, second = rows:Find("Row01").LocalPosition.y, rows:Find("Row02").LocalPosition.y
local top = view.Owner.LocalPosition.y
-- Where the clip stands, whatever the content does.
local clipAt = top + list.clipOffset.y
Check("list", #rows.Children == #ITEMS and Near(first - second, 92) and Near(view.bounds.size.y, 92 * #ITEMS - 12, 1),
    ("%d rows %.0f apart, %.0f high"):format(#rows.Children, first - second, view.bounds.size.y))

-- A button

local confirm = Part("Front/Controls/Confirm")
local clicks = 0
confirm:GetComponent("ToolkitInputRelay").onClick:Add(function(object) clicks = clicks + 1 end)
local face = confirm:GetComponent("ToolkitSprite")
Touch(TouchPhase.Began, ScreenPoint(confirm))
-- Until the tweens have ended, however long the frames take: a look caught midway would print another figure.
WaitUntil("the pressed look", function()
    return Near(face.color.r, 0.65, 0.001) and Near(confirm.LocalScale.x, 1.08, 0.001)
end)
local pressed = ("tinted %.2f, scaled %.2f"):format(face.color.r, confirm.LocalScale.x)
Touch(TouchPhase.Ended, ScreenPoint(confirm))
WaitUntil("the normal look", function() return Near(face.color.r, 1) and Near(confirm.LocalScale.x, 1) end)
Check("button", clicks == 1, ("%s while held, %d click, back to normal"):format(pressed, clicks))

-- The input field

local field = Part("Front/Controls/Field", "ToolkitInput")
local shown = Part("Front/Controls/Field/Text", "ToolkitLabel")
local hint = shown.text
Tap(ScreenPoint(field.Owner))
Check("field", field.isSelected and ToolkitInput.selection == field, "selected by a tap")
Plinth.Input.InjectComposition({ text = "mo", cursor = 2, selectionLength = 0 })
Frames(2)
local composing = shown.text
Plinth.Input.InjectComposition({ text = "", cursor = 0, selectionLength = 0 })
Plinth.Input.InjectText("墨羽")
Frames(2)
Plinth.Input.InjectText("，你好")
Frames(2)
-- A tap on the backdrop, where nothing takes touches, ends the typing.
Tap(ScreenPoint(gallery, -0.46 * Plinth.Screen.Height))
Check("typing", hint == "点此输入……" and composing == "mo" and field.value == "墨羽，你好" and not field.isSelected
    and shown.text == field.value,
    ("\"%s\" at first, \"%s\" while composing, \"%s\" once typed"):format(hint, composing, field.value))

-- Dragging past the end

local entry = rows:Find("Row02")
local from = ScreenPoint(entry)
Touch(TouchPhase.Began, from)
for step = 1, 5 do
    Touch(TouchPhase.Moved, Plinth.Vector2(from.x, from.y - 25 * step))
end
local pulled = top - view.Owner.LocalPosition.y
local before = stopped
Touch(TouchPhase.Ended, Plinth.Vector2(from.x, from.y - 125))
local frames = 0
WaitUntil("the spring back", function()
    frames = frames + 1
    return stopped > before
end)
Check("spring", pulled > 100 and Near(view.Owner.LocalPosition.y, top, 0.5) and Near(view.Owner.LocalPosition.y + list.clipOffset.y, clipAt, 0.5),
    ("pulled %.0f past the top, back in %d frames"):format(pulled, frames))

-- A flick

from = ScreenPoint(rows:Find("Row03"))
Touch(TouchPhase.Began, from)
for step = 1, 4 do
    Touch(TouchPhase.Moved, Plinth.Vector2(from.x, from.y + 15 * step))
end
before, glided = stopped, 0
Touch(TouchPhase.Ended, Plinth.Vector2(from.x, from.y + 60))
local released = view.Owner.LocalPosition.y
WaitUntil("the glide to end", function() return stopped > before end)
local rest = view.Owner.LocalPosition.y
local bar = Part("Front/ScrollBar", "ToolkitScrollBar")
-- How far the content can go: its height less what the clip shows inside its soft edges.
local bottom = view.bounds.size.y - (clip.w - 2 * list.clipSoftness.y)
Check("momentum", glided > 0 and rest > released and rest - top <= bottom + 0.5 and bar.value > 0,
    ("let go at %.0f, glided to %.0f, the scroll bar at %.2f"):format(released - top, rest - top, bar.value))
view:ResetPosition()
view:UpdateScrollbars(true)

-- The progress bar

local progress = Part("Front/Controls/Progress/Bar", "ToolkitProgressBar")
local fill = Part("Front/Controls/Progress/Bar/Fill", "ToolkitSprite")
local percent = Part("Front/Controls/Progress/Percent", "ToolkitLabel")
local start = progress.value
for value = 0.35, 0.801, 0.05 do
    progress.value = value
    percent.text = ("%d%%"):format(math.floor(value * 100 + 0.5))
    coroutine.yield()
end
Check("progress", Near(start, 0.3) and Near(fill.fillAmount, 0.8),
    ("%s to %s, filled %.2f"):format("30%", percent.text, fill.fillAmount))
coroutine.yield()
