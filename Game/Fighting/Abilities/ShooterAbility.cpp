/*
 * Runs a ranged attack in two steps: Shoot requests the animation and restarts the wait, and
 * DistanceHit, called separately, spawns the arrow and hands it a damage record worked out at that
 * moment. Hit deals the damage without an arrow. The time between shots serves twice, as the wait
 * in RestartTimer and as the divisor of the damage, so changing it changes both. None of these
 * methods tests the ready time.
 */
#include "Game/Fighting/Abilities/ShooterAbility.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Fighting/Damage.h"
#include "Game/Weapon/Missile.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Definitions.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "txml/Node.h"

namespace Game {

namespace {
constexpr const char* kSource = "Fighting\\Abilities\\Shooter";
const eTag kMissileBone("p_missile");
const eTag kAttack("attack");
constexpr float kArrowSpeed = 13.0f;
}  // namespace

ShooterAbility::ShooterAbility() { RestartTimer(); }

ShooterAbility::ShooterAbility(float timeDiff) : m_timeDiff(timeDiff) { RestartTimer(); }

// Seconds become milliseconds on the quant clock: at 5000 with 1.5 s the ability is ready at 6500.
// The default of -1 gives a moment one second in the past, so it is ready at once.
void ShooterAbility::RestartTimer() {
    m_readyTime = static_cast<int>(eQuantImpl::current) + static_cast<int>(m_timeDiff * 1000.0f);
}

void ShooterAbility::CopyFrom(const InventoryItem& other) {
    Ability::CopyFrom(other);
    const auto* shooter = dynamic_cast<const ShooterAbility*>(&other);
    // Another kind of item shares only the base fields; the shooter's own stay as they are.
    if (!shooter) return;
    m_target = shooter->m_target.Get();
    m_timeDiff = shooter->m_timeDiff;
    RestartTimer();
    m_arrowModel = shooter->m_arrowModel;
}

void ShooterAbility::EditProperties(eEventable* target) {
    Ability::EditProperties(target);
    if (!xDda::SublevelBegin("Bow")) return;
    if (Utility::DDAParamFloat("Time diff", &m_timeDiff)) Utility::DDAReadFloat(&m_timeDiff);
    string model = m_arrowModel.Text();
    if (Utility::DDAParamString("Arrow model", &model)) {
        Utility::DDAReadString(&model);
        m_arrowModel = xEntity::xRaw::eId(model);
        // A typed id is kept only if its definition is already there or can be loaded now;
        // otherwise it is emptied below.
        if (m_arrowModel.Valid() && !xEntity::xRaw::Definition(m_arrowModel) && !xEntity::xRaw::Load(m_arrowModel)) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Can't load arrow model " << model << " to Bow weapon "
                                                    << GetEditorName() << xConsole::endl;
            m_arrowModel = xEntity::xRaw::eId();
        }
    }
    xDda::SublevelEnd();
}

void ShooterAbility::Shoot(bool& started) {
    if (xEntity::eEntity* owner = GetOwner()) {
        Animation::AnimationRequestNotify request(kAttack);
        request.Send(owner);
    }
    // Reported as started even without an owner, and the wait begins again either way.
    started = true;
    RestartTimer();
}

void ShooterAbility::Hit() {
    xEntity::eEntity* owner = GetOwner();
    // With the default time of -1 the divisor is refused and nothing is dealt.
    DealDamage(owner, m_target.Get(), m_timeDiff, 1, 1.0f);
    // Replaces the full wait with 100 ms: a hit at 5000 makes the ability ready at 5100.
    m_readyTime = static_cast<int>(eQuantImpl::current) + 100;
}

void ShooterAbility::DistanceHit() {
    xEntity::eEntity* owner = GetOwner();
    if (!owner || !xBone::eBone::Find(owner->Skeleton(), kMissileBone)) {
        xDebug::Warning(0, kSource, 0, "MissileWeapon::DistanceHit: can't find \"p_missile\" bone!");
        return;
    }
    xEntity::eEntity* arrow = SpawnArrow(owner, kMissileBone);
    if (!arrow) {
        xDebug::Warning(0, kSource, 0, "MissileWeapon::DistanceHit(): !arrow");
        return;
    }
    Missile* missile = FindArrowMissile(arrow);
    if (!missile) {
        xDebug::Warning(0, kSource, 0,
                        "MissileWeapon: passed arrow model \"" + m_arrowModel.Text() + "\" has no \"Missile\" extender!");
        // The arrow has been spawned by now, so it must be deleted or it would stay behind.
        DeleteEntity(arrow);
        return;
    }
    std::vector<DamageRecord> damage(1);
    // The figures are fixed at the throw, from the levels and statistics both sides have now.
    ComputeDamage(owner, m_target.Get(), m_timeDiff, 1, 1.0f, damage[0]);
    missile->Setup(arrow->Position(), m_target.Get(), std::move(damage), kArrowSpeed);
}

void ShooterAbility::LoadFromNode(const TXML::Node& node) {
    m_timeDiff = node.GetFloat("timeDiff", m_timeDiff);
    m_arrowModel = xEntity::xRaw::eId(node.GetString("missile", m_arrowModel.Text()));
}

void ShooterAbility::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("ability");
    Ability::Save(writer);
    writer.endbl();
    if (m_target.Get()) Utility::StoreEntityId(writer, "target", m_target.Get());
    writer["time_diff"] << m_timeDiff << xIo::xSdl::endl;
    writer["arrow_model"] << m_arrowModel.Text() << xIo::xSdl::endl;
}

void ShooterAbility::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "ability") {
            item.consumed = 1;
            Ability::Load(reader);
        } else if (key == "target") {
            item.consumed = 1;
            if (!Utility::ReadEntityLink(reader, m_target)) xConsole::eWriter() << "Melee::Load: Target entity not found!\n";
        } else if (key == "time_diff") {
            item.consumed = 1;
            reader >> m_timeDiff;
            // The ready time isn't saved, so a loaded ability waits a full period from the moment
            // of loading.
            RestartTimer();
        } else if (key == "arrow_model") {
            item.consumed = 1;
            std::string model;
            reader >> model;
            m_arrowModel = xEntity::xRaw::eId(model);
        }
    });
}

}  // namespace Game
