/*
 * Edits the shops' settings for one mission on top of the shared trading editor. Binding snapshots
 * the shops and then switches them to mission type; the buttons later keep that state, put the
 * snapshot back or return to the global settings.
 */
#include <memory>

#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/EntityTrading/TradingEditor.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/ui/Box.h"

namespace Game::Trading {

MissionTradingEditor::MissionTradingEditor() : TradingEditor(NAME, "  Mission trading ") {}

void MissionTradingEditor::AddEditorButtons() {
    // A button already found by name is kept, so a repeated call adds no second one.
    for (const auto& [name, code] : {std::pair{"Cancel", NOTIFY_CANCEL_BUTTON}, std::pair{"Ok", NOTIFY_OK_BUTTON},
                                     std::pair{"Reset default", NOTIFY_RESET}})
        if (!GetDialog(name)) AddChild(std::make_unique<xUi::eButton>(name, code));
}

void MissionTradingEditor::Bind() {
    Shops* shops = Shops::Get();
    if (!Bound() && shops) {
        TakeSnapshot(*shops);
        // Every change made in the editor is a mission override.
        shops->SetType(Shops::MISSION);
    }
    CommonBind();
}

void MissionTradingEditor::OnNotify(int code) {
    Shops* shops = Shops::Get();
    // Other codes, and these three while there are no shops, are left to the base editor.
    if ((code != NOTIFY_OK_BUTTON && code != NOTIFY_CANCEL_BUTTON && code != NOTIFY_RESET) || !shops) {
        TradingEditor::OnNotify(code);
        return;
    }
    if (code == NOTIFY_OK_BUTTON) {
        shops->SetType(Shops::MISSION);
    } else if (code == NOTIFY_CANCEL_BUTTON) {
        // The order matters: the snapshot goes on top of freshly loaded global settings, so
        // loading afterwards would overwrite what it restored.
        LoadGlobalTradingSettings(*shops, GlobalTradingSettingsPath());
        RestoreSnapshot(*shops);
        shops->SetType(RememberedType());
    } else {
        xConsole::eWriter() << "Mission trading setting reseted to default value" << xConsole::endl;
        LoadGlobalTradingSettings(*shops, GlobalTradingSettingsPath());
        shops->SetType(Shops::GLOBAL);
        if (UpgradesLimitations* limitations = UpgradesLimitations::Get()) limitations->Clear();
        Bind();
    }
    EndModal(code);
}

}  // namespace Game::Trading
