#pragma once
// Collects the quest banners among the items a search is offered, in the order offered.
#include <vector>

#include "Game/QuestManagement/QuestBanner.h"
#include "engine/scene/ScriptItems.h"

namespace Game {

class SearchQuestBanner : public xHelper::eSearch {
public:
    SearchQuestBanner() { m_found.reserve(8); }
    void Accept(xHelper::eSearchable& item) override {
        if (auto* banner = dynamic_cast<QuestBanner*>(&item)) m_found.push_back(banner);
    }
    const std::vector<QuestBanner*>& Found() const { return m_found; }

private:
    std::vector<QuestBanner*> m_found;
};

}  // namespace Game
