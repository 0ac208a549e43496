#include "Game/GameStates/OnConsoleLoadLevel.h"

#include "Game/GameStates/StringPairEventData.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/Event.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"

namespace GameStates {

void OnConsoleLoadLevel(const eEvent& event) {
    const auto* data = event.DataAs<Game::StringPairEventData>();
    Assert(data);
    if (!data) return;
    // The texts are the console's, as typed; the engine keeps the resource names they make inside
    // the repository and reports a level it cannot load.
    const xScene::eLocation location(data->First() + ":" + data->Second());
    xScene::eManager manager(1);
    manager.Prepare(location);
    manager.Process();
}

}  // namespace GameStates
