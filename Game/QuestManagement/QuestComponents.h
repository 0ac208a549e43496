#pragma once
// The parts of a quest that scripts make: its conditions (launch, victory, defeat) and its
// reactions (victory, defeat). Each wraps an engine trigger component (the mission editor's term
// or command list), compiles it into a script atom and runs that atom on the quest threads.
// Their running state (the atom's own data) is saved with the game.
#include "Game/Utility/ISDLSerialized.h"

namespace xDda {
class eServer;
}
namespace xHelper {
class eSearch;
}

namespace Game::QuestComponent {

class Condition : public Utility::ISDLSerialized {
public:
    // Offers the search every item of the condition.
    virtual void Search(xHelper::eSearch& search) = 0;
    // The page of the items (null without an engine condition).
    virtual xDda::eServer* Server() = 0;
    // Compiled when not yet compiled.
    virtual void Prepare() = 0;
    // Forgets the compiled atom and compiles again.
    virtual void Reset() = 0;
    // Runs the atom: false when empty, else its result as a bool.
    virtual bool Evaluate() = 0;
    virtual void Build() = 0;
    // No items.
    virtual bool IsEmpty() const = 0;
};

class Action : public Utility::ISDLSerialized {
public:
    virtual xDda::eServer* Server() = 0;
    // Starts the atom on the quest threads; it may go on in later quants.
    virtual void Execute() = 0;
    virtual void Build() = 0;
    virtual void Search(xHelper::eSearch& search) = 0;
};

}  // namespace Game::QuestComponent
