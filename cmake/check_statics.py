#!/usr/bin/env python3
"""Fails when a static data member that is not public is named without s_.

clang-tidy's naming check gives data members that are not public their m_, but it cannot tell a static member's
access. This walks the class bodies under src/ instead. Constants (constexpr, or const at the front) keep the
constant style, and functions are not data.

    check_statics.py [FILE...]    the files given, or every source of src/
"""
import pathlib
import re
import sys

from check_namespaces import blank, without_template_arguments

ACCESS = re.compile(r'\b(public|protected|private)\s*:(?!:)')
CLASS_HEAD = re.compile(r'\b(class|struct|union)\b[^;()]*$')
STATIC = re.compile(r'^\s*(?:\[\[[^\]]*\]\]\s*)*(?:inline\s+)?static\b(?!_)')
CONSTANT = re.compile(r'\bconstexpr\b|^\s*(?:inline\s+)?static\s+(?:inline\s+)?const\b')


def unprefixed_statics(code):
    """(offset, name) of each static data member that is not public and does not begin with s_."""
    scopes = []  # per open brace: the access inside a class body, or None
    start = 0
    for m in re.finditer(r'[{};]|' + ACCESS.pattern, code):
        token = m.group(0)
        segment = code[start:m.start()]
        in_class = bool(scopes) and scopes[-1] is not None
        if token in ('{', ';') and in_class and STATIC.match(segment) and not CONSTANT.search(segment):
            declaration = without_template_arguments(segment.split('=')[0])
            if '(' not in declaration:
                name = re.findall(r'[A-Za-z_]\w*', declaration.split('[')[0])[-1]
                if scopes[-1] != 'public' and not name.startswith('s_'):
                    yield start + segment.rfind(name), name
        if token == '{':
            head = CLASS_HEAD.search(re.sub(r'\balignas\s*\([^)]*\)', ' ', without_template_arguments(segment)))
            if head and not re.search(r'\benum\b', segment):
                scopes.append('private' if head.group(1) == 'class' else 'public')
            else:
                scopes.append(None)
        elif token == '}':
            if scopes:
                scopes.pop()
        elif token != ';':
            if in_class:
                scopes[-1] = m.group(1)
        start = m.end()


def main(paths):
    root = pathlib.Path(__file__).resolve().parent.parent
    if not paths:
        paths = sorted(p for p in (root / 'src').rglob('*') if p.suffix in ('.h', '.cpp', '.inc'))
    status = 0
    for path in map(pathlib.Path, paths):
        text = path.read_text()
        for offset, name in unprefixed_statics(blank(text)):
            line = text.count('\n', 0, offset) + 1
            where = str(path.resolve()).replace(str(root) + '/', '')
            print(f'{where}:{line}: static member {name} is not public and wants the prefix s_', file=sys.stderr)
            status = 1
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
