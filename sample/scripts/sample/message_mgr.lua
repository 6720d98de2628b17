-- The script side of the message catalogue: how a message's placeholders are filled in. A placeholder is a name in
-- braces, {name} or {1}, and takes the argument of that key; one without an argument stays as written. The text is
-- only ever substituted, never run, since the server may send the template itself.

CMessageMgr = {}

local find, gsub, type, tostring, tonumber = string.find, string.gsub, type, tostring, tonumber

local function Substitute(text, args)
    -- Most texts have no placeholder, or no arguments to put in them; those are given back as they are.
    if type(text) == "string" and (args == nil or not find(text, "{", 1, true)) then
        return text
    end
    if args == nil then
        return (gsub(text, "{([%w_]+)}", "%0"))
    end
    return (gsub(text, "{([%w_]+)}", function(key)
        local value = args[key]
        if value == nil then
            local number = tonumber(key)
            if number ~= nil then
                value = args[number]
            end
        end
        -- gsub writes a text or a number as tostring would, without the call.
        local kind = type(value)
        if value == nil or kind == "string" or kind == "number" then
            return value
        end
        return tostring(value)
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
