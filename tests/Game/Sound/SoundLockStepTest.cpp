// Two loopback peers play the sample level with its sounds: timed sound groups whose random part
// draws from the local generator, a building's health marks, blows with their cries and the
// heroes' voice lines. Sounds are presentation: the peers end with the same stored scene and the
// same count of synchronised draws.
#include <gtest/gtest.h>

#include "EntitySoundFixture.h"
#include "Game/Sound/AskManager.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Sound/UnitVoice.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/render/Camera.h"
#include "support/EntityUserAction.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

using TestSupport::EntityAction;
using TestSupport::Issue;

// A gong whose timer has a random part, placed at the target.
class PlaceGong : public EntityAction {
public:
    string ClassName() const override { return "PlaceGong"; }
    void Execute() override {
        if (xEntity::eEntity* at = Target())
            xEntity::eSpawn(xEntity::xRaw::eId("gong")).World(&xScene::eScene::the->World()).Position(at->Position()).Entity();
    }
};

// The target building falls to the value in percent, a hero of the first kingdom hits it and
// speaks.
class Batter : public EntityAction {
public:
    string ClassName() const override { return "Batter"; }
    void Execute() override {
        xEntity::eEntity* hero = TestSupport::FindEntity(2);
        Game::Sound::OnBuildingHealthChanged(Target(), 100.0f, static_cast<float>(m_value));
        Game::Sound::HandleHitSound(hero, Game::Sound::SE_MATERIAL_HIT, TestSupport::FindEntity(3));
        Game::Sound::NotifyPlayerUnitVoice(hero, eTag("level_up"));
    }
};

class SoundLockStepTest : public SoundTest::EntitySoundFixture {
protected:
    void SetUp() override {
        EntitySoundFixture::SetUp();
        Game::RegisterUserAction<PlaceGong>("PlaceGong", "PlaceGong");
        Game::RegisterUserAction<Batter>("Batter", "Batter");
        // Placed on a building's site while the level's sites are being tidied: kept as a background.
        Define("gong", R"({flags "building_background"}
                          {extenders {"sound" {generic {desc {template "castle_bell"}} {timer {range 0.5} {rand 1.5}}}}})");
        m_eye = xRender::cameraPerspective.Position();
        m_target = xRender::cameraPerspective.Target();
        xRnd::synced.SetState(20240601);
    }
    void TearDown() override {
        xRender::cameraPerspective.SetView(m_eye, m_target);
        for (const char* name : {"PlaceGong", "Batter"}) Game::UnregisterUserAction(name);
        EntitySoundFixture::TearDown();
    }
    Vec3 m_eye;
    Vec3 m_target;
};

TEST_F(SoundLockStepTest, TwoPeersWithSoundsPlayingStayAlikeAndDrawAlike) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    const Vec3 hero = peers.Scene(0)->FindEntity(eEntityObjectId(2))->Position();
    xRender::cameraPerspective.SetView(hero + Vec3(5.0f, 0.0f, 0.0f), hero);
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const uint32_t localDraws = xRnd::std.Counter();
    int sounding = 0;
    const auto report = peers.Run(400, 16, [&](int quant) {
        Loopback::SetLocalPeer(quant % 2);
        switch (quant) {
            case 5: Issue<PlaceGong>(1, 0); break;
            case 20: Issue<Batter>(1, 40); break;
            case 150: Issue<Batter>(1, 20); break;
            case 300: Issue<Batter>(1, 60); break;
            default: break;
        }
        if (const auto* sounds = xScene::xSound::eSceneSound::Get()) sounding += static_cast<int>(sounds->Sounds().size());
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    EXPECT_GT(sounding, 0) << "the peers did sound";
    EXPECT_GT(xRnd::std.Counter(), localDraws) << "the gongs and the voices drew from the local generator";
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        EXPECT_NE(peers.Store(peer).find("{template \"castle_bell\"}"), std::string::npos) << "the gong is saved with its group";
    }
}

}  // namespace
