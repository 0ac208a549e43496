#pragma once
// The game clock. `current` counts unsigned 32-bit milliseconds of game time and moves only with
// game quanta (it stands still while the game holds or is paused); `delta` is the length of the
// current quant in seconds. The scene advances it; the scene state saves and restores it before
// anything that holds a due time is loaded. Tests set both directly.
#include <cstdint>

class eQuantImpl {
public:
    static inline uint32_t current = 0;
    static inline float delta = 0.0f;

    // One quant of `milliseconds`: current grows (wrapping at 2^32) and delta becomes its length.
    static void Advance(uint32_t milliseconds);
    // Back to 0 and 0 (tests, a new process state).
    static void Reset();
    // The moment `seconds` of game time from now: now + trunc(seconds * 1000), kept within the
    // clock (a time past its last moment is that moment; below 0 or no number, now).
    static uint32_t After(float seconds);
    // The moment a saved count of seconds left names: as After, but the seconds taken to the
    // nearest millisecond, so that the milliseconds written as ms * 0.001 read back as themselves.
    static uint32_t AfterSaved(float seconds);
};
