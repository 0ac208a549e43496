#pragma once
// A value moving linearly towards a target over a given time. Music channels, the ducking mixer
// and the voice logic share it; the music and voice logic use it only as a countdown (Flip starts
// it, TimeLeft is what counts, and the value merely alternates between 0 and 1).
namespace Game::Sound {

class Fader {
public:
    // Moves the value by rate x dt while time is left; the last step lands on the target.
    void Update(float dt);
    // Towards `target` in `duration` seconds; at once when the duration is not positive.
    void FadeTo(float target, float duration);
    // FadeTo(1 - value, duration).
    void Flip(float duration) { FadeTo(1.0f - value, duration); }
    // Value and target become 1 - value, with no time left (a countdown ended at once).
    void Snap();

    float Value() const { return value; }
    float Target() const { return target; }
    float TimeLeft() const { return timeLeft; }
    float Rate() const { return rate; }

    float value = 0.0f;
    float rate = 0.0f;
    float target = 0.0f;
    float timeLeft = 0.0f;
};

// A countdown counts as run out at or below this many seconds.
inline constexpr float FADER_EPSILON = 1.1920929e-7f;

}  // namespace Game::Sound
