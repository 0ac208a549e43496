/*
 * Keeps the one shared factory pointer of the user actions and passes it, with the name, to the
 * shared registration helpers.
 */
#include "engine/net/UserActionFactory.h"

namespace Game {

// Constant initialisation: null before any static constructor runs.
UserActionFactory* REGISTER_USER_ACTION_BaseRegistrator::userActionFactory = nullptr;

void RegisterUserAction(const string& name, std::unique_ptr<xCore::eObjectCreator<UserAction>> creator) {
    xCore::RegisterShared(REGISTER_USER_ACTION_BaseRegistrator::userActionFactory, name, std::move(creator));
}

void UnregisterUserAction(const string& name) {
    xCore::UnregisterShared(REGISTER_USER_ACTION_BaseRegistrator::userActionFactory, name);
}

}  // namespace Game
