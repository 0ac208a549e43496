#pragma once
// What "Win mission" and "Lose mission" share: the kingdoms they name (one text, names separated
// by blanks, picked from the mission's kingdoms), the tree label "K: " + that text, and the
// script text: the family's opening (which ends in a blank), the text as a quoted argument, "}".
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

class SC_MissionResultCommand : public SC_Item<xHelper::eScriptCommand> {
public:
    string& Kingdoms() { return m_kingdoms.Value(); }
    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;

protected:
    void HandleFields() override { m_kingdoms.HandleDDA(); }
    // "{Win_Mission " or "{Lose_mission ".
    virtual const char* Opening() const = 0;

private:
    DDATemplatedSetParam<string, ParamNameGenerated_Kingdomsname, &Game::GetKingdoms> m_kingdoms;
};

}  // namespace Game::TriggerSystem
