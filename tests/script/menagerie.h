#pragma once

#include "base/ordered_map.h"
#include "script/hotfix.h"
#include "support/scripting.h"

#include <set>

// Classes that use every feature of the binding.
namespace Quill::Testing {

enum class Mood { Calm, Angry = 5 };

struct Spot {
    float x = 0;
    float y = 0;

    bool operator==(const Spot&) const = default;
};

// A value with a list inside it.
struct Trail {
    std::vector<int> steps;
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
