#include "Game/GameStates/AfterMatchMultiplayerManager.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

AfterMatchMultiplayerManager* AfterMatchMultiplayerManager::Get() { return Utility::FindSceneExtender<AfterMatchMultiplayerManager>(); }

const xScene::eExtender::eIR_Info& AfterMatchMultiplayerManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<AfterMatchMultiplayerManager>();
}

void AfterMatchMultiplayerManager::AddResult(uint32_t client, int32_t result) {
    for (auto& entry : m_results) {
        if (entry.first == client) {
            entry.second = result;
            return;
        }
    }
    m_results.emplace_back(client, result);
}

}  // namespace Game
