// The step selection engine: registered as "step_select" among the standard engines; the first
// gatherer gathers and the later ones filter, in the orders the world's lists give; the caller's
// list is only added to, never twice the same entity; the kingdom filter's console line per
// entity; the settings stored and read back alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "Game/TriggersSystem/StepSelect/SelectingEngineItem.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererAmount.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererKingdom.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererLevel.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererRaw.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererTag.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererZone.h"
#include "Game/TriggersSystem/StepSelect/SelectionList.h"
#include "Game/TriggersSystem/StepSelect/eASE_StepSelect.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Tags.h"
#include "engine/io/Sdl/Format.h"

namespace {

using namespace Game::TriggerSystem;
using Ids = std::vector<unsigned>;
using Steps = std::vector<std::pair<const char*, std::string>>;

class StepSelectTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // Scouts are spawned for k3 before k1, so the scene's order differs from the order of
    // kingdoms. They carry the tag unit but not hero, and their level extender lets one be raised
    // to 5.
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Define("scout", R"({tags "unit"} {skeleton {bone "root"}}
                           {extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"level" {maxlevel 10}}})");
        Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k3")));
        heroK1 = SpawnOf("hero_warrior", "k1");
        heroK3 = SpawnOf("hero_warrior", "k3");
        scoutK3 = SpawnOf("scout", "k3");
        scoutK1 = SpawnOf("scout", "k1");
    }
    // Builds the engine through the registry by name, then adds one gatherer per step in the given
    // order. Step values are texts; levels and amounts are turned into numbers here, so "-1" works
    // and a word would throw.
    static std::unique_ptr<eASE_StepSelect> Engine(const Steps& steps) {
        std::unique_ptr<xHelper::xSelection::eEngine> made(xHelper::xSelection::CreateEngine("step_select"));
        auto* engine = dynamic_cast<eASE_StepSelect*>(made.get());
        // Ownership leaves made only after the cast has succeeded; on a mismatch made still
        // destroys the engine and null is returned.
        if (!engine) return nullptr;
        made.release();
        for (const auto& [type, value] : steps) {
            // The new item belongs to the list; the casts below choose which field to fill. An
            // unknown type gives null, which fails each cast and sets nothing.
            xDda::eServer* item = engine->Gatherers().CreateItemByName(type);
            if (auto* raw = dynamic_cast<SelectionGathererRaw*>(item)) raw->Value() = value;
            if (auto* tag = dynamic_cast<SelectionGathererTag*>(item)) tag->Value() = value;
            if (auto* zone = dynamic_cast<SelectionGathererZone*>(item)) zone->Value() = value;
            if (auto* kingdom = dynamic_cast<SelectionGathererKingdom*>(item)) kingdom->Value() = eTag(value);
            if (auto* level = dynamic_cast<SelectionGathererLevel*>(item)) level->Value() = std::stoi(value);
            if (auto* amount = dynamic_cast<SelectionGathererAmount*>(item)) amount->Value() = std::stoi(value);
        }
        return std::unique_ptr<eASE_StepSelect>(engine);
    }
    static Ids IdsOf(const std::vector<xEntity::eEntity*>& entities) {
        Ids ids;
        for (const xEntity::eEntity* entity : entities) ids.push_back(entity ? static_cast<unsigned>(entity->ActorId()) : 0u);
        return ids;
    }
    // Each call starts from a new engine and an empty list, so no case can see what another
    // selected.
    static Ids Selected(const Steps& steps) {
        std::vector<xEntity::eEntity*> result;
        Engine(steps)->Select(result, nullptr);
        return IdsOf(result);
    }
    static unsigned Id(const xEntity::eEntity* entity) { return entity->Id(); }

    xEntity::eEntity* heroK1 = nullptr;
    xEntity::eEntity* heroK3 = nullptr;
    xEntity::eEntity* scoutK3 = nullptr;
    xEntity::eEntity* scoutK1 = nullptr;
};

TEST_F(StepSelectTest, RegisteredAmongTheStandardEnginesWithItsGatherersAndSteps) {
    std::unique_ptr<xHelper::xSelection::eEngine> engine(xHelper::xSelection::CreateEngine("step_select"));
    ASSERT_NE(dynamic_cast<eASE_StepSelect*>(engine.get()), nullptr);
    EXPECT_EQ(engine->DDA_Name(), "step_select");
    EXPECT_FALSE(engine->Query());
    EXPECT_EQ(xHelper::eSelector::StdEngines().count("step_select"), 1u);
    EXPECT_EQ(xHelper::xSelection::CreateEngine("Step_Select"), nullptr) << "names compare exactly";

    // The names the list offers are types that can be made, not items it holds: it starts empty,
    // and the amount created below becomes item 0 with the default 1.
    SelectionGatherers list;
    EXPECT_EQ(list.Item_GetList(), (std::vector<string>{"raw", "tag", "kingdom", "level", "zone", "amount"}));
    EXPECT_EQ(list.CreateItemByName("colour"), nullptr) << "an unknown type makes no item";
    xDda::eServer* amount = list.CreateItemByName("amount");
    ASSERT_NE(dynamic_cast<SelectionGathererAmount*>(amount), nullptr);
    EXPECT_EQ(static_cast<SelectionGathererAmount*>(amount)->Value(), 1);
    EXPECT_EQ(list.Item_Type(0), "amount");
    EXPECT_STREQ(list.Gatherer(0)->IR_Name(), "amount");

    // The capture has to be in place first, because each creation writes its line at once.
    xConsole::eCapture console;
    std::unique_ptr<SelectingEngineItem> include(CreateSelectingEngineItem("include"));
    std::unique_ptr<SelectingEngineItem> exclude(CreateSelectingEngineItem("exclude"));
    ASSERT_NE(include, nullptr);
    ASSERT_NE(exclude, nullptr);
    EXPECT_STREQ(exclude->IR_Name(), "exclude");
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Creating include selection item", "Creating exclude selection item"}));
}

