/*
 * Moves each running fade along with time and writes it into the entity's opacity. FadeIn and
 * FadeOut either settle an entity at once or get its record from Take; Quant later carries the
 * record to 0 or 1 and gives it back through Free. The need-render flag links this to the fog: it
 * stays on through a fade out, goes off at the end, and FogOfWar::IsEntityVisible reads it.
 */
#include "Game/FogOfWar/FogManager.h"

#include "Game/FogOfWar/FogOfWar.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Opacity.h"

namespace Game {

namespace {

float& Opacity(xEntity::eEntity* entity) { return xEntity::xOpacity::Get(&FogManager::static_info, entity); }
void NeedRender(xEntity::eEntity* entity, bool on) { xEntity::xFlags::Set(entity, FogOfWar::FlagNeedRender(), on ? 1 : 0); }

}  // namespace

xScene::eExtender::eIR_Info FogManager::static_info;

FogManager::FogManager() {
    m_fades.reserve(RESERVED);
    m_free.reserve(RESERVED);
    SetHandler(xEntity::EVENT_ENTITY_REMOVED, true);
}

FogManager* FogManager::Get() { return SE_Get<FogManager>(static_info); }

void FogManager::Init() { SetHandler(xEntity::EVENT_ENTITY_REMOVED, true); }

// Searches the running fades first, so that an entity has at most one record and a reversed fade
// goes on in it. The reference holds only until the next Take, which may grow the vector.
FogManager::Fade& FogManager::Take(xEntity::eEntity* entity) {
    for (Fade& fade : m_fades)
        if (fade.entity == entity) return fade;
    size_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = m_fades.size();
        m_fades.push_back({});
    }
    m_fades[index].entity = entity;
    ++m_live;
    return m_fades[index];
}

void FogManager::Free(size_t index) {
    // The record stays in place with a null entity, so the other indexes remain valid.
    m_fades[index].entity = nullptr;
    m_free.push_back(index);
    --m_live;
}

void FogManager::FadeIn(xEntity::eEntity* entity, bool instant) {
    if (!entity) return;
    float& opacity = Opacity(entity);
    if (opacity > 0.95f || instant) {
        opacity = 1.0f;
    } else {
        // An entity that is not drawn starts from 0. One caught fading out at 0.4 goes on from 0.4
        // and needs 0.6 more.
        if (xEntity::xFlags::Get(entity, FogOfWar::FlagNeedRender()) == 0) opacity = 0.0f;
        Fade& fade = Take(entity);
        fade.out = false;
        fade.value = opacity;
    }
    NeedRender(entity, true);
}

void FogManager::FadeOut(xEntity::eEntity* entity, bool instant) {
    if (!entity) return;
    float& opacity = Opacity(entity);
    if (opacity < 0.05f || instant) {
        opacity = 0.0f;
        NeedRender(entity, false);
        return;
    }
    Fade& fade = Take(entity);
    fade.out = true;
    fade.value = opacity;
    // Drawing has to go on until Quant reaches 0, or the entity would vanish as its fade begins.
    NeedRender(entity, true);
}

void FogManager::Quant(unsigned) {
    const float dt = eQuantImpl::delta;
    int seen = 0;
    for (size_t i = 0; i < m_fades.size() && seen < m_live; ++i) {
        Fade& fade = m_fades[i];
        if (!fade.entity) continue;
        ++seen;
        fade.value += fade.out ? -dt : dt;
        float& opacity = Opacity(fade.entity);
        if (!fade.out && fade.value >= 1.0f) {
            opacity = 1.0f;
            NeedRender(fade.entity, true);
            Free(i);
        } else if (fade.out && fade.value <= 0.0f) {
            opacity = 0.0f;
            NeedRender(fade.entity, false);
            Free(i);
        } else {
            opacity = fade.value;
        }
    }
}

void FogManager::HandleEvent(const eEvent& event) {
    if (event.Id() != xEntity::EVENT_ENTITY_REMOVED || m_live == 0) return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    if (!data || !data->Entity()) return;
    for (size_t i = 0; i < m_fades.size(); ++i)
        if (m_fades[i].entity == data->Entity()) {
            Free(i);
            NeedRender(data->Entity(), true);
            break;
        }
}

}  // namespace Game
