// A unit's way through death: its phases and their times, its grave, the way back through
// resurrection, leaving the game, and its saved form.
#include "Game/Death/Deaths/UnitDeath.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/Death/DeathFixture.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/World.h"
#include "support/LongName.h"

namespace {

using DeathTest::DeathFixture;
using Game::UnitDeath;

class UnitDeathTest : public DeathFixture {
protected:
    void SetUp() override {
        DeathFixture::SetUp();
        // Game mode has to be on: without it the end of the death animation is ignored, and the
        // units of these tests would stay in UNIT_DIE.
        GameMode(true);
    }
    // Names of the live entities of the world of that type.
    static int CountOf(const char* type) {
        int count = 0;
        // The world's list can hold null entries and entities already marked as deleted, and
        // neither is counted. A grave that has just been removed therefore does not count as
        // standing.
        for (const xEntity::eEntity* entity : xScene::eScene::the->World().Entities())
            if (entity && !entity->Deleted() && entity->RawId() == xEntity::xRaw::eId(type)) ++count;
        return count;
    }
};

TEST_F(UnitDeathTest, AHeroWithAGraveGoesThroughEveryPhaseAndBecomesASoulFourSecondsAfterHisDeathAnimation) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    EXPECT_EQ(PhasesOf(hero), (std::vector<int>{UnitDeath::UNIT_ALIVE})) << "announced when spawned";
    KingdomsTest::EventRecorder died({UnitDeath::EV_HERO_DIED, UnitDeath::EV_UNIT_DIED});
    Kill(hero);
    // A hero sends the hero's event alone and not the unit's as well, so a listener that wants
    // both kinds of death must subscribe to both.
    EXPECT_EQ(died.received, (std::vector<int>{UnitDeath::EV_HERO_DIED}));
    EXPECT_FALSE(Game::Death::IsEntityAlive(hero));
    EXPECT_TRUE(Game::IsDead(hero));
    EXPECT_EQ(DeathOf(hero).GetPhase(), UnitDeath::UNIT_DIE);
    EXPECT_FALSE(Game::AI::FindMover(hero)->IsEnabled());
    EXPECT_EQ(xEntity::Extender<DeathTest::StillMover>(hero)->stops, 1);
    // No timer ends this phase. It lasts until the animation reports back, however many quanta go
    // by.
    Quant(100);
    EXPECT_EQ(DeathOf(hero).GetPhase(), UnitDeath::UNIT_DIE) << "the death animation holds phase 0";

    EndDeathAnimation(hero);
    EXPECT_EQ(DeathOf(hero).GetPhase(), UnitDeath::UNIT_PUTREFACTION);
    const float toSoul = QuantUntil(hero, UnitDeath::SOUL);
    // Four phases lie between the end of the animation and SOUL, the numbers 2, 6, 4 and 5 in the
    // list below, about a second apiece on average.
    EXPECT_NEAR(toSoul, 4.0f, 0.1f);
    // The numbers do not follow the order in time: 1 is alive, 0 is dying, and 6 comes before 4.
    // Code must not compare phases with less or greater to ask how far a death has gone.
    EXPECT_EQ(PhasesOf(hero), (std::vector<int>{1, 0, 2, 6, 4, 5, 7}));
    EXPECT_EQ(CountOf("grave_hero"), 0) << "the grave crumbled";
    EXPECT_FALSE(hero->Deleted()) << "a hero waits in the grave manager's list";
    // A soul is moved to a fixed place away from where he fell, while the entity itself lives on.
    EXPECT_EQ(hero->Position(), Vec3(1000.0f, 0.0f, 0.0f));

    // Emptied first, so that a phase announced by the second death would be seen.
    phases.clear();
    Kill(hero);
    Game::Animation::WorkNotify("DEATH", 2).Send(hero);
    EXPECT_EQ(DeathOf(hero).GetPhase(), UnitDeath::SOUL) << "a second death changes nothing";
    EXPECT_TRUE(phases.empty());
    EXPECT_EQ(died.received.size(), 1u);
}

