#pragma once
// The question whether to keep a new screen mode: the system dialog "SYSTEM_MSG" titled
// "#uiOptScrResltnChnge_title" with Yes ("ApplyResolutionMode") and No ("CancelResolutionMode"),
// counting down from 15 once a second (real time: the game is paused behind the options). One
// second after 0 the change is cancelled as if No was pressed. Settling either way saves the
// options, forgets the mode kept from before and sends 7000103.
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Windows/ILogicDialogBox.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"

namespace Game {

class ResolutionApply : public GUI::ILogicDialogBox, public InfrequentQuantSubscriber {
public:
    static constexpr int EV_SCREEN_MODE_SETTLED = 7000103;
    static constexpr int SECONDS = 15;
    static constexpr const char* kTitle = "#uiOptScrResltnChnge_title";
    static constexpr const char* kText = "#uiOptScrResltnChnge||";

    // Made on first use; making it registers its two actions.
    static ResolutionApply& Instance();

    // Shows the dialog.
    void Ask();
    // The buttons and the first count; starts the one-second updates.
    void SetupButtons() override;
    void OnInfrequentQuant() override;

    // Keeps the mode in force: stops counting, saves, forgets the old mode; event 7000103 when
    // the player was asked.
    void Settle(bool asked);
    // Back to the old mode, then as Settle.
    void Revert();

    int SecondsLeft() const { return m_secondsLeft; }

private:
    ResolutionApply();
    void ShowCount();
    void StopCounting();

    int m_secondsLeft = 0;
};

class ApplyResolutionMode : public GUI::Action {
public:
    ApplyResolutionMode() : GUI::Action(true) { m_name = "ApplyResolutionMode"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        ResolutionApply::Instance().Settle(true);
    }
};

class CancelResolutionMode : public GUI::Action {
public:
    CancelResolutionMode() : GUI::Action(true) { m_name = "CancelResolutionMode"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        ResolutionApply::Instance().Revert();
    }
};

}  // namespace Game
