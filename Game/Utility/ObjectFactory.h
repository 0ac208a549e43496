#pragma once
// Registries of creators by class name, one per base class (user actions, AI tasks, visors,
// motivation modifiers, inventory items, bottles, spawn-program executors, trade-order callbacks).
// They are the engine's object factory: the multiplayer library rebuilds received user actions
// with the same template, so the game and the library share one type for that registry.
//
//     Utility::ObjectFactory<Game::Bottle> bottles;
//     bottles.Register(
//         "HealthPotion",
//         std::make_unique<Utility::TrivialConstructorObjectCreator<Game::HealthPotion, Game::Bottle>>(
//             "class Game::HealthPotion"));
//     std::unique_ptr<Game::Bottle> bottle = bottles.Create("HealthPotion");
//
// A key registered twice throws ObjectFactory<...>::EDublicateError ("Class <class name> already
// registered with alias <key>"), a key not registered EClassNotFound ("Class <key> not found").
// The class name is the explicit printed name the registering code gives ("class Game::HealthPotion").
#include "engine/core/ObjectFactory.h"
#include "engine/core/String.h"

namespace Utility {

template <class Base>
using BaseObjectCreator = xCore::eObjectCreator<Base>;

template <class T, class Base>
using TrivialConstructorObjectCreator = xCore::eTrivialObjectCreator<T, Base>;

template <class Base, class Key = string>
using ObjectFactory = xCore::eObjectFactory<Base, Key>;

}  // namespace Utility
