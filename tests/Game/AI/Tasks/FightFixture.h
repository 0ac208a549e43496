#pragma once
// The fixture of the fighting tasks: the attack fixture with the visor factory, so that the
// "sentry" and the "cleric" see (enemies, allies and fellows 30 around), and the helpers the tests
// of those tasks share.
#include <memory>

#include "Game/AI/AttackFixture.h"
#include "Game/AI/Task/Task.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/AI/Vision/VisorFactory.h"

namespace AttackTest {

class FightFixture : public AttackFixture {
protected:
    void SetUp() override {
        m_visors = std::make_unique<Game::VisorFactory>();
        Game::VisorFactory::SetInstance(m_visors.get());
        AttackFixture::SetUp();
    }
    void TearDown() override {
        AttackFixture::TearDown();
        Game::VisorFactory::SetInstance(nullptr);
    }
    static void MoveTo(xEntity::eEntity* entity, float x, float y) {
        const Vec3 at(x, y, 0.0f);
        entity->SetPlacement(&at, nullptr);
    }
    // The unit looks around now rather than at its next half-second.
    static void LookAround(xEntity::eEntity* unit) { Game::AI::Vision::Sensor::Find(unit)->UpdateVisors(); }
    static void SaveTask(Game::AI::Task& t, xIo::xSdl::eWriter& w) { t.Save(w); }
    static void LoadTask(Game::AI::Task& t, xIo::xSdl::eReader& r) { t.Load(r); }

private:
    std::unique_ptr<Game::VisorFactory> m_visors;
};

}  // namespace AttackTest
