// quill-reference OUT: writes the reference of what scripts see, from the declarations of every floor's bindings, into
// OUT: a page per namespace (NAMESPACE.md) and annotation stubs for Lua language servers (quill.lua). Both follow
// from the declarations alone, so writing them twice gives the same bytes.
#include "app/wiring.h"
#include "base/files.h"
#include "script/class_info.h"
#include "script/hotfix.h"
#include "script/machine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <set>

namespace Quill::Reference {
namespace {

using Script::ClassInfo;
using Script::Member;
using Script::MemberKind;

struct Row {
    std::string name;
    // "method", "property", "static", "static property", "constructor", "indexer", "operator", "event".
    std::string kind;
    std::vector<std::string> signatures;
    bool readOnly = true;
    bool slot = false;
};

// The namespace is what comes before the last dot, unless that is a class: a nested class goes with its outer one's.
std::string NamespaceOf(const std::string& name, const std::set<std::string>& classes) {
    std::string space = name;
    do {
        const std::size_t dot = space.rfind('.');
        space = dot == std::string::npos ? "" : space.substr(0, dot);
    } while (!space.empty() && classes.contains(space));
    return space.empty() ? "globals" : space;
}

std::vector<std::string> Signatures(const Member& member) {
    std::vector<std::string> texts;
    texts.reserve(member.overloads.size());
    for (const Script::Overload& overload : member.overloads)
        texts.push_back(overload.signature ? overload.signature() : "fun(...): any");
    return texts;
}

// The type that a getter gives: the result of its signature.
std::string ResultOf(const std::string& signature) {
    int depth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        depth += signature[i] == '(' ? 1 : signature[i] == ')' ? -1 : 0;
        if (depth == 0 && signature[i] == ')')
            return signature.compare(i + 1, 2, ": ") == 0 ? signature.substr(i + 3) : "nil";
    }
    return "any";
}

std::vector<Row> RowsOf(const ClassInfo& info, const std::set<std::string>& slots) {
    std::map<std::pair<std::string, std::string>, Row> rows;
    for (const Member* member : info.OwnMembers()) {
        const bool isStatic = member->kind == MemberKind::StaticMethod || member->kind == MemberKind::StaticGetter ||
                              member->kind == MemberKind::StaticSetter;
        const bool isProperty = member->kind != MemberKind::Method && member->kind != MemberKind::StaticMethod;
        std::string kind = isProperty ? (isStatic ? "static property" : "property") : (isStatic ? "static" : "method");
        if (member->name == Script::CONSTRUCTOR)
            kind = "constructor";
        else if (member->name == Script::INDEXER)
            kind = "indexer";
        else if (member->name.starts_with("__"))
            kind = "operator";
        Row& row = rows[{member->name, kind}];
        row.name = member->name;
        row.kind = kind;
        row.slot = slots.contains(member->name) || (kind == "constructor" && slots.contains("ctor"));
        if (member->kind == MemberKind::Setter || member->kind == MemberKind::StaticSetter) {
            row.readOnly = false;
            if (row.signatures.empty())
                row.signatures.push_back("");
            continue;
        }
        for (const std::string& signature : Signatures(*member)) {
            if (isProperty && kind != "indexer") {
                const std::string type = ResultOf(signature);
                if (type == "Quill.Event")
                    row.kind = isStatic ? "static event" : "event";
                if (row.signatures.empty() || row.signatures.front().empty())
                    row.signatures = {type};
                else
                    row.signatures.push_back(type);
            } else {
                row.signatures.push_back(signature);
            }
        }
    }
    std::vector<Row> ordered;
    for (auto& [key, row] : rows) {
        std::erase(row.signatures, "");
        ordered.push_back(std::move(row));
    }
    return ordered;
}

std::string Escaped(std::string text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '|' ? std::string("\\|") : std::string(1, c);
    return escaped;
}

void WriteClass(std::string& page, std::string& stubs, const ClassInfo& info, const std::set<std::string>& slots) {
    const ClassInfo* base = info.Base();
    const std::string baseName = base && !base->Name().empty() ? base->Name() : "";
    page += fmt::format("\n## {}{}\n\n", info.Name(), baseName.empty() ? "" : " : " + baseName);
    stubs += fmt::format("\n---@class {}{}\n", info.Name(), baseName.empty() ? "" : " : " + baseName);

    if (!info.enumerators.empty()) {
        page += "| enumerator | value |\n|---|---|\n";
        for (const auto& [name, value] : info.enumerators) {
            page += fmt::format("| `{}` | {} |\n", name, value);
            stubs += fmt::format("---@field {} integer\n", name);
        }
    }
    const std::vector<Row> rows = RowsOf(info, slots);
    if (!rows.empty()) {
        page += "| member | kind | type | hot-fix slot |\n|---|---|---|---|\n";
        for (const Row& row : rows) {
            std::string kind = row.kind;
            if (row.kind.ends_with("property") && row.readOnly)
                kind += ", read-only";
            for (std::size_t i = 0; i < std::max<std::size_t>(row.signatures.size(), 1); ++i) {
                const std::string type = i < row.signatures.size() ? row.signatures[i] : "any";
                page +=
                    fmt::format("| `{}` | {} | `{}` | {} |\n", row.name, kind, Escaped(type), row.slot ? "yes" : "");
            }
            if (row.kind == "constructor" || row.kind == "indexer" || row.kind == "operator")
                continue;
            const bool isMethod = row.kind == "method" || row.kind == "static";
            // A language server takes the first overload of a field; the others go as overload annotations.
            std::string type = row.signatures.empty() ? "any" : row.signatures.front();
            for (std::size_t i = 1; isMethod && i < row.signatures.size(); ++i)
                type += "|" + row.signatures[i];
            if (isMethod && row.signatures.size() > 1)
                type = "(" + type + ")";
            stubs += fmt::format("---@field {} {}\n", row.name, type);
        }
    }
    for (const Row& row : rows) {
        for (std::size_t i = 0; row.kind == "constructor" && i < row.signatures.size(); ++i)
            stubs += fmt::format("---@overload {}\n", row.signatures[i]);
    }
    for (const std::string& slot : slots) {
        if (slot != "ctor" && std::ranges::none_of(rows, [&](const Row& row) { return row.name == slot; }))
            page += fmt::format("\nHot-fix slot of a method that scripts do not call: `{}`.\n", slot);
    }
    stubs += fmt::format("{} = {{}}\n", info.Name());
}

void Write(const std::filesystem::path& out) {
    std::vector<const ClassInfo*> classes;
    std::set<std::string> names;
    for (const ClassInfo* info : ClassInfo::Declared()) {
        if (!info->Name().empty()) {
            classes.push_back(info);
            names.insert(info->Name());
        }
    }
    std::ranges::sort(classes, {}, [](const ClassInfo* info) { return info->Name(); });
    std::map<std::string, std::set<std::string>> slots;
    for (const auto& [owner, method] : Script::HotfixSlotNames()) {
        if (!owner.empty())
            slots[owner].insert(method);
    }

    std::map<std::string, std::string> pages;
    std::string stubs = "---@meta\n-- What scripts see of the client, made by quill-reference from its bindings.\n"
                        "-- Parameters have no names in the bindings, so they are numbered.\n";
    std::set<std::string> tables;
    for (const ClassInfo* info : classes) {
        // Every namespace above a class is a table of its own.
        for (std::size_t dot = info->Name().find('.'); dot != std::string::npos;
             dot = info->Name().find('.', dot + 1)) {
            const std::string space = info->Name().substr(0, dot);
            if (!names.contains(space) && tables.insert(space).second)
                stubs += space + " = {}\n";
        }
        std::string& page = pages[NamespaceOf(info->Name(), names)];
        WriteClass(page, stubs, *info, slots[info->Name()]);
    }
    std::filesystem::create_directories(out);
    for (const auto& [space, body] : pages) {
        WriteFileAtomically(
            out / (space + ".md"),
            fmt::format("# {}\n\nMade by `quill-reference` from the bindings; do not edit. A type `T|nil` takes or "
                        "gives nil; `self` is the object, so the member is called with a colon. A member with a "
                        "hot-fix slot can be replaced with `hotfix` (see [scripting.md](../scripting.md)).\n{}",
                        space, body));
    }
    WriteFileAtomically(out / "quill.lua", stubs);
}

} // namespace
} // namespace Quill::Reference

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::fputs("usage: quill-reference OUT\n", stderr);
        return 2;
    }
    Quill::Script::Machine::Inst();
    Quill::Wire();
    Quill::Reference::Write(argv[1]);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "quill-reference: %s\n", failure.what());
    return 1;
}
