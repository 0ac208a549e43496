// The unit extender: money on its cards and the coin at its head, entering and leaving buildings,
// its owner building (chosen, set, left when its kingdom changes), its events, its saved form
// (older keys too), its page in a multiplayer game, and the sample mission's heroes.
#include "Game/Units/Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/AudibleProperty.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/SafetyEmitter.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/dda/PageRequest.h"
#include "engine/entity/Linking.h"
#include "engine/net/Multiplayer.h"

namespace {

using Game::Unit;
using KingdomsTest::EventRecorder;

// A mover that can be created, registered under the name that DefineUnit puts into its
// definitions. It lets the tests see through FindMover whether entering and leaving a building
// switch the mover.
class TestMover : public Game::AI::eIMover {
public:
    static constexpr const char* NAME = "test_mover";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new TestMover; }
};

// Does the same for the safety emitter: the units get one through "test_emitter", and
// SafetyEmitter::Find returns it by its base type.
class TestEmitter : public Game::SafetyEmitter {
public:
    static constexpr const char* NAME = "test_emitter";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new TestEmitter; }
};

// The starting sums behind the expected values below: the tax card begins at 0, the personal card
// at 10 with a barrier of 30. Adding 7 to a hero therefore leaves 3.5 and 13.5.
constexpr const char* CARDS =
    R"({taxcashcard {satietybarrier 0.0} {treasurekeeper "money" 0.0}}
       {personalcashcard {canputtocard} {satietybarrier 30.0} {classes "hero"} {treasurekeeper "money" 10.0}})";

// The definitions cover the possible sets of cards: "hero" has both, "purse" just the personal
// one, "taxman" just the tax one and "pauper" none. Among the buildings, "guild" and "hall" have
// the building extender, while "shed" has neither that nor the unit extender.
class UnitTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // The test extenders are registered before DefineUnit writes definitions that name them.
        Utility::RegisterEntityExtender<TestMover>();
        Utility::RegisterEntityExtender<TestEmitter>();
        AddKingdoms({"red", "blue"});
        Define("loot_coin", R"({skeleton {bone "root"}})");
        DefineUnit("hero", CARDS, "\"hero\"");
        DefineUnit("purse", R"({personalcashcard {satietybarrier 0.0} {treasurekeeper "money" 0.0}})", "\"hero\"");
        DefineUnit("taxman", R"({taxcashcard {satietybarrier 0.0} {treasurekeeper "money" 0.0}})", "\"unit\"");
        DefineUnit("pauper", "", "\"unit\"");
        Define("guild", R"({extenders {"building"} {"entitynationality"}})");
        // The class "hall_lords" is what sets this building apart from "guild", and it is what a
        // lord's search goes by.
        Define("hall", R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building" "hall_lords"}})");
        Define("shed", R"({extenders {"entitynationality"}})");
    }
    void TearDown() override {
        // Ends the multiplayer game that the page test starts. It stands here rather than in that
        // test so that it also runs when an assertion leaves the test early; otherwise later tests
        // would find their edits refused.
        Game::Multiplayer::Done();
        UnitFixture::TearDown();
    }
    // The cards text is put inside the unit block, and the classes text must bring its own quotes.
    // Units start in the red kingdom, and "head_fx_point" is the bone on which the coin is
    // expected.
    void DefineUnit(const std::string& id, const std::string& cards, const std::string& classes) {
        Define(id, R"({skeleton {bone "root" {bone "head_fx_point"}}} {properties {"audible"}}
                      {extenders {"entitynationality" {fatherland {kingdomdescriptor "red"}} {havefatherland true}}
                                 {"entityclasses" )" + classes + R"(} {"level" {maxlevel 10}} {"test_mover"} {"test_emitter"}
                                 {"unit" )" + cards + "}}");
    }
    // A building of a kingdom, listed by the building observer.
    xEntity::eEntity* Building(const char* id, const char* kingdom) {
        xEntity::eEntity* building = Spawn(id);
        // The kingdom is set before the event is sent, so a listener finds the building already on
        // its final side.
        Game::EntityNationality::Find(building)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        eEvent(Game::BuildingObserver::EV_BUILDING_SET_UP,
               new Game::BuildingEventData(Game::FindExtender<Game::Building>(building)))
            .Send();
        return building;
    }
    // Dereferences without a check, so it may be used just for entities whose definition has the
    // unit extender.
    static Unit& Of(xEntity::eEntity* entity) { return *Unit::FromEntity(entity); }
    // Gives -1 for a missing card, which keeps "no card" apart from an empty card with 0.
    static float Money(const Game::Utils::CashCard* card) { return card ? card->Keeper().Get(Game::TreasureKeeper::MONEY) : -1.0f; }
};

