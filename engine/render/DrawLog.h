#pragma once
// The recording renderer's log: nothing is drawn, every render step the engine takes is written
// here as one line of text, in the order taken, so that tests can read what a frame did. Lines
// are "<kind> <name> [parameters]": "frame 3", "op clear", "op zqFlagLayerFirst",
// "bitmap_group /texture/groups/default". Recording is on from the start; Clear() empties it.
#include <string>
#include <vector>

namespace xRender {

class eDrawLog {
public:
    static eDrawLog& Get();

    void Add(std::string line);
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The lines that start with a prefix ("op ").
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
    void Clear() { m_lines.clear(); }
    // Off: Add keeps nothing (a long headless run).
    void Enable(bool on) { m_enabled = on; }
    bool Enabled() const { return m_enabled; }

private:
    std::vector<std::string> m_lines;
    bool m_enabled = true;
};

}  // namespace xRender
