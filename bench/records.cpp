/*
 * Measures how fast a guild record loads and saves, against protobuf parsing and serializing a
 * message with the same content. Guild fills a record, saves it, and has Copy carry it over to the
 * message by reflection, so both images come from the same values. Copy walks the fields of a
 * record, ValueOf reads each into a Cell and CopyValue stores it, going back to Copy for a nested
 * record. The benchmarks of one entry count share one Guild, and they time only the loading and
 * saving, not this preparation.
 */
#include "records/records.h"

#include "guild.pb.h"
#include "measure.h"
#include "records/properties_register.h"
#include "records/record_filler.h"

namespace Quill::Bench {
namespace {

using namespace Data;
using namespace Records;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Declared ahead because CopyValue and Copy call each other.
void Copy(PropertySerializable& record, Message& message);

// Stores one value in a field of the message. A repeated field is appended to, so the elements of
// an array can be passed one after another.
void CopyValue(const Cell& value, Message& message, const FieldDescriptor* field) {
    const auto& access = *message.GetReflection();
    using Access = google::protobuf::Reflection;
    // T is deduced from the setter and from the content, and the two must agree; this is why the
    // string case turns its view into a std::string. The adder takes no part in the deduction.
    const auto store = [&]<class T>(void (Access::*set)(Message*, const FieldDescriptor*, T) const, decltype(set) add,
                                    T content) {
        (access.*(field->is_repeated() ? add : set))(&message, field, content);
    };
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return store(&Access::SetInt32, &Access::AddInt32, value.As<i32>());
    case FieldDescriptor::CPPTYPE_UINT32:
        return store(&Access::SetUInt32, &Access::AddUInt32, value.As<u32>());
    case FieldDescriptor::CPPTYPE_INT64:
        return store(&Access::SetInt64, &Access::AddInt64, value.As<i64>());
    case FieldDescriptor::CPPTYPE_UINT64:
        return store(&Access::SetUInt64, &Access::AddUInt64, value.As<u64>());
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return store(&Access::SetDouble, &Access::AddDouble, value.As<f64>());
    case FieldDescriptor::CPPTYPE_STRING:
        return store(&Access::SetString, &Access::AddString, std::string(value.As<ByteView>()));
    default:
        // Whatever has no case above is taken for a nested record, so a float, bool or enum field
        // in the schema would need a case of its own first.
        return Copy(*value.As<PropertySerializable*>(), *access.MutableMessage(&message, field));
    }
}

// Reads a field in the form that the message stores. Arrays, maps and nested records come back as
// a pointer into the record, so such a cell must not outlive it.
Cell ValueOf(PropertySerializable& record, const FieldAccessor& field) {
    // The lambda's argument only carries the C++ type that belongs to the kind; its value is not
    // used.
    if (IsNumber(field.type.kind))
        return VisitNumber(field.type.kind, [&]<class T>(T) { return Cell::Of(field.In<T>(record)); });
    if (field.type.kind == Kind::Text)
        return Cell::Of(field.In<text>(record));
    const Cell content = Cell::Of(&field.In<FieldSlot>(record).Get<Object>(field.type));
    // A bit set travels as its bytes and a dynamic value as a number, so neither reaches CopyValue
    // as an object.
    if (field.type.kind == Kind::Bits)
        return Cell::Of(content.As<BITSET*>()->GetBytes());
    return field.type.kind == Kind::Dynamic ? Cell::Of(content.As<SerializableVarType*>()->ToNumber()) : content;
}

void Copy(PropertySerializable& record, Message& message) {
    for (const FieldAccessor& field : record.GetRecordType().fields) {
        // Protobuf field numbers start at 1, so a field with tag 0 can have no counterpart.
        if (field.tag == 0)
            continue;
        // Fields are matched by number and not by name. The lookup gives null for an unknown
        // number, so the schema must have a field for each nonzero tag.
        const FieldDescriptor* target = message.GetDescriptor()->FindFieldByNumber(static_cast<int>(field.tag));
        const Cell value = ValueOf(record, field);
        if (field.type.kind == Kind::Array) {
            for (std::size_t i = 0; i < field.type.size; ++i)
                CopyValue(value.As<FixedArray*>()->Get(i), message, target);
        } else if (field.type.kind == Kind::Map) {
            // Next moves the position on and returns null after the last entry, so an empty map
            // adds nothing.
            for (std::size_t position = 0; const auto* entry = value.As<PropertyMap*>()->Entries().Next(position);) {
                // To reflection a map field is a repeated field of messages with a key and a
                // value, hence AddMessage and not a map call.
                Message& pair = *message.GetReflection()->AddMessage(&message, target);
                CopyValue(entry->key.cell, pair, pair.GetDescriptor()->map_key());
                CopyValue(entry->value, pair, pair.GetDescriptor()->map_value());
            }
        } else {
            CopyValue(value, message, target);
        }
    }
}

// The same guild, with every field set and `Entries` entries in each map, on both sides.
template <int Entries>
struct Guild {
    Guild() {
        // Has to come before the record is filled and before Copy walks the fields of its type.
        PropertiesRegister::RegisterProperties();
        Testing::RecordFiller(Entries, 1).Fill(record);
        recordImage = record.SaveToString();
        Yardstick::CGuildInfo reflected;
        Copy(record, reflected);
        messageImage = reflected.SerializeAsString();
        // Parsed afresh, so that its maps are not in the slower form that reflection leaves them in.
        message.ParseFromString(messageImage);
    }

