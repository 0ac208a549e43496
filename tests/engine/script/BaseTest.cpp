#include "engine/script/Base.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/script/ScriptFixture.h"

namespace {

class Named : public xScript::eAtom {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        xScript::SetErr(result);
        return 0;
    }
};
xScript::eAtom* MakeNamed() { return new Named; }
xScript::eAtom* MakeOther() { return new Named; }

class BaseTest : public ScriptTest::eFixture {};

TEST_F(BaseTest, RegistrationKeepsCaseAndOrderAndIsRepeatable) {
    xScript::eBase base;
    base.AtomRegister("SC_Autolaunch", &MakeNamed);
    base.AtomRegister("zqSetGameSpeed", &MakeNamed);
    base.AtomRegister("sc_autolaunch", &MakeNamed);  // again, same factory: nothing changes
    ASSERT_EQ(base.Entries().size(), 2u);
    EXPECT_EQ(base.Entries()[0].name, "SC_Autolaunch");
    EXPECT_EQ(base.Create("ZQSETGAMESPEED")->Name(), "zqSetGameSpeed");
    EXPECT_EQ(base.Create("nothing"), nullptr);
    EXPECT_THROW(base.AtomRegister("SC_AUTOLAUNCH", &MakeOther), std::logic_error);
    EXPECT_THROW(base.AtomRegister("", &MakeNamed), std::logic_error);
}

TEST_F(BaseTest, LookupGoesUpTheParentsThenToTheEngineBases) {
    xScript::eBase entity;
    xScript::eBase quests(&entity);
    entity.AtomRegister("sc_entity_thing", &MakeNamed);
    quests.AtomRegister("quest_only", &MakeNamed);
    xScript::StaticBase().AtomRegister("zqX", &MakeOther);  // the console has its own "zqX" too

    EXPECT_NE(quests.Find("QUEST_ONLY"), nullptr);
    EXPECT_NE(quests.Find("sc_entity_thing"), nullptr);  // from the parent
    EXPECT_EQ(entity.Find("quest_only"), nullptr);
    EXPECT_NE(quests.Find("zqFlag"), nullptr);  // the console base
    // Mission scripts find console commands, console text finds script atoms; the script base
    // comes first where both know a name.
    EXPECT_EQ(quests.Find("zqX")->factory, &MakeOther);
    EXPECT_EQ(xConsole::StaticBase().Find("zqX")->factory, xConsole::StaticBase().FindOwn("zqX")->factory);
    EXPECT_NE(xConsole::StaticBase().Find("expr"), nullptr);
}

}  // namespace
