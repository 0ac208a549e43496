/*
 * Keeps the program's single task factory behind a file-local pointer that is null while nothing
 * is registered, so each lookup tests it before use.
 */
#include "Game/AI/Task/TaskRegistry.h"

namespace Game::AI::TaskRegistry {

namespace {
TaskFactory* g_factory = nullptr;
}

TaskFactory* GetFactory() { return g_factory; }

bool IsRegistered(const string& name) { return g_factory && g_factory->Has(name); }

std::unique_ptr<Task> CreateTask(const string& name) {
    if (!g_factory) return nullptr;
    return g_factory->Create(name);
}

const char* GetIdByName(const string& name) {
    if (!g_factory) return nullptr;
    const auto* creator = g_factory->Find(name);
    return creator ? static_cast<const char*>(creator->GetId()) : nullptr;
}

void Register(const string& name, std::unique_ptr<Utility::BaseObjectCreator<Task>> creator) {
    // Hands over the pointer itself, because the first registration creates the factory and the
    // last unregistration deletes it.
    xCore::RegisterShared(g_factory, name, std::move(creator));
}

void Unregister(const string& name) { xCore::UnregisterShared(g_factory, name); }

}  // namespace Game::AI::TaskRegistry
