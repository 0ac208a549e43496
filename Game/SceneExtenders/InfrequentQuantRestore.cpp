#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"

namespace Game {

void InfrequentQuantManager::RestoreSections(const std::vector<RestoredSection>& sections) {
    std::vector<std::unique_ptr<Section>> restored;
    for (const RestoredSection& from : sections) {
        auto section = std::make_unique<Section>(from.period, false);
        section->SetGameDue(from.due);
        for (InfrequentQuantSubscriber* member : from.members) {
            if (!member || !member->m_subscribed || section->GetMembers().Full()) continue;
            // Out of the section of that period the load put it in (a member named twice is in
            // none of them any more the second time).
            for (const std::unique_ptr<Section>& other : m_gameTimeSections) {
                if (other->SamePeriod(from.period) && RemoveFrom(*other, member)) {
                    section->GetMembers().Add(member);
                    break;
                }
            }
        }
        restored.push_back(std::move(section));
    }
    // The saved sections first, in their order; the load's own, emptier now, after them (an empty
    // one goes at the next processing).
    for (std::unique_ptr<Section>& section : m_gameTimeSections) restored.push_back(std::move(section));
    m_gameTimeSections = std::move(restored);
}

}  // namespace Game
