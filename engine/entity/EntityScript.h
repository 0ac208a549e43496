#pragma once
// Entity scripts: a definition may have scene functions called when the entity gets a named script
// notification, with the entity as the script's entity (eNotifyScript::Entity):
//
//   {scripts
//       {on "fallen" "ZQ_Fallen"}
//       {on "hit" "Spawn" {entity "blood_splash"} {effector ""}}
//   }
//
// Each "on" names the notification, the scene function (xScene::eFC_Scene) and its parameters, as
// that function's stored page. They run after the entity's extenders heard the notification; the
// scene installs the runner (xScene::RegisterScene), so without a scene library nothing runs.
#include <vector>

#include "engine/core/String.h"

namespace xIo::xSdl {
class eReader;
}

namespace xEntity {

class eEntity;

struct eEntityScript {
    string notification;
    string function;
    string parameters;  // the function's stored page: {key value ...} items as text
};

// Reads the items of {scripts ...} (the reader inside the block). A parameter that is not a named
// item of plain values: EFormat.
std::vector<eEntityScript> ReadEntityScripts(xIo::xSdl::eReader& reader);

using eScriptRunner = void (*)(eEntity* entity, const eEntityScript& script);
void SetScriptRunner(eScriptRunner runner);
eScriptRunner ScriptRunner();

}  // namespace xEntity