TEST_F(UnitTest, MoneyIsSharedBetweenTheCardsItHasAndShowsACoin) {
    struct Case {
        const char* type;
        float amount;
        float tax;       // -1: no card
        float personal;
    };
    for (const Case& c : {Case{"hero", 7.0f, 3.5f, 13.5f}, Case{"purse", 7.0f, -1.0f, 7.0f}, Case{"taxman", 7.0f, 7.0f, -1.0f},
                          Case{"hero", 0.0f, 0.0f, 10.0f}, Case{"hero", -4.0f, 0.0f, 8.0f}}) {
        xEntity::eEntity* unit = Spawn(c.type);
        Unit& extender = Of(unit);
        // Gives the tax card 2 beforehand. Half of -4 is -2, which takes the tax card exactly to 0
        // and the personal card from 10 to 8.
        if (c.amount < 0.0f) extender.TaxCard()->Keeper().Set(Game::TreasureKeeper::MONEY, 2.0f);
        ASSERT_TRUE(extender.AddMoney(c.amount)) << c.type;
        EXPECT_EQ(Money(extender.TaxCard()), c.tax) << c.type << " " << c.amount;
        EXPECT_EQ(Money(extender.PersonalCard()), c.personal) << c.type << " " << c.amount;
        // The coin is expected for the amounts 0 and -4 as well; what matters is that a card took
        // the money, as the pauper shows below.
        EXPECT_EQ(Linked(unit), (std::vector<std::string>{"loot_coin@head_fx_point"})) << c.type;
    }
    xEntity::eEntity* pauper = Spawn("pauper");
    EXPECT_FALSE(Of(pauper).AddMoney(7.0f));
    EXPECT_TRUE(Linked(pauper).empty()) << "no coin without a card";
    // The second way in takes a treasure instead of a plain sum and reports success in the same
    // manner.
    EXPECT_TRUE(Of(Spawn("hero")).AddMoneyFromTreasure(Game::TreasureKeeper::FromGold(2.0f)));
}

TEST_F(UnitTest, CardsAreCopiedFromTheDefinitionAndAMissingOneIsReported) {
    xEntity::eEntity* a = Spawn("hero");
    xEntity::eEntity* b = Spawn("hero");
    // The 4 is split into 2 and 2, so this unit holds 12 and 2. The other hero, from the same
    // definition, must stay at 10; shared cards would show 12 there as well.
    Of(a).AddMoney(4.0f);
    EXPECT_EQ(Unit::GetPersonalMoney(b), 10.0f) << "each unit has its own cards";
    EXPECT_EQ(Unit::GetPersonalMoney(a), 12.0f);
    EXPECT_EQ(Unit::GetTaxMoney(a), 2.0f);
    EXPECT_TRUE(Of(a).PersonalCard()->CanPutToCard());
    EXPECT_EQ(Of(a).PersonalCard()->Kind(), Game::Utils::CashCard::KIND_PERSONAL);

    // Capturing starts here so that the count covers just the purse. Asking for the missing tax
    // card gives null and asking for its money gives 0, and the two calls leave two errors.
    xDebug::eCapture reports;
    xEntity::eEntity* purse = Spawn("purse");
    EXPECT_EQ(Unit::GetTaxCashCard(purse), nullptr);
    EXPECT_EQ(Unit::GetTaxMoney(purse), 0.0f);
    ASSERT_EQ(reports.Errors().size(), 2u);
    EXPECT_NE(reports.Texts()[0].find("Cannot find tax cash card. Check '.def' file for errors: expression failed: card != NULL"),
              string::npos)
        << reports.Texts()[0];
    // GetUnit throws when the entity has no unit extender, so its callers need no null check but
    // must expect the exception.
    EXPECT_THROW(Game::GetUnit(Spawn("shed")), Game::EMissingExtender);
}

