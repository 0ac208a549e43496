// The emotions table and a unit's emotion: rows, room and redefinitions of the table; the start
// time an emotion keeps or restarts; the saved form.
#include "Game/EntityExtenders/EmotionsDB.h"

#include <gtest/gtest.h>

#include "Game/AI/AIFixture.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EmotionsManager.h"
#include "Game/Units/TableText.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Repository.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"

namespace AITest {
namespace {

using Game::AI::EmotionsDB;
using Game::AI::EmotionsManager;

// Builds a table of count rows named e0, e1 and so on, with extra placed after them inside the
// same root. A case can thus append a row that clashes: Rows(2, extra) gives e0, e1 and then
// extra.
std::string Rows(int count, const char* extra = "") {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += "<E><s_name>e" + std::to_string(i) + "</s_name></E>";
    return "<Emotions>" + rows + extra + "</Emotions>";
}

// The expected sizes count the default entry beside the rows, so no rows give 1 and seven rows
// give 8. An eighth row finds no room and leaves the size at 8. The row named "" is skipped
// because the default entry already has the empty name.
TEST(EmotionsDBTest, RowsFillTheRoomOfSevenAndRedefinitionsAreSkipped) {
    const struct {
        const char* name;
        std::string xml;
        size_t entries;
        const char* line;
    } cases[] = {
        {"seven rows", Rows(7), 8, nullptr},
        {"eight rows", Rows(8), 8, "There is 8 room for emotion but decalared 8 in file=/gameData/units/unit_emotions.xml !!!"},
        {"no rows", Rows(0), 1, "File /gameData/units/unit_emotions.xml hasn't any emotion!!!"},
        {"a row named \"\"", Rows(1, "<E><s_name></s_name></E>"), 2,
         "Emotion= redifinition. Check file=/gameData/units/unit_emotions.xml for errors."},
        {"a name twice", Rows(2, "<E><s_name>e1</s_name></E>"), 3, "Emotion=e1 redifinition."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmotionsDB db;
        // Made anew for each case and before the load, so a line printed by an earlier case cannot
        // satisfy this one.
        xConsole::eCapture console;
        db.LoadFromRoot(UnitsTest::Document(c.xml)->GetRoot(), EmotionsDB::FILE);
        EXPECT_EQ(db.Entries().size(), c.entries);
        // A null line means the load has to be silent. Otherwise a part of the output is enough,
        // as the cases don't all spell out the whole message.
        if (c.line) {
            EXPECT_NE(console.Text().find(c.line), std::string::npos) << console.Text();
        } else {
            EXPECT_EQ(console.Text(), "");
        }
    }
}

TEST(EmotionsDBTest, TheSampleTableGivesRhythmsAndUnknownNamesTheDefault) {
    ASSERT_TRUE(TestSupport::MountSampleData());
    EmotionsDB db;
    xConsole::eCapture console;
    db.Load();
    // Unmounts as soon as the table is loaded: the lookups below work from memory, a failed
    // assertion leaves no mount behind, and the second table further down finds no file to load.
    xIo::xRepository::Reset();
    EXPECT_NE(console.Text().find("Loaded file \"/gameData/units/unit_emotions.xml\"."), std::string::npos) << console.Text();
    // Seven rows and the default entry.
    ASSERT_EQ(db.Entries().size(), 8u);
    EXPECT_EQ(db.Find(eTag("attack")).time, 1.5f);
    EXPECT_EQ(db.Find(eTag("attack")).pause, 0.5f);
    EXPECT_EQ(db.Find(eTag("building")).time, 1.0f) << "a row without Logic keeps the defaults";
    // An unknown name gives the default entry itself, so the name that comes back is empty and not
    // the "joy" that was asked for.
    EXPECT_EQ(db.Find(eTag("joy")).name, eTag());

    EmotionsDB missing;
    xConsole::eCapture refused;
    missing.Load();
    EXPECT_NE(refused.Text().find("Cannot load \"/gameData/units/unit_emotions.xml\" document."), std::string::npos);
    EXPECT_EQ(missing.Entries().size(), 1u) << "a failed file keeps the default entry";
    // The sample table has 1.5 for attack; 1.0 here shows that the default answered.
    EXPECT_EQ(missing.Find(eTag("attack")).time, 1.0f);
}

TEST(EmotionsDBTest, AnUnreadableTableSaysWhatIsWrongWithIt) {
    // The "Cannot load" line names the file only; the next one says what the maker has to mend.
    const struct {
        const char* name;
        const char* bytes;  // null: no file at all
        const char* fault;
    } cases[] = {
        {"no file", nullptr, "not opened stream"},
        {"cut short", "<Emotions><Emotion><s_name>attack", ""},
        {"not a document", "attack 1.5 0.5", ""},
        // The fault quotes the file's own text, line break and all: it stays one line.
        {"a line break quoted", "<Emotions><E><s_name>a&zz;\nb</s_name></E></Emotions>", "invalid entity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops mounts left from before, so that in the case without a file the table cannot be
        // found somewhere else.
        xIo::xRepository::Reset();
        TestSupport::TempFolder folder;
        if (c.bytes) folder.Write("unit_emotions.xml", c.bytes);
        // The mount point is spelt gamedata and the table's path gameData. The "invalid entity"
        // case can be met only if the file is found, so the two spellings have to match regardless
        // of case.
        ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/gamedata/units"));
        EmotionsDB db;
        xConsole::eCapture console;
        db.Load();
        // Unmounts before the temporary folder goes out of scope and before an ASSERT can leave
        // the test.
        xIo::xRepository::Reset();
        const auto lines = console.Lines();
        // Exactly two lines: a fault that carried the quoted line break through to the console
        // would make a third. It is an ASSERT because both lines are indexed below.
        ASSERT_EQ(lines.size(), 2u) << console.Text();
        EXPECT_EQ(lines[0], "Cannot load \"/gameData/units/unit_emotions.xml\" document.");
        EXPECT_NE(lines[1].find("/gameData/units/unit_emotions.xml"), std::string::npos) << lines[1];
        // The second line has to be longer than the path with its colon and space, so some
        // description must follow them.
        EXPECT_GT(lines[1].size(), std::string("/gameData/units/unit_emotions.xml: ").size()) << lines[1];
        EXPECT_NE(lines[1].find(c.fault), std::string::npos) << lines[1];
        EXPECT_EQ(db.Entries().size(), 1u) << "a failed file keeps the default entry";
    }
}

class EmotionsManagerTest : public AIFixture {
protected:
    // extraExtenders is assigned before the base set-up, so that the base runs with this value;
    // the definition is added once the base is ready.
    void SetUp() override {
        extraExtenders = "";
        AIFixture::SetUp();
        Define("smiler", R"({properties {"emotiocons"}} {extenders {"ideath.testdeath"}})");
    }
    // Sets the clock directly, in milliseconds, while StartTime answers in seconds: At(1000) is
    // read back as 1.0.
    static void At(uint32_t ms) { eQuantImpl::current = ms; }
};

TEST_F(EmotionsManagerTest, AnEmotionSetAgainKeepsItsStartTime) {
    xEntity::eEntity* unit = Spawn("smiler");
    // Taken once and read after each change below, so SetEmotion has to edit this same manager in
    // place.
    const EmotionsManager& shown = EmotionsManager::Of(unit);
    At(1000);
    Game::AI::SetEmotion(unit, eTag("attack"));
    At(2000);
    Game::AI::SetEmotion(unit, eTag("attack"));
    EXPECT_EQ(shown.StartTime(), 1.0f) << "the same emotion twice";
    At(3000);
    // The clear at 3000 moves the start time to 3.0, and setting attack at 4000 leaves it there:
    // neither 4.0 nor the first 1.0 is kept.
    Game::AI::SetEmotion(unit, eTag());
    At(4000);
    Game::AI::SetEmotion(unit, eTag("attack"));
    EXPECT_EQ(shown.StartTime(), 3.0f) << "after a clear: the clear's time";
    At(5000);
    Game::AI::SetEmotion(unit, eTag("fear"));
    At(6000);
    // Fear came between, so attack counts as new: it starts at 6.0 and fear becomes the previous
    // emotion.
    Game::AI::SetEmotion(unit, eTag("attack"));
    EXPECT_EQ(shown.StartTime(), 6.0f) << "after another emotion it starts again";
    EXPECT_EQ(shown.Previous(), eTag("fear"));

    xEntity::eEntity* plain = Knight();
    // The knight has no emotions manager of its own, and Of answers with a default shared by such
    // entities. Writing to it would show attack on all of them.
    Game::AI::SetEmotion(plain, eTag("attack"));
    EXPECT_TRUE(EmotionsManager::Of(plain).Current().empty()) << "the shared default never changes";
}

TEST_F(EmotionsManagerTest, OnlyTheCurrentEmotionIsSaved) {
    EmotionsManager shown;
    EXPECT_EQ(StoreText([&](xIo::xSdl::eWriter& w) { shown.Store(w, nullptr); }), "");
    shown.Set(eTag("quest"), 2.0f);
    // The second emotion pushes quest into the previous place and sets a start time of 3.0. Both
    // fields then hold something that would be seen if it were saved.
    shown.Set(eTag("party"), 3.0f);
    EmotionsManager loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        shown, loaded, [](EmotionsManager& m, xIo::xSdl::eWriter& w) { m.Store(w, nullptr); },
        [](EmotionsManager& m, xIo::xSdl::eReader& r) { m.Load(r); }));
    EXPECT_EQ(loaded.Current(), eTag("party"));
    EXPECT_TRUE(loaded.Previous().empty());
    // The start time is not in the saved form, so a loaded emotion has 0 and not 3.0.
    EXPECT_EQ(loaded.StartTime(), 0.0f);
}

}  // namespace
}  // namespace AITest
