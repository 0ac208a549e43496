/*
 * Turns an fsm block into states that refer to each other by index, and looks them up by name.
 * Read walks the block once, storing states and setting aside the names used by successors,
 * subsets and the start, then resolves those names through Find. The links are positions in the
 * states vector, so reordering or erasing states after Read would make them point at the wrong
 * entries.
 */
#include "engine/entity/FsmStates.h"

#include "engine/core/String.h"

#include <algorithm>

#include "engine/io/Sdl/Reader.h"

namespace xEntity::xFsm {

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;

namespace {
// Takes everything left in the current item, so a name that precedes the tags must be read first;
// an item without tags gives an empty list.
std::vector<eTag> ReadTags(eReader& reader) {
    std::vector<eTag> tags;
    while (!reader.End()) tags.emplace_back(reader.GetString());
    return tags;
}
}  // namespace

bool eStateInfo::Answers(const eTag& tag) const { return std::find(requests.begin(), requests.end(), tag) != requests.end(); }

int eStates::Find(const eTag& name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const eSubsetInfo* eStates::FindSubset(const eTag& name) const {
    for (const eSubsetInfo& subset : subsets) {
        if (subset.name == name) return &subset;
    }
    return nullptr;
}

void eStates::Read(eReader& reader) {
    // Names are resolved once every state is known: successors may come later in the block.
    std::vector<std::vector<eTag>> nextNames;
    std::vector<std::pair<eTag, std::vector<eTag>>> subsetNames;
    eTag startName;
    reader.Walk([&](eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "state") {
            eStateInfo state;
            state.name = eTag(reader.GetString());
            // The new state is not in the list yet, so Find can only meet an earlier one of the
            // same name.
            if (Find(state.name) >= 0) reader.Fail("fsm: the state \"" + state.name.str() + "\" is there twice");
            std::vector<eTag> next;
            reader.Walk([&](eReaderIterator& item) {
                if (!item.Named()) return;
                if (item.Token() == "active") {
                    // A bare {active} counts as true.
                    state.active = reader.End() ? true : reader.GetBool();
                } else if (item.Token() == "requests") {
                    state.requests = ReadTags(reader);
                } else if (item.Token() == "next") {
                    next = ReadTags(reader);
                } else if (item.Token() == "restrict") {
                    state.restrict = ReadTags(reader);
                }
            });
            states.push_back(std::move(state));
            nextNames.push_back(std::move(next));
        } else if (it.Token() == "subset") {
            const eTag name(reader.GetString());
            subsetNames.emplace_back(name, ReadTags(reader));
        } else if (it.Token() == "start") {
            startName = eTag(reader.GetString());
        }
    });
    const auto resolve = [&](const eTag& name, const string& where) {
        const int index = Find(name);
        if (index < 0) reader.Fail("fsm: " + where + " names the unknown state \"" + name.str() + "\"");
        return index;
    };
    // nextNames runs parallel to states, one entry pushed per state, so states must be empty when
    // Read begins. With "idle" at 0 and "walk" at 1, a next of "walk" is stored as 1.
    for (size_t i = 0; i < states.size(); ++i) {
        for (const eTag& name : nextNames[i]) {
            states[i].next.push_back(resolve(name, "the state \"" + states[i].name.str() + "\""));
        }
    }
    for (auto& [name, members] : subsetNames) {
        eSubsetInfo subset{name, {}};
        for (const eTag& member : members) subset.states.push_back(resolve(member, "the subset \"" + name.str() + "\""));
        subsets.push_back(std::move(subset));
    }
    // Without a start name the first state is taken, or -1 when there are no states.
    start = startName.str().empty() ? (states.empty() ? -1 : 0) : resolve(startName, "\"start\"");
}

}  // namespace xEntity::xFsm
