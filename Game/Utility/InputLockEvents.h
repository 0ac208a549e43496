#pragma once
// The records of the input-lock events 7200030 (lock) and 7200031 (unlock). The interface's mouse
// locks and its lock command send them; the world listens too (a building being placed lets go of
// its pattern when the interaction control changes hands), so they live below both.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/EventData.h"

namespace Game::Ui {

// Kinds: 0 none, 1 left button, 2 right button, 3 both.
struct LockEntry {
    std::string name;
    int kind = 0;
};

// The data of 7200030 from a named lock.
class LockEventData : public eEventData {
public:
    explicit LockEventData(LockEntry entry) : entry(std::move(entry)) {}
    const char* ClassName() const override { return "class Game::Ui::LockEventData"; }
    LockEntry entry;
};

// The data of 7200031 from a named lock.
class UnlockEventData : public eEventData {
public:
    explicit UnlockEventData(std::string name) : name(std::move(name)) {}
    const char* ClassName() const override { return "class Game::Ui::UnlockEventData"; }
    std::string name;
};

// 7200030 and 7200031 of the lock command: who locks, and (locking) the lock's kind.
class InputLockEventData : public eEventData {
public:
    InputLockEventData(std::string who, int32_t lockKind) : requester(std::move(who)), kind(lockKind) {}
    const char* ClassName() const override { return "class Game::Ui::InputLockEventData"; }
    std::string requester;
    int32_t kind;
};

}  // namespace Game::Ui