TEST_F(UnitDeathTest, TheGraveRisesWithASelectionVolumeOfItsOwnAndTheBodyCannotBePickedMeanwhile) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    Kill(hero);
    EndDeathAnimation(hero);
    // The grave is examined in the phase in which it stands complete, after its rise and before it
    // crumbles.
    QuantUntil(hero, UnitDeath::GRAVE_ALIVE);
    xEntity::eEntity* grave = DeathOf(hero).Grave();
    ASSERT_NE(grave, nullptr);
    EXPECT_EQ(grave->ConstrainMode(), 4);
    EXPECT_NEAR(DeathOf(hero).GraveVisibility(), 1.0f, 0.02f);
    EXPECT_FALSE(hero->Visible());
    const xEntity::eVolumes* volumes = xEntity::Volumes(hero);
    ASSERT_EQ(volumes->List().size(), 2u);
    // The body's own volume stays in the list and just loses the right to be selected. The grave's
    // volume is added after it with that right and no other, so a selection finds the grave.
    EXPECT_FALSE(volumes->List()[0].Able(xEntity::VA_SELECT));
    EXPECT_EQ(volumes->List()[1].name, eTag(UnitDeath::GRAVE_VOLUME));
    EXPECT_EQ(volumes->List()[1].attributes, xEntity::VA_SELECT);
}

TEST_F(UnitDeathTest, AUnitWithoutGraveIsASoulOneSecondAfterItsAnimationWithEmptyPurses) {
    xEntity::eEntity* peasant = SpawnOf("peasant", "red");
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    // Notes the entity and the flag of an event as it arrives, because the peasant is deleted
    // before the test can look at him.
    std::vector<std::pair<xEntity::eEntity*, bool>> gone;
    KingdomsTest::EventRecorder goneLog({Game::Unit::EV_UNIT_GONE}, [&](const eEvent& event) {
        const auto* data = event.DataAs<Game::UnitEventData>();
        gone.emplace_back(data->entity, data->flag);
    });
    Kill(hero);
    EndDeathAnimation(hero);
    QuantUntil(hero, UnitDeath::SOUL);
    // The hero's own departure was recorded too; it is dropped so that the first entry below
    // belongs to the peasant.
    gone.clear();
    // A hero still holds a fifth of his gold when he dies. By the time he is a soul that is gone
    // too.
    EXPECT_EQ(Game::Unit::GetPersonalMoney(hero), 0.0f);
    EXPECT_EQ(Game::Unit::GetTaxMoney(hero), 0.0f);

    KingdomsTest::EventRecorder died({UnitDeath::EV_HERO_DIED, UnitDeath::EV_UNIT_DIED});
    Kill(peasant);
    EXPECT_EQ(died.received, (std::vector<int>{UnitDeath::EV_UNIT_DIED}));
    EndDeathAnimation(peasant);
    // The wait below ends when this link turns null and not at a phase, since the peasant is
    // deleted on becoming a soul. Its limit of 5000 milliseconds keeps a failure from looping for
    // ever.
    const eSoftLink<xEntity::eEntity> alive(peasant);
    const uint32_t start = eQuantImpl::current;
    while (alive.Get() && eQuantImpl::current - start < 5000) Quant();
    EXPECT_NEAR((eQuantImpl::current - start) / 1000.0f, 1.0f, 0.05f);
    // Without a grave the phases 6, 4 and 5 are left out, and the way leads from 2 straight to 7.
    EXPECT_EQ(PhasesOf(peasant), (std::vector<int>{1, 0, 2, 7}));
    ASSERT_FALSE(gone.empty());
    // This compares the address alone; the peasant no longer exists here and must not be
    // dereferenced.
    EXPECT_EQ(gone.front(), std::make_pair(peasant, false));
    EXPECT_EQ(alive.Get(), nullptr) << "the grave manager deletes a peasant";
}

TEST_F(UnitDeathTest, OnlyTheEndOfDEATHOrTheStartOfFINAL_DEATHDuringPlayEndsTheDeathAnimation) {
    struct Case {
        const char* tag;
        int phase;
        bool gameMode;
        int expected;
    };
    // The tag and the phase have to match as a pair: 2, the end, counts for DEATH and 0, the
    // start, for FINAL_DEATH, but not the other way round. The tag is compared with its case, and
    // with game mode off even the right pair does nothing.
    const Case cases[] = {
        {"DEATH", 2, true, UnitDeath::UNIT_PUTREFACTION},
        {"FINAL_DEATH", 0, true, UnitDeath::UNIT_PUTREFACTION},
        {"DEATH", 0, true, UnitDeath::UNIT_DIE},
        {"FINAL_DEATH", 2, true, UnitDeath::UNIT_DIE},
        {"death", 2, true, UnitDeath::UNIT_DIE},
        {"DEATH", 2, false, UnitDeath::UNIT_DIE},
    };
    for (const Case& c : cases) {
        GameMode(c.gameMode);
        // A fresh hero for each row, because one who has moved on to the next phase would spoil
        // the rows after him.
        xEntity::eEntity* hero = SpawnOf("hero", "red");
        Kill(hero);
        Game::Animation::WorkNotify(c.tag, c.phase).Send(hero);
        EXPECT_EQ(DeathOf(hero).GetPhase(), c.expected) << c.tag << " " << c.phase << " game mode " << c.gameMode;
    }
}

