#include "base/date_time.h"
#include "core/bindings/bindings.h"
#include "core/pos.h"
#include "core/simple_random.h"
#include "script/bind.h"

namespace Quill::Core {
namespace {

using namespace Script;

void BindPos() {
    Class<CPos>("Quill.Engine.CPos")
        .Constructor<>()
        .Constructor<std::int32_t, std::int32_t>()
        .Stored("x", &CPos::x)
        .Stored("y", &CPos::y)
        .StaticField("InValidPos", &CPos::InValidPos)
        .StaticField("Zero", &CPos::Zero)
        .Static("Distance", &CPos::Distance)
        .Method("Magnitude", &CPos::Magnitude)
        .Method("GetHashCode", &CPos::GetHashCode)
        .Method("ToString", &CPos::ToString)
        // Declared in this order, a table that could be read as a position is no position.
        .Method("Equals", [](const CPos&, const Value&) { return false; })
        .Method("Equals", [](const CPos& self, const CPos& other) { return self == other; })
        .Operator("__add", &CPos::operator+)
        .Operator("__sub", &CPos::operator-)
        .Operator("__tostring", &CPos::ToString);
}

void BindRandom() {
    Class<CSimpleRandom>("Quill.Engine.CSimpleRandom")
        .Constructor<>()
        .Constructor<std::int32_t>()
        .Method("Reset", Pick<>(&CSimpleRandom::Reset))
        .Method("Reset", Pick<std::int32_t>(&CSimpleRandom::Reset))
        .Method("Random", Pick<>(&CSimpleRandom::Random))
        .Method("Random", Pick<std::int32_t, std::int32_t>(&CSimpleRandom::Random))
        .Method("Randomf", Pick<>(&CSimpleRandom::Randomf))
        .Method("Randomf", Pick<float, float>(&CSimpleRandom::Randomf));
}

void BindDateTime() {
    Class<DateTime>("Quill.DateTime")
        .Constructor<>()
        .Constructor<std::int64_t>()
        .Constructor<int, int, int>()
        .Constructor<int, int, int, int, int, int>()
        .StaticProperty("Now", &DateTime::Now)
        .StaticProperty("UtcNow", &DateTime::UtcNow)
        .Property("Ticks", &DateTime::Ticks)
        .Property("Year", &DateTime::Year)
        .Property("Month", &DateTime::Month)
        .Property("Day", &DateTime::Day)
        .Property("Hour", &DateTime::Hour)
        .Property("Minute", &DateTime::Minute)
        .Property("Second", &DateTime::Second)
        .Property("Millisecond", &DateTime::Millisecond)
        .Property("DayOfWeek", &DateTime::DayOfWeek)
        .Property("Date", &DateTime::Date)
        .Method("ToLocalTime", &DateTime::ToLocalTime)
        .Method("AddSeconds", &DateTime::AddSeconds)
        .Method("SecondsSince", &DateTime::SecondsSince)
        .Method("ToString", &DateTime::ToString)
        .Operator("__lt", [](DateTime a, DateTime b) { return a < b; })
        .Operator("__le", [](DateTime a, DateTime b) { return a <= b; })
        .Operator("__tostring", &DateTime::ToString);
}

} // namespace

void BindValues() {
    BindPos();
    BindRandom();
    BindDateTime();
}

} // namespace Quill::Core
