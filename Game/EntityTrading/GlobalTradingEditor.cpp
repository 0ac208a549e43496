#include "Game/EntityTrading/Shops.h"
#include "Game/EntityTrading/TradingEditor.h"
#include "engine/io/ProfileResource.h"

namespace Game::Trading {

GlobalTradingEditor::GlobalTradingEditor() : TradingEditor(NAME, "  Global trading ") {}

void GlobalTradingEditor::AddEditorButtons() { AddButtons(BUTTON_OK | BUTTON_CANCEL); }

void GlobalTradingEditor::Bind() {
    Shops* shops = Shops::Get();
    if (!Bound() && shops) {
        TakeSnapshot(*shops);
        shops->SetType(Shops::GLOBAL);
        LoadGlobalTradingSettings(*shops, GlobalTradingSettingsPath());
        shops->CreateMissingShops();
        shops->RemoveInvalidShops();
    }
    CommonBind();
}

void GlobalTradingEditor::OnNotify(int code) {
    Shops* shops = Shops::Get();
    if ((code != NOTIFY_OK && code != NOTIFY_CANCEL) || !shops) {
        TradingEditor::OnNotify(code);
        return;
    }
    if (code == NOTIFY_OK) {
        // Written to the editor data root, never over the shipped settings.
        const std::string resource = xIo::EditorResource(GlobalTradingSettingsPath());
        if (!resource.empty()) SaveTradingSettings(*shops, resource);
    } else {
        // The edits are dropped in either type: a mission's overrides go back over the settings
        // as they are on the disk, not over the edited ones.
        LoadGlobalTradingSettings(*shops, GlobalTradingSettingsPath());
    }
    shops->SetType(RememberedType());
    if (RememberedType() == Shops::MISSION) RestoreSnapshot(*shops);
    EndModal(code);
}

}  // namespace Game::Trading
