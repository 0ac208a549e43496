#pragma once
// Tells when a thrown piece has come to rest: it watches the six velocity components of its body
// (linear x, y, z, then angular x, y, z). A component that keeps changing its sign - positive,
// negative, positive, negative and one more - is a piece rocking in place, which counts as settled.
// Values below 0.05 in size say nothing. A change of sign has 50 ms to follow the last one; later,
// the count falls back to its start (0, or 1 while a negative value is awaited).
#include <array>
#include <cstdint>

namespace Game {

class PieceSettleDetector {
public:
    static constexpr int COMPONENTS = 6;
    static constexpr float MIN_SPEED = 0.05f;
    static constexpr uint32_t WINDOW_MS = 50;

    // Feeds one component at the game time `now` (ms); true when it reports the piece settled.
    bool Feed(int component, float value, uint32_t now);
    int Count(int component) const { return m_counts[static_cast<std::size_t>(component)]; }

private:
    std::array<int, COMPONENTS> m_counts{};
    std::array<uint32_t, COMPONENTS> m_stamps{};
};

}  // namespace Game
