// Finding extenders by slot, the getters that require one, and how an entity is named in reports.
#include "Game/EntityExtenders/ExtenderLookup.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/WorldModelFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/RawId.h"
#include "engine/io/Repository.h"
#include "support/SampleData.h"

namespace {

// Adds nothing to the world fixture; it gives these tests a suite name of their own.
class ExtenderLookupTest : public WorldModelTest::WorldFixture {};

// A getter as the game's extenders write them.
Game::EntityClasses* GetClassesExtender(const xEntity::eEntity* entity) {
    // The file and line given here are the ones that appear in the report, whatever the real place
    // of the call; the test below checks for this 42.
    return Game::RequireExtender<Game::EntityClasses>(entity, "EntityExtenders/EntityClasses", 42,
                                                     Game::MissingExtenderText("EntityClasses"));
}

TEST_F(ExtenderLookupTest, AMissingRequiredExtenderIsReportedAndTheOperationStops) {
    Define("rock", "{radius 1.0}");
    xEntity::eEntity* rock = Spawn("rock");
    ASSERT_NE(rock, nullptr);
    // The id is given at run time, so the expected text is built from the spawned entity.
    const string expected = "entity{name = 'rock', id = '" + std::to_string(rock->ActorId()) +
                            "'} - Cannot find 'EntityClasses' extender. Check '.def' file for errors: expression "
                            "failed: extender != NULL";
    xDebug::eCapture capture;
    bool goneOn = false;
    try {
        // The getter throws before AddClass is reached, so goneOn stays false. A getter that
        // returned null would let the caller go on with a null pointer.
        GetClassesExtender(rock)->AddClass(eTag("unit"));
        goneOn = true;
    } catch (const Game::EMissingExtender& error) {
        EXPECT_EQ(string(error.what()), expected);
    }
    EXPECT_FALSE(goneOn);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].text, expected);
    EXPECT_EQ(capture.Errors()[0].file, "EntityExtenders/EntityClasses");
    EXPECT_EQ(capture.Errors()[0].line, 42);

    // Drops the first report, so that the count below is that of the null entity alone.
    capture.Clear();
    EXPECT_THROW(GetClassesExtender(nullptr), Game::EMissingExtender);
    ASSERT_EQ(capture.Errors().size(), 1u);
    // rfind from position 0 matches at the start of the text or nowhere, so this checks the
    // prefix.
    EXPECT_EQ(capture.Errors()[0].text.rfind("entity{name = 'NULL', id = 'NULL'} - Cannot find", 0), 0u);
}

TEST_F(ExtenderLookupTest, APresentExtenderIsFoundWithoutReport) {
    Define("hero", R"({extenders {"entityclasses" "hero"}})");
    xEntity::eEntity* hero = Spawn("hero");
    xDebug::eCapture capture;
    Game::EntityClasses* classes = GetClassesExtender(hero);
    EXPECT_EQ(classes, Game::FindExtender<Game::EntityClasses>(hero));
    EXPECT_EQ(classes->Owner(), hero);
    EXPECT_TRUE(capture.Reports().empty());
}

TEST_F(ExtenderLookupTest, LookupOnNoEntityOrAShortTableIsNull) {
    EXPECT_EQ(Game::FindExtender<Game::EntityClasses>(nullptr), nullptr);
    EXPECT_FALSE(Game::HasExtenderSlot<Game::Building>(nullptr));
    // The building class takes its slot after the classes' one: an entity holding only the
    // classes has a table too short for it.
    Define("hero", R"({extenders {"entityclasses" "hero"}})");
    xEntity::eEntity* hero = Spawn("hero");
    // Guards the premise of the test: an index needs a table of at least index + 1 entries, so
    // slot 5 would need 6. If the slots were ever given out in another order, this fails before
    // the lookups lose their meaning.
    ASSERT_LT(hero->Extenders().Size(), Game::Building::StaticFastId() + 1);
    EXPECT_FALSE(Game::HasExtenderSlot<Game::Building>(hero));
    // The lookup has to compare the slot with the table's size before it reads, and answers null
    // when the slot lies past the end.
    EXPECT_EQ(xEntity::Extender<Game::Building>(hero), nullptr);
}

TEST(EntityToStringTest, NamesAnEntityOrNone) {
    EXPECT_EQ(Utility::EntityToString(nullptr), "entity{name = 'NULL', id = 'NULL'}");
}

TEST_F(ExtenderLookupTest, ARawIdIsNamedByItsResourceInFormatsAndConsoleLines) {
    // The id's resource name comes from the mounted data, so the mount has to be there before the
    // id is asked for it.
    ASSERT_TRUE(TestSupport::MountSampleData());
    const xEntity::xRaw::eId id("tavern");
    const string resource = id.ResourceName();
    ASSERT_EQ(resource, "/buildings/guilds/tavern/tavern.def");
    format positional("%1% and %2%");
    // The helper feeds one argument and returns the same format, so % 7 can supply the second and
    // the result is read from positional itself.
    Utility::FormatArgEntityId(positional, id) % 7;
    EXPECT_EQ(positional.str(), resource + " and 7");
    format printf("id %s!");
    EXPECT_EQ(Utility::FormatArgEntityId(printf, id).str(), "id " + resource + "!");
    xConsole::eCapture console;
    {
        // The inner scope ends the writer's life before the console text is read.
        xConsole::eWriter writer(xConsole::MODE_NORMAL);
        Utility::WriteEntityRawId(writer << "raw ", id) << xConsole::endl;
    }
    EXPECT_EQ(console.Text(), "raw " + resource + "\n");
    xIo::xRepository::Reset();
}

}  // namespace
