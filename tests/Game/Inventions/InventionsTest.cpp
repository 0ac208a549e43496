// The kingdoms' inventions: global research (paid at the start, one at a time, announced with
// 7000403, which gives the kingdom's players the invention's spells), the refusals, the building
// levels, the kingdoms' lists and the saved form.
#include <gtest/gtest.h>

#include "Game/PlayerManagement/InventionEventData.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "InventionsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Format.h"
#include "support/EventRecorder.h"
#include "support/MessageOf.h"

namespace {

using Game::Inventions;
using Game::TreasureKeeper;
using InventionsTest::GLOBAL;
using InventionsTest::LABORATORY;

// Holds copies of the event's names, so the list can be read after the event is gone. The
// defaulted comparison lets a test check a whole list against a literal.
struct Announcement {
    std::string invention;
    xEntity::eEntity* building;
    std::string kingdom;
    bool operator==(const Announcement&) const = default;
};

// Records from its construction on, so a test must create it before the quant that ends a
// research.
class Announcements : public eEventable {
public:
    Announcements() { SetHandler(Inventions::EV_INVENTED, true); }
    void HandleEvent(const eEvent& event) override {
        // An event may carry no building; it is then recorded with a null entity.
        const auto* data = event.DataAs<Game::InventionEventData>();
        list.push_back({data->invention, data->building ? data->building->Owner() : nullptr, data->kingdom.GetName().str()});
    }
    std::vector<Announcement> list;
};

class InventionsResearchTest : public InventionsTest::InventionsFixture {
protected:
    // The times suit quants of 125 ms: economy's 1 s is eight of them and mining's 0.5 s is four.
    // Masonry is free and takes no time, but needs building level 2, so a test can show the level
    // rule apart from the cost.
    void SetUp() override {
        InventionsFixture::SetUp();
        LoadGraph({{"economy", GLOBAL, "cost money = 150; building = tavern; building level = 1; time = 1"},
                   {"mining", GLOBAL, "cost money = 50; building = tavern; building level = 1; time = 0.5"},
                   {"masonry", GLOBAL, "building = tavern; building level = 2; time = 0"},
                   {"arcane_lore", LABORATORY, "cost money = 100; building = shrine; building level = 1; time = 0.125"},
                   {"runes", LABORATORY, "cost money = 10; building = shrine; building level = 2; time = 0.125"}});
        // The spell fireball is tied to economy, which is how completing that invention shows in a
        // player's book.
        LoadSpellsText(R"(<Magic><spells>
            <Spell><s_name>fireball</s_name><s_icon>fireball</s_icon><s_invention>economy</s_invention></Spell>
            <Spell><s_name>spark</s_name></Spell>
        </spells></Magic>)");
        tavern = Place("tavern", "red");
    }
    // Returns an empty list both for a kingdom with no inventions and for one that has no list at
    // all. A test that must tell these apart calls FindInvented itself.
    static std::vector<eTag> Invented(const char* kingdom) {
        const Inventions::InventedList* list = Inventions().FindInvented(Game::KingdomDescriptor(eTag(kingdom)));
        return list ? *list : std::vector<eTag>{};
    }
    // Gives the running researches in queue order; the first is the one that makes progress.
    static std::vector<eTag> Queue() {
        std::vector<eTag> names;
        Inventions().ListGlobalInventing(names);
        return names;
    }
    Game::Building* TavernBuilding() const { return Game::Building::FromEntity(tavern); }

    xEntity::eEntity* tavern = nullptr;
};

// Follows two researches from payment to the end: both are paid when queued, but only the front
// one moves, and the next starts after it has left.
TEST_F(InventionsResearchTest, AGlobalResearchPaysAtOnceAndRunsOneAtATimeUntilAnnounced) {
    Players().CreatePlayer("Ann", Game::KingdomDescriptor(eTag("red")));
    // The change of a spell book is announced only for the current player, so without this line
    // the event counted below would not come.
    Players().SetCurrentPlayer(1);
    const Game::Magic::SpellBook& book = Players().GetPlayer(1)->GetSpellBook();
    ASSERT_FALSE(book.HasSpell(eTag("fireball"))) << "an icon and an invention: not in a new book";
    Announcements announced;
    TestSupport::EventRecorder bookChanged{Game::PlayerManager::EV_SPELLBOOK_CHANGED};
    xConsole::eCapture console;
    Inventions().Invent(eTag("economy"), TavernBuilding(), Red());
    Inventions().Invent(eTag("mining"), TavernBuilding(), Red());
    // 1000 - 150 - 50 = 800: the waiting research is paid as well, before it has made any
    // progress.
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 800.0f) << "both paid when they start";
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Inventing started. economy", "Inventing started. mining"}));
    EXPECT_EQ(Queue(), (std::vector<eTag>{eTag("economy"), eTag("mining")}));
    // The question is asked here without a building, and the queued research is still found.
    EXPECT_TRUE(Inventions().IsInventing(eTag("economy"), nullptr));

