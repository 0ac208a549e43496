// Scripts for entities and quests: entity scripts written as script text run with their entity as
// the script context entity; a quest's base whose parent is the entity base compiles conditions
// that call entity atoms, evaluated on an instance; item menus and enum name tables.
#include "engine/entity/ScriptContext.h"

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "TriggerTestItems.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/EnumWithNames.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/Spawn.h"
#include "engine/script/Collection.h"
#include "engine/script/Instance.h"
#include "engine/script/RegisterScript.h"

namespace {

using SceneTest::SceneFixture;

// One list for the process, shared by the atom that fills it and the tests that read it. SetUp
// empties it, so a test sees only its own runs.
std::vector<int>& Seen() {
    static std::vector<int> seen;
    return seen;
}

// {t_ctx}: records the id of the script context entity (0 for none).
class Atom_t_ctx : public xScript::eAtom {
public:
    // The 0 for "no entity" is recorded as well, so a run outside any entity still leaves an entry
    // instead of passing unseen.
    int Execute(xDda::eValue&, std::span<const xDda::eValue>, void*) override {
        xEntity::eEntity* entity = xEntity::ScriptContextEntity();
        Seen().push_back(entity ? entity->Id().Value() : 0);
        return 0;
    }
};

class ScriptContextTest : public SceneFixture {
protected:
    // The fixture's SetUp comes first because it resets the registries and closes any scene. The
    // t_... test atoms then go on the script base, while t_ctx goes on the entity base alone.
    void SetUp() override {
        SceneFixture::SetUp();
        xScript::RegisterScript();
        TriggerTest::RegisterTestItems();
        xEntity::StaticBase().AtomRegister("t_ctx", []() -> xScript::eAtom* { return new Atom_t_ctx; });
        Seen().clear();
    }
    // The entity base is a static that outlives the test, so it is reset here; otherwise t_ctx or
    // a test's own t_term would stay registered for the next test.
    void TearDown() override {
        xEntity::StaticBase().Reset();
        SceneFixture::TearDown();
    }
};

TEST_F(ScriptContextTest, EntityScriptTextRunsForItsEntity) {
    ASSERT_TRUE(Load("single_missions/sample"));
    // Two handlers answer the same name "hit". The first records, waits and would record again;
    // the second names a command that is not registered, which accounts for the single error
    // expected below.
    auto reader = xIo::xSdl::eReader::FromText("{scripts {on \"hit\" \"{t_ctx}{delay 5}{t_ctx}\"} {on \"hit\" \"{t_nothing}\"}}", "dummy.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("dummy"), reader);
    xEntity::eEntity* dummy = xEntity::eSpawn(xEntity::xRaw::eId("dummy"));
    ASSERT_NE(dummy, nullptr);
    // The capture starts after the install and the spawn, so the one error it holds must have been
    // reported by the send.
    xDebug::eCapture capture;
    xEntity::eNotifyScript(eNamedId("hit")).Send(dummy);
    // Run to its first wait, which ends it; outside the script there is no context entity.
    EXPECT_EQ(Seen(), (std::vector<int>{dummy->Id().Value()}));
    EXPECT_EQ(xEntity::ScriptContextEntity(), nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].text.find("unknown command \"t_nothing\""), std::string::npos);
}

// The script base is reset and given only its own atoms again, while t_term is put on the entity
// base. The quest base registers nothing itself, so t_term has to be found through its parent.
TEST_F(ScriptContextTest, AQuestConditionOnABaseUnderTheEntityBaseEvaluatesOnAnInstance) {
    xEntity::StaticBase().AtomRegister("t_term", []() -> xScript::eAtom* { return new TriggerTest::Atom_t_term; });
    xScript::StaticBase().Reset();
    xScript::RegisterScript();
    xScript::eBase quests(&xEntity::StaticBase());
    xScript::eCollection collection(quests, true);
    xScript::eInstance instance(quests, &collection);
    xScript::eAtom* condition = nullptr;
    {
        // The collection is the current one only while the condition loads; the inner block ends
        // that before anything is executed.
        xScript::eChangeCollection use(collection);
        condition = xScript::LoadAtom("{expr {t_term 1}}");
    }
    ASSERT_NE(condition, nullptr);
    auto stack = xScript::eStack::Create(&instance);
    // The stack gets its code before it is moved into Execute and must not be used after that. The
    // outcome comes back through result: t_term with 1 gives true, since 1 != 0.
    stack->SetCode(condition);
    xDda::eValue result;
    EXPECT_EQ(instance.Execute(std::move(stack), false, &result), -1);
    // Starts false so that the last check passes only if Get really delivered true.
    bool holds = false;
    EXPECT_TRUE(result.Get(holds));
    EXPECT_TRUE(holds);
    // Puts the test atoms back on the script base, which this test had reset.
    TriggerTest::RegisterTestItems();
}

TEST_F(ScriptContextTest, ItemMenusListDisplayNamesWithSlashesSortedWithoutCase) {
    xHelper::eTermList terms;
    const std::vector<string> menu = terms.Item_GetList();
    // The order ignores case, but the lookups by name below do not: "t term" finds nothing
    // although "T term" is in the menu.
    EXPECT_TRUE(std::is_sorted(menu.begin(), menu.end(), [](const string& a, const string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }));
    EXPECT_NE(std::find(menu.begin(), menu.end(), "T term"), menu.end());
    ASSERT_NE(terms.CreateItemByName("T all"), nullptr);
    EXPECT_EQ(terms.CreateItemByName("No such"), nullptr);
    EXPECT_TRUE(terms.Item_Info(0).Subleveled());
    EXPECT_EQ(xHelper::CreateCommand("T fire")->CommandName(), "t_fire");
    EXPECT_EQ(xHelper::CreateTerm("t term"), nullptr) << "display names are exact";
    // A term keeping the engine's label shows its compiled text.
    EXPECT_EQ(xHelper::CreateTerm("T term")->DDA_Export(), "{t_term 1}");
    // The item's OnStore writes only the number; the braces and the name from CommandName are
    // added around it. The 2 is the default of DaysItem::days.
    EXPECT_EQ(xHelper::CreateCommand("T days")->DDA_Export(), "{t_days 2}");
}

TEST_F(ScriptContextTest, EnumNameTables) {
    // An enum local to this test gives eTable an instantiation of its own, so setting the table
    // here cannot disturb another enum's names.
    enum class eCheckLevel {};
    // The value 1 appears twice on purpose, and the null name ends the table without counting as
    // an entry.
    static const xEnumWithNames::ePair table[] = {{"raw", 2}, {"tag", 1}, {"name", 0}, {"again", 1}, {nullptr, 0}};
    using T = xEnumWithNames::eTable<eCheckLevel>;
    T::Set(table);
    EXPECT_EQ(T::Names(), (std::vector<string>{"raw", "tag", "name", "again"}));
    // With two names for 1, the earlier entry wins: "tag" at position 1, not "again" at position
    // 3.
    EXPECT_STREQ(T::NameOf(1), "tag");
    EXPECT_STREQ(T::NameOf(9), "");
    EXPECT_EQ(T::ValueOf("name"), 0);
    EXPECT_EQ(T::ValueOf("Name"), -1);
    // ValueAt goes by position, not by value: position 0 is "raw" with 2. Position 4 is the
    // terminator, so it answers -1, as a negative position does.
    EXPECT_EQ(T::ValueAt(0), 2);
    EXPECT_EQ(T::ValueAt(4), -1);
    EXPECT_EQ(T::ValueAt(-1), -1);
    // The reverse lookup: the value 0 belongs to "name", the third entry, hence position 2.
    EXPECT_EQ(T::PositionOf(0), 2);
}

}  // namespace
