// Visual states: the state text of a fresh manager, the fall-back to "IDLE", hero events starting
// one single visual, a visual disabled by the occupancy, effects on a built piece's bone, the
// definition's normalisation, and the start delay drawn from the synchronised generator.
#include "Game/EntityExtenders/VisialStateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Buildings/BuildingPiece.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"

namespace {

using Game::VisialStateManager;

// A built piece that stays where a test links it: a real piece without its building leaves at its
// first quant.
class StillPiece : public Game::BuildingPiece {
public:
    static constexpr const char* NAME = "still_piece";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new StillPiece; }
    // Only the quant is withheld; all other notifications still reach the real piece, so it
    // behaves as a built piece when it is linked.
    void OnNotify(xEntity::eNotify& notify) override {
        if (notify.Code() != xEntity::NC_Quant::ID) Game::BuildingPiece::OnNotify(notify);
    }
};

// The inn's four visuals cover a hero event, a broken and a rising building, and an idle
// animation. Its own skeleton has no "b_smoke" bone, so the effects can appear only once AddPiece
// has hung a wall that does. Tests feed the manager health reports and hero entries, quant the
// scene, and compare the state text, the active visuals and the smokes on the wall.
class VisialStateManagerTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Utility::RegisterEntityExtender<StillPiece>();
        Define("fx_smoke", "{radius 0.1}");
        Define("wall", R"({skeleton {bone "root" {bone "b_smoke"}}} {extenders {"still_piece" {built true}}})");
        Define("inn", R"({skeleton {bone "root" {bone "p_wall"}}}
            {extenders {"visialstatemanager"
                {desc {enable "ENTERING_HERO"} {ref "b_smoke"} {name "fx_smoke"} effect looped}
                {desc {enable "BROKING"} {disable "PEOPLE_INSIDE"} {ref "b_smoke"} {name "fx_smoke"} effect {idlehealth 80.0}}
                {desc {enable "BUILDING"} {ref "b_smoke"} {name "fx_smoke"} effect {delay 0.5} {rndadd 1.0} {idledelay 2.0}}
                {desc {enable "IDLE"} {ref "walls/wall"} {name "open"} anim}}})");
        GameMode(true);
        inn = Spawn("inn");
        manager = VisialStateManager::Get(inn);
        ASSERT_NE(manager, nullptr);
    }
    // Links a built piece below the inn.
    xEntity::eEntity* AddPiece() {
        xEntity::eEntity* wall = Spawn("wall");
        xEntity::eLinking(wall, xBone::eBone::Find(inn->Skeleton(), eTag("p_wall")), xEntity::UT_BONE);
        return wall;
    }
    // Counts the smokes on the piece's "b_smoke" bone by the "<name>@<bone>" form that Linked
    // returns, so an effect hung on another bone is not counted.
    static int Smokes(xEntity::eEntity* piece) {
        int count = 0;
        for (const std::string& name : Linked(piece)) count += name == "fx_smoke@b_smoke";
        return count;
    }

    xEntity::eEntity* inn = nullptr;
    VisialStateManager* manager = nullptr;
};

TEST_F(VisialStateManagerTest, AFreshManagerIsIdleWithNobodyInsideAndTheDefinitionIsNormalised) {
    // The fields are the main state, the occupancy and the pending hero events; the last is empty
    // here.
    EXPECT_EQ(manager->GetStateDescription(), "IDLE ; NO_PEOPLE_INSIDE ;  ;");
    const std::vector<Game::VisualDesc>& descs = manager->Descs();
    ASSERT_EQ(descs.size(), 4u);
    EXPECT_TRUE(descs[0].single);
    // The definition does say looped for this visual, but a hero event overrides it when the
    // definition is loaded.
    EXPECT_FALSE(descs[0].looped) << "a hero event's visual plays once";
    EXPECT_EQ(descs[0].kind, Game::VisualDesc::KIND_EFFECT);
    EXPECT_FALSE(descs[1].single);
    EXPECT_EQ(descs[1].disable, (std::vector<eTag>{eTag("PEOPLE_INSIDE")}));
    EXPECT_TRUE(descs[3].single && descs[3].detachOff) << "an animation";
    EXPECT_EQ(descs[3].refPath, "walls/wall");
    // Idle health and idle delay are given inside single visuals, the second and the third, yet
    // they hold for the whole manager.
    EXPECT_EQ(manager->IdleHealth(), 80.0f);
    EXPECT_EQ(manager->IdleDelay(), 2.0f);
    EXPECT_TRUE(manager->IsReferenced(nullptr) == false);
}

