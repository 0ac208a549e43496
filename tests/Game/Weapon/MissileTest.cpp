// Missiles: the flight's parabola, the height that ends a flight, the hit on arrival, and a
// missile saved in flight that flies on and hits alike.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Fighting/Damage.h"
#include "Game/Weapon/Missile.h"
#include "engine/entity/Entity.h"
#include "tests/Game/Fighting/CombatFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/CRC.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"
#include "tests/support/SdlRoundTrip.h"

namespace {

using Effect = Game::UnitActions::ActionLogicEffect;

// Arrows fly from their spawn point at a bare fighter a hundred units along x. Throw arms an arrow
// and the tests step it themselves in tenths of a second, so at the default speed of 10 a step
// covers about one unit and a full flight takes about a hundred steps.
class MissileTest : public CombatTest::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Game::RegisterMissiles();
        Define("arrow", R"({skeleton {bone "root"}} {extenders {"missile"}})");
        striker = Fighter("striker");
        target = Fighter("bare", Vec3(100.0f, 0.0f, 0.0f));
    }
    void TearDown() override {
        // The height limit is static and so shared by the tests; two of them lower it, and 200 is
        // put back for the next.
        Game::Missile::SetMaxHeight(200.0f);
        CombatFixture::TearDown();
    }
    // A damage record of the striker on the target that carries the given effects.
    Game::DamageRecord Hit(std::initializer_list<int> kinds) { return CombatTest::HitRecord(striker, target, kinds); }
    xEntity::eEntity* Throw(std::vector<Game::DamageRecord> records, float speed = 10.0f) {
        xEntity::eEntity* arrow = Spawn("arrow");
        Game::Missile::FromEntity(arrow)->Setup(arrow->Position(), target, std::move(records), speed);
        return arrow;
    }
    // Steps of 0.1 s until the missile is gone (at most `limit`); the steps taken.
    static int FlyOut(xEntity::eEntity* arrow, int limit = 1000) {
        Game::Missile* missile = Game::Missile::FromEntity(arrow);
        int steps = 0;
        // The limit keeps a missile that is never deleted from hanging the test; a result equal to
        // the limit may mean that it is still flying.
        while (!arrow->Deleted() && steps < limit) {
            missile->Step(0.1f);
            ++steps;
        }
        return steps;
    }

    xEntity::eEntity* striker = nullptr;
    xEntity::eEntity* target = nullptr;
};

TEST_F(MissileTest, OverAHundredFlatUnitsTheArcPeaks36AboveTheStartHalfWay) {
    xEntity::eEntity* arrow = Throw({});
    const Game::Missile* missile = Game::Missile::FromEntity(arrow);
    // The two factors describe the height z = K*x - alpha*x*x over the flat distance x. K is alpha
    // times the distance, 0.0144544 * 100 = 1.44544, which brings z back to 0 at x = 100. The top
    // is at K / (2 * alpha) = 50 with the height K*K / (4 * alpha) = 36.14.
    EXPECT_NEAR(missile->GetAlphaFactor(), 0.0144544f, 1e-6f);
    EXPECT_NEAR(missile->GetK(), 1.44544f, 1e-4f);
    float peak = 0.0f;
    float peakX = 0.0f;
    // Ninety-nine steps end just short of the target, so the arrow is sampled over nearly the
    // whole arc and has not arrived yet. The samples lie about a unit apart, hence the tolerances
    // on the peak below.
    for (int i = 0; i < 99; ++i) {
        Game::Missile::FromEntity(arrow)->Step(0.1f);
        if (arrow->Position().z > peak) {
            peak = arrow->Position().z;
            peakX = arrow->Position().x;
        }
    }
    EXPECT_NEAR(peak, 36.14f, 0.3f);
    EXPECT_NEAR(peakX, 50.0f, 1.5f);
}

TEST_F(MissileTest, TheHitLandsOnArrivalOnlyAndAHeightLimitEndsTheFlightWithIt) {
    struct Case {
        float maxHeight;
        int maxSteps;  // the flight ends within these steps
    };
    // With the limit at 200 the arc, 36 high, is flown to its end. With 5 the arrow passes the
    // limit at about the fourth step, since z is 4.2 at x = 3 and 5.6 at x = 4, and the hit must
    // still land although the target is far away.
    for (const Case c : {Case{200.0f, 140}, Case{5.0f, 10}}) {
        Game::Missile::SetMaxHeight(c.maxHeight);
        // Both cases hit the same fighter, so the second would otherwise start from 90.
        HealthOf(target).SetValue(100.0f);
        xEntity::eEntity* arrow = Throw({Hit({Effect::DAMAGE, Effect::KNOCKBACK})});
        // After one step the arrow is about 1.4 high, below even the lower limit, so neither case
        // may have hit yet.
        Game::Missile::FromEntity(arrow)->Step(0.1f);
        EXPECT_EQ(HealthOf(target).GetValue(), 100.0f) << "nothing before arrival";
        const int steps = FlyOut(arrow);
        EXPECT_LE(steps, c.maxSteps) << c.maxHeight;
        // The unit cannot be knocked back, so the damage lands at once.
        EXPECT_FLOAT_EQ(HealthOf(target).GetValue(), 90.0f) << c.maxHeight;
    }
}

TEST_F(MissileTest, AMissileWithoutTargetStaysInactiveAndDisappearsWithoutAHit) {
    xEntity::eEntity* arrow = Spawn("arrow");
    Game::Missile* missile = Game::Missile::FromEntity(arrow);
    // The record still names a living fighter, so a hit made in spite of the null flight target
    // would show in its health.
    missile->Setup(Vec3(), nullptr, {Hit({Effect::DAMAGE})}, 10.0f);
    EXPECT_FALSE(missile->IsActive());
    FlyOut(arrow);
    EXPECT_EQ(HealthOf(target).GetValue(), 100.0f);
}

