// Perks on a unit: their timers on game time, the behaviour lock of stuns, immunities, speed,
// instant perks, refreshing a held perk, the end of perks in a building and at death, the tests
// of knock-back and taunt, the preview of a perk's statistics, the saved perks, and the timers let
// go when the scene closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Game/Death/DeathNotifies.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/RPG/PerkDescription.h"
#include "Game/RPG/PerkInstance.h"
#include "Game/RPG/PerkPreview.h"
#include "Game/RPG/PerksFixture.h"
#include "Game/RPG/PerksStorage.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/scene/Manager.h"

namespace {

using PerksTest::PerksFixture;

// A perk without f_liveTime stays until something removes it, while a life of 0 makes it instant.
// The values are picked to be told apart in the health of 50: regen adds 1 at a time, mixed and
// heal_only 10, touch 25. Mixed pairs a healing with a skill so that an immunity can switch off
// one half and leave the other.
constexpr const char* PERKS = R"(<Perks>
    <Perk><s_name>regen</s_name><f_liveTime>5</f_liveTime><f_period>2</f_period>
        <Effect><s_type>healthchange</s_type><f_value>1</f_value></Effect></Perk>
    <Perk><s_name>stun_a</s_name><Effect><s_type>stun</s_type></Effect></Perk>
    <Perk><s_name>stun_b</s_name><Effect><s_type>petrify</s_type></Effect></Perk>
    <Perk><s_name>stone</s_name>
        <Effect><s_type>imunity2perks</s_type><s_typeName>healthchange</s_typeName></Effect>
        <Effect><s_type>imunity2knockback</s_type></Effect></Perk>
    <Perk><s_name>mixed</s_name><Effect><s_type>healthchange</s_type><f_value>10</f_value></Effect>
        <Effect><s_type>meleeskill</s_type><f_value>3</f_value></Effect></Perk>
    <Perk><s_name>heal_only</s_name><Effect><s_type>healthchange</s_type><f_value>10</f_value></Effect></Perk>
    <Perk><s_name>haste</s_name><Effect><s_type>speed</s_type><f_value>10</f_value></Effect></Perk>
    <Perk><s_name>rooted</s_name><Effect><s_type>roots</s_type></Effect></Perk>
    <Perk><s_name>touch</s_name><f_liveTime>0</f_liveTime><Effect><s_type>healthchange</s_type><f_value>25</f_value></Effect></Perk>
    <Perk><s_name>might</s_name><f_liveTime>10</f_liveTime><Effect><s_type>meleeskill</s_type><f_value>3</f_value></Effect></Perk>
    <Perk><s_name>sticky</s_name><f_liveTime>10</f_liveTime><b_isInBuildingTerminated>false</b_isInBuildingTerminated>
        <Effect><s_type>kicked</s_type></Effect></Perk>
    <Perk><s_name>taunt</s_name><f_liveTime>4</f_liveTime><Effect><s_type>taunted</s_type></Effect></Perk>
    <Perk><s_name>shine</s_name><Effect><s_type>fx</s_type></Effect><Effect><s_type>tagname</s_type><s_tag>holy</s_tag></Effect></Perk>
    <Perk><s_name>sight</s_name><Effect><s_type>visor</s_type><f_value>2</f_value></Effect></Perk>
    <Perk><s_name>test_knockback</s_name><Effect><s_type>knockback</s_type></Effect></Perk>
    <Perk><s_name>test_taunt</s_name><Effect><s_type>taunted</s_type></Effect></Perk>
</Perks>)";

// The unit and its module belong to the scene, so both pointers hold until the scene closes. The
// tests start with health 50 and no perks.
class PerksOnUnitTest : public PerksFixture {
protected:
    void SetUp() override {
        PerksFixture::SetUp();
        LoadPerks(PERKS);
        unit = Spawn("unit");
        Quant();  // the first tick: the unit's perks are in its cash from then on
        module = &ModuleOf(unit);
    }
    // The meleeskill effect adds its value to damage kind 0 of the cash, so 3 here means one of
    // might or mixed is applied once, and 0 that nothing is left behind.
    float MeleeCash() const { return module->GetCash().GetDPS(0); }
    // Names come in the order of the module's own list; a test that does not care about that order
    // sorts them first.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& p : module->GetPerks()) names.push_back(p->GetDescription().name.str());
        return names;
    }

    xEntity::eEntity* unit = nullptr;
    Game::RPGModule* module = nullptr;
};