TEST_F(UnitDeathTest, TheEditorsResurrectionFadesTheHeroBackWithMostOfHisHealthAndMana) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    Game::UnitDeath& death = DeathOf(hero);
    xDda::eValue answer;
    // The call itself succeeds even when the resurrection is refused. The difference lies in the
    // answer, "resurrect failed" or "ok".
    ASSERT_TRUE(xDda::CallFunction(death, "do resurect", {}, &answer));
    EXPECT_EQ(answer, xDda::eValue::Of(string("resurrect failed"))) << "alive";

    Kill(hero);
    EndDeathAnimation(hero);
    QuantUntil(hero, UnitDeath::GRAVE_ALIVE);
    // Health and mana are set low first, so that the 170 and 80 found below can come from nothing
    // but the resurrection.
    xEntity::Extender<Game::Health>(hero)->SetValue(10.0f);
    xEntity::Extender<Game::Mana>(hero)->SetValue(0.0f);
    LogOf(hero).clear();
    ASSERT_TRUE(xDda::CallFunction(death, "do resurect", {}, &answer));
    EXPECT_EQ(answer, xDda::eValue::Of(string("ok")));
    // The phase changes within the call, and the hero is visible and can move again at once. Being
    // alive follows later, when the fade is over.
    EXPECT_EQ(death.GetPhase(), UnitDeath::UNIT_RESURRECTION);
    EXPECT_EQ(xEntity::Extender<Game::Health>(hero)->GetValue(), 170.0f);
    EXPECT_EQ(xEntity::Extender<Game::Mana>(hero)->GetValue(), 80.0f);
    EXPECT_TRUE(hero->Visible());
    EXPECT_TRUE(Game::AI::FindMover(hero)->IsEnabled());
    EXPECT_FALSE(death.IsAlive()) << "alive only when back in phase 1";

    // Recorded from here on, after the call, which shows that the event belongs to the return to
    // UNIT_ALIVE and not to the start of the resurrection.
    KingdomsTest::EventRecorder revived({Game::UnitDeath::EV_UNIT_REVIVED});
    const float back = QuantUntil(hero, UnitDeath::UNIT_ALIVE);
    EXPECT_NEAR(back, 1.0f, 0.05f);
    EXPECT_TRUE(death.IsAlive());
    EXPECT_EQ(revived.received.size(), 1u);
    EXPECT_EQ(death.Grave(), nullptr) << "the grave is removed";
    EXPECT_EQ(xEntity::xOpacity::Get(hero), 1.0f);
    const std::vector<unsigned>& codes = LogOf(hero);
    EXPECT_NE(std::find(codes.begin(), codes.end(), Game::Death::NC_REVIVED), codes.end());
    EXPECT_EQ(PhasesOf(hero).back(), UnitDeath::UNIT_ALIVE);

    // Dead again, the way starts anew.
    Kill(hero);
    // The first death must leave nothing behind that blocks a second: the hero starts again at
    // UNIT_DIE and not at a later phase.
    EXPECT_EQ(death.GetPhase(), UnitDeath::UNIT_DIE);
}

// A mover that went on taking quanta would send its dying unit back to idle once its stop is due,
// and the death animation, waiting for the end of the walk, would never play: a body for ever.
TEST_F(UnitDeathTest, ADyingUnitsMoverTakesNoQuantaUntilTheUnitComesBack) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    // A reference to the live extender, so its counters can be read again after each step.
    const DeathTest::StillMover& mover = *xEntity::Extender<DeathTest::StillMover>(hero);
    Quant(5);
    EXPECT_EQ(mover.quanta, 5);
    Kill(hero);
    Quant(50);
    EXPECT_EQ(mover.quanta, 5) << "switched off with the death";
    EXPECT_EQ(mover.stops, 1) << "its walk was stopped once";
    EndDeathAnimation(hero);
    QuantUntil(hero, UnitDeath::GRAVE_ALIVE);
    EXPECT_EQ(mover.quanta, 5) << "nor does a grave walk";

    xDda::eValue answer;
    ASSERT_TRUE(xDda::CallFunction(DeathOf(hero), "do resurect", {}, &answer));
    Quant(5);
    // The 5 from before the death and 5 new ones make 10. The mover runs from the start of the
    // resurrection, while the unit still fades in and does not yet count as alive.
    EXPECT_EQ(mover.quanta, 10) << "the resurrection switches it on again";
    QuantUntil(hero, UnitDeath::UNIT_ALIVE);
    Kill(hero);
    // Read afresh after the kill, because the wait for UNIT_ALIVE let the mover run on for a
    // number of quanta that the test does not fix.
    const int before = mover.quanta;
    Quant(5);
    EXPECT_EQ(mover.quanta, before) << "a second death switches it off again";

    // A dead unit comes out of a save with its mover on, as every extender starts: its spawn
    // switches it off.
    Game::AI::EnableMover(hero);
    // Enabling the mover and sending the spawn notify imitates the load. The unit is dead already,
    // so no new death would switch the mover off; the spawn has to do it from the phase the unit
    // is in.
    xEntity::NC_Spawn::Send(hero);
    Quant(5);
    EXPECT_EQ(mover.quanta, before) << "a unit loaded dead";
}