TEST_F(StepSelectTest, TheFirstGathererGathersAndTheLaterOnesFilter) {
    // One unit at level 5 lets the level cases expect exactly one entity.
    Game::Level::SetLevel(Game::FindExtender<Game::Level>(scoutK3), 5);
    std::vector<xEntity::eEntity*> everything = xScene::eScene::the->Entities();
    // The scene's list may have empty places; they are removed from this copy so that the amount
    // cases can be compared with it.
    std::erase(everything, nullptr);
    const Ids heroes{2, 3, Id(heroK1), Id(heroK3)};
    // The cases below use this order, so a change in the tag list stops the test here instead of
    // failing many of them.
    ASSERT_EQ(IdsOf(xEntity::GetEntitiesByTag(eTag("hero"))), heroes);
    struct Case {
        const char* what;
        Steps steps;
        Ids expected;
    };
    // Filters keep the order of the gatherer before them. Raw gives 2, heroK1, 3, heroK3 by
    // kingdom, and a tag step after it leaves that order, though the tag alone would give 2, 3,
    // heroK1, heroK3. Raw depends on its place: as first step it normalises names, as a later one
    // it compares them as written, so SCOUT gathers scouts but filters them out. Raw "tavern
    // scout" gives both scouts and then 1, and the yard leaves 1.
    const std::vector<Case> cases = {
        {"one gatherer only gathers", {{"tag", "hero"}}, heroes},
        {"the first three tagged", {{"tag", "hero"}, {"amount", "3"}}, {2, 3, Id(heroK1)}},
        {"an amount beyond the list takes it all", {{"amount", "100000"}}, IdsOf(everything)},
        {"a negative amount is the whole list", {{"amount", "-1"}}, IdsOf(everything)},
        {"amount 0 later empties", {{"tag", "hero"}, {"amount", "0"}}, {}},
        {"amount 0 first gathers nothing", {{"amount", "0"}}, {}},
        {"two raw names between two blanks: units kingdom by kingdom, type by type",
         {{"raw", "scout  hero_warrior"}},
         {Id(scoutK1), Id(scoutK3), 2, Id(heroK1), 3, Id(heroK3)}},
        {"raw takes buildings after units", {{"raw", "tavern scout"}}, {Id(scoutK1), Id(scoutK3), 1}},
        {"a capitalised name gathers", {{"raw", "SCOUT"}}, {Id(scoutK1), Id(scoutK3)}},
        {"a capitalised name filters its own type out", {{"raw", "scout"}, {"raw", "SCOUT"}}, {}},
        {"raw keeps the types named as written", {{"tag", "hero"}, {"raw", "scout hero_warrior"}}, heroes},
        {"an empty raw gathers nothing", {{"raw", ""}}, {}},
        {"an empty raw later removes everything", {{"tag", "hero"}, {"raw", ""}}, {}},
        {"an unknown zone gathers nothing", {{"zone", "nowhere"}}, {}},
        {"an unknown zone filters nothing", {{"tag", "hero"}, {"zone", "nowhere"}}, heroes},
        {"a zone gathers the units inside it", {{"zone", "tavern_yard"}}, {2, 3}},
        {"a zone keeps what stands inside it", {{"raw", "tavern scout"}, {"zone", "tavern_yard"}}, {1}},
        {"a level gathers units at it", {{"level", "5"}}, {Id(scoutK3)}},
        {"a level keeps units at it", {{"raw", "scout tavern"}, {"level", "5"}}, {Id(scoutK3)}},
        {"a kingdom keeps its entities", {{"tag", "hero"}, {"kingdom", "k1"}}, {2, Id(heroK1)}},
        {"a tag keeps what carries it", {{"raw", "scout hero_warrior"}, {"tag", "hero"}}, {2, Id(heroK1), 3, Id(heroK3)}},
    };
    for (const Case& c : cases) EXPECT_EQ(Selected(c.steps), c.expected) << c.what;
    // A pointer left behind would lead to the list local to Selected, which is gone by now.
    EXPECT_EQ(CurrentSelection(), nullptr) << "the list is no longer reached once the run is over";
}

