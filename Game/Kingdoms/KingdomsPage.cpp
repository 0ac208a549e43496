#include <string>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/Colors.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/net/Multiplayer.h"

namespace Game {

namespace {

// A value given back by the editor or a script, not read from stored data.
bool IsEdit() {
    const xDda::eContext* context = xDda::eContext::current;
    return context && context->action == xDda::ACTION_SET && !context->RequireLoad();
}

// Edits that change the shared game state at once are refused in a multiplayer game.
bool RefusedInMultiplayer(const Kingdom& kingdom, const char* what) {
    if (!Multiplayer::Initialized()) return false;
    xConsole::eWriter(xConsole::MODE_ERROR) << "kingdoms: the " << what << " of " << kingdom.GetName().str()
                                            << " cannot be edited in a multiplayer game" << xConsole::endl;
    return true;
}

void ColorParam(Kingdom& kingdom) {
    eRGBAColor color(kingdom.GetColor());
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.name = "color_browser";
    if (!xDda::Exchange("color", color, info)) return;
    if (IsEdit() && RefusedInMultiplayer(kingdom, "colour")) return;
    kingdom.SetColor(color.value);
}

void TreasuryPage(Kingdom& kingdom) {
    if (!Multiplayer::Initialized()) {
        TreasureKeeper::EditPage("treasures", kingdom);
        return;
    }
    // The page runs on a copy; a change of it is the edit that is refused.
    TreasureKeeper copy(kingdom);
    TreasureKeeper::EditPage("treasures", copy);
    for (int kind = 0; kind < TreasureKeeper::KIND_COUNT; ++kind) {
        if (copy.Get(kind) != kingdom.Get(kind) || copy.IsEnabled(kind) != kingdom.IsEnabled(kind)) {
            RefusedInMultiplayer(kingdom, "treasury");
            return;
        }
    }
}

// A tax threshold: a load sets it; an edit issues the command that sets it on every peer.
template <class Issue, class Set>
void TaxParam(const char* name, float current, Issue issue, Set set) {
    float value = current;
    if (!Utility::DDAParamFloat(name, &value)) return;
    Utility::DDAReadFloat(&value);
    if (IsEdit())
        issue(value);
    else
        set(value);
}

}  // namespace

void Kingdoms::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    for (const auto& owned : m_kingdoms) {
        Kingdom& kingdom = *owned;
        if (!xDda::SublevelBegin(kingdom.GetName().str())) continue;
        ColorParam(kingdom);
        TreasuryPage(kingdom);
        if (xDda::SublevelBegin("taxer properties")) {
            TaxParam(
                "1) duty money", kingdom.GetMinDutyMoney(), [&](float v) { kingdom.SetMinDutyMoneyByUser(v); },
                [&](float v) { kingdom.SetMinDutyMoney(v); });
            TaxParam(
                "2) collect money", kingdom.GetMinCollectMoney(), [&](float v) { kingdom.SetMinCollectMoneyByUser(v); },
                [&](float v) { kingdom.SetMinCollectMoney(v); });
            xDda::SublevelEnd();
        }
        xDda::SublevelEnd();
    }
}

}  // namespace Game
