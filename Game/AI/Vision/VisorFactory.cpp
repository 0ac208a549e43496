/*
 * Fills the factory with one creator for each visor class, keyed by the name the class itself
 * reports, and holds the application-wide pointer. SetInstance only stores that pointer, so its
 * caller keeps ownership and must reset it before the factory dies.
 */
#include "Game/AI/Vision/VisorFactory.h"

#include "Game/AI/Vision/EntityVisor.h"

namespace Game {

namespace {

VisorFactory* g_instance = nullptr;

// The key is the name of a default instance of the class.
template <class T>
void RegisterVisor(VisorFactory& factory, const char* className) {
    // Built once per class and kept for its Name() alone.
    static const T prototype;
    factory.Register(prototype.Name(), std::make_unique<Utility::TrivialConstructorObjectCreator<T, AI::Vision::Visor>>(className));
}

}  // namespace

VisorFactory::VisorFactory() {
    RegisterVisor<AI::Vision::AllyVisor>(*this, "class Game::AI::Vision::AllyVisor");
    RegisterVisor<AI::Vision::EnemyVisor>(*this, "class Game::AI::Vision::EnemyVisor");
    RegisterVisor<AI::Vision::NeutralVisor>(*this, "class Game::AI::Vision::NeutralVisor");
    RegisterVisor<AI::Vision::FellowVisor>(*this, "class Game::AI::Vision::FellowVisor");
}

VisorFactory* VisorFactory::Instance() { return g_instance; }
void VisorFactory::SetInstance(VisorFactory* factory) { g_instance = factory; }

}  // namespace Game
