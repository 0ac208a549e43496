/*
 * Drives an entity round a circle from one process-wide settings object, so the page, SetOn and
 * Step work on the same values. Attaching subscribes to the notifications; the quant then calls
 * Step with the current delta, and Step advances the angle and replaces the owner's matrix.
 * Switching on goes through SetOn, since that records the centre Step builds on.
 */
#include "Game/animation/CircleMove.h"

#include <cmath>
#include <numbers>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Entry.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extenders.h"
#include "engine/entity/Notify.h"
#include "engine/geometry/Matrix34.h"
#include "engine/scene/Land.h"

namespace Game::Animation {

CircleMove::Settings& CircleMove::Shared() {
    static Settings settings;
    return settings;
}

void CircleMove::ResetShared() { Shared() = Settings{}; }

void CircleMove::SetOn(bool on) {
    Settings& settings = Shared();
    settings.on = on;
    xEntity::eEntity* owner = Owner();
    // Without an owner the switch is still recorded, but the centre stays as it was.
    if (!owner) return;
    if (on) {
        settings.centre = owner->Position();
    } else {
        const Vec3 centre = settings.centre;
        owner->SetPlacement(&centre, nullptr);
    }
}

void CircleMove::Step(float seconds) {
    Settings& settings = Shared();
    xEntity::eEntity* owner = Owner();
    if (!settings.on || !owner) return;
    constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
    settings.angle += std::fmod(settings.speed * seconds, TWO_PI);
    const float r = settings.radius;
    const float c = std::cos(settings.angle);
    const float s = std::sin(settings.angle);
    // With radius 5 and angle 0 this gives the centre plus (5, 5), about 7.07 away, since r(c - s)
    // and r(c + s) form a vector of length r * sqrt(2).
    Vec3 point(settings.centre.x + r * c - r * s, settings.centre.y + r * c + r * s, 0.0f);
    point.z = xScene::LandAltitude(point.x, point.y) + settings.centre.z;
    Vec3 direction = point - owner->Position();
    // The heading runs from the place still held to the new point, so it is taken before
    // SetMatrix. A step of 0.00001 or less gives no usable direction and falls back to a fixed
    // axis.
    direction = direction.SqrLength() > 1e-10f ? direction.Normalized() : Vec3::K;
    owner->SetMatrix(Matrix34(Matrix33::RotateToVector(direction), point));
}

void CircleMove::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_GetVelocity::ID);
            break;
        case xEntity::NC_AfterAttach::ID: QuantUse(true); break;
        case xEntity::NC_Quant::ID: Step(eQuantImpl::delta); break;
        case xEntity::NC_GetVelocity::ID:
            if (const xEntity::eEntity* owner = Owner())
                static_cast<xEntity::NC_GetVelocity&>(notify).Value =
                    owner->Matrix().rot.row[0] * (Shared().speed * eQuantImpl::delta);
            break;
        default: break;
    }
}

void CircleMove::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (!xDda::SublevelBegin("circle move")) return;
    Settings& settings = Shared();
    // Edited as a copy, because a change has to pass through SetOn to record the centre or put the
    // owner back; speed and radius need no such step and are written in place.
    bool on = settings.on;
    if (Utility::DDAParamBool("do", &on)) {
        Utility::DDAReadBool(&on);
        SetOn(on);
    }
    if (Utility::DDAParamFloat("speed", &settings.speed)) Utility::DDAReadFloat(&settings.speed);
    if (Utility::DDAParamFloat("radius", &settings.radius)) Utility::DDAReadFloat(&settings.radius);
    xDda::SublevelEnd();
}

bool IsCircleMoveCandidate(xEntity::eEntity* entity) {
    return entity && !entity->RawId().Valid() && entity->Extenders().Find("fx") != nullptr;
}

void RegisterCircleMove() {
    Utility::RegisterEntityExtender<CircleMove>();
    static eEntry<bool (*)(xEntity::eEntity*)> test(CircleMove::NAME, &IsCircleMoveCandidate);
    eEntry<bool (*)(xEntity::eEntity*)>::eDef::Get().Append(test);
}

}  // namespace Game::Animation