    // Four quants of 125 ms are 0.5 s, half of economy's 1 s. Mining would be complete by now if
    // both ran side by side.
    Quant(4, 125);
    EXPECT_EQ(Inventions().GetQueue().front()->GetProgress(), 0.5f) << "the step over the time";
    EXPECT_EQ(Inventions().GetQueue().back()->GetProgress(), 0.0f) << "the second waits";
    // Eight quants make the full second. Economy is announced and leaves the queue, while mining
    // is still in it and needs its own four quants below.
    Quant(4, 125);
    EXPECT_EQ(announced.list, (std::vector<Announcement>{{"economy", tavern, "red"}}));
    EXPECT_EQ(Invented("red"), (std::vector<eTag>{eTag("economy")}));
    EXPECT_TRUE(Inventions::IsInvented(eTag("economy"), TavernBuilding()));
    EXPECT_TRUE(book.HasSpell(eTag("fireball"))) << "the kingdom's player learns the invention's spells";
    // One announcement, although two researches were started and one is complete: starting one
    // doesn't touch the book.
    EXPECT_EQ(bookChanged.received.size(), 1u);
    EXPECT_EQ(Queue(), (std::vector<eTag>{eTag("mining")}));
    Quant(4, 125);
    EXPECT_EQ(Invented("red"), (std::vector<eTag>{eTag("economy"), eTag("mining")}));
    EXPECT_TRUE(Queue().empty());
}

// Masonry needs building level 2, so the tavern gets one finished upgrade first. A time of 0 still
// goes through the queue and is completed by the next quant.
TEST_F(InventionsResearchTest, AResearchOfNoTimeEndsOnTheFirstQuant) {
    UpgradeTo(tavern, 1, true);
    Inventions().Invent(eTag("masonry"), TavernBuilding(), Red());
    Quant();
    EXPECT_EQ(Invented("red"), (std::vector<eTag>{eTag("masonry")}));
}

// Covers each way a start is turned down. After each refusal the queue and the treasury must be as
// before, so the checks come before any money is taken.
TEST_F(InventionsResearchTest, RefusedResearchesQueueNothing) {
    // 100 is less than economy's 150 but enough for mining's 50, which is started further down.
    Red().SetTreasure(TreasureKeeper::MONEY, 100.0f);
    EXPECT_EQ(TestSupport::MessageOf<TreasureKeeper::ENotEnoughTreasures>(
                  [&] { Inventions().StartGlobal(eTag("economy"), TavernBuilding(), Red()); }),
              "Not enough treasure to invent economy");
    // Masonry costs nothing, so the refusal can only come from the level: the tavern has 1 and the
    // invention needs 2.
    EXPECT_EQ(TestSupport::MessageOf<std::runtime_error>([&] { Inventions().StartGlobal(eTag("masonry"), TavernBuilding(), Red()); }),
              "Can not invent invention masonry") << "a building level too high";
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 100.0f);

    xConsole::eCapture console;
    // A name that isn't in the data base gives a console line and no exception, unlike the two
    // refusals above.
    Inventions().StartGlobal(eTag("nothing"), TavernBuilding(), Red());
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Can not invent invention nothing because intention not found"}));

    // One research of an invention for the whole scene, whatever the kingdom.
    Inventions().StartGlobal(eTag("mining"), TavernBuilding(), Red());
    // Blue can afford the 50, so its refusal comes from red's research alone. A research that is
    // still running is refused as "already invented" too.
    Blue().SetTreasure(TreasureKeeper::MONEY, 500.0f);
    xEntity::eEntity* blueTavern = Place("tavern", "blue");
    EXPECT_EQ(TestSupport::MessageOf<Inventions::EAlreadyInvented>(
                  [&] { Inventions().StartGlobal(eTag("mining"), Game::Building::FromEntity(blueTavern), Blue()); }),
              "Can't invent invention mining. It's already invented.");
    // Red had 100 and paid 50 for mining; cancelling empties the queue and leaves the treasury at
    // 50.
    Inventions().Cancel(eTag("mining"), TavernBuilding());
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 50.0f) << "no refund";
}

