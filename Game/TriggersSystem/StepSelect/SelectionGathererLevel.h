#pragma once
// Parameter "level": a unit level. As first step the units of every kingdom (kingdom by kingdom)
// whose level extender has that current level; as a later step it keeps the entities with a level
// extender at that level.
#include "Game/TriggersSystem/StepSelect/SelectionGatherer.h"

namespace Game::TriggerSystem {

class SelectionGathererLevel : public SelectionGatherer {
public:
    static constexpr const char* NAME = "level";
    const eInfo& IR_Info() const override { return GathererInfo<SelectionGathererLevel>(NAME); }

    void DDA_Handle() override;
    void Gather() override;
    void Filter() override;

    int& Value() { return m_value; }

private:
    int m_value;
};

}  // namespace Game::TriggerSystem
