-- The windows that show some state and want to hear when it changes, in the order they began to watch. Each is told
-- by the name of its method, which it may lack.

local Watchers = {}
Watchers.__index = Watchers

function Watchers.new()
    return setmetatable({}, Watchers)
end

function Watchers:Add(watcher)
    self:Remove(watcher)
    self[#self + 1] = watcher
end

function Watchers:Remove(watcher)
    for i, other in ipairs(self) do
        if other == watcher then
            return table.remove(self, i)
        end
    end
end

function Watchers:Tell(what, ...)
    for _, watcher in ipairs(self) do
        if watcher[what] then
            watcher[what](watcher, ...)
        end
    end
end

return Watchers
