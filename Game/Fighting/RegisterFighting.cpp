#include "Game/Fighting/RegisterFighting.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Fighting/SplashHitProperty.h"

namespace Game {

void RegisterFighting() {
    Utility::RegisterProperty<SplashHitProperty>();
    SplashHitProperty::SharedDefault();
}

}  // namespace Game
