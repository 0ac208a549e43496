#pragma once
// The one task factory of the program: task class name -> creator. The factory exists from the
// first registration to the last unregistration; the area's registration function registers each
// task class:
//
//     Game::AI::TaskRegistry::Register<Game::AI::GuardTask>("GuardTask", "class Game::AI::GuardTask");
//
// A name registered twice throws TaskFactory::EDublicateError ("Class <class name> already
// registered with alias <name>"); creating or unregistering a name not registered throws
// TaskFactory::EClassNotFound ("Class <name> not found").
#include <memory>

#include "Game/AI/Task/Task.h"
#include "Game/Utility/ObjectFactory.h"
#include "Game/AI/Task/TaskCreator.h"

namespace Game::AI {

using TaskFactory = Utility::ObjectFactory<Task, string>;

namespace TaskRegistry {

// The factory, or null before the first registration.
TaskFactory* GetFactory();
// True when the factory exists and holds the name.
bool IsRegistered(const string& name);
// A new task of the class registered under the name; null when there is no factory.
std::unique_ptr<Task> CreateTask(const string& name);

// Creates the factory when there is none and registers the creator under the name.
void Register(const string& name, std::unique_ptr<Utility::BaseObjectCreator<Task>> creator);
// Registers T, made by its default constructor; `className` is its printed name for the duplicate
// error ("class Game::AI::GuardTask").
template <class T>
void Register(const string& name, const string& className) {
    Register(name, std::make_unique<Utility::TrivialConstructorObjectCreator<T, Task>>(className));
}
// The id of the class registered under the name, from its creator (no task is made); null when
// there is no factory or the name is not registered.
const char* GetIdByName(const string& name);
// Registers X under its TYPE_NAME with a TaskCreator<X> (TaskCreator.h), unless it is registered.
template <class X>
void RegisterTask();
// Unregisters the name; the factory is deleted when its last name goes.
void Unregister(const string& name);

template <class X>
void RegisterTask() {
    if (!IsRegistered(X::TYPE_NAME)) Register(X::TYPE_NAME, std::make_unique<TaskCreator<X>>());
}

}  // namespace TaskRegistry

}  // namespace Game::AI
