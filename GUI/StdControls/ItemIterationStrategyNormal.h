#pragma once
// Moves the first visible line (horizontal) or position (otherwise) within the
// grid's bounds.
#include "GUI/StdControls/ItemIterationStrategy.h"

namespace GUI {

class ItemIterationStrategyNormal : public ItemIterationStrategy {
public:
    static ItemIterationStrategyNormal& Instance();
    // A new instance for the next Instance (tests).
    static void ResetForTests();

    void StepBack(ControlsList& list) override;
    void StepForward(ControlsList& list) override;
    void UpdateButtons(ControlsList& list) override;
};

}  // namespace GUI
