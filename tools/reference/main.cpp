// quill-reference OUT: writes the reference of what scripts see, from the declarations of every floor's bindings, into
// OUT: a page per namespace (NAMESPACE.md) and annotation stubs for Lua language servers (quill.lua). Both follow
// from the declarations alone, so writing them twice gives the same bytes.
#include "app/wiring.h"
#include "base/files.h"
#include "script/class_info.h"
#include "script/globals.h"
#include "script/hotfix.h"
#include "script/machine.h"
#include "script/signature.h"
#include "script/views.h"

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

// The type of a function that does not declare its own.
constexpr std::string_view UNKNOWN = "fun(...): any";

struct Row {
    std::string name;
    // "method", "property", "static", "static property", "constructor", "indexer", "operator", "event".
    std::string kind;
    std::vector<std::string> signatures;
    bool readOnly = true;
    bool slot = false;
};

const ClassInfo& EventClass() {
    return Script::ClassOf<Script::EventView>();
}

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
        texts.push_back(overload.signature ? overload.signature() : std::string(UNKNOWN));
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

// `signature` with `result` for what it gives.
std::string WithResult(const std::string& signature, const std::string& result) {
    int depth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        depth += signature[i] == '(' ? 1 : signature[i] == ')' ? -1 : 0;
        if (depth == 0 && signature[i] == ')')
            return signature.substr(0, i + 1) + ": " + result;
    }
    return signature;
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
                if (type.starts_with(EventClass().Name() + "<"))
                    row.kind = isStatic ? "static event" : "event";
                if (row.signatures.empty() || row.signatures.front().empty())
                    row.signatures = {type};
                else
                    row.signatures.push_back(type);
            } else if (kind == "constructor") {
                // Whatever the factory's C++ type, calling a class gives an instance of it, never nil.
                row.signatures.push_back(WithResult(signature, info.Name()));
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
    const std::size_t heading = page.size();
    // Events name the type of their listeners as the event class's parameter.
    const std::string parameters = &info == &EventClass() ? fmt::format("<{}>", Script::Detail::EVENT_LISTENER) : "";
    stubs += fmt::format("\n---@class {}{}{}\n", info.Name(), parameters, baseName.empty() ? "" : " : " + baseName);
    if (!parameters.empty())
        page +=
            fmt::format("An event's type gives the type of its listeners: `{0}<fun(arg1: boolean)>` calls them with a "
                        "boolean, and its members read that type as `{1}`.\n\n",
                        info.Name(), Script::Detail::EVENT_LISTENER);

    if (!info.enumerators.empty()) {
        page += "| enumerator | value |\n|---|---|\n";
        for (const auto& [name, value] : info.enumerators) {
            page += fmt::format("| `{}` | {} |\n", name, value);
            stubs += fmt::format("---@field {} integer\n", name);
        }
    }
    const std::vector<Row> rows = RowsOf(info, slots);
    // A method and a static of one name are one field, whose type is either function.
    std::map<std::string, std::vector<std::string>> fields;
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
            std::vector<std::string>& types = fields[row.name];
            if (row.kind != "method" && row.kind != "static")
                types.push_back(row.signatures.empty() ? "any" : row.signatures.front());
            else
                types.insert(types.end(), row.signatures.begin(), row.signatures.end());
        }
    }
    // A language server reads a union of functions as the overloads of a field.
    for (const auto& [name, types] : fields) {
        std::string type = types.empty() ? "any" : types.front();
        for (std::size_t i = 1; i < types.size(); ++i)
            type += "|" + types[i];
        stubs += fmt::format("---@field {} {}\n", name, types.size() > 1 ? "(" + type + ")" : type);
    }
    for (const Row& row : rows) {
        for (std::size_t i = 0; row.kind == "constructor" && i < row.signatures.size(); ++i)
            stubs += fmt::format("---@overload {}\n", row.signatures[i]);
    }
    for (const std::string& slot : slots) {
        if (slot != "ctor" && std::ranges::none_of(rows, [&](const Row& row) { return row.name == slot; }))
            page += fmt::format("\nHot-fix slot of a method that scripts do not call: `{}`.\n", slot);
    }
    if (page.size() == heading)
        page += baseName.empty()
                    ? "Scripts see nothing of this class but its name: they may hold its objects and pass them on.\n"
                    : fmt::format("This class has no members of its own; its objects have those of `{}`.\n", baseName);
    stubs += fmt::format("{} = {{}}\n", info.Name());
}

// Splits `text` at the commas outside brackets.
std::vector<std::string> TopLevelParts(std::string_view text) {
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (depth == 0 && text[i] == ',')) {
            const std::string_view part = text.substr(start, i - start);
            const std::size_t first = part.find_first_not_of(' ');
            if (first != std::string_view::npos)
                parts.emplace_back(part.substr(first));
            start = i + 1;
        } else {
            depth += text[i] == '(' || text[i] == '<' ? 1 : text[i] == ')' || text[i] == '>' ? -1 : 0;
        }
    }
    return parts;
}

// A global function as a language server's definition files declare one: its first form as parameter and result
// annotations, and the others as overloads.
std::string GlobalStub(const Script::GlobalFunction& global) {
    std::string stub = "\n";
    const std::string form(global.forms.empty() ? UNKNOWN : global.forms.front());
    const std::size_t open = form.find('(');
    std::size_t close = open;
    for (int depth = 0; close < form.size(); ++close) {
        depth += form[close] == '(' ? 1 : form[close] == ')' ? -1 : 0;
        if (depth == 0)
            break;
    }
    std::vector<std::string> names;
    for (const std::string& parameter : TopLevelParts(std::string_view(form).substr(open + 1, close - open - 1))) {
        const std::size_t colon = parameter.find(": ");
        names.push_back(parameter.substr(0, colon));
        stub += fmt::format("---@param {} {}\n", names.back(),
                            colon == std::string::npos ? "any" : parameter.substr(colon + 2));
    }
    if (form.compare(close + 1, 2, ": ") == 0) {
        for (const std::string& result : TopLevelParts(std::string_view(form).substr(close + 3)))
            stub += fmt::format("---@return {}\n", result);
    }
    for (std::size_t i = 1; i < global.forms.size(); ++i)
        stub += fmt::format("---@overload {}\n", global.forms[i]);
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return stub + fmt::format("function {}({}) end\n", global.name, list);
}

void WriteGlobalFunctions(std::string& page, std::string& stubs) {
    page += "\n## Functions\n\n| function | type |\n|---|---|\n";
    for (const Script::GlobalFunction& global : Script::GlobalFunctions()) {
        for (const std::string_view form :
             global.forms.empty() ? std::span<const std::string_view>(&UNKNOWN, 1) : global.forms)
            page += fmt::format("| `{}` | `{}` |\n", global.name, Escaped(std::string(form)));
        stubs += GlobalStub(global);
    }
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
                        "-- A binding does not name its parameters, so a member's are numbered.\n";
    WriteGlobalFunctions(pages["globals"], stubs);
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
    Quill::App::Wire();
    Quill::Reference::Write(argv[1]);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "quill-reference: %s\n", failure.what());
    return 1;
}