    static Guild& Inst() {
        // Built on first use, once for each entry count, and deliberately not deleted, so no time
        // goes into tearing it down at exit.
        static Guild& guild = *new Guild;
        // The limit is 524288 bytes. The check stands outside the constructor, so it throws on
        // each call and not just on the first.
        if (guild.recordImage.size() > 512 << 10)
            throw std::length_error("the guild is too big to be saved");
        return guild;
    }

    CGuildInfo record;
    Bytes recordImage;
    Yardstick::CGuildInfo message;
    Bytes messageImage;
};

template <int Entries>
void LoadRecord(benchmark::State& state) {
    const Bytes& image = Guild<Entries>::Inst().recordImage;
    for (auto _ : state) {
        // A new record for each round means that its construction and destruction are part of the
        // figure.
        if (!CGuildInfo().LoadFromString(image))
            state.SkipWithError("the record does not load");
    }
}

// Protobuf at its fastest: every message of the tree, and the arena's first block, in one reused arena.
template <int Entries>
void ParseMessage(benchmark::State& state) {
    const Bytes& image = Guild<Entries>::Inst().messageImage;
    google::protobuf::ArenaOptions options;
    options.start_block_size = 2 * image.size();
    google::protobuf::Arena arena(options);
    for (auto _ : state) {
        auto* message = google::protobuf::Arena::CreateMessage<Yardstick::CGuildInfo>(&arena);
        if (!message->ParseFromString(image))
            state.SkipWithError("the message does not parse");
        // Frees the message, which must not be touched afterwards; without it the arena would grow
        // with each iteration.
        arena.Reset();
    }
}

template <int Entries>
void SaveRecord(benchmark::State& state) {
    CGuildInfo& record = Guild<Entries>::Inst().record;
    for (auto _ : state)
        benchmark::DoNotOptimize(record.SaveToString());
}

template <int Entries>
void SerializeMessage(benchmark::State& state) {
    const Yardstick::CGuildInfo& message = Guild<Entries>::Inst().message;
    // Kept outside the loop so that its buffer is reused, while SaveToString hands back a new
    // result each time.
    std::string output;
    for (auto _ : state) {
        message.SerializeToString(&output);
        benchmark::DoNotOptimize(output.data());
    }
}

// Rows may share a name as long as the sizes differ, because the size is part of the key.
const Measure g_Load8("record.load", "8 entries", LoadRecord<8>, ParseMessage<8>);
const Measure g_Load64("record.load", "64 entries", LoadRecord<64>, ParseMessage<64>);
const Measure g_Load128("record.load", "128 entries", LoadRecord<128>, ParseMessage<128>);
const Measure g_Save8("record.save", "8 entries", SaveRecord<8>, SerializeMessage<8>);
const Measure g_Save64("record.save", "64 entries", SaveRecord<64>, SerializeMessage<64>);
const Measure g_Save128("record.save", "128 entries", SaveRecord<128>, SerializeMessage<128>);

} // namespace
} // namespace Quill::Bench