TEST_F(UnitTest, EnteringTwiceIsRefusedAndOneLeaveRestoresTheUnit) {
    xEntity::eEntity* hero = Spawn("hero");
    Unit& unit = Of(hero);
    // The emitter is switched on first. Otherwise its being inactive inside the building would
    // prove nothing, and there would be no state for leaving to restore.
    Game::SafetyEmitter::Find(hero)->Enable();
    std::vector<std::string> events;
    // Notes the event number and whether the data names this hero. A "?" would mean missing data
    // or another entity.
    EventRecorder recorder{{Unit::EV_ENTERED_BUILDING, Unit::EV_LEFT_BUILDING}, [&](const eEvent& e) {
                               const auto* data = e.DataAs<Game::UnitEventData>();
                               events.push_back(std::to_string(e.Id()) + (data && data->entity == hero ? " hero" : " ?"));
                           }};
    xConsole::eCapture console;
    unit.EnterBuilding();
    unit.EnterBuilding();
    // One line for two calls: the first entry is silent and the second is refused with a message.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity \"hero\", id " + std::to_string(hero->ActorId()) +
                                                    " try to enter building twice."}));
    EXPECT_TRUE(unit.IsInBuilding());
    // Entering also locks interaction and switches off the mover, the emitter and the audible
    // property. The block after LeaveBuilding checks the same states in reverse.
    EXPECT_FALSE(unit.CanInteract());
    EXPECT_FALSE(Game::AI::FindMover(hero)->IsEnabled());
    EXPECT_FALSE(Game::SafetyEmitter::Find(hero)->IsActive());
    EXPECT_FALSE(Game::AudibleProperty::IsSet(hero));

    unit.LeaveBuilding();
    EXPECT_FALSE(unit.IsInBuilding());
    EXPECT_TRUE(unit.CanInteract());
    EXPECT_TRUE(Game::AI::FindMover(hero)->IsEnabled());
    EXPECT_TRUE(Game::SafetyEmitter::Find(hero)->IsActive());
    EXPECT_TRUE(Game::AudibleProperty::IsSet(hero));
    // Two calls to enter gave one event, so a refused entry sends none. Listeners can rely on
    // entering and leaving coming in pairs here.
    EXPECT_EQ(events, (std::vector<std::string>{"7000351 hero", "7000352 hero"}));

    console.Clear();
    // The unit is already outside and unlocked, so leaving and unlocking are both refused. The
    // first lock succeeds without a message and the second is refused, which makes three lines
    // from four calls.
    unit.LeaveBuilding();
    unit.UnlockInteract();
    unit.LockInteract();
    unit.LockInteract();
    const string id = std::to_string(hero->ActorId());
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity \"hero\", id " + id + " try to leave building twice.",
                                                    "Entity {\"hero\", id " + id + "} try to unlock interact twice.",
                                                    "Entity {\"hero\", id " + id + "} try to lock interact twice."}));
    // Neither the refused leave nor the changes of the interaction lock sent an event.
    EXPECT_EQ(events.size(), 2u);
}

