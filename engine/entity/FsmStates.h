#pragma once
// The states of an entity state machine as its definition writes them (shared by every instance):
//
//   {fsm
//       {state "idle" {active} {requests "idle" "stand"} {next "walk" "attack"} {restrict "walk"}}
//       {state "walk" {active} {requests "walk"} {next "idle"}}
//       {subset "DEFAULT" "idle" "walk"}
//       {start "idle"}
//   }
//
// A state: its name, whether it is active, the request tags it answers, its successors in order
// and the tags that may enter it (empty: any). A subset names the states active in it; the first
// subset is the one an instance starts in. The start state (default the first state) is the one an
// instance enters when it spawns.
#include <vector>

#include "engine/core/Tag.h"

namespace xIo::xSdl {
class eReader;
}

namespace xEntity::xFsm {

struct eStateInfo {
    eTag name;
    bool active = false;
    std::vector<eTag> requests;
    std::vector<int> next;  // state indexes
    std::vector<eTag> restrict;

    bool Answers(const eTag& tag) const;
};

struct eSubsetInfo {
    eTag name;
    std::vector<int> states;
};

struct eStates {
    std::vector<eStateInfo> states;
    std::vector<eSubsetInfo> subsets;
    int start = -1;

    int Find(const eTag& name) const;
    const eSubsetInfo* FindSubset(const eTag& name) const;

    // Reads the {fsm ...} block the reader stands in (after its name). Unknown state names in
    // "next", "subset" or "start", a state named twice: EFormat naming the item.
    void Read(xIo::xSdl::eReader& reader);
};

}  // namespace xEntity::xFsm