TEST_F(UnitDeathTest, LeavingTheGameFromABuildingIsAtOnceElseAfterAFadeToATenth) {
    xEntity::eEntity* inside = SpawnOf("hero", "red");
    Game::Unit::FromEntity(inside)->EnterBuilding();
    xEntity::eNotify(Game::Death::NC_LEAVE_GAME).Send(inside);
    // Here the entity is marked as deleted within the notify, before a quantum has run, and no
    // effect is spawned.
    EXPECT_TRUE(inside->Deleted());
    EXPECT_EQ(CountOf("lose_fx"), 0);

    xEntity::eEntity* outside = SpawnOf("hero", "red");
    // The unit outside is deleted while the quanta run, so it is followed by a link instead of the
    // raw pointer.
    const eSoftLink<xEntity::eEntity> link(outside);
    xEntity::eNotify(Game::Death::NC_LEAVE_GAME).Send(outside);
    EXPECT_EQ(CountOf("lose_fx"), 1);
    Quant(10, 100);  // one second: half gone
    // Opacity falls by 0.05 per 100 milliseconds: 0.5 after 10 steps, 0.15 after 17 and 0.1 after
    // 18, which is the limit at which the unit is deleted.
    EXPECT_NEAR(xEntity::xOpacity::Get(outside), 0.5f, 0.001f);
    Quant(7, 100);
    EXPECT_NE(link.Get(), nullptr) << "at 0.15";
    Quant(1, 100);
    EXPECT_EQ(link.Get(), nullptr) << "deleted at 0.1";
}

TEST_F(UnitDeathTest, TheSavedFormRoundTripsAndAMissingGraveIsReported) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    const Game::UnitDeath* prototype = PrototypeOf<Game::UnitDeath>("hero");
    EXPECT_TRUE(RoundTrip(DeathOf(hero), prototype));
    // A living unit saves three values. The grave and the visibility are absent here and turn up
    // in the text of a dead one below.
    EXPECT_EQ(StoreOf(DeathOf(hero), prototype), "{is_alive true}\n{phase 1}\n{phase_timer 0}\n");
    Kill(hero);
    EndDeathAnimation(hero);
    QuantUntil(hero, UnitDeath::GRAVE_ALIVE);
    std::string text;
    EXPECT_TRUE(RoundTrip(DeathOf(hero), prototype, &text));
    EXPECT_NE(text.find("{grave 0x"), std::string::npos) << text;
    // The body is fully hidden while the grave stands, and this has to survive a save, or a loaded
    // game would show body and grave together.
    EXPECT_NE(text.find("{unit_visibility 0.0}"), std::string::npos) << text;

    xDebug::eCapture reports;
    Game::UnitDeath loaded;
    // The id 0x0777 belongs to no entity. The names timer, visibility and sectime differ from
    // those written above, yet they raise no report: the grave's is the single one.
    LoadInto(loaded, "{is_alive false} {phase 4} {grave 0x0777} {timer {a 1}} {visibility 0.5} {sectime 3}");
    EXPECT_EQ(loaded.GetPhase(), UnitDeath::GRAVE_ALIVE);
    // The phase is kept although the grave is lost, so code that works in GRAVE_ALIVE has to
    // expect a null grave.
    EXPECT_EQ(loaded.Grave(), nullptr);
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Grave entity not found!"}));
}

