#pragma once
// The unique names of the scene's entities (scene extender "NameManager"): designers and mission
// scripts find one entity by the name it was given. Each name maps to a soft link, so a name whose
// entity went away finds nothing and still holds the name. The map is not saved: the entities'
// name extenders enter their names again as they load.
//
//     if (xEntity::eEntity* gate = Game::NameManager::Get()->FindEntityByName("north_gate")) ...
//
// Names are entered and moved with Rename. The designer finds an entity on the manager's editor
// page ("FindEntityByName", a choice of every name): it is selected and the camera goes to it.
#include <map>

#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/core/String.h"
#include "engine/dda/ValueInfo.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class NameManager : public xScene::eExtenderDDA, public eEventable {
public:
    static constexpr const char* NAME = "NameManager";

    // The current scene's manager, or null.
    static NameManager* Get();

    // The entity registered under the name, or null (not registered, or its entity is gone). With
    // select, the entity found becomes the only one selected in the current scene control (when it
    // is the editor's entity manager) and the camera is placed at it.
    xEntity::eEntity* FindEntityByName(const string& name, bool select = false) const;
    // Moves the entity from the old name to the new one: equal names change nothing (true); a new
    // name held already (by any entity) is refused (false); otherwise the old name, when not
    // empty, is removed and the new one, when not empty, entered (true). Renaming to "" removes.
    bool Rename(xEntity::eEntity* entity, const string& oldName, const string& newName);
    // Every registered name, in map order.
    const std::map<string, eSoftLink<xEntity::eEntity>>& Names() const { return m_names; }

    string DDA_Name() const override { return NAME; }
    // The page's one parameter "FindEntityByName": a name picked there is found and selected; a
    // name not registered warns "Entity with name "<name>" not found!".
    void DDA_Handle() override;
    int DdaFlags() const override { return 2; }
    int StorePlace() const override { return xScene::PLACE_MAP | xScene::PLACE_MISSION | xScene::PLACE_STATE; }
    const eIR_Info& E_StaticInfo() const override;
    void Init() override;
    void Destroy() override;
    // A removed entity (13031) gives its names back at once, so a new entity may take them in the
    // same quant (an upgraded unit keeps its name).
    void HandleEvent(const eEvent& event) override;

private:
    std::map<string, eSoftLink<xEntity::eEntity>> m_names;
};

// The editor's list of the scene's unique names, in map order (nothing without a scene).
void GetNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// The entity of that unique name in the current scene, without selecting it; null without one.
xEntity::eEntity* FindEntityByName(const string& name);

}  // namespace Game
