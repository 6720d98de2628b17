#!/usr/bin/env python3
"""Resolves the names that scripts use against the reference's annotation stubs, as a language server would:

    check_stubs.py STUBS SCRIPT...

A SCRIPT may be a folder, whose .lua files below it are read. These must resolve, and each one that does not is
printed with its file and line (the exit status is then 1):

- every name that starts at a namespace or a class of the stubs (Quill.UI.CUIManager.ShowUI, Plinth.Input.InjectTouch,
  CLaunchCtrl.Inst), member by member, where the type of a member is a class of the stubs; a method called with a
  colon (Quill.Engine.Main.Inst:Vibrate(1, 2)) is a member of the type that the name before it has;
- the same through a local alias of such a name (local CUIManager = Quill.UI.CUIManager; CUIManager.ShowUI(m)),
  from its line on, until the file declares or assigns that name again;
- every global function that a script calls: one of the stubs, of Lua's own, or one that some script declares;
- every class named to GetComponent.

What stays unresolved: the members of any other local or value (a function's result, a parameter, a table that a
script makes), since the stubs give no type to them; names inside long strings and long comments; and the scopes of
locals, which are taken to end only where the file declares the name again. A global function that a script
registers at run time (through RegisterFunc, say) is unknown unless some script also declares its name.
"""

import os
import re
import sys

CLASS = re.compile(r"^---@class ([\w.]+)(?:<[\w, ]+>)?(?: : ([\w.]+))?$")
FIELD = re.compile(r"^---@field (\w+) (.+)$")
TABLE = re.compile(r"^([\w.]+) = \{\}$")
FUNCTION = re.compile(r"^function (\w+)\(")
# A name with the members after it, and whether a call follows.
CHAIN = re.compile(r"(?<![\w.:])([A-Za-z_]\w*(?:[.:][A-Za-z_]\w*)*)(\s*\()?")
COMPONENT = re.compile(r"GetComponent\(\s*\"([\w.]+)\"")
COMMENT = re.compile(r"--.*$")
STRING = re.compile(r"\"(?:[^\"\\]|\\.)*\"|'(?:[^'\\]|\\.)*'")
ALIAS = re.compile(r"^\s*local\s+([A-Za-z_]\w*)\s*=\s*([A-Za-z_]\w*(?:\.[A-Za-z_]\w*)*)\s*$")
# Where a script gives a name of its own.
LOCALS = re.compile(r"\blocal\s+(?!function\b)([A-Za-z_][\w\s,<>]*)")
FUNCTION_NAME = re.compile(r"\bfunction\s+([A-Za-z_]\w*)\s*\(")
PARAMETERS = re.compile(r"\bfunction\b[\w\s.:]*\(([\w\s,.]*)\)")
LOOP = re.compile(r"\bfor\s+([A-Za-z_][\w\s,]*?)\s*(?:=|\bin\b)")
ASSIGNED = re.compile(r"^\s*([A-Za-z_]\w*(?:\s*,\s*[A-Za-z_]\w*)*)\s*=(?!=)")

KEYWORDS = {"and", "break", "do", "else", "elseif", "end", "false", "for", "function", "goto", "if", "in", "local",
            "nil", "not", "or", "repeat", "return", "then", "true", "until", "while"}
LUA_GLOBALS = {"assert", "collectgarbage", "dofile", "error", "getmetatable", "ipairs", "load", "loadfile", "next",
               "pairs", "pcall", "print", "rawequal", "rawget", "rawlen", "rawset", "require", "select",
               "setmetatable", "tonumber", "tostring", "type", "warn", "xpcall", "coroutine", "debug", "io", "math",
               "os", "package", "string", "table", "utf8", "_G", "_ENV", "_VERSION", "self"}


def read_stubs(path):
    classes, tables, functions = {}, set(), set()
    current = None
    with open(path, encoding="utf-8") as stubs:
        for line in stubs:
            line = line.rstrip("\n")
            if m := CLASS.match(line):
                current = m.group(1)
                classes[current] = {"base": m.group(2), "fields": {}}
            elif (m := FIELD.match(line)) and current:
                classes[current]["fields"][m.group(1)] = m.group(2)
            elif m := TABLE.match(line):
                if m.group(1) not in classes:
                    tables.add(m.group(1))
            elif m := FUNCTION.match(line):
                functions.add(m.group(1))
    return classes, tables, functions


def field_type(classes, name, field):
    while name in classes:
        if field in classes[name]["fields"]:
            return classes[name]["fields"][field]
        name = classes[name]["base"]
    return None


