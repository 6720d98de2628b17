/*
 * Turns JSON text into a `FieldValue` and back. Reading goes through the parser's events, which
 * build the value directly with a stack of open containers, so no JSON tree is made in between;
 * writing does build such a tree and then prints it. Text that cannot be parsed, nesting that is
 * too deep and references to objects raise a `FormatError`.
 */
#include "engine/json.h"

#include "base/bytes.h"

#include <nlohmann/json.hpp>

namespace Plinth {
namespace {

using Json = nlohmann::ordered_json;
using Quill::FormatError;
using Quill::Script::FieldValue;

// Builds the value as the parser reports its pieces.
class Builder final : public Json::json_sax_t {
public:
    FieldValue root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put({value}); }
    bool number_integer(std::int64_t value) override { return Put({value}); }
    bool number_unsigned(std::uint64_t value) override { return Put({static_cast<std::int64_t>(value)}); }
    bool number_float(double value, const std::string&) override { return Put({value}); }
    bool string(std::string& value) override { return Put({std::move(value)}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open({FieldValue::Record()}); }
    bool start_array(std::size_t) override { return Open({FieldValue::List()}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The member is added with an empty value, which the next finished value fills. A repeated
        // name adds a second member.
        std::get<FieldValue::Record>(m_Open.back().content).emplace_back(std::move(name), FieldValue());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's bracketed tag, which ends at the first space. Without a space `find`
        // gives `npos`, and adding 1 wraps to 0, which keeps the whole message.
        throw FormatError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    // Puts a finished value where it belongs. For {"a":[1,2]}, 1 and 2 go to the open list, the
    // closed list goes to member "a", and the closed record, with nothing left open, becomes the
    // root.
    bool Put(FieldValue value) {
        if (m_Open.empty())
            root = std::move(value);
        else if (auto* list = std::get_if<FieldValue::List>(&m_Open.back().content))
            list->push_back(std::move(value));
        else
            std::get<FieldValue::Record>(m_Open.back().content).back().value = std::move(value);
        return true;
    }

    bool Open(FieldValue container) {
        if (m_Open.size() >= Quill::MAX_NESTING)
            throw FormatError("the JSON nests too deeply");
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        FieldValue container = std::move(m_Open.back());
        // The container has to leave the stack first, so that `Put` sees its parent and not the
        // container itself.
        m_Open.pop_back();
        return Put(std::move(container));
    }

    std::vector<FieldValue> m_Open;
};

// One overload for each kind of content; the generic one takes the plain values, as the others
// match their own types better.
struct Converter {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const Quill::Ref<Quill::Object>&) const { throw FormatError("a reference has no JSON form"); }
    Json operator()(const auto& plain) const { return plain; }

    Json operator()(const FieldValue::List& list) const {
        Json array = Json::array();
        for (const FieldValue& element : list)
            array.push_back(std::visit(*this, element.content));
        return array;
    }

    Json operator()(const FieldValue::Record& record) const {
        Json object = Json::object();
        // Members keep their order. Of two with the same name, the later value replaces the
        // earlier one in its place.
        for (const auto& [name, member] : record)
            object[name] = std::visit(*this, member.content);
        return object;
    }
};

} // namespace

FieldValue ParseJson(std::string_view text) {
    Builder builder;
    // The last two arguments refuse anything after the value and skip comments. The result needs
    // no check, because `parse_error` throws.
    Json::sax_parse(text, &builder, Json::input_format_t::json, true, true);
    return std::move(builder.root);
}

std::string ToJson(const FieldValue& value) {
    // `dump` writes a number that is not finite as null, and throws the library's own exception
    // for text that is not UTF-8.
    return std::visit(Converter(), value.content).dump();
}

// Gives the first member of that name, or null if there is none or the value is no record. The
// pointer leads into `record` and lasts no longer than it.
const FieldValue* FindMember(const FieldValue& record, std::string_view name) {
    if (const auto* members = std::get_if<FieldValue::Record>(&record.content)) {
        for (const auto& [key, member] : *members) {
            if (key == name)
                return &member;
        }
    }
    return nullptr;
}

} // namespace Plinth