// An upgrade under way counts differently for the two kinds. A global invention sees the level
// without the unfinished step, while a laboratory's sees the level with it.
TEST_F(InventionsResearchTest, TheBuildingLevelDecides) {
    // More than enough gold, so that money can't be the reason for a refusal.
    Red().SetTreasure(TreasureKeeper::MONEY, 100000.0f);
    LoadGraph({{"level_two", GLOBAL, "building = tavern; building level = 2"},
               {"lab_two", LABORATORY, "building = shrine; building level = 2"}});
    struct Case {
        const char* building;
        int upgrade;
        bool upgrading;
        const char* invention;
        bool allowed;
    };
    // The level is the upgrade plus 1. A tavern upgrading to 1 still counts as 1 and is refused
    // level_two, and one upgrading to 2 counts as 2 and is allowed. A shrine upgrading to 1
    // already counts as 2, so lab_two is allowed.
    const std::vector<Case> cases = {
        {"tavern", 0, false, "level_two", false}, {"tavern", 1, false, "level_two", true}, {"tavern", 1, true, "level_two", false},
        {"tavern", 2, true, "level_two", true},  {"shrine", 0, false, "lab_two", false},  {"shrine", 1, true, "lab_two", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.building) + " at " + std::to_string(c.upgrade) + (c.upgrading ? " upgrading" : ""));
        xEntity::eEntity* building = Place(c.building, "red");
        if (c.upgrade > 0) UpgradeTo(building, c.upgrade, !c.upgrading);
        // Makes sure that the building really is in the state the case names, or the answer below
        // would prove nothing.
        ASSERT_EQ(Game::Building::FromEntity(building)->IsUpgrading(), c.upgrading);
        const Game::Building* b = Game::Building::FromEntity(building);
        // Global inventions are asked of the kingdoms' inventions and a laboratory's of the
        // building's own laboratory, so the building picks the function under test.
        if (std::string(c.building) == "tavern")
            EXPECT_EQ(Inventions().CanInvent(eTag(c.invention), b, Red()), c.allowed);
        else
            EXPECT_EQ(LaboratoryOf(building).CanInvent(eTag(c.invention), Red()), c.allowed);
    }
}

TEST_F(InventionsResearchTest, KingdomsHaveTheirListsAndOneWithoutGetsItWhenNeeded) {
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("green")));
    // A new kingdom gets a list at once, even if empty. FindInvented is called directly because
    // Invented would show an empty list and a missing one alike.
    EXPECT_NE(Inventions().FindInvented(Game::KingdomDescriptor(eTag("green"))), nullptr);
    Kingdoms().RemoveKingdom(Game::KingdomDescriptor(eTag("green")));
    EXPECT_EQ(Inventions().FindInvented(Game::KingdomDescriptor(eTag("green"))), nullptr);

    // The list of blue goes, blue stays.
    eEvent(7000167, new Game::KingdomEventData(Game::KingdomDescriptor(eTag("blue")))).Send();
    xEntity::eEntity* blueTavern = Place("tavern", "blue");
    xDebug::eCapture reports;
    // Asking about a kingdom without a list answers false and reports an error, but makes no list.
    // InventNow below does make one, so the completed invention isn't lost.
    EXPECT_FALSE(Inventions::IsInvented(eTag("economy"), Game::Building::FromEntity(blueTavern)));
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Inventions::IsInvented error. Can't find kingdom blue"}));
    Inventions().InventNow(eTag("economy"), Game::Building::FromEntity(blueTavern));
    EXPECT_EQ(Invented("blue"), (std::vector<eTag>{eTag("economy")}));
}