TEST_F(StepSelectTest, TheKingdomGathererTakesTheScenesEntitiesOfItsNationality) {
    // As first step the kingdom gatherer walks the scene, so heroK3 comes before scoutK3 as they
    // were spawned, and entities without a nationality are left out.
    const Ids ofK3 = Selected({{"kingdom", "k3"}});
    EXPECT_EQ(ofK3, (Ids{Id(heroK3), Id(scoutK3)}));
}

TEST_F(StepSelectTest, TheKingdomFilterWritesOneLinePerEntity) {
    xEntity::eEntity* chest = Entity(5);
    std::vector<xEntity::eEntity*> result{chest};
    xConsole::eCapture console;
    // The chest came with the caller's list and has no nationality: examined and removed.
    Engine({{"tag", "hero"}, {"kingdom", "k1"}})->Select(result, nullptr);
    EXPECT_EQ(IdsOf(result), (Ids{2, Id(heroK1)}));
    // Five entities give five lines in list order: the chest, 2, 3, heroK1 and heroK3. The result
    // is a comparison, 0 for equal: hero 3 of k2 writes 1 and goes, hero 2 of k1 writes 0 and
    // stays.
    EXPECT_EQ(console.Lines(), (std::vector<string>{
                                   "K == ; stored kingdom == k1 result == 1",
                                   "K == k1; stored kingdom == k1 result == 0",
                                   "K == k2; stored kingdom == k1 result == 1",
                                   "K == k1; stored kingdom == k1 result == 0",
                                   "K == k3; stored kingdom == k1 result == 1",
                               }));
}

TEST_F(StepSelectTest, SelectOnlyAddsAndNeverTwice) {
    // Entity 3 is also a hero. It keeps its place from the caller's list, and the run appends just
    // 2, heroK1 and heroK3.
    std::vector<xEntity::eEntity*> result{Entity(5), Entity(3)};
    const std::unique_ptr<eASE_StepSelect> engine = Engine({{"tag", "hero"}});
    engine->Select(result, nullptr);
    EXPECT_EQ(IdsOf(result), (Ids{5, 3, 2, Id(heroK1), Id(heroK3)})) << "kept first, each once";
    engine->Select(result, nullptr);
    EXPECT_EQ(IdsOf(result), (Ids{5, 3, 2, Id(heroK1), Id(heroK3)})) << "a second run adds nothing";
    std::vector<xEntity::eEntity*> none;
    // Without a gatherer nothing starts the selection, so the list stays empty.
    Engine({})->Select(none, nullptr);
    EXPECT_TRUE(none.empty());
}

TEST_F(StepSelectTest, TheSettingsAreStoredAndReadBackAlike) {
    // One step of each type, in an order other than that of the type list, shows that the stored
    // order is the steps' own.
    const std::unique_ptr<eASE_StepSelect> engine =
        Engine({{"raw", "scout tavern"}, {"kingdom", "k1"}, {"level", "3"}, {"zone", "market"}, {"tag", "hero"}, {"amount", "2"}});
    const std::string stored = Stored(*engine);
    const std::unique_ptr<eASE_StepSelect> again = Engine({});
    auto reader = xIo::xSdl::eReader::FromText(stored, "settings");
    xDda::xService::Load(*again, reader);
    EXPECT_EQ(Stored(*again), stored);
    // The casts below rely on the number and order of the items, so the count is asserted before
    // they are reached.
    ASSERT_EQ(again->Gatherers().Count(), 6);
    EXPECT_EQ(static_cast<SelectionGathererRaw*>(again->Gatherers().Gatherer(0))->Value(), "scout tavern");
    EXPECT_EQ(static_cast<SelectionGathererAmount*>(again->Gatherers().Gatherer(5))->Value(), 2);

    // The form a settings file holds; a type no gatherer has is refused.
    const std::unique_ptr<eASE_StepSelect> written = Engine({});
    auto text = xIo::xSdl::eReader::FromText(R"({items {kingdom {type "kingdom"} {kingdom "k1"}} {amount {type "amount"} {amount 2}}})", "settings");
    xDda::xService::Load(*written, text);
    ASSERT_EQ(written->Gatherers().Count(), 2);
    EXPECT_EQ(static_cast<SelectionGathererKingdom*>(written->Gatherers().Gatherer(0))->Value(), eTag("k1"));
    // The scene's first two entities of k1 are the tavern 1 and hero 2; the amount cuts off the
    // hero and the scout spawned later.
    EXPECT_EQ(Selected({{"kingdom", "k1"}, {"amount", "2"}}), (Ids{1, 2}));
    // CreateItemByName gives null for such a type, and loading a page that names it ends in a
    // format error.
    auto unknown = xIo::xSdl::eReader::FromText(R"({items {colour {type "colour"}}})", "settings");
    EXPECT_THROW(xDda::xService::Load(*Engine({}), unknown), xIo::xSdl::EFormat);
}

}  // namespace
