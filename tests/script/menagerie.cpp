/*
 * Gives the test classes their bodies and declares them to the script machine. The `Animal`
 * methods with a hot-fix slot open with a HOTFIX macro that names the method and its arguments;
 * when a script has filled the slot, the replacement's result is returned and the rest of the body
 * does not run. The fixture's constructor then binds the classes under `Zoo` and hands scripts the
 * same `cat` object that the C++ side of a test uses.
 */
#include "menagerie.h"

#include "script/bind.h"

namespace Quill::Testing {
namespace {

// Counts its live instances in `s_Held`, so a test can see whether a compiled frame was unwound.
// Copying is off because a copy would lower the count without having raised it.
struct Holding {
    Holding() { ++Animal::s_Held; }
    Holding(const Holding&) = delete;
    ~Holding() { --Animal::s_Held; }
};

// Calls `inner` while its own frame holds an object with a destructor.
int HoldWhileCalling(const Script::Function& inner) {
    // Both locals must exist before `inner` runs: if it fails, their destructors are what the
    // unwinding has to reach. On success the result is that of `inner` plus 100, the length of
    // `text`.
    const Holding held;
    const std::string text(100, 'x');
    return inner.Call<int>() + static_cast<int>(text.size());
}

// Lets a script table act as an `IKeeper`: each C++ call of `Feed` is passed on to the table's own
// `Feed`.
class ScriptKeeper final : public IKeeper {
public:
    explicit ScriptKeeper(Script::Table table) : m_Table(std::move(table)) {}
    int Feed(int portions) override { return m_Table.CallMethod<int>("Feed", portions); }

private:
    Script::Table m_Table;
};

} // namespace

Animal::Animal() {
    // Stands before the count, so a replaced constructor leaves `s_Born` as it was.
    HOTFIX_CTOR(Animal);
    ++s_Born;
}

int Animal::Grow(int by) {
    HOTFIX(Animal, Grow, by);
    // Checked before `age` is touched, so a refused call changes nothing.
    if (by < 0)
        throw std::invalid_argument("animals do not shrink");
    return age += by;
}

std::string Animal::Describe(int number) {
    HOTFIX(Animal, Describe, number);
    return "number";
}

std::string Animal::Describe(const std::string& text) {
    HOTFIX(Animal, Describe, text);
    return "text";
}

bool Animal::TryCount(const std::string& food, int& count) {
    // `Script::Out` marks `count` as a result: a replacement returns it after the bool, as in
    // `return true, 4`.
    HOTFIX(Animal, TryCount, food, Script::Out(count));
    // A food that is absent and one stored with 0 both give a count of 0 and false.
    count = meals.contains(food) ? meals[food] : 0;
    return count != 0;
}

const std::string& Animal::Title() const {
    HOTFIX(Animal, Title);
    return name;
}

Routine Animal::Wander(int steps) {
    HOTFIX_ROUTINE(Animal, Wander, steps);
    for (int i = 0; i < steps; ++i)
        co_yield nullptr;
}

std::uint64_t Animal::Echo(std::uint64_t id) {
    HOTFIX_STATIC(Animal, Echo, id);
    return id;
}

void Animal::Collect(std::vector<int>& into, int times) {
    HOTFIX(Animal, Collect, Script::Out(into), times);
    // Comes before `into` and `age` are read, so the insert below works on whatever the listeners
    // left there.
    Called("collect");
    // A negative `times` is raised to 0 first; cast as it is, -1 would become the largest size_t.
    into.insert(into.end(), static_cast<std::size_t>(std::max(times, 0)), age);
}

void Animal::Index(OrderedMap<std::string, int>& into) const {
    HOTFIX(Animal, Index, Script::Out(into));
    // `try_emplace` leaves an entry that is there untouched, so the caller's map is unchanged when
    // this throws.
    if (!into.try_emplace("age", age).second)
        throw std::invalid_argument("the index holds \"age\" already");
}

Menagerie::Menagerie() {
    using namespace Script;
    Enum<Mood>("Zoo.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    Class<Spot>("Zoo.Spot")
        .Constructor<float, float>()
        .Stored("x", &Spot::x)
        .Stored("y", &Spot::y)
        .Operator("__mul",
                  [](Spot spot, float by) {
                      // One `__mul` for each order of operands: this one serves `spot * 2`, the
                      // next one `2 * spot`.
                      return Spot{spot.x * by, spot.y * by};
                  })
        .Operator("__mul", [](float by, Spot spot) {
            return Spot{spot.x * by, spot.y * by};
        });
    Class<Trail>("Zoo.Trail")
        .Constructor<>()
        .Field("steps", &Trail::steps)
        .Property("DenList", &Trail::DenList)
        .Property("DenMap", &Trail::DenMap)
        .Property("DenEvent", &Trail::DenEvent)
        .Method("Rebuild", [](Trail& self) { self.den = std::make_shared<Den>(); })
        .Method("Ring", [](Trail& self, int n) { self.den->event(n); });
    Class<IKeeper>("Zoo.IKeeper").ImplementedByTables<ScriptKeeper>();
    Class<Cat, Animal>("Zoo.Cat").Constructor<>().Stored("lives", &Cat::lives);
    Class<Animal>("Zoo.Animal")
        .Constructor<>()
        .Constant("LEGS", 4)
        .Constant("SOUND", "purr")
        .StaticField("s_Born", &Animal::s_Born)
        .Static("Echo", &Animal::Echo)
        .Static("Half", [](double value) { return value / 2; })
        .Static("Count", [](int first, const Variadic<>& rest) { return std::tuple(first, rest.size()); })
        .Static("Visit", [](IKeeper& keeper) { return keeper.Feed(2); })
        .StaticField("s_Held", &Animal::s_Held)
        .Static("Hold", HoldWhileCalling)
        .Method("Grow", &Animal::Grow)
        .Method("Describe", Pick<int>(&Animal::Describe))
        .Method("Describe", Pick<const std::string&>(&Animal::Describe))
        .Method("Describe", [](Animal&, double, const std::optional<bool>&) { return "fraction"; })
        .Method("TryCount", &Animal::TryCount)
        .Method("Wander", &Animal::Wander)
        .Method("Call", [](Animal& self, const std::string& word) { self.Called(word); })
        .Method("Die", [](Animal& self) { self.Invalidate(); })
        .Property("Title", &Animal::Title)
        .Stored("age", &Animal::age)
        .Stored("name", &Animal::name)
        .Stored("mood", &Animal::mood)
        .Stored("spot", &Animal::spot)
        .Stored("mate", &Animal::mate)
        .Stored("marks", &Animal::marks)
        .Stored("meals", &Animal::meals)
        .Field("tags", &Animal::tags)
        .Field("trick", &Animal::trick)
        .Field("Called", &Animal::Called)
        .Property("DenList", &Animal::DenList)
        .Property("DenMap", &Animal::DenMap)
        .Property("DenEvent", &Animal::DenEvent)
        .Property("Scores", &Animal::Scores, &Animal::SetScores)
        .Method("Rebuild", &Animal::Rebuild)
        .Method("Ring", [](Animal& self, int n) { self.DenEvent()(n); })
        .Method("Collect", &Animal::Collect)
        .Method("Index", &Animal::Index)
        .StaticProperty("SharedList", &Animal::SharedList)
        .StaticProperty("SharedMap", &Animal::SharedMap)
        .StaticProperty("SharedEvent", &Animal::SharedEvent)
        .Static("RebuildShared", &Animal::RebuildShared)
        .Static("RingShared", [](int n) { Animal::SharedEvent()(n); });
    // Scripts and the test share this one object, so a change made on either side shows on the
    // other.
    SetGlobal("cat", cat);
}

} // namespace Quill::Testing
