-- The script side of the message catalogue: how a message's placeholders are filled in. A placeholder is a name in
-- braces, {name} or {1}, and takes the argument of that key; one without an argument stays as written. The text is
-- only ever substituted, never run, since the server may send the template itself.
--
-- The engine's plain formatter does exactly that, and while it is the formatter the compiled code fills its
-- arguments in without calling into the scripts. A game that wants more of its formatter puts its own function here.

CMessageMgr = {}

CMessageMgr.FormatMessageByString = MessageMgr.PlainFormatter

-- The arguments of a server message, already read from MessagePack into a table.
CMessageMgr.FormatMessageByPackString = MessageMgr.PlainFormatter

return CMessageMgr
