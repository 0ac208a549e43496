/*
 * Keeps one shared factory that makes motivation modifiers by their registered name. RegisterAll
 * fills it through RegisterIfMissing and Register, Create looks a name up in it, and Unregister
 * takes names out again. All of them work on the same global pointer, so something must be
 * registered before Create can succeed.
 */
#include "Game/AI/Motivation/MotivationModifierFactory.h"

#include "Game/AI/Motivation/Modifiers/HealthReflex.h"
#include "Game/AI/Motivation/Modifiers/SafetyMotivationModifier_Health.h"
#include "Game/AI/Motivation/Modifiers/SafetyMotivationModifier_SafetyField.h"
#include "Game/AI/Motivation/Modifiers/SafetyReflex.h"

namespace Game::AI::MotivationModifiers {

namespace {

MotivationModifierFactory* g_factory = nullptr;

template <class T>
void RegisterIfMissing(const char* className) {
    // Makes RegisterAll repeatable: a name already present is skipped instead of throwing the
    // duplicate error. A null factory has no names, so Register then creates it.
    if (g_factory && g_factory->Has(T::NAME)) return;
    Register(T::NAME, std::make_unique<Utility::TrivialConstructorObjectCreator<T, MotivationModifier>>(className));
}

}  // namespace

MotivationModifierFactory* GetFactory() { return g_factory; }

void Register(const string& name, std::unique_ptr<Utility::BaseObjectCreator<MotivationModifier>> creator) {
    xCore::RegisterShared(g_factory, name, std::move(creator));
}

void Unregister(const string& name) { xCore::UnregisterShared(g_factory, name); }

std::unique_ptr<MotivationModifier> Create(const string& name) {
    // An absent factory is answered like an unknown name, so callers handle one exception.
    if (!g_factory) throw MotivationModifierFactory::EClassNotFound(name);
    return g_factory->Create(name);
}

void RegisterAll() {
    RegisterIfMissing<HealthReflex>("class Game::AI::HealthReflex");
    RegisterIfMissing<SafetyMotivationModifier_Health>("class Game::AI::SafetyMotivationModifier_Health");
    RegisterIfMissing<Modifiers::SafetyMotivationModifier_SafetyField>(
        "class Game::AI::Modifiers::SafetyMotivationModifier_SafetyField");
    RegisterIfMissing<SafetyReflex>("class Game::AI::SafetyReflex");
}

}  // namespace Game::AI::MotivationModifiers
