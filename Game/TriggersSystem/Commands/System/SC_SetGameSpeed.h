#pragma once
// "game.set_speed" (atom "sc_set_game_speed"): the main game window's speed switcher takes the
// speed; 0 or less (or not a number) changes nothing. The atom runs the body of the console's
// "zqSetGameSpeed", so in a multiplayer game, whose speed all peers share, it changes nothing
// either.
//
// Page "properties": "speed" (float, 1 at first). Script text: {sc_set_game_speed  <speed>}. No
// tree label.
#include "Game/CSS/CSSCommands.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "engine/core/Eventable.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

class SC_SetGameSpeed : public SC_Item<xHelper::eScriptCommand>, public eEventable {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string DDA_Export() const override { return string(); }
    void Store(xHelper::eCompiler& compiler) override;
    void HandleEvent(const eEvent&) override {}

    float& Speed() { return m_speed; }

protected:
    void HandleFields() override;

private:
    float m_speed = 1.0f;
};

class eAtom_sc_set_game_speed : public xConsole::eAtom_zqSetGameSpeed {
public:
    static constexpr const char* NAME = "sc_set_game_speed";
};

}  // namespace Game::TriggerSystem
