#pragma once
// The user-action factory: registered name -> creator of a default-constructed action. It is the
// engine's one object factory (engine/core/ObjectFactory.h) over Game::UserAction, the type the
// game knows as Utility::ObjectFactory<Game::UserAction, string>. The library owns the pointer
// REGISTER_USER_ACTION_BaseRegistrator::userActionFactory; it is null until the first name is
// registered and goes back to null when the last one is unregistered. Registration is explicit:
// an area's registration function calls RegisterUserAction for each of its actions.
//
//     Game::RegisterUserAction<xConsole::SpawnCrowdUserAction>("SpawnCrowdUserAction",
//                                                             "class xConsole::SpawnCrowdUserAction");
#include <memory>

#include "engine/core/ObjectFactory.h"
#include "engine/core/String.h"
#include "engine/net/UserAction.h"

namespace Game {

// Names are case-sensitive. A name registered twice throws UserActionFactory::EDublicateError
// ("Class <class name> already registered with alias <name>"); creating or unregistering a name
// not registered throws UserActionFactory::EClassNotFound ("Class <name> not found").
using UserActionFactory = xCore::eObjectFactory<UserAction, string>;

struct REGISTER_USER_ACTION_BaseRegistrator {
    static UserActionFactory* userActionFactory;
};

// Creates the factory when there is none and registers the creator under `name`.
void RegisterUserAction(const string& name, std::unique_ptr<xCore::eObjectCreator<UserAction>> creator);
// Registers T (default-constructed) under `name`; `className` is the class's printed name for the
// duplicate error (defaults to `name`).
template <class T>
void RegisterUserAction(const string& name, const string& className = {}) {
    RegisterUserAction(name, std::make_unique<xCore::eTrivialObjectCreator<T, UserAction>>(
                                 className.empty() ? name : className));
}
// Unregisters the name (EClassNotFound when it is not registered) and deletes the factory when it
// is left empty.
void UnregisterUserAction(const string& name);

}  // namespace Game