// The order of the buildings matters. The blue hall comes first but belongs to another kingdom,
// the red guild lacks the class for lords, and of the two red halls the earlier one must win.
TEST_F(UnitTest, ALordTakesItsKingdomsFirstLordsHallAndNeverAGuild) {
    Building("hall", "blue");
    xEntity::eEntity* guild = Building("guild", "red");
    xEntity::eEntity* hall = Building("hall", "red");
    Building("hall", "red");
    xEntity::eEntity* lord = Spawn("hero");
    // The lord id is what turns this hero into a lord for the search; the heroes below without one
    // look for a guild instead.
    Of(lord).SetLordId("west");
    ASSERT_TRUE(Of(lord).FindOwnerBuilding());
    EXPECT_EQ(Of(lord).OwnerBuilding(), hall);
    // Finding an owner also enters the unit in that building's member list, so link and list
    // agree.
    EXPECT_TRUE(Game::Building::FromEntity(hall)->GuildMembers().Contains(lord));
    EXPECT_FALSE(Game::Building::FromEntity(guild)->GuildMembers().Contains(lord));

    // A non-lord finds no guild that offers its type (no building sells yet): the old owner is
    // left, and false.
    xEntity::eEntity* hero = Spawn("hero");
    // Gives the hero an owner first, so that the null afterwards shows that the failed search
    // dropped it.
    Unit::SetOwnerBuilding(hero, guild);
    EXPECT_FALSE(Of(hero).FindOwnerBuilding());
    EXPECT_EQ(Of(hero).OwnerBuilding(), nullptr);

    xEntity::eEntity* exile = Spawn("hero");
    Of(exile).SetLordId("east");
    // No building was set up for "green", so a lord of that kingdom has nothing to choose from
    // although red and blue halls exist.
    Game::EntityNationality::Find(exile)->SetFatherland(Game::KingdomDescriptor(eTag("green")));
    EXPECT_FALSE(Of(exile).FindOwnerBuilding()) << "no hall of its kingdom";

    // These two fail at different checks. "stray" has no nationality extender at all; "stateless"
    // has one, but without a fatherland. Each stops the search with its own report and the result
    // false.
    Define("stray", R"({extenders {"unit"}})");
    Define("stateless", R"({extenders {"unit"} {"entitynationality"}})");
    xDebug::eCapture reports;
    EXPECT_FALSE(Of(Spawn("stray")).FindOwnerBuilding());
    EXPECT_FALSE(Of(Spawn("stateless")).FindOwnerBuilding());
    const std::vector<string> texts = reports.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Cannot find 'EntityNationality' extender. Check '.def' file for errors: expression failed: "
                            "extender != NULL"),
              string::npos)
        << texts[0];
    EXPECT_NE(texts[1].find("Entity has no fatherland. Check 'EntityNationality' extender for errors: expression failed: "
                            "extender->IsHaveFatherLand()"),
              string::npos)
        << texts[1];
}