// The perk acts at once when added, then every 2 s: 50 becomes 51 at 0 s, 52 at 2 s and 53 at 4 s.
// Its life of 5 s ends before the next period at 6 s.
TEST_F(PerksOnUnitTest, APeriodicPerkAppliesAtZeroTwoAndFourSecondsAndEndsAtFive) {
    module->AddPerk(eTag("regen"));
    std::vector<float> health;
    // Health is read after each half second, so entry 0 is 0.5 s, entry 3 is 2 s and entry 7 is 4
    // s. Sixteen steps reach 8 s, past the 6 s at which a period timer left running would heal
    // again.
    for (int half = 1; half <= 16; ++half) {
        Quant(1, 500);
        health.push_back(HealthOf(unit));
        if (half == 9) {
            EXPECT_TRUE(module->HasPerk(eTag("regen"))) << "held at 4.5 s";
        } else if (half == 10) {
            EXPECT_FALSE(module->HasPerk(eTag("regen"))) << "gone at 5 s";
        }
    }
    const std::vector<float> expected = {51, 51, 51, 52, 52, 52, 52, 53, 53, 53, 53, 53, 53, 53, 53, 53};
    EXPECT_EQ(health, expected);
}

// Stun and petrify feed one counter, and the behaviour stays locked while it is above zero. A
// plain flag would free the unit when the first of the two ends.
TEST_F(PerksOnUnitTest, TwoStunsLockTheBehaviourOnceAndOnlyTheLastRemovalUnlocks) {
    const Game::AI::Behaviour& behaviour = BehaviourOf(unit);
    module->AddPerk(eTag("stun_a"));
    module->AddPerk(eTag("stun_b"));
    EXPECT_TRUE(behaviour.IsLocked());
    EXPECT_EQ(module->GetAILock(), 2);
    module->RemovePerk(eTag("stun_a"));
    EXPECT_TRUE(behaviour.IsLocked()) << "one stun is left";
    EXPECT_EQ(module->GetAILock(), 1);
    module->RemovePerk(eTag("stun_b"));
    EXPECT_FALSE(behaviour.IsLocked());
    EXPECT_EQ(module->GetAILock(), 0);
    // This removal finds nothing to remove, so the counter must stay at 0; going below it would
    // let a later stun pass without a lock.
    module->RemovePerk(eTag("stun_b"));
    EXPECT_EQ(module->GetAILock(), 0) << "removing a perk the unit lacks changes nothing";
}

// Stone switches off healthchange effects in perks that come after it. Mixed keeps its skill and
// is held with the healing masked, while heal_only has nothing left to do and is refused, which
// HasEffect foretells for both before they are added.
TEST_F(PerksOnUnitTest, AnImmunityLeavesANewPerkOnlyItsOtherEffects) {
    module->AddPerk(eTag("stone"));
    EXPECT_TRUE(module->HasEffect(eTag("mixed")));
    EXPECT_FALSE(module->HasEffect(eTag("heal_only")));
    module->AddPerk(eTag("mixed"));
    EXPECT_EQ(HealthOf(unit), 50.0f) << "the healing is switched off";
    EXPECT_EQ(MeleeCash(), 3.0f) << "the skill stays";
    module->AddPerk(eTag("heal_only"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"stone", "mixed"})) << "a perk left with nothing is not listed";
    EXPECT_EQ(HealthOf(unit), 50.0f);
}

