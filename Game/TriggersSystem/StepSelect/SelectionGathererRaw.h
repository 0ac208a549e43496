#pragma once
// Parameter "raw": raw type names separated by blanks (empty pieces dropped). As first step it
// gathers, for each name in order, the units of that raw type kingdom by kingdom (the unit
// observer's lists), then, for each name in order, the buildings of that type (the building
// observer's list, each asked its kingdom, which reports a building without nationality). Names
// compare as raw ids there (lower case, back slashes made forward); as a later step the raw id
// texts of the entities are compared with the names as written, so a capitalised name filters its
// own type out. Empty entries stay.
#include "Game/TriggersSystem/StepSelect/SelectionGatherer.h"
#include "engine/core/String.h"

namespace Game::TriggerSystem {

class SelectionGathererRaw : public SelectionGatherer {
public:
    static constexpr const char* NAME = "raw";
    const eInfo& IR_Info() const override { return GathererInfo<SelectionGathererRaw>(NAME); }

    void DDA_Handle() override;
    void Gather() override;
    void Filter() override;

    string& Value() { return m_value; }

private:
    string m_value;
};

}  // namespace Game::TriggerSystem
