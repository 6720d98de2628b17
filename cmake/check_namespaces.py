#!/usr/bin/env python3
"""Fails when code under src/ is declared outside its folder's namespace.

A file of src/FOLDER declares its code in FOLDER's namespace or in one nested in it. Besides that it may open
another namespace only to forward-declare classes there, to convert a type for scripts (Quill::Script), or to
specialise a standard template (std), and a source file may keep helpers in an anonymous namespace. Nothing of its
own is declared outside a namespace: at file scope stand only forward declarations, definitions of what a namespace
declares, specialisations, main and C linkage. The base folder's namespace, Quill, holds the others, which it may not
open.
"""
import pathlib
import re
import sys

NAMESPACES = {
    'app': 'Quill::App',
    'audio': 'Quill::Audio',
    'base': 'Quill',
    'core': 'Quill::Core',
    'data': 'Quill::Data',
    'device': 'Quill::Device',
    'engine': 'Plinth',
    'game': 'Quill::Game',
    'launch': 'Quill::Launch',
    'media': 'Quill::Media',
    'net': 'Quill::Net',
    'patch': 'Quill::Patch',
    'records': 'Quill::Records',
    'render': 'Quill::Render',
    'resources': 'Quill::Resources',
    'richtext': 'Quill::RichText',
    'script': 'Quill::Script',
    'sdk': 'Quill::Sdk',
    'text': 'Quill::Text',
    'toolkit': 'Vellum',
    'ui': 'Quill::UI',
    'voice': 'Quill::Voice',
    'web': 'Quill::Web',
}
# Namespaces that any folder may open for what the rule above allows.
CONVERSIONS = 'Quill::Script'
STANDARD = 'std'

TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'|^[ \t]*#(?:\\\n|[^\n])*',
    re.S | re.M)
FORWARD = re.compile(r'\s*(?:template\s*<[^;{}]*>\s*)?(?:(?:class|struct)\s+\w+|enum\s+class\s+\w+\s*:\s*[\w:]+)\s*;')


def blank(text):
    """The text with comments, literals and preprocessor lines turned to spaces, so that braces can be counted."""
    return TOKEN.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)


def top_blocks(code):
    """(name, body) of each namespace opened at file scope; name is '' for an anonymous one."""
    depth = 0
    opened = []
    for m in re.finditer(r'\bnamespace\s+([A-Za-z_][\w:]*)?\s*\{|[{}]', code):
        if m.group(0) == '{':
            depth += 1
        elif m.group(0) == '}':
            depth -= 1
            if opened and opened[-1][2] == depth:
                name, start, _ = opened.pop()
                if not opened:
                    yield name, code[start:m.start()]
        else:
            if depth == len(opened):
                opened.append((m.group(1) or '', m.end(), depth))
            depth += 1


def file_scope_heads(code):
    """(head, end) of each statement at file scope outside the namespace blocks: what comes before its body ('{') or
    its semicolon (';')."""
    depth = 0
    start = 0
    for m in re.finditer(r'[{};]', code):
        if depth == 0:
            head = code[start:m.start()]
            if m.group(0) == '}':
                continue
            if not re.match(r'\s*(?:inline\s+)?namespace\b', head):
                yield head, m.group(0)
        if m.group(0) == '{':
            depth += 1
        elif m.group(0) == '}':
            depth -= 1
        if depth == 0:
            start = m.end()


def without_template_arguments(text):
    """The declaration with each <...> removed, so that a type's parentheses do not read as a parameter list."""
    while True:
        shorter = re.sub(r'<[^<>;{}]*>', ' ', text)
        if shorter == text:
            return text
        text = shorter


def declared_at_file_scope(head, end):
    """The unqualified name that a statement at file scope declares, or None when it declares nothing there of its
    own: a forward declaration, a definition of something declared in a namespace, a specialisation, main, a
    using-directive or a C linkage block."""
    text = ' '.join(head.split())
    if not text or re.match(r'(?:extern\b|using namespace\b|static_assert\b|catch\b)', text):
        return None
    kind = re.match(r'(?:template ?<.*?> ?)?(?:class|struct|union|enum(?: class| struct)?) (?:\[\[.*?\]\] )?'
                    r'(?:alignas ?\([^)]*\) )?([\w:]+)', text)
    if kind:
        name = '' if end == ';' and '=' not in text and '{' not in text else kind.group(1)
    else:
        alias = re.match(r'using (\w+) ?=', text)
        plain = without_template_arguments(text)
        call = re.search(r'([\w:~]+) ?\(', plain)
        if alias:
            name = alias.group(1)
        elif call:
            name = call.group(1)
        else:
            names = re.findall(r'[\w:]+', plain.split('=')[0].split('[')[0])
            name = names[-1] if names else ''
    if '::' in name or name in ('', 'main'):
        return None
    return name


def only_forward_declarations(body):
    return re.fullmatch(r'(?:' + FORWARD.pattern + r')*\s*', body) is not None


def problems(path, folder):
    own = NAMESPACES[folder]
    code = blank(path.read_text())
    others = [ns for ns in NAMESPACES.values() if ns != own]
    for name, body in top_blocks(code):
        inside_another = any(name == ns or name.startswith(ns + '::') for ns in others if ns.startswith(own + '::'))
        if (name == own or name.startswith(own + '::')) and not inside_another:
            continue
        if name == '' and path.suffix == '.cpp':
            continue
        if name in (CONVERSIONS, STANDARD) or only_forward_declarations(body):
            continue
        where = f'namespace {name}' if name else 'an anonymous namespace'
        yield f'{path}: {folder} declares code in {where}; its namespace is {own}'
    for head, end in file_scope_heads(code):
        name = declared_at_file_scope(head, end)
        if name:
            yield f'{path}: {folder} declares {name} outside any namespace; its namespace is {own}'


def main():
    src = pathlib.Path(__file__).resolve().parent.parent / 'src'
    status = 0
    for folder in sorted(p.name for p in src.iterdir() if p.is_dir()):
        if folder not in NAMESPACES:
            print(f'src/{folder} has no namespace in {__file__}', file=sys.stderr)
            status = 1
            continue
        for path in sorted((src / folder).rglob('*')):
            if path.suffix not in ('.h', '.cpp', '.inc'):
                continue
            for problem in problems(path, folder):
                print(problem.replace(str(src.parent) + '/', ''), file=sys.stderr)
                status = 1
    return status


if __name__ == '__main__':
    sys.exit(main())
