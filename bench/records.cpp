#include "records/records.h"

#include "guild.pb.h"
#include "measure.h"
#include "records/properties_register.h"
#include "records/record_filler.h"

namespace Quill::Bench {
namespace {

using namespace Game::Properties;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

constexpr int ENTRIES_PER_MAP = 8;

void Copy(PropertySerializable& record, Message& message);

void CopyValue(const Cell& value, Message& message, const FieldDescriptor* field) {
    const auto& access = *message.GetReflection();
    using Access = google::protobuf::Reflection;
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
        return Copy(*value.As<PropertySerializable*>(), *access.MutableMessage(&message, field));
    }
}

Cell ValueOf(PropertySerializable& record, const FieldAccessor& field) {
    if (IsNumber(field.type.kind))
        return VisitNumber(field.type.kind, [&]<class T>(T) { return Cell::Of(field.In<T>(record)); });
    if (field.type.kind == Kind::Text)
        return Cell::Of(field.In<text>(record));
    const Cell content = Cell::Of(&field.In<FieldSlot>(record).Get<Object>(field.type));
    if (field.type.kind == Kind::Bits)
        return Cell::Of(content.As<BITSET*>()->GetBytes());
    return field.type.kind == Kind::Dynamic ? Cell::Of(content.As<SerializableVarType*>()->ToNumber()) : content;
}

void Copy(PropertySerializable& record, Message& message) {
    for (const FieldAccessor& field : record.GetRecordType().fields) {
        if (field.tag == 0)
            continue;
        const FieldDescriptor* target = message.GetDescriptor()->FindFieldByNumber(static_cast<int>(field.tag));
        const Cell value = ValueOf(record, field);
        if (field.type.kind == Kind::Array) {
            for (std::size_t i = 0; i < field.type.size; ++i)
                CopyValue(value.As<FixedArray*>()->Get(i), message, target);
        } else if (field.type.kind == Kind::Map) {
            for (std::size_t position = 0; const auto* entry = value.As<PropertyMap*>()->Entries().Next(position);) {
                Message& pair = *message.GetReflection()->AddMessage(&message, target);
                CopyValue(entry->key.cell, pair, pair.GetDescriptor()->map_key());
                CopyValue(entry->value, pair, pair.GetDescriptor()->map_value());
            }
        } else {
            CopyValue(value, message, target);
        }
    }
}

// The same guild, with every field set, on both sides.
struct Guild {
    Guild() {
        PropertiesRegister::RegisterProperties();
        Testing::RecordFiller(ENTRIES_PER_MAP, 1).Fill(record);
        recordImage = record.SaveToString();
        Yardstick::CGuildInfo reflected;
        Copy(record, reflected);
        messageImage = reflected.SerializeAsString();
        // Parsed afresh, so that its maps are not in the slower form that reflection leaves them in.
        message.ParseFromString(messageImage);
    }

    static Guild& Inst() {
        static Guild& guild = *new Guild;
        return guild;
    }

    CGuildInfo record;
    Bytes recordImage;
    Yardstick::CGuildInfo message;
    Bytes messageImage;
};

void LoadRecord(benchmark::State& state) {
    const Bytes& image = Guild::Inst().recordImage;
    for (auto _ : state) {
        if (!CGuildInfo().LoadFromString(image))
            state.SkipWithError("the record does not load");
    }
}

void ParseMessage(benchmark::State& state) {
    const Bytes& image = Guild::Inst().messageImage;
    for (auto _ : state) {
        if (!Yardstick::CGuildInfo().ParseFromString(image))
            state.SkipWithError("the message does not parse");
    }
}

void SaveRecord(benchmark::State& state) {
    CGuildInfo& record = Guild::Inst().record;
    for (auto _ : state)
        benchmark::DoNotOptimize(record.SaveToString());
}

void SerializeMessage(benchmark::State& state) {
    const Yardstick::CGuildInfo& message = Guild::Inst().message;
    for (auto _ : state)
        benchmark::DoNotOptimize(message.SerializeAsString());
}

const Measure g_Load("record.load", LoadRecord, ParseMessage);
const Measure g_Save("record.save", SaveRecord, SerializeMessage);

} // namespace
} // namespace Quill::Bench
