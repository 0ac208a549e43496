#pragma once
// The hints of interface controls, read from sections of the control's "tag" or its own
// properties. The panel asks them in order; the first whose Fill answers true ends the asking.
//   GUIMagicPanel             magic{spell}: the spell's keys and its gold cost (red while the
//                             kingdom holds less), or the extortion's sums
//   GUIPerkHint               perk{perk}: the perk's keys and what it does to the statistics
//   GUIActionHint             action{action}: the action's keys and its attack multiplier
//   GUIInventaryHint          invent{item} entity{id}: the item of that unit and its statistics
//   GUIStandartHint           the control's "hint" (or "inactive_hint" while inactive), unless the
//                             interface's own hint window shows it ("show_hint")
//   GUIProductionPrerequisite a build or trade menu button: what its good costs and needs
// Accepts keeps what it found for the Fill that follows, which forgets it.
#include <string>

#include "Game/gui/interface/windows/frames/HintSubscribers.h"

namespace Game {
class InventoryItem;
}
namespace Game::Magic {
class Spell;
}
namespace Game::UnitActions {
struct ActionStaticData;
}

namespace Game::Ui {

class GUIMagicPanel : public IGUIHintSubscriber {
public:
    bool Accepts(GUI::BaseComponent* component) override;
    bool Fill(HintContent& content) override;

private:
    const Magic::Spell* m_spell = nullptr;
};

class GUIPerkHint : public IGUIHintSubscriber {
public:
    bool Accepts(GUI::BaseComponent* component) override;
    bool Fill(HintContent& content) override;

private:
    std::string m_perk;
};

class GUIActionHint : public IGUIHintSubscriber {
public:
    bool Accepts(GUI::BaseComponent* component) override;
    bool Fill(HintContent& content) override;
    // The same for an action named directly (a menu button's commodity).
    bool AcceptsTag(const std::string& action);

private:
    const UnitActions::ActionStaticData* m_action = nullptr;
};

class GUIInventaryHint : public IGUIHintSubscriber {
public:
    bool Accepts(GUI::BaseComponent* component) override;
    bool Fill(HintContent& content) override;

private:
    const InventoryItem* m_item = nullptr;
};

class GUIStandartHint : public IGUIHintSubscriber {
public:
    bool Accepts(GUI::BaseComponent* component) override;
    bool Fill(HintContent& content) override;

private:
    std::string m_text;
};

class GUIProductionPrerequisite : public IGUIHintSubscriber {
public:
    bool Accepts(GUI::BaseComponent* component) override;
    bool Fill(HintContent& content) override;

private:
    GUI::BaseComponent* m_control = nullptr;
    GUIActionHint m_actionHint;
};

}  // namespace Game::Ui
