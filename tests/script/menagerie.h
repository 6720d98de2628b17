#pragma once

#include "base/ordered_map.h"
#include "script/hotfix.h"
#include "support/scripting.h"

#include <memory>
#include <set>

// Classes that use every feature of the binding.
namespace Quill::Testing {

enum class Mood { Calm, Angry = 5 };

struct Spot {
    float x = 0;
    float y = 0;

    bool operator==(const Spot&) const = default;
};

// Collections and an event on the heap, which their owner may replace: a view that kept the reference a getter
// gave once would read freed memory.
struct Den {
    std::vector<int> list;
    OrderedMap<std::string, int> map;
    Event<int> event;
};

// A value with a list inside it, and a den.
struct Trail {
    std::vector<int> steps;
    std::shared_ptr<Den> den = std::make_shared<Den>();

    std::vector<int>& DenList() { return den->list; }
    OrderedMap<std::string, int>& DenMap() { return den->map; }
    Event<int>& DenEvent() { return den->event; }
};

class IKeeper : public Object {
public:
    virtual int Feed(int portions) = 0;
};

class Animal : public Object {
public:
    Animal();
    using Object::Invalidate;

    int Grow(int by);
    std::string Describe(int number);
    std::string Describe(const std::string& text);
    bool TryCount(const std::string& food, int& count);
    const std::string& Title() const;
    Routine Wander(int steps);
    static std::uint64_t Echo(std::uint64_t id);

    std::vector<int>& DenList() { return m_Den->list; }
    OrderedMap<std::string, int>& DenMap() { return m_Den->map; }
    Event<int>& DenEvent() { return m_Den->event; }
    void Rebuild() { m_Den = std::make_shared<Den>(); }
    // Copied on write, so that a change frees the list that was read before.
    const std::vector<int>& Scores() const { return *m_Scores; }
    void SetScores(std::vector<int> scores) { m_Scores = std::make_shared<const std::vector<int>>(std::move(scores)); }
    static std::vector<int>& SharedList() { return s_Den->list; }
    static OrderedMap<std::string, int>& SharedMap() { return s_Den->map; }
    static Event<int>& SharedEvent() { return s_Den->event; }
    static void RebuildShared() { s_Den = std::make_shared<Den>(); }

    // Fill what the caller hands in; `Collect` tells `Called` first, whose listeners may do anything, then adds
    // the age `times` times.
    void Collect(std::vector<int>& into, int times);
    void Index(OrderedMap<std::string, int>& into) const;

    static inline std::shared_ptr<Den> s_Den = std::make_shared<Den>();

    static inline int s_Born = 0;
    // Objects with a destructor that live in compiled frames.
    static inline int s_Held = 0;

    int age = 0;
    std::string name;
    Mood mood = Mood::Calm;
    Spot spot;
    Handle<Animal> mate;
    std::vector<int> marks;
    OrderedMap<std::string, int> meals;
    std::set<int> tags;
    Callback<int(int)> trick;
    Event<std::string> Called;

private:
    std::shared_ptr<Den> m_Den = std::make_shared<Den>();
    std::shared_ptr<const std::vector<int>> m_Scores = std::make_shared<const std::vector<int>>();
};

class Cat : public Animal {
public:
    int lives = 9;
};

// Declares the classes, and gives scripts the global `cat`.
class Menagerie : public testing::Test {
protected:
    Menagerie();

    Ref<Cat> cat = New<Cat>();
};

} // namespace Quill::Testing
