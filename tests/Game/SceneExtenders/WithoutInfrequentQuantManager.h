#pragma once
// For the two-peer lock-step checks of a program that brought the interface up before: the
// application's infrequent-update manager outlives the interface tests, and loopback peers share
// it (each real peer has its own), so a section's first phase draw would fall into whichever peer
// quants first. While this object lives there is no manager, as in a program that never started
// the interface.
#include "Game/SceneExtenders/InfrequentQuantManager.h"

namespace WorldModelTest {

class WithoutInfrequentQuantManager {
public:
    WithoutInfrequentQuantManager() : m_saved(Game::InfrequentQuantManager::Instance()) { Game::InfrequentQuantManager::SetInstance(nullptr); }
    ~WithoutInfrequentQuantManager() { Game::InfrequentQuantManager::SetInstance(m_saved); }
    WithoutInfrequentQuantManager(const WithoutInfrequentQuantManager&) = delete;
    WithoutInfrequentQuantManager& operator=(const WithoutInfrequentQuantManager&) = delete;

private:
    Game::InfrequentQuantManager* m_saved;
};

}  // namespace WorldModelTest
