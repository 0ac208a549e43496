#pragma once
// The global scheduler module ("scheduler", group "app"). CheckUp, called once per frame, runs
// every scheduled object in the order they were scheduled; an object scheduled during the run
// waits for the next frame, one unscheduled or destroyed during the run is not run afterwards.
#include "engine/core/GlobalModule.h"

class eSchedulable;

class eScheduler : public eGlobalModule {
public:
    static constexpr const char* ID = "scheduler";
    static constexpr const char* GROUP = "app";

    void CheckUp(float elapsed);

    // The made scheduler module, or null.
    static eScheduler* Get();
    // Declares the module (the core registration function calls it).
    static void Declare();

    // Used by eSchedulable.
    static void Add(eSchedulable* item);
    static void Remove(eSchedulable* item);
};
