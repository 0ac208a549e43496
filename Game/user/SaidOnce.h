#pragma once
// A report about a player's file that is not repeated while nothing changed: the start-up and the
// main menu both read the profiles, so a file that cannot be taken would otherwise be reported
// twice in a row. The key holds what makes the report news (the file and its bytes, or the
// report's own text); a report under another key, or after Forget, is said again.
#include <string>
#include <utility>

namespace Game {

class SaidOnce {
public:
    // Whether the report under this key is to be said; it counts as said from now on.
    bool First(std::string key) {
        if (m_said && key == m_key) return false;
        m_said = true;
        m_key = std::move(key);
        return true;
    }
    // The file was taken: its next fault is news again.
    void Forget() { m_said = false; }

private:
    bool m_said = false;
    std::string m_key;
};

}  // namespace Game