TEST_F(MissileTest, AMissileSavedInFlightLoadsAlikeAndHitsAlike) {
    xEntity::eEntity* first = Throw({Hit({Effect::DAMAGE})});
    // Thirty steps bring the arrow about 30 of the 100 units along, still on the rising half of
    // the arc.
    for (int i = 0; i < 30; ++i) Game::Missile::FromEntity(first)->Step(0.1f);
    Game::Missile& flying = *Game::Missile::FromEntity(first);
    // An attached effect gives the save an effect list to bring back as well as a damage record.
    flying.AddEffect(eTag("sparks"), target, eTag("root"));

    xEntity::eEntity* second = Spawn("arrow");
    // Only the missile extender goes through the save here; the place in the world belongs to the
    // entity and is copied by hand.
    second->SetMatrix(first->Matrix());
    Game::Missile& loaded = *Game::Missile::FromEntity(second);
    auto store = [](Game::Missile& m, xIo::xSdl::eWriter& w) { m.Store(w, nullptr); };
    auto load = [](Game::Missile& m, xIo::xSdl::eReader& r) {
        r.Walk([&](xIo::xSdl::eReaderIterator& it) { m.LoadIt(it); });
    };
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(flying, loaded, store, load));
    ASSERT_EQ(loaded.GetDamage().size(), 1u);
    EXPECT_EQ(loaded.GetDamage()[0].target.Get(), target);
    EXPECT_EQ(loaded.GetEffects().size(), 1u);

    // Thirty steps before the save and forty after it make about 70 of 100 units, so both arrows
    // are still in the air while they are compared.
    for (int i = 0; i < 40; ++i) {
        Game::Missile::FromEntity(first)->Step(0.1f);
        Game::Missile::FromEntity(second)->Step(0.1f);
        const Vec3 a = first->Position();
        const Vec3 b = second->Position();
        ASSERT_NEAR(a.x, b.x, 1e-3f) << i;
        ASSERT_NEAR(a.z, b.z, 1e-3f) << i;
    }
    EXPECT_EQ(FlyOut(first), FlyOut(second));
    // Both arrows carry a record for the same fighter: 100 - 10 - 10 = 80. A record lost in the
    // save would leave 90.
    EXPECT_FLOAT_EQ(HealthOf(target).GetValue(), 80.0f) << "each hit once";
}

TEST_F(MissileTest, ASaveWithTooManyRecordsOrEffectsLoadsWhatFitsAndReports) {
    // Thirty records of eight effects fill both lists to what a load accepts, so a single addition
    // to either goes over.
    std::vector<Game::DamageRecord> records(30, Hit({Effect::DAMAGE, Effect::DAMAGE, Effect::DAMAGE, Effect::DAMAGE,
                                                     Effect::DAMAGE, Effect::DAMAGE, Effect::DAMAGE, Effect::DAMAGE}));
    xEntity::eEntity* arrow = Throw(records);
    auto store = [](Game::Missile& m, xIo::xSdl::eWriter& w) { m.Store(w, nullptr); };
    std::string text = TestSupport::SdlStoreText(*Game::Missile::FromEntity(arrow), store);
    // One more record, and one more effect in the first record.
    const auto effect = text.find("{effect");
    // An effect holds a nested cap block, so the first closing brace belongs to the cap and the
    // next one to the effect.
    const auto capEnd = text.find('}', text.find("{cap", effect));
    const auto effectEnd = text.find('}', capEnd + 1) + 1;
    text.insert(effectEnd, text.substr(effect, effectEnd - effect));
    // The search starts one character into the damages header so as not to match the header
    // itself, and finds the first record. This insertion comes second because it shifts the text
    // behind it, which would spoil the effect's positions found above.
    text.insert(text.find("{damage", text.find("{damages") + 1), "{damage {target_damage 3}}\n");

    xEntity::eEntity* other = Spawn("arrow");
    Game::Missile& loaded = *Game::Missile::FromEntity(other);
    auto reader = xIo::xSdl::eReader::FromText(text, "save");
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) { loaded.LoadIt(it); });
    ASSERT_EQ(loaded.GetDamage().size(), 30u);
    // The added record now stands first with its damage of 3, and the record with nine effects has
    // moved to index 1, where eight are kept. Of the 31 records the last one does not fit.
    EXPECT_EQ(loaded.GetDamage()[0].damage, 3.0f);
    EXPECT_EQ(loaded.GetDamage()[1].effects.Size(), 8);
}

TEST_F(MissileTest, TheFlightHeightTakesANumberAndNoCombatTunableChangesInAMultiplayerGame) {
    {
        xConsole::eCapture console;
        xConsole::ExecString("zqMaxHeight 5");
        EXPECT_EQ(Game::Missile::MaxHeight(), 5.0f);
    }
    const char* const tunables[] = {"zqLevelUpSpeed"};
    Game::LevelUpSpeed();
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    {
        xConsole::eCapture console;
        xConsole::ExecString("zqMaxHeight 9");
        EXPECT_EQ(Game::Missile::MaxHeight(), 5.0f);
        for (const char* name : tunables) {
            auto* variable = dynamic_cast<xSet::eFloat*>(xSet::Find(name));
            ASSERT_NE(variable, nullptr) << name;
            const float before = variable->Get();
            // The new value differs from the old one, so a write that got through could not pass
            // for a refused one.
            variable->Set(before + 3.0f);
            EXPECT_EQ(variable->Get(), before) << name;
        }
        // Two changes were refused in this block, the console command and the direct write, and
        // each leaves one line.
        EXPECT_EQ(console.Lines().size(), 2u);
    }
    Game::Multiplayer::Done();
}

}  // namespace
