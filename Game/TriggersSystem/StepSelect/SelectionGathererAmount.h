#pragma once
// Parameter "amount": a count, read as unsigned (a negative amount is the whole list). As first
// step the first entries of the scene's entity list, as many as the amount and no more than the
// list holds (empty positions count but are not added); as a later step it cuts a longer
// selection to its first entries.
#include "Game/TriggersSystem/StepSelect/SelectionGatherer.h"

namespace Game::TriggerSystem {

class SelectionGathererAmount : public SelectionGatherer {
public:
    static constexpr const char* NAME = "amount";
    const eInfo& IR_Info() const override { return GathererInfo<SelectionGathererAmount>(NAME); }

    void DDA_Handle() override;
    void Gather() override;
    void Filter() override;

    int& Value() { return m_value; }

private:
    int m_value = 1;
};

}  // namespace Game::TriggerSystem
