// Two loopback peers play the sample's magic mission, and a cast is a user action: an area spell
// that hurts and summons a unit (whose placement draws from the synchronised generator) is
// applied alike on both peers.
#include <gtest/gtest.h>

#include "CastFixture.h"
#include "Game/Magic/Spells.h"
#include "engine/core/Random.h"
#include "engine/entity/World.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "support/EntityUserAction.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

// Red casts the spell of the table's index m_value at the entity, with it as the only target.
class CastAtEntity : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "CastAtEntity"; }
    void Execute() override {
        xEntity::eEntity* target = Target();
        const Game::Magic::SpellTable& spells = Game::Magic::GetSpells();
        if (!target || m_value < 0 || m_value >= spells.Size()) return;
        Game::Magic::SpellCastContext context(Game::KingdomDescriptor(eTag("red")), 0, target->Position());
        context.AddTarget(target);
        spells[m_value].Apply(context);
    }
};

class MagicLockStepTest : public MagicTest::CastFixture {
protected:
    void SetUp() override {
        CastFixture::SetUp();
        Game::RegisterUserAction<CastAtEntity>("CastAtEntity", "CastAtEntity");
        ASSERT_TRUE(MountSample());
        xRnd::Reset();
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        Game::UnregisterUserAction("CastAtEntity");
        xRnd::Reset();
        CastFixture::TearDown();
    }
};

TEST_F(MagicLockStepTest, TwoPeersApplyAnAreaCastWithASummonAlike) {
    AddSpell("wrath_and_call", "any", 10.0f, 0,
             "<Blocks><DamageBlock><f_strength>25</f_strength></DamageBlock>"
             "<UnitSpawn><s_name>hero_warrior</s_name><f_liveTime>30</f_liveTime></UnitSpawn></Blocks>");
    const int spell = Game::Magic::GetSpells().Size() - 1;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:magic")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(120, 40, [&](int quant) {
        Loopback::SetLocalPeer(quant % 2);
        if (quant == 5) TestSupport::Issue<CastAtEntity>(1, spell);  // the blue warrior
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        int warriors = 0;
        for (const xEntity::eEntity* entity : peers.Scene(peer)->World().Entities())
            if (entity && entity->RawId().Text() == "hero_warrior") ++warriors;
        EXPECT_EQ(warriors, 2) << "the mission's and the summoned one";
    }
}

}  // namespace
