/*
 * Passes the end of an animation on its owner to the CreaturesAnim extender of another entity, the
 * one that `creature` identifies in the current scene.
 */
#include "Game/animation/AnimNotifier.h"

#include "Game/animation/CreaturesAnim.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Notify.h"
#include "engine/entity/NotifyScript.h"
#include "engine/scene/Scene.h"

namespace Game::Animation {

void AnimNotifier::OnNotify(xEntity::eNotify& notify) {
    if (notify.Code() != xEntity::NC_AfterAttach::ID) return;
    // Only an owner for which Raw() is null gets the flag.
    if (xEntity::eEntity* owner = Owner(); owner && !owner->Raw())
        xEntity::xFlags::Set(owner, xEntity::xFlags::dont_store_skeleton_state, 1);
    NotifyScript(xEntity::NS_AnimationEnd);
}

void AnimNotifier::OnNotifyScript(const xEntity::eNotifyScript& notify) {
    xEntity::eExtender::OnNotifyScript(notify);
    if (notify.Name() != xEntity::NS_AnimationEnd || !xScene::eScene::the) return;
    // Looked up anew for each event, so no pointer to the creature is kept between animations.
    xEntity::eEntity* entity = xScene::eScene::the->FindEntity(creature);
    if (auto* creatures = xEntity::Extender<CreaturesAnim>(entity)) creatures->OnNotifyScript(notify);
}

}  // namespace Game::Animation
