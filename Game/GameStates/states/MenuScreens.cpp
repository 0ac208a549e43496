// The three screens that only open a window: options, profiles, credits.
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/GameStateCredits.h"
#include "Game/GameStates/states/GameStateOptions.h"
#include "Game/GameStates/states/GameStateProfile.h"
#include "Game/gui/interface/windows/CreditsWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/OptionsWindow.h"
#include "Game/gui/interface/windows/ProfileWindow.h"
#include "engine/core/Event.h"

namespace GameStates {

namespace {
// True only if the window both exists and is open; a window that exists but is closed counts as no
// running game.
bool InGameWindowOpen() {
    Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Existing();
    return window && window->IsOpened();
}
}  // namespace

bool GameStateOptions::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    // The fog of war helper is needed only when the options lie over a running level; opened from
    // the menu, they leave it alone.
    if (InGameWindowOpen()) GameStateForOfWarInitHelper::Init(false);
    if (Game::Ui::OptionsWindow* window = Game::Ui::OptionsWindow::Existing()) window->OpenOptions();
    return true;
}

void GameStateOptions::OnDeactivate() {
    // Asks the same question as OnActivate, so Release matches Init as long as the in-game window
    // is neither opened nor closed while the options are up.
    if (InGameWindowOpen()) GameStateForOfWarInitHelper::Release();
    State::OnDeactivate();
}

// The mark for a new campaign depends on the event alone: evCampaignNewSelectProfile passes 1, any
// other event 0.
bool GameStateProfile::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    if (Game::Ui::ProfileWindow* window = Game::Ui::ProfileWindow::Existing())
        window->OpenProfiles(event.Id() == evCampaignNewSelectProfile.id ? 1 : 0);
    return true;
}

// As with the other two screens, a missing window is skipped and the state is still entered.
bool GameStateCredits::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    if (Game::Ui::CreditsWindow* window = Game::Ui::CreditsWindow::Existing()) window->Open(2, 0);
    return true;
}

}  // namespace GameStates
