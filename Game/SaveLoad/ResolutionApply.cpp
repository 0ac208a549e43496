/*
 * Runs the dialog that keeps a new screen mode or takes it back. Ask opens it, SetupButtons fills
 * it and subscribes to one-second updates, and OnInfrequentQuant lowers the count. Yes ends in
 * Settle, while No or a run-out count ends in Revert; both stop the updates first and then save
 * the options if there are any.
 */
#include "Game/SaveLoad/ResolutionApply.h"

#include <string>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/SaveLoad/VideoOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Utility/Localize.h"
#include "engine/core/Event.h"
#include "engine/render/Screen.h"

namespace Game {

namespace {
constexpr const char* kDialogWindow = "SYSTEM_MSG";
constexpr float kPeriod = 1.0f;
}  // namespace

ResolutionApply& ResolutionApply::Instance() {
    static ResolutionApply dialog;
    return dialog;
}

ResolutionApply::ResolutionApply() {
    // The dialog refers to its actions by name only, so they must be registered before it is
    // shown; Ask needs the instance, so this constructor has run by then.
    GUI::ActionsManager::Instance().RegisterAction(new ApplyResolutionMode);
    GUI::ActionsManager::Instance().RegisterAction(new CancelResolutionMode);
}

void ResolutionApply::Ask() {
    GUI::ShowSystemDialog("", kTitle, *this, nullptr, "ApplyResolutionMode", "CancelResolutionMode");
}

void ResolutionApply::SetupButtons() {
    GUI::ChangeProperty("but_ok_visible", false);
    GUI::ChangeProperty("but_yes_visible", true);
    GUI::ChangeProperty("but_not_visible", true);
    GUI::ChangeProperty("but_yes", "text", "#uiStdYes");
    GUI::ChangeProperty("but_not", "text", "#uiStdNo");
    // The one instance serves every question, so the count left by an earlier one must be reset.
    m_secondsLeft = SECONDS;
    string text;
    Ui::Localize(kText, text);
    GUI::ChangeProperty("win_text", text + std::to_string(m_secondsLeft));
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Subscribe(this, kPeriod, true);
}

void ResolutionApply::ShowCount() {
    string text;
    Ui::Localize(kText, text);
    GUI::BeginChangePropertiesForWindow(kDialogWindow);
    GUI::ChangeProperty("win_text", text + std::to_string(m_secondsLeft));
    GUI::EndChangeProperties();
}

void ResolutionApply::OnInfrequentQuant() {
    // From 15, the fifteenth update shows 0 and the sixteenth reaches -1 and cancels, so 0 stays
    // visible for a whole period.
    if (--m_secondsLeft < 0) {
        GUI::Application& application = GUI::Application::Instance();
        // No button was pressed on this path, so the window has to be closed here.
        if (GUI::LogicWindow* window = application.FindOpenWindow(kDialogWindow)) application.CloseWindow(window);
        Revert();
        return;
    }
    ShowCount();
}

void ResolutionApply::StopCounting() {
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
}

void ResolutionApply::Settle(bool asked) {
    StopCounting();
    ZQOptions* options = ZQOptions::Instance();
    if (options) {
        options->Save();
        options->Video().ForgetPreviousResolution();
    }
    if (asked) eEvent(EV_SCREEN_MODE_SETTLED).Send();
}

void ResolutionApply::Revert() {
    StopCounting();
    if (ZQOptions* options = ZQOptions::Instance()) {
        VideoOptions& video = options->Video();
        // Both settings are put back before ApplyChanges, so it works on the complete old mode and
        // not on a mix. The kept values are forgotten only after they have been read, and the save
        // comes last so that it stores the restored mode.
        ZQOptions::Set("video/screen/full_screen", xDda::eValue::Of(video.PreviousFullScreen()));
        ZQOptions::Set("video/screen/resolution", xDda::eValue::Of(std::string(video.PreviousResolution())));
        xRender::screen_options.ApplyChanges();
        video.ForgetPreviousResolution();
        options->Save();
    }
    eEvent(EV_SCREEN_MODE_SETTLED).Send();
}

}  // namespace Game
