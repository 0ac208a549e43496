#pragma once
// The buttons of the question asked when a new campaign is started while progress exists: "but_ok"
// ("#uiCampaignNewRenProf": start anew in the active profile), "but_yes" ("#uiCreate_hint": make a
// new profile first) and "but_not" ("#uiStdCancel": keep everything).
#include "GUI/SystemLevel/Windows/ILogicDialogBox.h"

namespace Game::Ui {

class LogicNewCampaing : public GUI::ILogicDialogBox {
public:
    // The one configuration of the process, made on first use.
    static LogicNewCampaing& Instance();
    void SetupButtons() override;
};

}  // namespace Game::Ui
