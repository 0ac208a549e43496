#pragma once
// The scene extender "visual_patches_manager": once a level has been loaded (13060) in single play,
// it applies every patch of the visual patches data base. A patch gives each definition it lists,
// and every entity of that definition in the scene, the skeleton and the model-bound extenders of
// the replacing definition (ReplaceSkeleton). Nothing is stored: a loaded game is patched again
// when its level is loaded, its definitions before its saved entities are made (Init), so that
// those come back with the model they were saved with and are left as they were restored.
//
// Events of a replacement: 7000533 {entity, model} before, 7000534 {entity, model} after, and
// 7000532 {ground dummy} just before a replaced building's ground dummy is deleted.
#include "engine/core/Eventable.h"
#include "engine/entity/RawId.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct VisualPatch;

class VisualPatchesManager : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "visual_patches_manager";
    static constexpr int EV_DUMMY_DELETING = 7000532;
    static constexpr int EV_MODEL_CHANGING = 7000533;
    static constexpr int EV_MODEL_CHANGED = 7000534;

    VisualPatchesManager();
    ~VisualPatchesManager() override;

    // Every replacement of the patch, in order: the definition, then each entity of it in the
    // scene's order. With `keepPatched`, one that has the new model already is left as it is.
    static void ApplyPatch(const VisualPatch& patch, bool keepPatched = false);
    // Gives the entity (an instance or a definition's prototype) the model of definition `model`:
    // its skeleton, placer, attachments, animation machine, structure, building, zones and
    // build-area storage. A building keeps its health; missing entities or models skip the steps
    // that need them.
    static void ReplaceSkeleton(xEntity::eEntity* entity, const xEntity::xRaw::eId& model);

    // While a saved game is restored: the patched definitions take their models.
    void Init() override;
    void HandleEvent(const eEvent& event) override;
    int StorePlace() const override { return 0; }
    const eIR_Info& E_StaticInfo() const override;
};

}  // namespace Game
