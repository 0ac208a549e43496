#include "Game/EntityExtenders/RegisterEntityExtenders.h"

#include "Game/EntityExtenders/AudibleProperty.h"
#include "Game/EntityExtenders/EntityClassTags.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void RegisterEntityExtenders() {
    CreateClassTags();
    Utility::RegisterEntityExtender<EntityClasses>();
    Utility::RegisterProperty<AudibleProperty>();
}

}  // namespace Game