// The two effects combine: haste brings the factor from 1 to 5, and rooted cuts that to a
// thousandth, 0.005. Removal must undo both in the cash and in the speed property, or the unit
// would keep a wrong pace for good.
TEST_F(PerksOnUnitTest, SpeedAndRootsChangeTheSpeedFactorAndRemovalRestoresIt) {
    const Game::SpeedProperty* speed = Game::SpeedProperty::Find(unit);
    ASSERT_NE(speed, nullptr);
    module->AddPerk(eTag("haste"));
    EXPECT_EQ(module->GetCash().GetMovement(), 5.0f) << "10 is stored as 5";
    EXPECT_EQ(speed->speedFactor, 5.0f);
    module->AddPerk(eTag("rooted"));
    EXPECT_NEAR(speed->speedFactor, 0.005f, 1e-6f);
    module->RemovePerk(eTag("rooted"));
    module->RemovePerk(eTag("haste"));
    EXPECT_EQ(module->GetCash().GetMovement(), 1.0f);
    EXPECT_EQ(speed->speedFactor, 1.0f);
}

TEST_F(PerksOnUnitTest, AVisorPerkScalesTheFogVisorsRadiusAndRemovalScalesItBack) {
    Utility::RegisterEntityExtender<Game::FogVisor>();
    // The common unit has no fog visor, so this test defines its own and lets it have a first tick
    // before perks are added.
    Define("scout", R"({extenders {"ideath.testdeath"} {"fogvisor"} {"rpgmodule"}})");
    xEntity::eEntity* scout = Spawn("scout");
    Quant();
    Game::RPGModule& m = ModuleOf(scout);
    const Game::FogVisor* visor = Game::FogVisor::FromEntity(scout);
    ASSERT_NE(visor, nullptr);
    // Taken before the perk as the measure for both checks: the opened radius must read twice this
    // with the perk and exactly this without it.
    const float radius = visor->GetRadius();
    m.AddPerk(eTag("sight"));
    EXPECT_EQ(visor->OpenedRadius(), 2.0f * radius);
    m.RemovePerk(eTag("sight"));
    EXPECT_EQ(visor->OpenedRadius(), radius);
    EXPECT_EQ(visor->GetMulti(), 1.0f);
}

// With a life of 0 the effect is applied on the spot, 50 + 25 = 75, and no instance is kept. The
// five seconds that follow show that nothing repeats or takes the healing back.
TEST_F(PerksOnUnitTest, AnInstantPerkHealsOnceAndIsNotListed) {
    module->AddPerk(eTag("touch"));
    EXPECT_EQ(HealthOf(unit), 75.0f);
    EXPECT_TRUE(Listed().empty());
    Seconds(5.0f);
    EXPECT_EQ(HealthOf(unit), 75.0f);
}

// The second add comes at 6 s, when 4 s of the first life are left. It sets the life back to the
// full 10 s, so the end moves from 10 s to 16 s, and the effect is not added again: the cash reads
// 3, not 6.
TEST_F(PerksOnUnitTest, AddingAHeldPerkOnlyRestartsItsLife) {
    module->AddPerk(eTag("might"));
    Seconds(6.0f);
    module->AddPerk(eTag("might"));
    EXPECT_EQ(MeleeCash(), 3.0f) << "not applied twice";
    Seconds(9.5f);
    EXPECT_TRUE(module->HasPerk(eTag("might"))) << "15.5 s: its new life ends at 16 s";
    Seconds(0.5f);
    EXPECT_FALSE(module->HasPerk(eTag("might")));
    EXPECT_EQ(MeleeCash(), 0.0f);
}

// The fx and tagname effects do not count as effects here, so shine is treated like a name the
// data base does not know: HasEffect answers false and AddPerk leaves the list empty.
TEST_F(PerksOnUnitTest, AnInertPerkIsNeverListed) {
    EXPECT_FALSE(module->HasEffect(eTag("shine")));
    EXPECT_FALSE(module->HasEffect(eTag("no_such_perk")));
    module->AddPerk(eTag("shine"));
    module->AddPerk(eTag("no_such_perk"));
    EXPECT_TRUE(Listed().empty());
}

