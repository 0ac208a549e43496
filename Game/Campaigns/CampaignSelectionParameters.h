#pragma once
// The scene of the campaign selection screen: a camera, a sketch, a mesh with its attachments, a
// scene effect and the animations played while idle and on selection.
#include "Game/Campaigns/CampaignLimits.h"
#include "Game/Campaigns/CharPool.h"
#include "Game/Campaigns/PoolRef.h"
#include "StdLibrary/Std/StackArray.h"

namespace TXML {
class Node;
}

namespace Campaigns {

struct CampaignSelectionParameters {
    struct AnimationInfo {
        StdLib::PoolRef name;
        int32_t probability = 0;

        bool operator==(const AnimationInfo&) const = default;
    };

    StackArray<AnimationInfo, kMaxAnimations> idleAnimations;
    StackArray<AnimationInfo, kMaxAnimations> selectedAnimations;
    StdLib::PoolRef cameraFileName;
    StdLib::PoolRef sketchFileName;
    StdLib::PoolRef meshFileName;
    StdLib::PoolRef mesh_lpalm;
    StdLib::PoolRef mesh_rpalm;
    StdLib::PoolRef mesh_lshield;
    StdLib::PoolRef mesh_rshield;
    StdLib::PoolRef mesh_head;
    StdLib::PoolRef mesh_custom0;
    StdLib::PoolRef mesh_custom1;
    StdLib::PoolRef mesh_custom2;
    StdLib::PoolRef mesh_custom3;
    StdLib::PoolRef sceneEffect;

    bool operator==(const CampaignSelectionParameters& other) const;

    void ValidateLinks(const StdLib::CharPool& pool) const;

    // Reads a node "CampaignSelection" (an empty node gives empty parameters); texts are
    // interned into `pool`.
    void Load(const TXML::Node& node, StdLib::CharPool& pool);
    void Store(TXML::Node& node, const StdLib::CharPool& pool) const;
};

}  // namespace Campaigns
