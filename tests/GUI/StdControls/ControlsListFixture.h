#pragma once
// Controls lists in a window for the tests: a list "list" in the root "window"
// whose items are plain panels, the item events recorded as "<event> <item>[
// <selection type>]", and the lists' grid read back as item names per line.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GUI/StdControls/ControlFixture.h"
#include "GUI/StdControls/ControlsList.h"
#include "GUI/SystemLevel/BaseComponents/NamedPropertyValue.h"

namespace GuiTest {

class ControlsListTest : public WindowControlTest {
protected:
    using Properties = std::vector<GUI::NamedPropertyValue>;

    void SetUp() override;
    void TearDown() override;

    // A list of plain-panel items with the properties applied, in the window.
    GUI::ControlsList* MakeList(const Properties& properties);
    // A message to the list with the parameters (the first unnamed one is the
    // item argument).
    void Send(int type, const Properties& parameters = {});
    // n × MT_ADD_ITEM.
    void AddItems(int n);
    // Every item component gets the size, then the list's changes are applied.
    void SizeItems(int width, int height);
    std::vector<std::vector<std::string>> Lines() const;
    GUI::ControlsList::ItemType& Item(const std::string& name) const;
    bool Visible(const std::string& name) const;

    GUI::ControlsList* list = nullptr;
    // The item events in order.
    std::vector<std::string> events;
};

}  // namespace GuiTest
