/*
 * Moves a value in a straight line to a target: FadeTo fixes rate and time, and Update spends the
 * time.
 */
#include "Game/Sound/Fader.h"

namespace Game::Sound {

void Fader::Update(float dt) {
    if (timeLeft <= 0.0f) return;
    // Assigning the target removes rounding left by earlier steps and prevents overshoot.
    if (dt >= timeLeft) {
        value = target;
        timeLeft = 0.0f;
    } else {
        timeLeft -= dt;
        value += rate * dt;
    }
}

void Fader::FadeTo(float newTarget, float duration) {
    if (duration > 0.0f) {
        target = newTarget;
        timeLeft = duration;
        // From 0 to 1 in 4 seconds gives 0.25 per second.
        rate = (newTarget - value) / duration;
    } else {
        value = newTarget;
        target = newTarget;
        timeLeft = 0.0f;
    }
}

void Fader::Snap() {
    value = 1.0f - value;
    target = value;
    timeLeft = 0.0f;
}

}  // namespace Game::Sound
