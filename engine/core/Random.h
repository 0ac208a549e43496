#pragma once
// The engine's random generators. Every draw: state = state * 2147001325 + 715136305 (mod 2^32),
// the draw counter grows by one, and the value is state >> 8 (24 bits).
//
// `xRnd::synced` is the generator all peers keep in step: every draw that affects the simulation
// comes from it, in a fixed order. `xRnd::std` is the local generator, for what no peer sees.
// `xRnd::randomizer` points at the generator game code draws from (normally `synced`); code that
// runs on one peer only points it at `std` for its duration (eUseGenerator below).
#include <cstdint>

namespace xRnd {

class eGenerator {
public:
    static constexpr uint32_t MULTIPLIER = 2147001325u;  // 0x7FF8A3ED
    static constexpr uint32_t INCREMENT = 715136305u;    // 0x2AA01D31

    constexpr eGenerator() = default;

    // Advances the generator and returns the new 32-bit state.
    uint32_t Step() {
        state = state * MULTIPLIER + INCREMENT;
        ++counter;
        return state;
    }
    // One draw: the new state's top 24 bits.
    uint32_t Next() { return Step() >> 8; }
    // A draw below n (v mod n); 0 for n = 0, without advancing the generator.
    uint32_t Rand(uint32_t n) { return n == 0 ? 0 : Next() % n; }
    // A draw as a fraction in [0, 1): v * 2^-24.
    float Fraction() { return static_cast<float>(Next()) * (1.0f / 16777216.0f); }
    // A draw as a value in (-1, 1): (v - 8388608 + 0.5) * 2^-23.
    float SignedUnit() {
        return static_cast<float>((static_cast<double>(Next()) - 8388608.0 + 0.5) * (1.0 / 8388608.0));
    }

    // Saved state: the 32-bit state word and the draw counter.
    uint32_t State() const { return state; }
    uint32_t Counter() const { return counter; }
    void SetState(uint32_t value) { state = value; }
    void SetCounter(uint32_t value) { counter = value; }

    uint32_t state = 0;
    uint32_t counter = 0;
};

extern eGenerator synced;
extern eGenerator std;
extern eGenerator* randomizer;

// Points `randomizer` at a generator for the life of the object and restores the previous
// pointer on every way out.
class eUseGenerator {
public:
    explicit eUseGenerator(eGenerator& generator) : m_previous(randomizer) { randomizer = &generator; }
    ~eUseGenerator() { randomizer = m_previous; }
    eUseGenerator(const eUseGenerator&) = delete;
    eUseGenerator& operator=(const eUseGenerator&) = delete;

private:
    eGenerator* m_previous;
};

// Both generators to state 0 and counter 0, `randomizer` to `synced` (tests).
void Reset();

}  // namespace xRnd