TEST_F(UnitTest, SettingTheOwnerMakesAMemberAndAChangeOfKingdomLeavesIt) {
    xEntity::eEntity* guild = Building("guild", "red");
    xEntity::eEntity* hero = Spawn("hero");
    std::vector<unsigned> told;
    Define("logged_guild", R"({extenders {"building"} {"entitynationality"} {"notify_log"}})");
    // Chooses which notification codes the log keeps. It is set before the logged building is
    // spawned, so just the additions of members are recorded.
    WorldModelTest::NotifyLog::Codes() = {Game::Building::NC_GUILD_MEMBER_ADDED};
    xEntity::eEntity* logged = Spawn("logged_guild");
    EXPECT_TRUE(Unit::SetOwnerBuilding(hero, logged));
    EXPECT_TRUE(Unit::SetOwnerBuilding(hero, logged));
    // Setting the same owner twice notifies twice (code 91) but leaves one member. A receiver must
    // therefore not count members by its notifications.
    EXPECT_EQ(Game::FindExtender<WorldModelTest::NotifyLog>(logged)->codes, (std::vector<unsigned>{91, 91}));
    EXPECT_EQ(Game::Building::FromEntity(logged)->GuildMembers().size(), 1u) << "a member once";
    Unit::SetOwnerBuilding(Spawn("taxman"), logged);
    // The count goes by the raw id of the members' type, so the two members are told apart: one
    // hero and one taxman.
    EXPECT_EQ(Game::Utils::CountMembersWithRawId(logged, xEntity::xRaw::eId("hero")), 1);
    EXPECT_EQ(Game::Utils::CountMembersWithRawId(logged, xEntity::xRaw::eId("taxman")), 1);
    EXPECT_EQ(Game::Utils::CountMembersWithRawId(hero, xEntity::xRaw::eId("hero")), 0) << "not a building";
    // Of the two members one counts as a hero: "hero" was defined with the class "hero", the
    // taxman with "unit".
    EXPECT_EQ(Game::Building::FromEntity(logged)->CountGuildHeroes(), 1);

    ASSERT_TRUE(Unit::SetOwnerBuilding(hero, guild));
    EXPECT_EQ(Unit::GetOwnerBuilding(hero), guild);
    xConsole::eCapture console;
    // Nothing is called on the unit or the guild here. The change of fatherland alone must reach
    // the unit and take it out of the member list.
    Game::EntityNationality::Find(hero)->SetFatherland(Game::KingdomDescriptor(eTag("blue")));
    EXPECT_FALSE(Game::Building::FromEntity(guild)->GuildMembers().Contains(hero));
    ASSERT_FALSE(console.Lines().empty());
    // rfind with position 0 tests for a prefix. The rest of the line describes the entity and is
    // left out of the comparison.
    EXPECT_EQ(console.Lines()[0].rfind("Removing entity entity{name = 'hero'", 0), 0u) << console.Lines()[0];

    console.Clear();
    xEntity::eEntity* shed = Spawn("shed");
    // The false tells that no membership came about, not that nothing changed: the owner link now
    // points to the shed. Callers must not read the result as "owner unchanged".
    EXPECT_FALSE(Unit::SetOwnerBuilding(hero, shed));
    EXPECT_EQ(Unit::GetOwnerBuilding(hero), shed) << "the link is set even so";
    // Here both sides fail: the shed has no unit extender and there is no building. Each fault
    // gets its own line, and a null building is printed as "NULL".
    EXPECT_FALSE(Unit::SetOwnerBuilding(shed, nullptr));
    EXPECT_EQ(console.Lines(),
              (std::vector<string>{"Can't add member entity \"hero\" for building \"shed\". \"Building\" extender not found.",
                                   "Can't set owner building \"NULL\" for entity \"shed\". \"Unit\" extender not found.",
                                   "Can't add member entity \"shed\" for building \"NULL\". \"Building\" extender not found."}));
    // Deleting the entity must clear the link that was set without a membership, or the hero would
    // keep a dangling pointer.
    Game::DeleteEntity(shed);
    EXPECT_EQ(Unit::GetOwnerBuilding(hero), nullptr) << "the link empties with the building";
}

TEST_F(UnitTest, AUnitTellsItsSpawnAndRemoval) {
    std::vector<std::string> events;
    // Both events carry unit data, which is read here without a null check. The flag is false when
    // the unit appears and true when it is deleted.
    EventRecorder recorder{{Unit::EV_UNIT_APPEARED, Unit::EV_UNIT_GONE}, [&](const eEvent& e) {
                               const auto* data = e.DataAs<Game::UnitEventData>();
                               events.push_back(std::to_string(e.Id()) + (data->flag ? " true" : " false"));
                           }};
    xEntity::eEntity* hero = Spawn("hero");
    Game::DeleteEntity(hero);
    EXPECT_EQ(events, (std::vector<std::string>{"7000344 false", "7000346 true"}));
}

