// Smart spawn: hidden at spawn, the delay, the fade-in and the end of its quant work; the editor's
// limits; the saved form during the delay and the fade, and a saved game's entity restored as it was.
#include "Game/EntityExtenders/SmartSpawn.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"

namespace {

using Game::SmartSpawn;

class SmartSpawnTest : public WorldModelTest::UnitFixture {
protected:
    // Three definitions cover the cases: smart spawn with its defaults, with a fade of 5 s after a
    // delay of 10 s, and an entity without the extender.
    void SetUp() override {
        UnitFixture::SetUp();
        Define("place", "{skeleton {bone \"root\"}} {extenders {\"smart_spawn\"}}");
        Define("shy", "{skeleton {bone \"root\"}} {extenders {\"smart_spawn\" {time 5.0} {delay 10.0}}}");
        Define("rock", "{skeleton {bone \"root\"}}");
    }
    // Dereferences the lookup without a test, so it must be given an entity whose definition has
    // the extender.
    static SmartSpawn& Of(xEntity::eEntity* entity) { return *Game::FindExtender<SmartSpawn>(entity); }
};

TEST_F(SmartSpawnTest, HiddenForTheDelayThenFadingInThenNoQuantWork) {
    xEntity::eEntity* shy = Spawn("shy");
    EXPECT_FALSE(shy->Visible());
    EXPECT_EQ(Of(shy).Timer().Due(), 10000u);
    uint32_t shownAt = 0;
    uint32_t opaqueAt = 0;
    // The limit of 20000 ms ends the loop even if the entity never turns opaque; opaqueAt then
    // stays 0 and the check below fails instead of the test hanging.
    while (eQuantImpl::current < 20000 && opaqueAt == 0) {
        Quant();
        if (shownAt == 0 && shy->Visible()) shownAt = eQuantImpl::current;
        if (Of(shy).Visibility() >= 1.0f) opaqueAt = eQuantImpl::current;
        if (eQuantImpl::current < 10000) {
            ASSERT_FALSE(shy->Visible()) << eQuantImpl::current;
        }
    }
    // The delay ends at 10000 and the fade takes 5000 ms, so an opacity of 0.1 is reached 500 ms
    // later and full opacity at 15000. The tolerance of 32 ms is two quanta.
    EXPECT_NEAR(static_cast<double>(shownAt), 10500.0, 32.0) << "visible once its opacity passes 0.1";
    EXPECT_NEAR(static_cast<double>(opaqueAt), 15000.0, 32.0);
    Quant();
    // Either is enough for the entity to be at rest: the extender no longer subscribes, or the
    // entity asks for no quanta.
    EXPECT_FALSE(Of(shy).Subscribed(xEntity::NC_Quant::ID) && shy->QuantUsage()) << "no quant work once opaque";
    // The fade time falls back to -1, the value it also has in a definition that gives none.
    EXPECT_FLOAT_EQ(Of(shy).Time(), -1.0f);
    EXPECT_FLOAT_EQ(xEntity::xOpacity::Get(shy), 1.0f);
}

TEST_F(SmartSpawnTest, WithTheDefaultsTheFirstQuantShowsTheEntityWhole) {
    xEntity::eEntity* place = Spawn("place");
    EXPECT_FALSE(place->Visible());
    Quant();
    EXPECT_TRUE(place->Visible());
    EXPECT_FLOAT_EQ(xEntity::xOpacity::Get(place), 1.0f);
    EXPECT_FALSE(place->QuantUsage());
}

TEST_F(SmartSpawnTest, SetSpawnTimeStartsTheDelayNowAndTheSpawnKeepsIt) {
    // A null entity and one without the extender are both answered with false.
    EXPECT_FALSE(SmartSpawn::SetSpawnTime(nullptr, 1.0f, 1.0f));
    EXPECT_FALSE(SmartSpawn::SetSpawnTime(Spawn("rock"), 1.0f, 1.0f));
    // Ten quanta move the clock to 160, so a delay counted from now gives 3160 and one counted
    // from the clock's start would give 3000.
    Quant(10);
    // The entity is held back from spawning so that its times can be set first.
    xEntity::eEntity* place = xEntity::eSpawn(xEntity::xRaw::eId("place")).World(&xScene::eScene::the->World()).DisableSpawn();
    ASSERT_TRUE(SmartSpawn::SetSpawnTime(place, 2.0f, 3.0f));
    EXPECT_EQ(Of(place).Timer().Due(), 160u + 3000u);
    // The clock stands at 240 when the entity spawns. A delay begun again there would be due at
    // 3240, so 3160 proves that the running timer was kept.
    Quant(5);
    place->Spawn();
    EXPECT_EQ(Of(place).Timer().Due(), 3160u) << "a timer set before the spawn goes on";
    EXPECT_FALSE(place->Visible());
}

TEST_F(SmartSpawnTest, TheEditorTakesNoNegativeTimes) {
    SmartSpawn& spawn = Of(Spawn("place"));
    xDebug::eCapture reports;
    ASSERT_TRUE(xDda::EditValue(spawn, xDda::MakePath({"delay"}), xDda::eValue::Of(3.0f)));
    // EditValue answers true for a refused value as well. The refusal shows only in the value,
    // which stays as it was, and in the report.
    ASSERT_TRUE(xDda::EditValue(spawn, xDda::MakePath({"delay"}), xDda::eValue::Of(-1.0f)));
    ASSERT_TRUE(xDda::EditValue(spawn, xDda::MakePath({"time"}), xDda::eValue::Of(-2.0f)));
    EXPECT_FLOAT_EQ(spawn.Delay(), 3.0f);
    EXPECT_FLOAT_EQ(spawn.Time(), -1.0f);
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Invalid value, uses: (delay >= 0.0f).", "Invalid value, uses: (time >= 0.0f)."}));
}

TEST_F(SmartSpawnTest, ASaveDuringTheDelayOrTheFadeResumesWhereItWas) {
    xEntity::eEntity* shy = Spawn("shy");
    const SmartSpawn* prototype = PrototypeOf<SmartSpawn>("shy");
    std::string during;
    EXPECT_TRUE(RoundTrip(Of(shy), prototype, &during));
    // Time and delay are written although they equal the prototype's. The timer is saved as the
    // moment it is due, not as the time left.
    EXPECT_EQ(during, "{time 5.0}\n{delay 10.0}\n{visibility 0.0}\n{timer 10000}\n{is_spawn false}\n");
    while (eQuantImpl::current < 12504) Quant();
    std::string fading;
    EXPECT_TRUE(RoundTrip(Of(shy), prototype, &fading));
    // The prototype's values go in first and the saved ones over them, the same order as in a real
    // load.
    SmartSpawn restored;
    restored.MakeInstance(prototype, 0);
    LoadInto(restored, fading);
    EXPECT_TRUE(restored.Spawning());
    EXPECT_FLOAT_EQ(restored.Visibility(), Of(shy).Visibility());
    // The loop stopped at the first quantum at or after 12504, about 2.5 s into the fade of 5 s,
    // so about half visible.
    EXPECT_NEAR(restored.Visibility(), 0.5f, 0.01f);
}

// A trading post put back long ago, and one still fading in: a saved game restores each as it was,
// with no second delay (which stayed in every later save) and not hidden for a quant.
TEST_F(SmartSpawnTest, ARestoredEntityWhoseDelayEndedIsNeitherHiddenNorTimedAgain) {
    struct Case {
        const char* what;
        uint32_t savedAt;
        bool quanted;  // still fading: asks for quanta
    };
    // The delay ends at 10000 and the fade at 15000: 12504 lies inside the fade and 16000 after
    // it, when no more quanta are wanted.
    for (const Case& c : {Case{"fading", 12504, true}, Case{"opaque", 16000, false}}) {
        SCOPED_TRACE(c.what);
        // The second case must start from an empty scene and a clock at zero too, or its moments
        // would be shifted by the first.
        OpenScene();
        eQuantImpl::Reset();
        xEntity::eEntity* shy = Spawn("shy");
        while (eQuantImpl::current < c.savedAt) Quant();
        ASSERT_TRUE(shy->Visible());
        ASSERT_EQ(shy->QuantUsage(), c.quanted);
        const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { shy->Store(w); });

        // Only the scene is replaced. The clock stays at the moment of the save, as the saved form
        // holds moments of that clock.
        OpenScene();
        xScene::eManager restore(xScene::eManager::MODE_RESTORE);
        // The load learns through this global pointer that it restores a saved game. Without it
        // the entity would be treated as newly spawned, as the last check of the test shows.
        xScene::WorkingManager = &restore;
        auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
        reader.EnterBlock();
        xEntity::eEntity* restored = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
        // Cleared before the assertion below can leave the test, since the pointer would otherwise
        // outlive the local manager it points at.
        xScene::WorkingManager = nullptr;
        ASSERT_NE(restored, nullptr);
        EXPECT_TRUE(restored->Visible());
        EXPECT_FALSE(Of(restored).Timer().Running());
        EXPECT_EQ(restored->QuantUsage(), c.quanted);
        EXPECT_FLOAT_EQ(xEntity::xOpacity::Get(restored), Of(restored).Visibility());
        // Storing again must give the same text, so nothing drifts from one save to the next.
        EXPECT_EQ(StoreText([&](xIo::xSdl::eWriter& w) { restored->Store(w); }), saved);
    }
    // A level's entity appears anew, as it did when it was first spawned.
    xEntity::eEntity* place = Spawn("shy");
    // No restoring manager is set any more, so the same definition is hidden and timed from the
    // start.
    EXPECT_FALSE(place->Visible());
    EXPECT_TRUE(Of(place).Timer().Running());
}

}  // namespace
