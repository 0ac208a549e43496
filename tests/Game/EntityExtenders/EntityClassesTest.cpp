// Entity classes: the tests on entities, the save and load of the tag set, the data-definition
// functions and the known class names.
#include "Game/EntityExtenders/EntityClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/WorldModelFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"
#include "engine/io/Repository.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"

namespace {

using Game::EntityClass;
using Game::EntityClasses;

constexpr const char* kHero = R"({extenders {"entityclasses" "unit" "hero" "warrior"}})";
// Has the same class tags as kCastle but not the extender. In these definitions "building" inside
// entityclasses is a tag, while {"building"} by itself is an extender.
constexpr const char* kFakeCastle = R"({extenders {"entityclasses" "building" "castle"}})";
constexpr const char* kCastle = R"({extenders {"entityclasses" "building" "castle"} {"building"}})";

class EntityClassesTest : public WorldModelTest::WorldFixture {};

TEST_F(EntityClassesTest, ADefinitionsClassesAnswerTheTests) {
    Define("hero_warrior", kHero);
    xEntity::eEntity* hero = Spawn("hero_warrior");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(EntityClasses::IsHero(hero));
    EXPECT_TRUE(EntityClasses::IsUnit(hero));
    EXPECT_TRUE(EntityClasses::EntityHasClass(hero, EntityClass::Warrior));
    // The same question can be asked with the enumerator or with its tag.
    EXPECT_TRUE(EntityClasses::EntityHasClass(hero, eTag("warrior")));
    EXPECT_FALSE(EntityClasses::IsMonster(hero));
    EXPECT_FALSE(EntityClasses::IsBuilding(hero));
    // An enumerator of two words has a tag with an underscore.
    EXPECT_EQ(Game::ClassTag(EntityClass::DecoreCreature), eTag("decore_creature"));
    EXPECT_EQ(Game::ClassTag(EntityClass::Chest), eTag("chest"));

    // No entity, or an entity without the extender, is of no class.
    Define("rock", "{radius 1.0}");
    xEntity::eEntity* rock = Spawn("rock");
    // The cast gives both elements of the list one pointer type; a bare nullptr beside rock would
    // not let the loop's type be deduced.
    for (const xEntity::eEntity* none : {static_cast<xEntity::eEntity*>(nullptr), rock}) {
        EXPECT_FALSE(EntityClasses::IsUnit(none));
        EXPECT_FALSE(EntityClasses::EntityHasClass(none, EntityClass::Hero));
        EXPECT_FALSE(EntityClasses::IsCastle(none));
    }
}

TEST_F(EntityClassesTest, BuildingTestsNeedTheBuildingExtender) {
    Define("fake_castle", kFakeCastle);
    Define("castle", kCastle);
    xEntity::eEntity* fake = Spawn("fake_castle");
    xEntity::eEntity* castle = Spawn("castle");
    // The tag alone satisfies EntityHasClass. IsCastle and IsBuilding also want the building
    // extender, so they refuse the same entity.
    EXPECT_TRUE(EntityClasses::EntityHasClass(fake, EntityClass::Castle));
    EXPECT_FALSE(EntityClasses::IsCastle(fake));
    EXPECT_FALSE(EntityClasses::IsBuilding(fake));
    EXPECT_TRUE(EntityClasses::IsCastle(castle));
    EXPECT_TRUE(EntityClasses::IsBuilding(castle));
    // The extender alone is not enough either: the castle has it but lacks the temple tag.
    EXPECT_FALSE(EntityClasses::IsTemple(castle));
}

TEST_F(EntityClassesTest, TheWholeSetIsSavedAndALoadOnlyAddsToTheDefinitions) {
    Define("hero_warrior", kHero);
    xEntity::eEntity* hero = Spawn("hero_warrior");
    auto* classes = Game::FindExtender<EntityClasses>(hero);
    ASSERT_NE(classes, nullptr);
    classes->RemoveClass(Game::ClassTag(EntityClass::Warrior));
    classes->AddClass(Game::ClassTag(EntityClass::Rogue));
    // Removing a tag that is not in the set changes nothing, as the saved text below shows.
    classes->RemoveClass(eTag("not_there"));
    EXPECT_FALSE(EntityClasses::EntityHasClass(hero, EntityClass::Warrior));

    const std::string saved = Store(hero);
    // The set is written whole and in alphabetical order, not as a difference from the definition:
    // hero, warrior and unit, less warrior and plus rogue, give hero, rogue, unit.
    EXPECT_NE(saved.find("{entityclasses \"hero\"\n\t\t\"rogue\"\n\t\t\"unit\"\n\t}"), std::string::npos) << saved;

    xEntity::eEntity* back = Load(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(EntityClasses::IsRogue(back)) << "a tag added at run time is kept";
    // The saved text has no warrior, yet the tag returns, because a load adds the saved tags to
    // those of the definition. A class removed at run time therefore does not stay removed over a
    // save and a load.
    EXPECT_TRUE(EntityClasses::EntityHasClass(back, EntityClass::Warrior)) << "the definition's tag comes back";
    EXPECT_TRUE(EntityClasses::IsHero(back));
}

TEST_F(EntityClassesTest, AClassTheDefinitionGainedAfterTheSaveIsThereAfterTheLoad) {
    Define("hero_warrior", kHero);
    const std::string saved = Store(Spawn("hero_warrior"));
    // The definition is replaced between the save and the load. The saved text cannot hold elf, so
    // the tag has to come from the new definition.
    xEntity::xRaw::ResetDefinitions();
    Define("hero_warrior", R"({extenders {"entityclasses" "unit" "hero" "warrior" "elf"}})");
    xEntity::eEntity* back = Load(saved);
    EXPECT_TRUE(EntityClasses::EntityHasClass(back, EntityClass::Elf));
    EXPECT_TRUE(EntityClasses::IsHero(back));
}

TEST_F(EntityClassesTest, TheDataDefinitionFunctionsAddRemoveAndAsk) {
    Define("hero_warrior", kHero);
    xEntity::eEntity* hero = Spawn("hero_warrior");
    auto* classes = Game::FindExtender<EntityClasses>(hero);

    xDda::eValue result;
    ASSERT_TRUE(xDda::CallFunction(*classes, "HasClass", {xDda::eValue::Of(eTag("hero"))}, &result));
    bool has = false;
    ASSERT_TRUE(result.Get(has));
    EXPECT_TRUE(has);
    // The argument may be a string as well as a tag; the call above passed a tag.
    ASSERT_TRUE(xDda::CallFunction(*classes, "HasClass", {xDda::eValue::Of(string("mage"))}, &result));
    ASSERT_TRUE(result.Get(has));
    EXPECT_FALSE(has) << "a class the entity lacks";

    EXPECT_TRUE(xDda::CallFunction(*classes, "AddClass", {xDda::eValue::Of(string("mage"))}));
    EXPECT_TRUE(EntityClasses::EntityHasClass(hero, EntityClass::Mage));
    EXPECT_TRUE(xDda::CallFunction(*classes, "RemoveClass", {xDda::eValue::Of(string("hero"))}));
    EXPECT_FALSE(EntityClasses::IsHero(hero));
    EXPECT_TRUE(xDda::CallFunction(*classes, "AddClass", {xDda::eValue::Of(string(""))}));
    // The set began with hero, unit and warrior; mage came and hero went, which leaves 3. An empty
    // name that was added would make it 4.
    EXPECT_EQ(classes->Classes().size(), 3u) << "an empty class name adds nothing";
    // An unknown function makes the call itself return false. That differs from HasClass, where
    // the call succeeds and the answer is in the result.
    EXPECT_FALSE(xDda::CallFunction(*classes, "NoSuchFunction", {}));
}

TEST_F(EntityClassesTest, ThePageListsEachTagReadOnlyWithoutAValue) {
    Define("hero_warrior", kHero);
    auto* classes = Game::FindExtender<EntityClasses>(Spawn("hero_warrior"));
    const xDda::ePage page = xDda::ShowPage(*classes);
    // One row for each tag, in the set's alphabetical order: hero, unit, warrior. The tag is the
    // name of the row, so its value stays an empty string.
    ASSERT_EQ(page.rows.size(), 3u);
    EXPECT_EQ(page.rows[0].name, "hero");
    EXPECT_EQ(page.rows[2].name, "warrior");
    for (const xDda::ePageRow& row : page.rows) {
        EXPECT_TRUE(row.info.ReadOnly());
        EXPECT_EQ(row.value, xDda::eValue::Of(string()));
    }
    ASSERT_FALSE(page.functions.empty());
    EXPECT_EQ(page.functions[0].name, "AddClass");
}

TEST_F(EntityClassesTest, TheKnownClassNamesComeFromTheSetFileOnce) {
    xIo::xRepository::Reset();
    ASSERT_TRUE(TestSupport::MountSampleData());
    // Forgets a list read by an earlier test, so that the next call reads the file mounted above.
    EntityClasses::ResetClassNamesForTests();

    const std::vector<eTag>& tags = EntityClasses::GetAllClassTags();
    // The file has to list as many names as there are enumerators before Count, and in the same
    // order. A new class therefore needs its enumerator and its line in the file at the same
    // position.
    ASSERT_EQ(tags.size(), static_cast<size_t>(EntityClass::Count));
    for (int i = 0; i < static_cast<int>(EntityClass::Count); ++i)
        EXPECT_EQ(tags[static_cast<size_t>(i)], Game::ClassTag(static_cast<EntityClass>(i)));

    std::vector<string> names{"first"};
    // The names are appended: "first" stays at index 0 and the known classes follow from index 1.
    EntityClasses::GetClassNamesList(names);
    ASSERT_EQ(names.size(), tags.size() + 1);
    EXPECT_EQ(names[0], "first");
    EXPECT_EQ(names[1], "unit");
    EXPECT_EQ(names.back(), "chest");

    xIo::xRepository::Reset();  // read once: later calls keep the list
    EXPECT_EQ(EntityClasses::GetAllClassTags().size(), tags.size());
    // The list is kept between calls, so it is dropped here or later tests would still see the
    // sample data's names.
    EntityClasses::ResetClassNamesForTests();
}

TEST_F(EntityClassesTest, AMalformedClassNamesFileIsReportedByName) {
    TestSupport::TempFolder folder;
    // The third line opens a brace that is never closed. The two names before it are kept, and the
    // fault is reported once.
    folder.Write("set/entity_classes.set", "{\n\"unit\" \"hero\"\n{oops\n");
    xIo::xRepository::Reset();
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/"));
    EntityClasses::ResetClassNamesForTests();
    // The file is read at the first request for the tags, so the capture has to exist before that
    // call.
    xDebug::eCapture capture;
    EXPECT_EQ(EntityClasses::GetAllClassTags().size(), 2u);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].file, EntityClasses::CLASS_NAMES_FILE);
    EXPECT_NE(capture.Errors()[0].text.find("entity_classes.set"), std::string::npos);
    xIo::xRepository::Reset();
    EntityClasses::ResetClassNamesForTests();
}

}  // namespace
