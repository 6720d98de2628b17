#include "menagerie.h"

#include "script/bind.h"

namespace Quill::Testing {
namespace {

struct Holding {
    Holding() { ++Animal::s_Held; }
    Holding(const Holding&) = delete;
    ~Holding() { --Animal::s_Held; }
};

// Calls `inner` while its own frame holds an object with a destructor.
int HoldWhileCalling(const Script::Function& inner) {
    const Holding held;
    const std::string text(100, 'x');
    return inner.Call<int>() + static_cast<int>(text.size());
}

class ScriptKeeper final : public IKeeper {
public:
    explicit ScriptKeeper(Script::Table table) : m_Table(std::move(table)) {}
    int Feed(int portions) override { return m_Table.CallMethod<int>("Feed", portions); }

private:
    Script::Table m_Table;
};

} // namespace

Animal::Animal() {
    HOTFIX_CTOR(Animal);
    ++s_Born;
}

int Animal::Grow(int by) {
    HOTFIX(Animal, Grow, by);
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
    HOTFIX(Animal, TryCount, food, Script::Out(count));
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

Menagerie::Menagerie() {
    using namespace Script;
    Enum<Mood>("Zoo.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    Class<Spot>("Zoo.Spot")
        .Constructor<float, float>()
        .Stored("x", &Spot::x)
        .Stored("y", &Spot::y)
        .Operator("__mul",
                  [](Spot spot, float by) {
                      return Spot{spot.x * by, spot.y * by};
                  })
        .Operator("__mul", [](float by, Spot spot) {
            return Spot{spot.x * by, spot.y * by};
        });
    Class<Trail>("Zoo.Trail").Constructor<>().Field("steps", &Trail::steps);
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
        .Method("Describe", [](Animal&, double, std::optional<bool>) { return "fraction"; })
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
        .Field("Called", &Animal::Called);
    SetGlobal("cat", cat);
}

} // namespace Quill::Testing