TEST_F(UnitTest, TheSavedFormKeepsFlagsCardsOwnerAndLordAndReadsTheOlderKeys) {
    xEntity::eEntity* guild = Building("guild", "red");
    xEntity::eEntity* hero = Spawn("hero");
    Unit& unit = Of(hero);
    unit.EnterBuilding();
    // The 5 is halved, so the saved text below shows 2.5 on the tax card and 10 + 2.5 = 12.5 on
    // the personal card.
    unit.AddMoney(5.0f);
    unit.SetLordId("west");
    Unit::SetOwnerBuilding(hero, guild);
    const Unit* prototype = PrototypeOf<Unit>("hero");
    std::string text;
    EXPECT_TRUE(RoundTrip(unit, prototype, &text));
    // The guild's id is cut out of the saved text, "0x" and four digits, because it is given at
    // run time. The same id then goes into the older forms below.
    const std::string id = text.substr(text.find("0x"), 6);
    // The interaction flag is false although the test does not lock it: entering the building did
    // that.
    EXPECT_EQ(text, "{owner_building " + id + "}\n{in_building true}\n{can_interact false}\n"
                    "{taxcashcard\n\t{satietybarrier 0.0}\n\t{treasurekeeper\n\t\t\"money\" 2.5\n\t}\n}\n"
                    "{personalcashcard\n\t{canputtocard}\n\t{satietybarrier 30.0}\n\t{classes\n\t\t\"hero\"\n\t}\n"
                    "\t{treasurekeeper\n\t\t\"money\" 12.5\n\t}\n}\n{lord_id \"west\"}\n");

    // The first form has the present keys; the other two have the older names for the owner and
    // for being inside. All three must load to the same state.
    for (const char* keys : {"{owner_building %s} {in_building true}", "{ownerguild %s} {inbuilding true}",
                             "{owner_guild %s} {inbuilding true}"}) {
        Unit loaded;
        // A purse has no tax card, so the block below must create one holding 4. Its personal card
        // is not mentioned in the block and stays at the 0 of the definition.
        loaded.MakeInstance(PrototypeOf<Unit>("purse"), 0);
        std::string block = keys;
        block.replace(block.find("%s"), 2, id);
        LoadInto(loaded, block + " {can_interact false} {taxcashcard {treasurekeeper \"money\" 4.0}}");
        EXPECT_EQ(loaded.OwnerBuilding(), guild) << keys;
        EXPECT_TRUE(loaded.IsInBuilding()) << keys;
        EXPECT_FALSE(loaded.CanInteract());
        EXPECT_EQ(Money(loaded.TaxCard()), 4.0f) << "a card the definition lacks is made";
        EXPECT_EQ(Money(loaded.PersonalCard()), 0.0f) << "the definition's card stays";
    }
}

// Orders name the purse that pays by its keeper id: a loaded unit's card holds the saved id again.
TEST_F(UnitTest, ACardsKeeperIdComesBackWithTheLoadedUnit) {
    const Unit* prototype = PrototypeOf<Unit>("hero");
    std::string text;
    uint32_t id = 0;
    {
        Unit original;
        original.MakeInstance(prototype, 0);
        // The id is asked for before storing. The saved form in the test above, where nobody asks
        // for one, has no "id" entry.
        id = original.PersonalCard()->Keeper().GetId();
        text = StoreOf(original, prototype);
    }  // the original leaves the registry
    ASSERT_NE(text.find("\"id\" " + std::to_string(id)), std::string::npos) << text;
    // Made after the original is gone, so the saved id is free to be taken again. With both alive,
    // two keepers would claim one id.
    Unit loaded;
    loaded.MakeInstance(prototype, 0);
    LoadInto(loaded, text);
    EXPECT_EQ(loaded.PersonalCard()->Keeper().RegisteredId(), id);
    // Storing the loaded unit gives the same text again, so neither the id nor the sums change
    // from one save to the next.
    EXPECT_EQ(StoreOf(loaded, prototype), text);
}