// Bob of blue is player 2 while Ann of red is the current player, so spells given to the current
// player instead of the kingdom's would show at once.
TEST_F(InventionsResearchTest, EveryPlayerKeepsItsOwnBook) {
    Players().CreatePlayer("Ann", Game::KingdomDescriptor(eTag("red")));
    Players().CreatePlayer("Bob", Game::KingdomDescriptor(eTag("blue")));
    Players().SetCurrentPlayer(1);
    TestSupport::EventRecorder bookChanged{Game::PlayerManager::EV_SPELLBOOK_CHANGED};
    xEntity::eEntity* blueTavern = Place("tavern", "blue");
    Inventions().InventNow(eTag("economy"), Game::Building::FromEntity(blueTavern));
    EXPECT_TRUE(Players().GetPlayer(2)->GetSpellBook().HasSpell(eTag("fireball"))) << "not only the current player's";
    EXPECT_FALSE(Players().GetPlayer(1)->GetSpellBook().HasSpell(eTag("fireball")));
    EXPECT_TRUE(bookChanged.received.empty()) << "the current player's book did not change";

    // Blue's only building that keeps the invention goes: the spell leaves blue's book.
    Game::Building::FromEntity(blueTavern)->AnnounceRemoval();
    EXPECT_FALSE(Players().GetPlayer(2)->GetSpellBook().HasSpell(eTag("fireball")));
}

TEST_F(InventionsResearchTest, TheSavedFormKeepsListsAndResearchWithoutChargingAgain) {
    Inventions().InventNow(eTag("economy"), TavernBuilding());
    Inventions().InventNow(eTag("economy"), Game::Building::FromEntity(Place("tavern", "blue")));
    Inventions().Invent(eTag("mining"), TavernBuilding(), Red());
    // Two quants of 125 ms are 0.25 s, half of mining's 0.5 s; hence the progress of 0.5 in the
    // text below.
    Quant(2, 125);
    const std::string saved = StoreBlock(Inventions());
    // Blue's entry stands before red's although red completed the invention first, so the saved
    // order isn't the order of completion. The research is saved by name and progress, without its
    // time or cost, which come from the data base.
    EXPECT_EQ(saved,
              "{inventedinvention \"economy\"\n\t{kingdomdescriptor \"blue\"}\n\t{humanplayer false}\n}\n"
              "{inventedinvention \"economy\"\n\t{kingdomdescriptor \"red\"}\n\t{humanplayer false}\n}\n"
              "{inventor \"mining\"\n\t{building 0x0000}\n\t{progress 0.5}\n\t{payer 1}\n}\n");
    const float gold = Red().Get(TreasureKeeper::MONEY);
    // Loads into an object of its own, so the results below come from the saved text and not from
    // the scene's inventions.
    Game::Inventions loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Inventions(), loaded, [](Game::Inventions& i, xIo::xSdl::eWriter& w) { i.Store(w, nullptr); },
                                               [](Game::Inventions& i, xIo::xSdl::eReader& r) { i.Load(r); }));
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), gold) << "a restored research is not charged again";
    ASSERT_EQ(loaded.GetQueue().size(), 1u);
    // The entity and the payer must come back as the same tavern and red, since the research needs
    // both when it ends.
    EXPECT_EQ(loaded.GetQueue().front()->GetBuildingEntity(), tavern);
    EXPECT_EQ(loaded.GetQueue().front()->GetKingdom().GetName(), eTag("red"));
}

// A bad entry is dropped with one line and the reading goes on. Of the four blocks only the last
// survives, the two for alchemy failing by name and the first for mining by its progress of 7.0.
TEST_F(InventionsResearchTest, ASavedGameIsCheckedBeforeItIsTaken) {
    xConsole::eCapture console;
    Game::Inventions loaded;
    LoadBlock(loaded, "{inventedinvention \"alchemy\" {kingdomdescriptor \"red\"}} {inventor \"alchemy\" {progress 0.5}}"
                      "{inventor \"mining\" {progress 7.0}} {inventor \"mining\" {progress 0.25}}");
    EXPECT_EQ(console.Lines(), (std::vector<string>{
                                   "can't find invention alchemy while loading invention manager. Invention alchemy ignored.",
                                   "can't find invention alchemy while loading invention manager. Invention alchemy ignored.",
                                   "the progress of a research must be from 0 to 1, found 7.0",
                               }));
    ASSERT_EQ(loaded.GetQueue().size(), 1u);
    EXPECT_EQ(loaded.GetQueue().front()->GetProgress(), 0.25f);
    // A progress that isn't a readable number is treated more strictly than one out of range: the
    // load throws instead of dropping the entry.
    EXPECT_THROW(LoadBlock(loaded, "{inventor \"mining\" {progress nan}}", "@/saves/a/mission.sav"), xIo::xSdl::EFormat);
}

}  // namespace
