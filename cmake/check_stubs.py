#!/usr/bin/env python3
"""Resolves the names that scripts use against the reference's annotation stubs, as a language server would:

    check_stubs.py STUBS SCRIPT...

A SCRIPT may be a folder, whose .lua files below it are read. Every dotted name that starts at a namespace or a
class of the stubs (Quill.UI.CUIManager.ShowUI, Plinth.Input.InjectTouch, CLaunchCtrl.Inst) must resolve, member by
member, where the type of a member is a class of the stubs; so must every class named to GetComponent. Prints each
name that does not, with its file and line, and exits 1 if there is one.
"""

import os
import re
import sys

CLASS = re.compile(r"^---@class ([\w.]+)(?: : ([\w.]+))?$")
FIELD = re.compile(r"^---@field (\w+) (.+)$")
TABLE = re.compile(r"^([\w.]+) = \{\}$")
NAME = re.compile(r"(?<![\w.:])([A-Za-z_]\w*(?:\.[A-Za-z_]\w*)+)")
COMPONENT = re.compile(r"GetComponent\(\s*\"([\w.]+)\"")
COMMENT = re.compile(r"--.*$")
STRING = re.compile(r"\"(?:[^\"\\]|\\.)*\"|'(?:[^'\\]|\\.)*'")


def read_stubs(path):
    classes, tables = {}, set()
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
    return classes, tables


def field_type(classes, name, field):
    while name in classes:
        if field in classes[name]["fields"]:
            return classes[name]["fields"][field]
        name = classes[name]["base"]
    return None


def resolve(classes, tables, dotted):
    """Answers the part of `dotted` that does not resolve, or None."""
    parts = dotted.split(".")
    if parts[0] not in tables and parts[0] not in classes:
        return None  # a script's own table
    at, i = parts[0], 1
    while i < len(parts) and at in tables:
        nxt = at + "." + parts[i]
        if nxt not in tables and nxt not in classes:
            return nxt
        at, i = nxt, i + 1
    while i < len(parts):
        if at + "." + parts[i] in classes or at + "." + parts[i] in tables:
            at, i = at + "." + parts[i], i + 1
            continue
        kind = field_type(classes, at, parts[i])
        if kind is None:
            return at + "." + parts[i]
        # Members of a value whose type is no class of the stubs are not followed.
        kind = kind.split("|")[0]
        if kind not in classes:
            return None
        at, i = kind, i + 1
    return None


def scripts(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, files in sorted(os.walk(path)):
                for name in sorted(files):
                    if name.endswith(".lua"):
                        yield os.path.join(folder, name)
        else:
            yield path


def main():
    classes, tables = read_stubs(sys.argv[1])
    short = {name.rsplit(".", 1)[-1] for name in classes}
    unknown = []
    for path in scripts(sys.argv[2:]):
        with open(path, encoding="utf-8") as script:
            for number, line in enumerate(script, 1):
                components = COMPONENT.findall(line)
                code = COMMENT.sub("", STRING.sub('""', line))
                for dotted in NAME.findall(code):
                    if missing := resolve(classes, tables, dotted):
                        unknown.append(f"{path}:{number}: {missing}")
                for component in components:
                    if component not in classes and component not in short:
                        unknown.append(f"{path}:{number}: GetComponent(\"{component}\")")
    for line in unknown:
        print(line)
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())