TEST_F(UnitDeathTest, DefinitionTimesNameTheirPhasesAndRefuseWhatHasNoTime) {
    xDebug::eCapture reports;
    Game::UnitDeath death;
    // Of the five entries two are taken, 30 and the 0, which is a valid time. The other three give
    // a warning each: SOUL has no time, "limbo" is no phase, and -1 is negative.
    LoadInto(death, R"({long_phases "grave_alive" 30.0 "unit_putrefaction" 0.0 "soul" 5.0 "limbo" 2.0 "grave_putrefaction" -1.0})");
    EXPECT_EQ(death.PhaseTime(UnitDeath::GRAVE_ALIVE), 30.0f);
    EXPECT_EQ(death.PhaseTime(UnitDeath::UNIT_PUTREFACTION), 0.0f);
    EXPECT_EQ(death.PhaseTime(UnitDeath::SOUL), -1.0f) << "phase 7 has no time";
    // A refused entry leaves the time as it was before the load, here 1 second.
    EXPECT_EQ(death.PhaseTime(UnitDeath::GRAVE_PUTREFACTION), 1.0f);
    EXPECT_EQ(reports.Warnings().size(), 3u);
    // A saved name of megabytes is quoted as the reader quotes what it refuses.
    reports.Clear();
    LoadInto(death, "{long_phases \"" + TestSupport::LongName() + "\" 1.0}");
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_NE(reports.Warnings()[0].text.find("phase time " + TestSupport::QuotedLongName() + " 1.0 skipped"), string::npos)
        << reports.Warnings()[0].text.substr(0, 1024);
    // The bound shows that the name was shortened, as a quote in full would run far beyond it.
    EXPECT_LT(reports.Warnings()[0].text.size(), 1024u);
    EXPECT_EQ(UnitDeath::PhaseByName("grave_resurrection"), UnitDeath::GRAVE_RESURRECTION);
    // An unknown name gives -1, which no phase uses, so callers have to test for it before they
    // take the result as a phase.
    EXPECT_EQ(UnitDeath::PhaseByName("limbo"), -1);
}

TEST_F(UnitDeathTest, TheEditorPageShowsThePhaseAndTakesOnlyTimesAndGravesThatMakeSense) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    Game::UnitDeath& death = DeathOf(hero);
    const xDda::ePage page = xDda::ShowPage(death);
    ASSERT_NE(page.Find(xDda::MakePath({"Phase"})), nullptr);
    EXPECT_EQ(page.Find(xDda::MakePath({"Phase"}))->value, xDda::eValue::Of(string("unit_alive")));
    // The missing time of SOUL, -1 in PhaseTime, is shown to the editor as a word and not as a
    // number.
    EXPECT_EQ(page.Find(xDda::MakePath({"Times", "soul"}))->value, xDda::eValue::Of(string("infinity")));
    ASSERT_EQ(page.functions.size(), 1u);
    EXPECT_EQ(page.functions[0].name, "do resurect");

    xDebug::eCapture reports;
    struct Case {
        xDda::ePath path;
        xDda::eValue value;
        const char* warning;  // null: taken
    };
    // The rows build on each other. A valid edit comes first and an invalid one follows for the
    // same field, so the checks after the loop can tell that a refusal keeps the value set before:
    // 30 and not -2, "lose_fx" and not the unknown name.
    const Case cases[] = {
        {xDda::MakePath({"Times", "grave_alive"}), xDda::eValue::Of(30.0f), nullptr},
        {xDda::MakePath({"Times", "grave_alive"}), xDda::eValue::Of(-2.0f), "Invalid time, uses: (time >= 0.0f sec)."},
        {xDda::MakePath({"Grave"}), xDda::eValue::Of(string("lose_fx")), nullptr},
        {xDda::MakePath({"Grave"}), xDda::eValue::Of(string("no_such_grave")), "Not found grave \"no_such_grave\"."},
    };
    for (const Case& c : cases) {
        // Emptied for each row, since a taken edit is recognised by the absence of a report.
        reports.Clear();
        xDda::EditValue(death, c.path, c.value);
        if (c.warning)
            EXPECT_EQ(reports.Texts(), (std::vector<string>{c.warning}));
        else
            EXPECT_TRUE(reports.Texts().empty());
    }
    EXPECT_EQ(death.PhaseTime(UnitDeath::GRAVE_ALIVE), 30.0f);
    EXPECT_EQ(death.GraveName(), "lose_fx");
    Kill(hero);
    // The name is a valid one that a living unit would accept, so it is the death alone that turns
    // it down.
    xDda::EditValue(death, xDda::MakePath({"Grave"}), xDda::eValue::Of(string("grave_hero")));
    EXPECT_EQ(death.GraveName(), "lose_fx") << "read only once dead";
}

}  // namespace
