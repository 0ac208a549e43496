#pragma once
// The game events the selection control sends to the interface, the flags and the front end, and
// their data.
//   7000084 a new item is hovered (the item)          7000085 the hovered item is left (the item)
//   7000268 a rectangle pick starts, or a release picked nothing after one that picked (pick mode)
//   7000271 a release left a selection (the list, the pick mode)
//   7000272 after every handled release (pick mode, did something, mouse x, y)
//   7000274 SetSelection (the item)
#include <vector>

#include "Game/Utility/SelectionItem.h"
#include "engine/core/EventData.h"

namespace Game::EntitySelect {

constexpr int EV_HOVER_ENTERED = 7000084;
constexpr int EV_HOVER_LEFT = 7000085;
constexpr int EV_SELECTION_DROPPED = 7000268;
constexpr int EV_SELECTION_MADE = 7000271;
constexpr int EV_RELEASE_HANDLED = 7000272;
constexpr int EV_SELECTION_SET = 7000274;

class SelectionItemEventData : public eEventData {
public:
    explicit SelectionItemEventData(SelectionItem item) : item(std::move(item)) {}
    const char* ClassName() const override { return "class Game::EntitySelect::SelectionItemEventData"; }
    SelectionItem item;
};

class PickModeEventData : public eEventData {
public:
    explicit PickModeEventData(int mode) : mode(mode) {}
    const char* ClassName() const override { return "class Game::EntitySelect::PickModeEventData"; }
    int mode;
};

class SelectionListEventData : public eEventData {
public:
    SelectionListEventData(std::vector<SelectionItem> list, int mode) : list(std::move(list)), mode(mode) {}
    const char* ClassName() const override { return "class Game::EntitySelect::SelectionListEventData"; }
    std::vector<SelectionItem> list;
    int mode;
};

class ReleaseEventData : public eEventData {
public:
    ReleaseEventData(int mode, bool didSomething, int x, int y) : mode(mode), didSomething(didSomething), x(x), y(y) {}
    const char* ClassName() const override { return "class Game::EntitySelect::ReleaseEventData"; }
    int mode;
    bool didSomething;
    int x;
    int y;
};

}  // namespace Game::EntitySelect
