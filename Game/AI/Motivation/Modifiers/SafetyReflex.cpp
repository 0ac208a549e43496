/*
 * Judges the owner's place each time the safety field reports an update: the same sum of field
 * value and emitter strength that makes the unit flee when negative lets it leave safety mode
 * otherwise. The update names no unit, so each reflex checks its own owner.
 */
#include "Game/AI/Motivation/Modifiers/SafetyReflex.h"

#include "Game/AI/Safety/SafetyField.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/SafetyEmitter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Scene.h"

namespace Game::AI {

SafetyReflex::SafetyReflex() { SetHandler(EV_FIELD_UPDATED, true); }
SafetyReflex::SafetyReflex(const SafetyReflex& other) : MotivationModifier(other) { SetHandler(EV_FIELD_UPDATED, true); }
SafetyReflex::~SafetyReflex() { SetHandler(EV_FIELD_UPDATED, false); }

bool SafetyReflex::Check() const {
    xEntity::eEntity* owner = GetOwner();
    // No owner counts as safe, so HandleEvent doesn't go on to panic.
    if (!owner) return true;
    const SafetyEmitter* emitter = SafetyEmitter::Find(owner);
    if (!emitter)
        xDebug::Error("ai/motivation/SafetyReflex", 40,
                      "Cannot find 'SafetyEmitter' extender. Check '.def' file for errors: expression failed: extender != NULL");
    const EntityNationality* nationality = EntityNationality::Find(owner);
    if (!nationality || !nationality->HasFatherland()) return true;
    const SafetyField* field = SafetyField::Get();
    const float value = field ? field->GetValueAt(nationality->GetFatherland(), owner->Position()) : 0.0f;
    // A field value of -5 with an emitter strength of 3 gives -2, which is dangerous; strength 5
    // gives 0, which is safe. A missing field or emitter adds 0.
    return value + (emitter ? emitter->GetStrength() : 0.0f) >= 0.0f;
}

void SafetyReflex::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_FIELD_UPDATED || !xScene::eScene::the || !xScene::eScene::the->GameMode()) return;
    if (!Check() && MayPanic()) Panic();
}

}  // namespace Game::AI
