/*
 * Exchanges the game's own options by name with the current data context, the same calls serving
 * both reading and storing. The health bar mode has an extra step: a function registered
 * beforehand is told when it changes. That function and the emotes switch are shared by all option
 * objects.
 */
#include "Game/SaveLoad/GameSpecificOptions.h"

#include <vector>

#include "engine/dda/Context.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/dda/Type.h"

namespace Game {

namespace {

const xDda::eEnumType& HealthBarModes() {
    static const xDda::eEnumType modes("HealthBarsViewMode", xEnumWithNames::Names(Options::Table<Ui::HealthBarsViewMode>()));
    return modes;
}

GameSpecificOptions::HealthBarModeFollower g_healthBarModeFollower = nullptr;

bool Storing() { return xDda::eContext::current && xDda::eContext::current->Kind() == xDda::REQUEST_STORE; }

// A switch that is on by default goes into a file only when switched off.
void ExchangeOffOnly(const char* name, bool& value) {
    // A file without the entry therefore has to be read as switched on.
    if (Storing() && value) return;
    xDda::Exchange(name, value);
}

}  // namespace

bool& ShowEmotes() {
    static bool show = true;
    return show;
}

void GameSpecificOptions::SetHealthBarModeFollower(HealthBarModeFollower follower) { g_healthBarModeFollower = follower; }

void GameSpecificOptions::Update() {
    int mode = m_healthBarMode;
    // The exchange works on a copy, so the old mode is still there to compare and an unchanged
    // value does not call the follower.
    if (xDda::ExchangeEnumeration("healthbar_mode", mode, HealthBarModes()) && mode != m_healthBarMode) {
        m_healthBarMode = static_cast<Ui::HealthBarsViewMode>(mode);
        if (g_healthBarModeFollower) g_healthBarModeFollower(m_healthBarMode);
    }
    ExchangeOffOnly("auto_save", m_autoSave);
    ExchangeOffOnly("startup_video", m_startupVideo);
    xDda::Exchange("show_emotions", ShowEmotes());
    xDda::Exchange("auto_pause", m_autoPause);
    xDda::Exchange("showvalidflagsonly", m_showValidFlagsOnly);
}

}  // namespace Game
