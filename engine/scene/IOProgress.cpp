/*
 * Keeps step counts that only grow between clears and sends each increment's text with the
 * fraction reached so far.
 */
#include "engine/scene/IOProgress.h"

#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace xScene {

eIOProgress io_progress;

void eIOProgress::Clear() {
    m_done = 0;
    m_total = 0;
    m_current.clear();
}

void eIOProgress::AddRange(int steps) {
    if (steps > 0) m_total += steps;
}

void eIOProgress::Increment(const std::string& text, int count) {
    if (count > 0) m_done += count;
    m_current = text;
    eEvent(EV_LOAD_PROGRESS, new eProgressEventData(text, Fraction())).Send();
}

float eIOProgress::Fraction() const {
    if (m_total <= 0) return 0.0f;
    // The cap covers more steps done than were added: 5 of 4 gives 1, not 1.25.
    return m_done >= m_total ? 1.0f : static_cast<float>(m_done) / static_cast<float>(m_total);
}

}  // namespace xScene
