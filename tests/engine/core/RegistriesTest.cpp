/*
 * Checks three small registration tools: ordered lists of named entries, registrators that find a
 * factory by key, and counters shared per type and number. The lists and counters are reached
 * through eDef::Get() and are shared by the whole process, so the list tests empty theirs when
 * done. Lookups return the registered objects themselves, not copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entry.h"
#include "engine/core/Enum.h"
#include "engine/core/IntrusiveRegistrator.h"

namespace {
bool IsCircleMove(int) { return true; }
bool IsSound(int) { return false; }
using Predicate = eEntry<bool (*)(int)>;

struct Dialog {
    virtual ~Dialog() = default;
};
struct AnimPage : Dialog {};
// The caller owns the new object and must delete it.
Dialog* MakeAnimPage() { return new AnimPage; }
using DialogInfo = eIntrusiveRegInfo<Dialog, std::string>;
using Dialogs = eIntrusiveRegistrator<DialogInfo, Dialog>;
using CounterInfo = eIntrusiveRegInfo<Dialog, int>;
using Counters = eIntrusiveRegistrator<CounterInfo, Dialog>;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Predicate& e : Predicate::eDef::Get()) names.push_back(e.Name());
    return names;
}
}  // namespace

TEST(Registries, EntriesKeepRegistrationOrderAndRegisterOnce) {
    auto& list = Predicate::eDef::Get();
    list.Reset();
    // Static, because the list hands out pointers to the entry itself and must not outlive it.
    static Predicate sound("sound", &IsSound);
    static Predicate circlemove("circlemove", &IsCircleMove);
    list.Append(sound);
    list.Append(circlemove);
    list.Append(sound);  // the registration function ran again
    EXPECT_EQ((std::vector<std::string>{"sound", "circlemove"}), Names());
    EXPECT_EQ(&circlemove, list.Find("circlemove"));
    // Names match by exact case, unlike console variable names.
    EXPECT_EQ(nullptr, list.Find("CircleMove"));
    EXPECT_TRUE(list.Find("circlemove")->Factory()(0));

    list.Remove(sound);
    list.Remove(sound);  // a removed node changes nothing
    EXPECT_EQ(std::vector<std::string>{"circlemove"}, Names());
    // A removed entry may be added again, but goes to the end and does not get its old place back.
    list.Append(sound);
    EXPECT_EQ((std::vector<std::string>{"circlemove", "sound"}), Names());
    list.Reset();
    EXPECT_EQ(0u, list.Count());
}

TEST(Registries, IntrusiveRegistratorFindsTheFirstExactKey) {
    auto& dialogs = Dialogs::eDef::Get();
    dialogs.Reset();
    static DialogInfo first("anim_page", &MakeAnimPage);
    static DialogInfo second("anim_page", nullptr);
    static DialogInfo other("Anim_Page", nullptr);
    dialogs.Append(first);
    dialogs.Append(other);
    // A second entry with a key already in the list is accepted, yet Find keeps giving the earlier
    // one.
    dialogs.Append(second);
    EXPECT_EQ(&first, dialogs.Find(std::string("anim_page")));
    EXPECT_EQ(&other, dialogs.Find(std::string("Anim_Page")));
    Dialog* made = dialogs.Find(std::string("anim_page"))->Create();
    EXPECT_NE(nullptr, dynamic_cast<AnimPage*>(made));
    delete made;
    // An entry without a factory creates nothing and gives null.
    EXPECT_EQ(nullptr, second.Create());
    dialogs.Reset();

    auto& counters = Counters::eDef::Get();
    // Keys need not be strings; this registrator is searched by int.
    static CounterInfo seven(7, nullptr);
    counters.Append(seven);
    EXPECT_EQ(&seven, counters.Find(7));
    EXPECT_EQ(nullptr, counters.Find(8));
    counters.Reset();
}

TEST(Registries, EnumCounterIsSharedPerTypeAndNumber) {
    int& counter = eEnum<Dialog, 0>::eDef::Get();
    // The starting value is read, not assumed to be 0, because the counter lives on if the test
    // runs again in the same process.
    const int start = counter;
    const int first = counter++;
    const int second = eEnum<Dialog, 0>::eDef::Get()++;
    EXPECT_EQ(start, first);
    EXPECT_EQ(start + 1, second);
    // Another number with the same type is a separate counter, untouched by the steps above.
    EXPECT_EQ(0, (eEnum<Dialog, 1>::eDef::Get()));
}