// Stone carries imunity2knockback but nothing against taunts, so the two answers must part once it
// is held.
TEST_F(PerksOnUnitTest, KnockBackAndTauntFollowTheUnitsImmunities) {
    EXPECT_TRUE(module->CanBeKnockedBack());
    EXPECT_TRUE(module->CanBeTaunted());
    module->AddPerk(eTag("stone"));
    EXPECT_FALSE(module->CanBeKnockedBack());
    EXPECT_TRUE(module->CanBeTaunted());
}

TEST_F(PerksOnUnitTest, ATauntOrdersTheUnitToAttackItsSourceUntilItEnds) {
    xEntity::eEntity* taunter = Spawn("unit");
    // The second argument is the perk's source, which a taunt needs as the target of the attack;
    // most other tests leave it out.
    module->AddPerk(eTag("taunt"), taunter);
    const Game::AI::Behaviour& behaviour = BehaviourOf(unit);
    EXPECT_EQ(behaviour.CurrentStrategy(), Game::AI::Behaviour::GOLEM) << "it follows the order to attack";
    // Taunt lives 4 s. When it ends, the unit must return to its everyday strategy by itself, with
    // no call from the test.
    Seconds(4.0f);
    EXPECT_EQ(behaviour.CurrentStrategy(), Game::AI::Behaviour::EVERYDAY);
}

// Sticky's kicked effect raises the count of magic blockers. What is blocked then depends on the
// action's mana cost: spell costs 5, while blow keeps its default cost and stays usable.
TEST_F(PerksOnUnitTest, AKickedUnitCannotUseActionsThatCostMana) {
    Game::UnitActions::ActionStaticData spell, blow;
    spell.manaCost = 5.0f;
    EXPECT_FALSE(module->IsMagicBlocked(spell));
    module->AddPerk(eTag("sticky"));
    EXPECT_TRUE(module->IsMagicBlocked(spell));
    EXPECT_FALSE(module->IsMagicBlocked(blow));
}

TEST_F(PerksOnUnitTest, EnteringABuildingEndsExactlyThePerksMarkedForIt) {
    // Might and regen have a life and no mark, and they end. Sticky also has a life but is marked
    // false, and stone has no life time; these two stay.
    for (const char* perk : {"might", "stone", "sticky", "regen"}) module->AddPerk(eTag(perk));
    module->TerminateInBuildingPerks();
    std::vector<std::string> left = Listed();
    // Sorted so that the check does not depend on the order in which the list is kept.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"sticky", "stone"}));
    EXPECT_EQ(MeleeCash(), 0.0f);
}

// Each perk leaves its trace in a different place: stun_a in the behaviour lock, sticky in the
// magic blockers, might in the cash. Emptying the list alone is not enough; every effect has to be
// taken back too.
TEST_F(PerksOnUnitTest, TheTickAfterDeathRemovesEveryPerkAndZeroesTheCounters) {
    module->AddPerk(eTag("stun_a"));
    module->AddPerk(eTag("sticky"));
    module->AddPerk(eTag("might"));
    // The hurt of 500 is far above the health of 50. The clean-up is looked for after the next
    // Quant(), not straight after the notify.
    Game::HurtNotify(Game::Death::NC_KILLED, nullptr, 500.0f).Send(unit);
    Quant();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(module->GetAILock(), 0);
    EXPECT_EQ(module->GetMagicBlockers(), 0);
    EXPECT_FALSE(BehaviourOf(unit).IsLocked());
    EXPECT_EQ(MeleeCash(), 0.0f);
}