// Edits go through the page's paths, as a debugging tool would send them. A valid sum is taken, a
// negative one is refused with a report, and in a multiplayer game even valid edits are refused.
TEST_F(UnitTest, ThePageEditsFlagsAndCardsButNotInAMultiplayerGame) {
    xEntity::eEntity* hero = Spawn("hero");
    Unit& unit = Of(hero);
    const xDda::ePage page = xDda::ShowPage(unit);
    for (const char* row : {"in_building", "can_interact"}) EXPECT_NE(page.Find(xDda::MakePath({row})), nullptr) << row;
    const auto money = xDda::MakePath({"Cash cards", "Personal card", "money"});
    ASSERT_NE(page.Find(money), nullptr);
    EXPECT_NE(page.Find(xDda::MakePath({"Cash cards", "Personal card", "Classes", "0"})), nullptr);
    EXPECT_NE(page.Find(xDda::MakePath({"Cash cards", "Tax card", "type"})), nullptr);

    EXPECT_TRUE(xDda::EditValue(unit, money, xDda::eValue::Of(40.0f)));
    EXPECT_EQ(Money(unit.PersonalCard()), 40.0f);
    xDebug::eCapture reports;
    // Both values break the rule of not going below 0. The money stays at 40 and each report names
    // the rule that was broken.
    xDda::EditValue(unit, money, xDda::eValue::Of(-1.0f));
    xDda::EditValue(unit, xDda::MakePath({"Cash cards", "Tax card", "satiety barrier"}), xDda::eValue::Of(-1.0f));
    EXPECT_EQ(Money(unit.PersonalCard()), 40.0f);
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Invalid value, uses: (money >= 0.0f)",
                                                    "Invalid value, uses: (satiety barrier >= 0.0f)"}));
    // The page writes the bare flag and does not go through EnterBuilding. The mover therefore
    // stays enabled, and the interaction lock stays open for the check further down.
    EXPECT_TRUE(xDda::EditValue(unit, xDda::MakePath({"in_building"}), xDda::eValue::Of(true)));
    EXPECT_TRUE(unit.IsInBuilding()) << "set directly";
    EXPECT_TRUE(Game::AI::FindMover(hero)->IsEnabled()) << "without entering";

    // From here on the game counts as multiplayer. The edits to 90 and false are valid in
    // themselves, so the unchanged 40 and true come from the refusal, which leaves one console
    // line per edit.
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    xConsole::eCapture console;
    xDda::EditValue(unit, money, xDda::eValue::Of(90.0f));
    xDda::EditValue(unit, xDda::MakePath({"can_interact"}), xDda::eValue::Of(false));
    EXPECT_EQ(Money(unit.PersonalCard()), 40.0f);
    EXPECT_TRUE(unit.CanInteract());
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_NE(console.Lines()[0].find("\"money\" refused in a multiplayer game"), string::npos) << console.Lines()[0];
}

// Based on the mission fixture and not on UnitTest, so the small definitions made above play no
// part: the units come from the sample's own data.
class SampleUnitsTest : public KingdomsTest::MissionFixture {};

TEST_F(SampleUnitsTest, TheSampleHeroesLoadTheirUnitBlocks) {
    ASSERT_TRUE(MountSample()) << "TARVANE_SAMPLE_DATA is not set";
    // The level needs the mounted sample, and both steps are fatal on failure because the entities
    // looked up below come from the level.
    ASSERT_TRUE(LoadLevel("single_missions/sample"));
    const auto entity = [](unsigned short id) { return xScene::eScene::the->FindEntity(eEntityObjectId(id)); };
    // The numbers are object ids in the sample mission: 1 is the tavern, 2 and 3 are the heroes
    // that belong to it.
    xEntity::eEntity* tavern = entity(1);
    for (unsigned short id : {2, 3}) {
        const Unit* unit = Unit::FromEntity(entity(id));
        // Ends the test on a missing unit, so the last line can dereference the unit of entity 3
        // without another check.
        ASSERT_NE(unit, nullptr) << id;
        EXPECT_EQ(unit->OwnerBuilding(), tavern) << id;
        EXPECT_FALSE(unit->IsInBuilding());
        EXPECT_TRUE(unit->CanInteract());
    }
    EXPECT_EQ(Unit::GetTaxMoney(entity(2)), 12.5f);
    EXPECT_EQ(Unit::GetPersonalMoney(entity(2)), 75.0f);
    EXPECT_EQ(Unit::GetPersonalMoney(entity(3)), 50.0f) << "the definition's card";
    EXPECT_EQ(Unit::FromEntity(entity(3))->PersonalCard()->Classes().size(), 2u);
}

}  // namespace
