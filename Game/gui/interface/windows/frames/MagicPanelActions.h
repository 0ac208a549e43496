#pragma once
// The magic panel's interface actions: a spell item picked with the left button, or an artefact
// button, plays "magic_select_button" and sends 7000155 with the spell named by the "magic{...}"
// section of the component's "tag"; MagicPanel_PlaySound plays "magic_push_button".
#include "GUI/SystemLevel/Actions/Action.h"

namespace Game::Ui {

class BeginSpellCastAction : public GUI::Action {
public:
    static constexpr const char* kName = "BeginSpellCastAction";
    BeginSpellCastAction() : GUI::Action(true) { m_name = kName; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override;
};

class BeginArtefactCastAction : public GUI::Action {
public:
    static constexpr const char* kName = "BeginArtefactCastAction";
    BeginArtefactCastAction() : GUI::Action(true) { m_name = kName; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override;
};

class MagicPanel_PlaySound : public GUI::Action {
public:
    static constexpr const char* kName = "MagicPanel_PlaySound";
    MagicPanel_PlaySound() : GUI::Action(true) { m_name = kName; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

void RegisterMagicPanelActions();

}  // namespace Game::Ui
