-- The script side of the message catalogue: how a message's placeholders are filled in. A placeholder is a name in
-- braces, {name} or {1}, and takes the argument of that key; one without an argument stays as written. The text is
-- only ever substituted, never run, since the server may send the template itself.

CMessageMgr = {}

local function Argument(args, key)
    if args == nil then
        return nil
    end
    local value = args[key]
    if value == nil then
        local number = tonumber(key)
        if number ~= nil then
            value = args[number]
        end
    end
    return value
end

local function Substitute(text, args)
    return (string.gsub(text, "{([%w_]+)}", function(key)
        local value = Argument(args, key)
        if value ~= nil then
            return tostring(value)
        end
    end))
end

function CMessageMgr:FormatMessageByString(text, args)
    return Substitute(text or "", args)
end

-- The arguments of a server message, already read from MessagePack into a table.
function CMessageMgr:FormatMessageByPackString(text, args)
    return Substitute(text or "", args)
end

return CMessageMgr
