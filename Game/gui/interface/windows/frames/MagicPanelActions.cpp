/*
 * Turns clicks on the magic panel into the spell-chosen event. Both cast actions pass their
 * component to BeginCastFromTag, which reads the spell from the tag that MagicPanel wrote and
 * announces it; the panel object itself is not involved. RegisterMagicPanelActions has to run
 * before the interface can use the actions.
 */
#include "Game/gui/interface/windows/frames/MagicPanelActions.h"

#include <string>

#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/Utility/StringEventData.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/interface/windows/frames/MagicPanel.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"

namespace Game::Ui {

namespace {

void PlayMagicPanelSound(const char* name) {
    // Without a sound manager the click is silent, and the cast still goes ahead.
    if (GUI::SoundManagerInterface* sounds = GUI::System::GetSoundManager()) sounds->PlaySound(name);
}

// The spell the component's tag names, announced as chosen.
void BeginCastFromTag(const GUI::BaseComponent* component, const char* action) {
    std::string spell;
    // A component without a spell in its tag ends here, before the sound, so an empty item gives
    // no feedback and sends no event.
    if (!component || !ExtractFromTag(*component, "magic{", "}", spell)) return;
    PlayMagicPanelSound("magic_select_button");
    xConsole::eWriter(0) << action << " called for spell: \"" << spell << "\"" << xConsole::endl;
    eEvent(MagicPanel::EV_SPELL_CHOSEN, new StringEventData(spell)).Send();
    xConsole::eWriter(0) << action << " succeeded." << xConsole::endl;
}

}  // namespace

void BeginSpellCastAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    // A list selection can come about in other ways than a left click, and those must not start a
    // cast. The artefact action has no such test.
    if (!GUI::IsLMBSelection(GetParameters())) return;
    BeginCastFromTag(component, kName);
}

void BeginArtefactCastAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                            const GUI::InputEvent*) {
    BeginCastFromTag(component, kName);
}

void MagicPanel_PlaySound::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    PlayMagicPanelSound("magic_push_button");
}

void RegisterMagicPanelActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new BeginSpellCastAction);
    actions.RegisterAction(new BeginArtefactCastAction);
    actions.RegisterAction(new MagicPanel_PlaySound);
}

}  // namespace Game::Ui
