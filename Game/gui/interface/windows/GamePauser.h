#pragma once
// A requester of pauses of the game, named after the window that asks.
#include <string>

namespace Game::Ui {

class GamePauser {
public:
    explicit GamePauser(const char* name) : m_name(name ? name : "") {}
    virtual ~GamePauser() = default;

    const std::string& GetPauserName() const { return m_name; }
    bool IsPaused() const { return m_paused; }

protected:
    bool m_paused = false;

private:
    std::string m_name;
};

}  // namespace Game::Ui
