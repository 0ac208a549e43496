/*
 * Turns counter changes, script calls and the pause action into speed and pause requests, all made
 * under the switcher's own address so that Deactivate can end them by the same key. Text flows
 * both ways: OnCounterChanged parses the counter into a speed or a pause, while SetSpeed and
 * RestoreSpeed request the speed first and then write its text back. The pause toggle and a
 * counter speed of 0 share one pause request, so m_paused and m_zeroSpeed together decide when it
 * may end. In a multiplayer game nothing is requested.
 */
#include "Game/gui/interface/windows/frames/GameSpeedSwitcher.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/interface/windows/GamePauser.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/QuantControl.h"

namespace Game::Ui {

namespace {

// The game's speed is shared by every peer of a multiplayer game: no peer changes it alone.
void BeginSwitcherSpeed(const void* requester, float speed) {
    if (Multiplayer::Initialized()) return;
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get()) control->BeginSpeed(requester, speed, 1.0f);
}

}  // namespace

void GameSpeedSwitcher::Activate(GUI::BaseComponent* counter) {
    if (m_active) return;
    m_active = true;
    m_paused = false;
    if (MainGameWindow* window = MainGameWindow::Existing())
        GUI::AutoChangeProperty(window, kPanelName).SetBool("visible", !Multiplayer::Initialized());
    SetCounterText("1x", counter);
}

void GameSpeedSwitcher::Deactivate() {
    if (!m_active) return;
    m_active = false;
    m_paused = false;
    if (Multiplayer::Initialized()) return;
    // Ended without asking m_paused, since a counter speed of 0 may hold the pause as well.
    EndPause(this);
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get()) control->EndSpeed(this);
}

void GameSpeedSwitcher::SetSpeed(float speed) {
    // A speed that is no finite number above 0 would stop game time for good.
    if (!std::isfinite(speed) || speed <= 0.0f || Multiplayer::Initialized()) return;
    BeginSwitcherSpeed(this, speed);
    ShowSpeed(speed, nullptr);
}

void GameSpeedSwitcher::RestoreSpeed() {
    // The remembered speed starts at -1 and becomes 1 in SetCounterText, so a call before any
    // counter text was set ends here.
    if (m_rememberedSpeed <= 0.0f || Multiplayer::Initialized()) return;
    const float speed = m_rememberedSpeed;
    BeginSwitcherSpeed(this, speed);
    ShowSpeed(speed, nullptr);
}

void GameSpeedSwitcher::TogglePause() {
    // At counter speed 0 the counter holds the pause. A toggle would begin or end that same
    // request, so it is ignored until the counter brings another speed.
    if (Multiplayer::Initialized() || m_zeroSpeed) return;
    if (m_paused) {
        EndPause(this);
        m_paused = false;
    } else {
        BeginPause(this);
        m_paused = true;
    }
}

float GameSpeedSwitcher::ParseCounterText(const std::string& text) {
    std::string number;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == '.') number += c;
    // Parsing stops at a second point, so "1.2.5x" gives 1.2, and no digits at all give 0. A minus
    // sign is dropped like any other character: "-2x" gives 2.
    return static_cast<float>(std::atof(number.c_str()));
}

void GameSpeedSwitcher::OnCounterChanged(const std::string& text, GUI::Counter*) {
    if (Multiplayer::Initialized()) return;
    const float value = ParseCounterText(text);
    if (std::fabs(value) < ZERO_SPEED) {
        m_zeroSpeed = true;
        BeginPause(this);
        return;
    }
    m_zeroSpeed = false;
    // A pause set by the toggle outlives a change of speed: the new speed is requested, but the
    // pause stays until TogglePause ends it.
    if (!m_paused) EndPause(this);
    BeginSwitcherSpeed(this, value);
}

std::string GameSpeedSwitcher::SpeedText(float speed) {
    // A fraction of 0.01 or less is dropped. 0.75 gives "0.8"; 12.5 would give "1e+01", which does
    // not fit, and so falls through to "12".
    if (speed - std::floor(speed) > 0.01f) {
        // One significant digit in three characters; a speed whose one-digit form is longer (10
        // and more) shows its whole part.
        char buffer[4] = {};
        const int written = std::snprintf(buffer, sizeof buffer, "%.1g", static_cast<double>(speed));
        if (written > 0 && written < static_cast<int>(sizeof buffer)) return buffer;
    }
    return std::to_string(static_cast<int>(speed));
}

void GameSpeedSwitcher::ShowSpeed(float speed, GUI::BaseComponent* counter) {
    if (speed < 0.0f) return;
    SetCounterText(SpeedText(speed) + "x", counter);
}

void GameSpeedSwitcher::SetCounterText(const std::string& text, GUI::BaseComponent* counter) {
    if (!counter) {
        const MainGameWindow* window = MainGameWindow::Existing();
        GUI::BaseComponent* root = window && window->IsValid() ? window->GetRootComponent() : nullptr;
        counter = root ? root->FindChild(kCounterName, true) : nullptr;
        if (!counter)
            xConsole::eWriter(xConsole::MODE_ERROR) << "\"" << kCounterName << "\" - control was not found!" << xConsole::endl;
    }
    SetCounterValue(text, counter, this);
    // This is 1 whatever the text says: after SetSpeed(2), RestoreSpeed requests speed 1 and shows
    // "1x".
    m_rememberedSpeed = 1.0f;
}

void ToggleGamePauseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                          const GUI::InputEvent*) {
    if (MainGameWindow* window = MainGameWindow::Existing()) window->GetSpeedSwitcher().TogglePause();
}

void RegisterGameSpeedSwitcherActions() { GUI::ActionsManager::Instance().RegisterAction(new ToggleGamePauseAction); }

}  // namespace Game::Ui
