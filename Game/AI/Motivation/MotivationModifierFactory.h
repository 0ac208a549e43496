#pragma once
// The factory of the motivation modifiers, by registered name: made by the first registration,
// deleted with the last name unregistered. Registering a name twice throws its EDublicateError;
// creating or unregistering an unknown name its EClassNotFound ("Class <name> not found").
#include <memory>

#include "Game/AI/Motivation/MotivationModifier.h"
#include "Game/Utility/ObjectFactory.h"

namespace Game::AI {

using MotivationModifierFactory = Utility::ObjectFactory<MotivationModifier, string>;

namespace MotivationModifiers {

// The factory, or null before the first registration.
MotivationModifierFactory* GetFactory();
void Register(const string& name, std::unique_ptr<Utility::BaseObjectCreator<MotivationModifier>> creator);
void Unregister(const string& name);
// Throws EClassNotFound for a name not registered (or without a factory).
std::unique_ptr<MotivationModifier> Create(const string& name);
// The four modifier classes, in their order, each unless registered already.
void RegisterAll();

}  // namespace MotivationModifiers

}  // namespace Game::AI
