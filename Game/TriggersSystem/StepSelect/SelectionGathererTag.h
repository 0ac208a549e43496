#pragma once
// Parameter "tag": one tag. As first step every entity the engine lists for the tag, in that
// list's order; as a later step it keeps the entities that carry the tag.
#include "Game/TriggersSystem/StepSelect/SelectionGatherer.h"
#include "engine/core/String.h"

namespace Game::TriggerSystem {

class SelectionGathererTag : public SelectionGatherer {
public:
    static constexpr const char* NAME = "tag";
    const eInfo& IR_Info() const override { return GathererInfo<SelectionGathererTag>(NAME); }

    void DDA_Handle() override;
    void Gather() override;
    void Filter() override;

    string& Value() { return m_value; }

private:
    string m_value;
};

}  // namespace Game::TriggerSystem