// The preview fills a block handed in by the caller and gets no unit. Strength 7 is set beforehand
// to show that old contents are dropped, and mixed's healing of 10 must not reach the unit, whose
// health stays 50 and whose cash keeps might's 3.
TEST_F(PerksOnUnitTest, APreviewShowsWhatThePerkAloneDoesAndChangesNoUnit) {
    module->AddPerk(eTag("might"));
    Game::EffectorParams stats;
    stats.SetStrength(7.0f, nullptr, false);
    Game::PreviewPerkStats(stats, eTag("mixed"));
    EXPECT_EQ(stats.GetDPS(0), 3.0f);
    EXPECT_EQ(stats.GetStrength(), 0.0f) << "the block starts reset";
    Game::PreviewPerkStats(stats, eTag("haste"));
    EXPECT_EQ(stats.GetMovement(), 5.0f);
    EXPECT_EQ(MeleeCash(), 3.0f);
    EXPECT_EQ(HealthOf(unit), 50.0f);
}

// The definition's sticky waits for the first tick to be applied, while might is added before it.
// If that tick applied might again the damage would read 6, and a double pass over sticky would
// give 2 blockers.
TEST_F(PerksOnUnitTest, APerkAddedBeforeTheFirstTickCountsOnceWithTheDefinitionsPerks) {
    Define("blessed", R"({extenders {"ideath.testdeath"} {"rpgmodule" {perks {perkinstance "sticky"}}}})");
    xEntity::eEntity* blessed = Spawn("blessed");
    Game::RPGModule& m = ModuleOf(blessed);
    m.AddPerk(eTag("might"));
    Quant();
    EXPECT_EQ(m.GetCash().GetDPS(0), 3.0f);
    EXPECT_EQ(m.GetMagicBlockers(), 1);
}

// ---- saved perks ---------------------------------------------------------------------------------

TEST_F(PerksOnUnitTest, ASaveThreeSecondsIntoATenSecondPerkStoresSevenAndExpiresSevenSecondsAfterLoading) {
    // The stored text is written against the definition's module, so the same prototype is needed
    // to tell what has changed.
    const auto* prototype = PrototypeOf<Game::RPGModule>("unit");
    module->AddPerk(eTag("might"));
    Seconds(3.0f);
    std::string text;
    ASSERT_TRUE(RoundTrip(*module, prototype, &text));
    EXPECT_NE(text.find("{perkinstance \"might\""), std::string::npos) << text;
    EXPECT_NE(text.find("{remove 7"), std::string::npos) << text;

    xEntity::eEntity* copy = Spawn("unit");
    // The copy has its first tick before the load, so no first-tick application of perks follows
    // on top of the loaded cash.
    Quant();
    Game::RPGModule& loaded = ModuleOf(copy);
    LoadInto(loaded, text);
    EXPECT_EQ(loaded.GetCash().GetDPS(0), 3.0f) << "the loaded cash holds the effect; it is not applied again";
    // The time left is stored, not the end time: 10 - 3 = 7 s, counted from the load. The checks
    // stand at 6.5 s and 7 s, and the cash falling to 0 shows that the loaded effect is taken out
    // exactly once.
    Seconds(6.5f);
    EXPECT_TRUE(loaded.HasPerk(eTag("might")));
    Seconds(0.5f);
    EXPECT_FALSE(loaded.HasPerk(eTag("might")));
    EXPECT_EQ(loaded.GetCash().GetDPS(0), 0.0f);
}

