#pragma once
// The progress of a scene load, which the loading screen shows: ranges of steps added as the
// loader learns them (one per file part), and increments as it goes. Each increment sends event
// 13040 with the current item (eProgressEventData: the text and the fraction done).
#include <string>

namespace xScene {

class eIOProgress {
public:
    // Back to nothing done; the first field (the mode the loading screen chose) stays.
    void Clear();
    void AddRange(int steps);
    // One or more steps done on an item; sends 13040.
    void Increment(const std::string& text, int count = 1);
    // Done / total, 0 with no range, never above 1.
    float Fraction() const;
    int Done() const { return m_done; }
    int Total() const { return m_total; }
    const std::string& Current() const { return m_current; }

    int mode = 0;

private:
    int m_done = 0;
    int m_total = 0;
    std::string m_current;
};

extern eIOProgress io_progress;

}  // namespace xScene
