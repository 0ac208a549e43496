/*
 * Scrolls a controls list by rotating the items inside each grid line, so the list's first visible
 * index is not touched. Both steps end by refreshing the scroll buttons, which stay active because
 * a rotation has no end to reach. One instance, built on first use, is shared by the callers of
 * Instance until a reset drops it.
 */
#include "GUI/StdControls/ItemIterationStrategyCyclic.h"

#include <memory>

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ControlsList.h"

namespace GUI {
namespace {

std::unique_ptr<ItemIterationStrategyCyclic>& Slot() {
    static std::unique_ptr<ItemIterationStrategyCyclic> instance;
    return instance;
}

}  // namespace

ItemIterationStrategyCyclic& ItemIterationStrategyCyclic::Instance() {
    if (!Slot()) Slot() = std::make_unique<ItemIterationStrategyCyclic>();
    return *Slot();
}

void ItemIterationStrategyCyclic::ResetForTests() { Slot().reset(); }

void ItemIterationStrategyCyclic::StepForward(ControlsList& list) {
    for (ControlsList::Line& line : list.GetGrid()) {
        // front() needs at least one item, so empty lines are left alone.
        if (line.empty()) continue;
        line.push_back(line.front());
        line.pop_front();
    }
    UpdateButtons(list);
}

void ItemIterationStrategyCyclic::StepBack(ControlsList& list) {
    for (ControlsList::Line& line : list.GetGrid()) {
        if (line.empty()) continue;
        // A B C becomes C A B.
        line.push_front(line.back());
        line.pop_back();
    }
    UpdateButtons(list);
}

void ItemIterationStrategyCyclic::UpdateButtons(ControlsList& list) {
    Button* prev = list.GetPrevButton();
    Button* next = list.GetNextButton();
    if (!prev || !next) return;
    const int active = VisualComponent::Ids().active;
    prev->SetPropertyValueById(active, PropertyValue(true));
    next->SetPropertyValueById(active, PropertyValue(true));
}

}  // namespace GUI
