#include "Game/Campaigns/CampaignSelectionParameters.h"

#include "Game/Campaigns/ListOps.h"
#include "StdLibrary/Std/Assert.h"

namespace Campaigns {

bool CampaignSelectionParameters::operator==(const CampaignSelectionParameters& other) const {
    return SameElements(idleAnimations, other.idleAnimations) &&
           SameElements(selectedAnimations, other.selectedAnimations) && cameraFileName == other.cameraFileName &&
           sketchFileName == other.sketchFileName && meshFileName == other.meshFileName &&
           mesh_lpalm == other.mesh_lpalm && mesh_rpalm == other.mesh_rpalm && mesh_lshield == other.mesh_lshield &&
           mesh_rshield == other.mesh_rshield && mesh_head == other.mesh_head && mesh_custom0 == other.mesh_custom0 &&
           mesh_custom1 == other.mesh_custom1 && mesh_custom2 == other.mesh_custom2 &&
           mesh_custom3 == other.mesh_custom3 && sceneEffect == other.sceneEffect;
}

void CampaignSelectionParameters::ValidateLinks(const StdLib::CharPool& pool) const {
    for (const AnimationInfo& animation : idleAnimations) Assert(pool.IsIn(animation.name));
    for (const AnimationInfo& animation : selectedAnimations) Assert(pool.IsIn(animation.name));
    Assert(pool.IsIn(cameraFileName));
    Assert(pool.IsIn(sketchFileName));
    Assert(pool.IsIn(meshFileName));
    Assert(pool.IsIn(mesh_lpalm));
    Assert(pool.IsIn(mesh_rpalm));
    Assert(pool.IsIn(mesh_lshield));
    Assert(pool.IsIn(mesh_rshield));
    Assert(pool.IsIn(mesh_head));
    Assert(pool.IsIn(mesh_custom0));
    Assert(pool.IsIn(mesh_custom1));
    Assert(pool.IsIn(mesh_custom2));
    Assert(pool.IsIn(mesh_custom3));
    Assert(pool.IsIn(sceneEffect));
}

}  // namespace Campaigns
