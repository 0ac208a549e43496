#pragma once
// A requester of pauses of the game, named after the window that asks. Pause and Resume hold and
// end the window's own pause request on the scene's quant control; in a multiplayer game they do
// nothing (no peer stops the shared simulation on its own). The paused mark follows them also
// while no scene is loaded.
//
// BeginPause and EndPause make and end such a request for any requester (a video, a dialog) on the
// scene's quant control; nothing without one. In a multiplayer game a new request is ignored.
#include <string>

namespace Game::Ui {

class GamePauser {
public:
    explicit GamePauser(const char* name) : m_name(name ? name : "") {}
    virtual ~GamePauser() = default;

    virtual void Pause();
    virtual void Resume();

    const std::string& GetPauserName() const { return m_name; }
    bool IsPaused() const { return m_paused; }

protected:
    bool m_paused = false;

private:
    std::string m_name;
};

void BeginPause(const void* requester);
void EndPause(const void* requester);

}  // namespace Game::Ui