def class_of(classes, annotation):
    """The class of the stubs that a value of the annotation's type is, if one is (`T`, `T|nil`, `T<...>`)."""
    depth, first = 0, annotation
    for i, c in enumerate(annotation):
        depth += 1 if c in "(<" else -1 if c in ")>" else 0
        if depth == 0 and c == "|":
            first = annotation[:i]
            break
    m = re.fullmatch(r"([\w.]+)(?:<.*>)?", first)
    return m.group(1) if m and m.group(1) in classes else None


def split(chain):
    """`a.b:c` as [("", "a"), (".", "b"), (":", "c")]."""
    return [(m.group(1), m.group(2)) for m in re.finditer(r"([.:]?)([A-Za-z_]\w*)", chain)]


def walk(classes, tables, at, segments):
    """Follows the segments from the namespace or class `at`. Answers (the number of segments that resolved, the
    type that lacks the next one) when one does not resolve, else None."""
    for i, (separator, name) in enumerate(segments):
        nested = at + "." + name
        if separator == "." and (nested in classes or nested in tables):
            at = nested
            continue
        if at in tables:
            return i, at
        kind = field_type(classes, at, name)
        if kind is None:
            return i, at
        # Members of a value whose type is no class of the stubs are not followed, nor what a call gives.
        at = class_of(classes, kind)
        if at is None or separator == ":":
            return None
    return None


def start_of(classes, tables, aliases, name):
    if name in aliases:
        return aliases[name]
    if name in classes or name in tables:
        return name
    return None


def type_of(classes, tables, aliases, chain):
    """The namespace or class that a chain of dotted names gives, or None."""
    segments = split(chain)
    at = start_of(classes, tables, aliases, segments[0][1])
    for separator, name in segments[1:]:
        if at is None:
            return None
        nested = at + "." + name
        if nested in classes or nested in tables:
            at = nested
        elif at in classes and (kind := field_type(classes, at, name)) is not None:
            at = class_of(classes, kind)
        else:
            return None
    return at


def code_of(line):
    return COMMENT.sub("", STRING.sub('""', line))


def declared_names(line, patterns=(LOCALS, PARAMETERS, LOOP, ASSIGNED)):
    names = set()
    for pattern in patterns:
        for m in pattern.finditer(line):
            names.update(n for n in re.findall(r"[A-Za-z_]\w*", m.group(1)) if n not in KEYWORDS)
    if LOCALS in patterns:
        names.update(FUNCTION_NAME.findall(line))
    return names - {"const", "close"}


def scripts(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, files in sorted(os.walk(path)):
                for name in sorted(files):
                    if name.endswith(".lua"):
                        yield os.path.join(folder, name)
        else:
            yield path


def check(path, lines, classes, tables, known, short, unknown):
    aliases = {}
    for number, line in enumerate(lines, 1):
        components = COMPONENT.findall(line)
        code = code_of(line)
        # Parameters and loop variables hide an alias on their own line; a local from the next one.
        for name in declared_names(code, (PARAMETERS, LOOP)):
            aliases.pop(name, None)
        for m in CHAIN.finditer(code):
            segments = split(m.group(1))
            first = segments[0][1]
            at = start_of(classes, tables, aliases, first)
            if at is not None and len(segments) > 1:
                if missed := walk(classes, tables, at, segments[1:]):
                    count, kind = missed
                    separator, name = segments[count + 1]
                    text = first + "".join(s + n for s, n in segments[1 : count + 2])
                    full = kind + separator + name
                    unknown.append(f"{path}:{number}: {text}" + ("" if text == full else f" ({kind} has no {name})"))
            elif len(segments) == 1 and m.group(2) and first not in KEYWORDS and first not in known:
                unknown.append(f"{path}:{number}: {first}")
        for component in components:
            if component not in classes and component not in short:
                unknown.append(f"{path}:{number}: GetComponent(\"{component}\")")
        alias = ALIAS.match(code)
        for name in declared_names(code, (LOCALS, ASSIGNED)):
            aliases.pop(name, None)
        if alias and (kind := type_of(classes, tables, aliases, alias.group(2))):
            aliases[alias.group(1)] = kind


def main():
    classes, tables, functions = read_stubs(sys.argv[1])
    short = {name.rsplit(".", 1)[-1] for name in classes}
    files = {}
    for path in scripts(sys.argv[2:]):
        with open(path, encoding="utf-8") as script:
            files[path] = script.read().splitlines()
    # A name that any script gives itself may be called from any other.
    known = LUA_GLOBALS | functions | {name for name in [*classes, *tables] if "." not in name}
    for lines in files.values():
        for line in lines:
            known |= declared_names(code_of(line))
    unknown = []
    for path, lines in files.items():
        check(path, lines, classes, tables, known, short, unknown)
    for line in unknown:
        print(line)
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())
