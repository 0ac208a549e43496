#pragma once
// How one scroll step moves a controls list's visible window. The strategies
// hold no state: one process-wide instance of each kind serves every list.
namespace GUI {

class ControlsList;

class ItemIterationStrategy {
public:
    virtual ~ItemIterationStrategy() = default;
    virtual void StepBack(ControlsList& list) = 0;
    virtual void StepForward(ControlsList& list) = 0;
    // The scroll buttons' "active".
    virtual void UpdateButtons(ControlsList& list) = 0;
};

}  // namespace GUI
