/*
 * Scrolls a controls list by moving its first visible index one at a time: the line index for a
 * horizontal list, the position index otherwise. Forward steps are gated by how many grid entries
 * remain past the visible window, backward ones by zero, and the same tests decide which buttons
 * are active. Both steps refresh the buttons even when the index stays put.
 */
#include "GUI/StdControls/ItemIterationStrategyNormal.h"

#include <memory>

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ControlsList.h"

namespace GUI {
namespace {

std::unique_ptr<ItemIterationStrategyNormal>& NormalSlot() {
    static std::unique_ptr<ItemIterationStrategyNormal> instance;
    return instance;
}

// Whether a step forward still shows something new.
bool CanStepForward(const ControlsList& list) {
    const auto& grid = list.GetGrid();
    // Also keeps front() below from being called on an empty grid.
    if (grid.empty()) return false;
    // With 10 lines and 4 columns, 4 < 10 - 5 allows the step from 5 to 6, and 4 < 10 - 6 then
    // stops it there.
    if (list.IsHorizontal())
        return list.GetAppliedColumns() < static_cast<int>(grid.size()) - list.GetFirstVisibleLine();
    // The length of the first line stands for all lines.
    return list.GetAppliedRows() < static_cast<int>(grid.front().size()) - list.GetFirstVisiblePosition();
}

}  // namespace

ItemIterationStrategyNormal& ItemIterationStrategyNormal::Instance() {
    if (!NormalSlot()) NormalSlot() = std::make_unique<ItemIterationStrategyNormal>();
    return *NormalSlot();
}

void ItemIterationStrategyNormal::ResetForTests() { NormalSlot().reset(); }

void ItemIterationStrategyNormal::StepForward(ControlsList& list) {
    if (CanStepForward(list)) {
        if (list.IsHorizontal())
            list.SetFirstVisibleLine(list.GetFirstVisibleLine() + 1);
        else
            list.SetFirstVisiblePosition(list.GetFirstVisiblePosition() + 1);
    }
    UpdateButtons(list);
}

void ItemIterationStrategyNormal::StepBack(ControlsList& list) {
    if (list.IsHorizontal()) {
        if (list.GetFirstVisibleLine() > 0) list.SetFirstVisibleLine(list.GetFirstVisibleLine() - 1);
    } else if (list.GetFirstVisiblePosition() > 0) {
        list.SetFirstVisiblePosition(list.GetFirstVisiblePosition() - 1);
    }
    UpdateButtons(list);
}

void ItemIterationStrategyNormal::UpdateButtons(ControlsList& list) {
    if (list.GetGrid().empty()) return;
    const int first = list.IsHorizontal() ? list.GetFirstVisibleLine() : list.GetFirstVisiblePosition();
    const int active = VisualComponent::Ids().active;
    if (Button* prev = list.GetPrevButton()) prev->SetPropertyValueById(active, PropertyValue(first != 0));
    if (Button* next = list.GetNextButton()) next->SetPropertyValueById(active, PropertyValue(CanStepForward(list)));
}

}  // namespace GUI
