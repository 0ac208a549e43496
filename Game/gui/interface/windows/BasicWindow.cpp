/*
 * Gives game windows their common behaviour on opening and on input, and access to counters by
 * control name. OnOpen clears the old hint, lets the derived window fill itself through Refresh,
 * then applies the templates, so they act on the filled controls.
 */
#include "Game/gui/interface/windows/BasicWindow.h"

#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/CSS/CSSManager.h"

namespace Game::Ui {

namespace {

GUI::Counter* FindCounter(const std::string& window, const std::string& control) {
    // Null for a control of another type as well, so callers need one check.
    return dynamic_cast<GUI::Counter*>(GUI::Application::Instance().FindComponent(window, control));
}

}  // namespace

void BasicWindow::OnOpen() {
    if (IsValid()) {
        if (GUI::BaseComponent* root = GetRootComponent(); root && root->HasProperty(GUI::GetPropertyId("hint_text")))
            root->SetPropertyValue("hint_text", GUI::PropertyValue(std::string()));
    }
    Refresh();
    GUI::Application::Instance().ApplyTemplatesToTopWindow();
}

int BasicWindow::OnInput(const GUI::InputEvent&) {
    const CSSManager* css = GetCutSceneManager();
    return css && css->IsInterfaceBlocked() ? 2 : 0;
}

void BasicWindow::SetCounterValue(const std::string& controlName, int value) {
    GUI::Counter* counter = FindCounter(GetName(), controlName);
    // The sign is tested before the cast, since -1 would turn into a huge index. With three
    // values, 0 to 2 are accepted.
    if (counter && value >= 0 && static_cast<size_t>(value) < counter->GetValues().size())
        counter->SelectIndex(static_cast<unsigned>(value));
}

int BasicWindow::GetCounterValue(const std::string& controlName) {
    const GUI::Counter* counter = FindCounter(GetName(), controlName);
    return counter ? static_cast<int>(counter->GetCurrentIndex()) : 0;
}

}  // namespace Game::Ui