TEST_F(PerksOnUnitTest, ADefinitionsFreshPerksWriteNoPerksBlock) {
    auto defineWith = [this](const char* id, const std::string& perks) {
        std::string text = PerksTest::UNIT;
        // The 13 characters are the length of {"rpgmodule"} with its braces and quotes. If UNIT
        // stops containing exactly that text, find() gives npos and replace() throws.
        text.replace(text.find("{\"rpgmodule\"}"), 13, "{\"rpgmodule\" {perks " + perks + "}}");
        Define(id, text);
    };
    defineWith("blessed", R"({perkinstance "stone"} {perkinstance "haste"})");
    xEntity::eEntity* blessed = Spawn("blessed");
    Quant();
    Game::RPGModule& m = ModuleOf(blessed);
    const auto* prototype = PrototypeOf<Game::RPGModule>("blessed");
    ASSERT_EQ(m.GetPerks().size(), 2u);
    EXPECT_EQ(m.GetCash().GetMovement(), 5.0f) << "the first tick applies the definition's perks";
    // A list equal to the definition's is left out of the save, even after the first tick has
    // applied it. One perk more makes the lists differ, and the block is written.
    EXPECT_EQ(StoreOf(m, prototype).find("perks"), std::string::npos) << StoreOf(m, prototype);
    m.AddPerk(eTag("sticky"));
    std::string text;
    EXPECT_TRUE(RoundTrip(m, prototype, &text));
    EXPECT_NE(text.find("perks"), std::string::npos) << "a perk more";

    // Sticky has a life of 10 s, which stone and haste lack, so it can show where timers start:
    // not in the prototype, but in the spawned unit, even before a tick.
    defineWith("timed", R"({perkinstance "sticky"})");
    Game::RPGModule& t = ModuleOf(Spawn("timed"));
    EXPECT_FALSE(PrototypeOf<Game::RPGModule>("timed")->GetPerks()[0]->LifeTimerRunning()) << "a definition's perks do not run";
    EXPECT_TRUE(t.GetPerks()[0]->LifeTimerRunning());
}

TEST_F(PerksOnUnitTest, ASavedListKeepsMasksAndUnknownKeysArePassedOver) {
    // The mask 1073741824 is 0x40000000, bit 30 alone, and with it effect 0 of mixed, the healing,
    // reads as inactive. The cash block carries the 3.0 of the other effect, as a save would. The
    // keys other and note must be skipped without losing the perk around them.
    LoadInto(*module, R"({effectorcash {dps 3.0 "" ""}} {perks {perkinstance "mixed" {mask 1073741824} {other 5}} {note 1}})");
    ASSERT_EQ(module->GetPerks().size(), 1u);
    EXPECT_EQ(module->GetPerks()[0]->GetMask(), 0x40000000u);
    EXPECT_FALSE(module->GetPerks()[0]->IsEffectActive(0));
    EXPECT_TRUE(RoundTrip(*module, PrototypeOf<Game::RPGModule>("unit")));
}

TEST_F(PerksOnUnitTest, RunningPerksLetGoOfTheirTimersWhenTheSceneClosesAndNoLiveTimerIsReported) {
    module->AddPerk(eTag("regen"));  // a life and a period timer
    module->AddPerk(eTag("might"));
    Quant(1, 500);
    // Regen was added first to an empty list, so it is entry 0. Without running timers at this
    // point the check after closing would prove nothing.
    ASSERT_TRUE(module->GetPerks()[0]->LifeTimerRunning() && module->GetPerks()[0]->PeriodTimerRunning());
    // The capture has to start before the scene closes, since the report on live timers would be
    // printed during the closing. The module must not be used after that.
    xConsole::eCapture capture;
    xScene::Close();  // the unit and its perks go after the closing event
    EXPECT_EQ(capture.Text().find("LIVE and ACTIVE"), std::string::npos) << capture.Text();
}

TEST_F(PerksOnUnitTest, TheStorageIsTheScenesAndStoresNothing) {
    Game::PerksStorage* storage = Game::PerksStorage::Get();
    ASSERT_NE(storage, nullptr);
    EXPECT_STREQ(storage->Name(), "perks_storage");
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *storage, *storage, [](Game::PerksStorage& s, xIo::xSdl::eWriter& w) { s.StoreTo(w, xScene::PLACE_STATE); },
        [](Game::PerksStorage& s, xIo::xSdl::eReader& r) { s.LoadFrom(r, xScene::PLACE_STATE); }));
    // The scratch instance lets a perk be asked about without being given to a unit. An unknown
    // name still yields an instance, whose description is the one shared dummy; the addresses are
    // compared, not the contents.
    Game::PerkInstance* scratch = storage->GetScratchInstance(eTag("might"));
    EXPECT_FALSE(scratch->LifeTimerRunning()) << "the scratch instance never runs";
    EXPECT_EQ(&storage->GetScratchInstance(eTag("nothing"))->GetDescription(), &Game::PerksStorage::DummyDescription());
}

}  // namespace
