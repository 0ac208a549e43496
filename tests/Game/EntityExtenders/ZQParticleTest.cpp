// Effects that their own script deletes after a delay ("delayed_delete" with "delay").
#include "Game/EntityExtenders/ZQParticle.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/NamedId.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/NotifyScript.h"

namespace {

// Checks that an effect entity deletes itself after a delay measured in game time. Each test
// spawns a "smoke", sends it the script notification through DelayedDelete and watches it through
// a soft link. The link reads null once the entity is gone, where a plain pointer would dangle.
class ZQParticleTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Define("smoke", "{skeleton {bone \"root\"}} {extenders {\"zqparticle\"}}");
    }
    // A null delay leaves the parameter out of the notification, which is a different request from
    // a delay of 0.
    static void DelayedDelete(xEntity::eEntity* entity, const float* delay) {
        xEntity::eNotifyScript notify(eNamedId(Game::ZQParticle::DELAYED_DELETE));
        if (delay) notify.SetFloat("delay", *delay);
        notify.Send(entity);
    }
};

TEST_F(ZQParticleTest, TheDelayRunsInGameTimeAndASecondRequestReplacesTheFirst) {
    struct Case {
        const char* name;
        float delay;
        bool hasDelay;
        int quantsAlive;  // quanta of 16 ms the entity outlives (-1: never deleted)
    };
    const Case cases[] = {
        {"a delay of 0 deletes at the next quant", 0.0f, true, 0},
        {"one second", 1.0f, true, 62},
        {"no delay: left alone", 0.0f, false, -1},
        {"a delay no timer holds: left alone", -1.0f, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* smoke = Spawn("smoke");
        const eSoftLink<xEntity::eEntity> alive(smoke);
        DelayedDelete(smoke, c.hasDelay ? &c.delay : nullptr);
        int quanta = 0;
        // The cap of 100 quanta (1600 ms) ends the loop for entities that stay. The quantum that
        // deletes is not counted: one second outlives 62 quanta (992 ms) and ends in the 63rd
        // (1008 ms).
        while (alive.Get() && quanta < 100) {
            Quant();
            if (alive.Get()) ++quanta;
        }
        EXPECT_EQ(alive.Get() ? -1 : quanta, c.quantsAlive);
    }
    xEntity::eEntity* smoke = Spawn("smoke");
    const eSoftLink<xEntity::eEntity> alive(smoke);
    const float later = 10.0f;
    const float sooner = 0.1f;
    DelayedDelete(smoke, &later);
    DelayedDelete(smoke, &sooner);
    // At 16 ms a quantum, 0.1 s is over in the seventh (112 ms) while 10 s would take 625, so a
    // missing entity shows that the second request counted.
    Quant(8);
    EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(ZQParticleTest, NothingIsDeletedWhileTheGameHoldsAndThePendingDeleteIsNotSaved) {
    xEntity::eEntity* smoke = Spawn("smoke");
    const eSoftLink<xEntity::eEntity> alive(smoke);
    const float delay = 0.0f;
    DelayedDelete(smoke, &delay);
    // The delete is pending at this point, yet the extender has nothing to store beyond its
    // prototype.
    EXPECT_EQ(StoreOf(*Game::FindExtender<Game::ZQParticle>(smoke), PrototypeOf<Game::ZQParticle>("smoke")), "");
    EXPECT_NE(alive.Get(), nullptr) << "no quant, no deletion";
}

}  // namespace
