#pragma once
// Rotates the items of a single-line list; the visible window stays and both
// buttons stay active.
#include "GUI/StdControls/ItemIterationStrategy.h"

namespace GUI {

class ItemIterationStrategyCyclic : public ItemIterationStrategy {
public:
    static ItemIterationStrategyCyclic& Instance();
    static void ResetForTests();

    void StepBack(ControlsList& list) override;
    void StepForward(ControlsList& list) override;
    void UpdateButtons(ControlsList& list) override;
};

}  // namespace GUI
