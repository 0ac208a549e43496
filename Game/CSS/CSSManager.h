#pragma once
// The cut-scene manager of a scene (scene extender "css_manager"). It holds whether a cut scene
// plays (0 idle, 1 playing, 2 rewinding) and whether a cut scene holds the interface, during which
// every game window swallows its input.
//
//   if (Game::CSSManager* css = Game::GetCutSceneManager(); css && css->IsInterfaceBlocked()) ...
//   css->Rewind();   // a playing cut scene is skipped
#include <cstdint>

#include "engine/scene/Extender.h"

namespace Game {

class CSSManager : public xScene::eExtender {
public:
    static constexpr const char* NAME = "css_manager";

    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_REWINDING = 2 };

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    bool IsInterfaceBlocked() const { return m_interfaceBlocked; }
    void SetInterfaceBlocked(bool blocked) { m_interfaceBlocked = blocked; }
    // A playing cut scene starts rewinding; in any other state nothing happens.
    void Rewind();
    // A key event offered before the interface: while a cut scene plays, Escape (1), Enter (28)
    // or Space (57) released without a modifier rewinds it, and every key is taken (2); otherwise
    // 0.
    int HandleKey(int code, uint32_t flags, uint32_t modifiers);

    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    const eIR_Info& E_StaticInfo() const override;

private:
    int m_state = STATE_IDLE;
    bool m_interfaceBlocked = false;
};

// The current scene's cut-scene manager, or null without a scene.
CSSManager* GetCutSceneManager();

}  // namespace Game
