/*
 * Defines the generators; constinit has them ready before any dynamic initializer runs.
 */
#include "engine/core/Random.h"

namespace xRnd {

constinit eGenerator synced;
constinit eGenerator std;
constinit eGenerator* randomizer = &synced;

void Reset() {
    synced = eGenerator();
    std = eGenerator();
    randomizer = &synced;
}

}  // namespace xRnd
