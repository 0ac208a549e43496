#pragma once
// Test hook: while switched on, every sent event is recorded with its id, name and payload class.
#include <vector>

#include "engine/core/String.h"

class eEventLog {
public:
    struct eEntry {
        int id = 0;
        string name;
        string dataClass;
        bool toOneReceiver = false;
    };

    static void Enable(bool on);
    static bool Enabled();
    static const std::vector<eEntry>& Entries();
    // The ids in the order they were sent.
    static std::vector<int> Ids();
    static void Clear();

    // Called by eEvent::Send.
    static void Record(eEntry entry);
};