TEST_F(VisialStateManagerTest, AReportAtIdleHealthFallsBackToIdleAfterTheDelay) {
    manager->SetBrokingHealth(50.0f);
    Quant(10, 100);
    EXPECT_EQ(manager->MainState(), eTag("BROKING")) << "below idle health nothing is scheduled";
    // A report that reaches the idle health of 80 starts the 2 second delay. After 19 steps of 100
    // ms it stands at 1.9 s, and the twentieth completes it; the report of 10 in between neither
    // cancels nor restarts it.
    manager->SetBrokingHealth(80.0f);
    manager->SetHealth(10.0f);
    Quant(19, 100);
    EXPECT_EQ(manager->MainState(), eTag("BROKING")) << "a lower report leaves the deadline";
    Quant(1, 100);
    EXPECT_EQ(manager->MainState(), eTag("IDLE"));
}

TEST_F(VisialStateManagerTest, TwoHeroEntriesInOneQuantRunOneSingleEffectOnTheBuiltPiece) {
    xEntity::eEntity* wall = AddPiece();
    manager->OnHeroEntered(1);
    manager->OnHeroEntered(2);
    // The event stays pending until the next quant, so both entries fold into one ENTERING_HERO,
    // and only one effect is started from it.
    EXPECT_EQ(manager->GetStateDescription(), "IDLE ; PEOPLE_INSIDE ; ENTERING_HERO ;");
    Quant();
    EXPECT_EQ(Smokes(wall), 1);
    EXPECT_EQ(manager->GetStateDescription(), "IDLE ; PEOPLE_INSIDE ;  ;") << "the event is consumed";
    EXPECT_TRUE(manager->IsReferenced(wall));
    Quant(3);
    // The state that enabled the visual is gone by now, so further quants must not take it for one
    // that has lost its reason to run.
    EXPECT_EQ(Smokes(wall), 1) << "a hero event's visual survives the keep-pass";
}

TEST_F(VisialStateManagerTest, AVisualDisabledByTheOccupancyRunsForOneQuant) {
    xEntity::eEntity* wall = AddPiece();
    manager->OnHeroEntered(1);
    // Well below the idle health, so no fall-back to IDLE can be what ends the broken building's
    // smoke.
    manager->SetBrokingHealth(10.0f);
    Quant();
    // The disabling state is checked when running visuals are reviewed, not when they start. The
    // broken building's smoke therefore begins although somebody is already inside, and goes one
    // quant later.
    EXPECT_EQ(Smokes(wall), 2) << "the hero's and the broken building's";
    Quant();
    EXPECT_EQ(Smokes(wall), 1) << "disabled by PEOPLE_INSIDE";
}

TEST_F(VisialStateManagerTest, AVisualWaitsForItsPieceAndItsDelayDrawnFromTheSharedGenerator) {
    manager->SetBuildingHealth(10.0f);
    Quant();
    ASSERT_EQ(manager->Active().size(), 1u);
    // No piece with the bone exists yet, so the visual is active but has drawn no delay.
    EXPECT_EQ(manager->Active()[0].status, VisialStateManager::ActiveVisual::WAITING_PIECE);
    // Seeded before the piece is linked, because linking draws the delay at once, without a quant.
    // The counter shows that spawning and linking the wall take one draw together.
    xRnd::randomizer->state = 1234;
    const uint32_t before = xRnd::randomizer->Counter();
    xEntity::eEntity* wall = AddPiece();
    EXPECT_EQ(xRnd::randomizer->Counter(), before + 1);
    const uint32_t state = 1234u * xRnd::eGenerator::MULTIPLIER + xRnd::eGenerator::INCREMENT;
    const uint32_t draw = (state >> 8) % 100;
    // The delay is the fixed 0.5 s plus a hundredth of rndadd for each point of the draw: a draw
    // of 50 gives 0.5 + 1.0 × 50 × 0.01 = 1.0 s, or 1000 ms after the current time.
    const uint32_t expected = eQuantImpl::current + static_cast<uint32_t>((0.5f + 1.0f * static_cast<float>(draw) * 0.01f) * 1000.0f);
    ASSERT_EQ(manager->Active()[0].status, VisialStateManager::ActiveVisual::WAITING_DELAY);
    EXPECT_EQ(manager->Active()[0].startAt, expected);
    EXPECT_EQ(Smokes(wall), 0);
    // Two seconds outlast the longest possible delay, 1.49 s for a draw of 99, so the smoke must
    // be there whatever was drawn.
    Quant(100, 20);
    EXPECT_EQ(Smokes(wall), 1);
}

}  // namespace
