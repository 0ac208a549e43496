#pragma once
// The factory of the visors by name, owned by the application: "AllyVisor", "EnemyVisor",
// "NeutralVisor" and "FellowVisor", in that order. An unknown name throws EClassNotFound
// ("Class <name> not found").
#include "Game/AI/Vision/Visor.h"
#include "Game/Utility/ObjectFactory.h"

namespace Game {

class VisorFactory : public Utility::ObjectFactory<AI::Vision::Visor> {
public:
    VisorFactory();

    // The application's factory, or null.
    static VisorFactory* Instance();
    static void SetInstance(VisorFactory* factory);
};

}  // namespace Game
