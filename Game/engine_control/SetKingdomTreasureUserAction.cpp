/*
 * Applies one treasury setting on each peer: the action is written, read back and executed from
 * the same three fields. Execute looks everything up by name and finishes its checks before it
 * touches the kingdom.
 */
#include "Game/engine_control/SetKingdomTreasureUserAction.h"

#include <cmath>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/engine_control/GameCommandsLocation.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/ToString.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xConsole {

// The field order must match Load, because the values are written without names.
void SetKingdomTreasureUserAction::Save(xIo::xSdl::eWriter& writer) { writer << m_kingdom << m_treasure << m_amount; }

void SetKingdomTreasureUserAction::Load(xIo::xSdl::eReader& reader) { reader >> m_kingdom >> m_treasure >> m_amount; }

// An empty string means accepted. 0 passes and -1 fails; infinity and NaN are stopped by isfinite.
string SetKingdomTreasureUserAction::Refusal() const {
    if (std::isfinite(m_amount) && m_amount >= 0.0f) return {};
    return "the amount " + ToString(m_amount) + " is not a finite number of 0 or more";
}

void SetKingdomTreasureUserAction::Execute() {
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(m_kingdom) : nullptr;
    if (!kingdom) {
        xDebug::Warning(0, Game::GAME_COMMANDS_LOCATION, __LINE__, "Kingdom not found");
        return;
    }
    const int kind = Game::TreasureKeeper::TreasureKindFromName(m_treasure);
    if (kind == Game::TreasureKeeper::NO_KIND) {
        xDebug::Warning(0, Game::GAME_COMMANDS_LOCATION, __LINE__, "Unknown treasure");
        return;
    }
    // The kingdom's set would throw for these; every peer refuses them alike instead.
    if (const string refusal = Refusal(); !refusal.empty()) {
        eWriter(MODE_ERROR) << NAME << ": " << refusal << ", refused" << endl;
        return;
    }
    // The last check before the first change, so a refused action leaves the kingdom's treasury
    // untouched.
    if (!SenderControlsKingdom(m_kingdom)) return;
    kingdom->SetEnabled(kind, true);
    kingdom->SetTreasure(kind, m_amount);
}

}  // namespace xConsole
