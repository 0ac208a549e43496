/*
 * Flies a missile quant by quant along a parabola and delivers its hit. Setup fixes the start
 * point and the first aim; then each quant notification runs Step, which tests for arrival, moves
 * the owner and calls Aim to bend the curve to where the target is now. Step relies on the slope
 * and curvature left by the last Aim, or by loading, so these must be in place before it runs. An
 * active missile arrives through the virtual Hit, after which its owner is deleted. The height
 * limit is one value shared by all missiles.
 */
#include "Game/Weapon/Missile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/AI/Attacker.h"
#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Fighting/DamageRecordSdl.h"
#include "Game/Fighting/LogicEffects.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/Weapon/MagicMissile.h"
#include "Game/Weapon/MaxHeightCommand.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/geometry/Matrix33.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Arguments.h"

namespace Game {

namespace {

constexpr float DEFAULT_MAX_HEIGHT = 200.0f;
// Engine state bit: the entity's quant usage is left alone.
constexpr uint32_t STATE_KEEP_QUANT_USAGE = 0x100;
const eTag kChest("chest_fx_point");
const eTag kRoot("root");

float& MaxHeightValue() {
    static float height = DEFAULT_MAX_HEIGHT;
    return height;
}

// Height is left out: arrival and the distance along the parabola are both measured on the ground
// plane.
float FlatDistance(const Vec3& a, const Vec3& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

void WritePoint(xIo::xSdl::eWriter& writer, const char* key, const Vec3& point) {
    writer[key] << point.x << point.y << point.z << xIo::xSdl::endl;
}

}  // namespace

// A magic missile keeps a slot of its own; either kind answers as the entity's missile.
Missile* Missile::FromEntity(const xEntity::eEntity* entity) {
    if (Missile* missile = FindExtender<Missile>(entity)) return missile;
    return FindExtender<Magic::MagicMissile>(entity);
}

float Missile::MaxHeight() { return MaxHeightValue(); }
void Missile::SetMaxHeight(float height) { MaxHeightValue() = height; }

void Missile::Setup(const Vec3& start, xEntity::eEntity* target, std::vector<DamageRecord> damage, float speed) {
    if (m_active) return;
    m_startPt = start;
    // Records past the limit are cut from the end without a warning, unlike in LoadDamages.
    if (damage.size() > static_cast<std::size_t>(MAX_DAMAGES)) damage.resize(MAX_DAMAGES);
    m_damages = std::move(damage);
    m_velocity = speed;
    m_target = target;
    // Start, records and speed are already taken here, but m_active stays false, so arrival
    // deletes the owner without calling Hit.
    if (!target) {
        xDebug::Warning(0, "Weapon\\Missile", 0, "Info for setup missile is not complete. Canceling");
        return;
    }
    m_targetPt = target->Position();
    // A thinking attacker knows where on its target it aimed (a building's attack point); a stale
    // point gives a drawn one, so a missile never takes a new attack point.
    if (!m_damages.empty())
        if (Attacker* attacker = Attacker::FromEntity(m_damages.front().attacker.Get());
            attacker && attacker->IsActive() && attacker->GetTarget() == target)
            attacker->GetAttackPosition(m_targetPt, true);
    m_active = true;
    // Step uses m_k and m_alphaFactor before it calls Aim itself, so they have to fit this target
    // already.
    Aim();
}

void Missile::AddEffect(const eTag& name, xEntity::eEntity* anchor, const eTag& bone) {
    if (m_effects.size() >= static_cast<std::size_t>(MAX_EFFECTS)) return;
    Effect effect;
    effect.name = name;
    effect.anchor = anchor;
    effect.bone = bone;
    m_effects.push_back(std::move(effect));
}

void Missile::Aim() {
    // A building keeps the point chosen in Setup and a lost target the last one known, so the
    // missile still has somewhere to come down.
    if (xEntity::eEntity* target = m_target.Get(); target && !Building::FromEntity(target)) {
        const xBone::eBone* chest = xBone::eBone::Find(target->Skeleton(), kChest);
        m_targetPt = chest ? chest->WorldPosition() : target->Position();
    }
    const float dx = m_targetPt.x - m_startPt.x;
    const float dy = m_targetPt.y - m_startPt.y;
    const float d2 = dx * dx + dy * dy;
    // Right under or over the start the parabola has no slope; the next step hits at once.
    if (d2 <= 0.0f) return;
    m_alphaFactor = 0.01f * std::pow(d2, 0.04f);
    // The slope is solved so that the curve meets the aim point: at s = sqrt(d2), k s -
    // alphaFactor s^2 gives back the height difference. For 100 flat units and a target 10 higher,
    // k = (144.544 + 10) / 100 = 1.54544.
    m_k = (m_alphaFactor * d2 + m_targetPt.z - m_startPt.z) / std::sqrt(d2);
}

void Missile::Step(float dt) {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    const Vec3 p = owner->Position();
    const float remaining = FlatDistance(p, m_targetPt);
    const float stride = m_velocity * dt;
    // Only the flat distance counts, whatever the height above the aim point. A level shot from
    // height 0 peaks at alphaFactor x d2 / 4, which reaches 200 at about 228 flat units, so with
    // the default limit a longer one ends in the air.
    if (stride > remaining || p.z >= MaxHeight()) {
        if (m_active) {
            // Cleared before Hit, so that a Step reached again from within it cannot hit twice.
            m_active = false;
            Hit();
        }
        DeleteEntity(owner);
        return;
    }
    Vec3 f(m_targetPt.x - p.x, m_targetPt.y - p.y, 0.0f);
    // A vector this short (about 0.003 units) gives no dependable direction, so a fixed one is
    // used.
    if (f.SqrLength() <= 1e-5f) f = Vec3::I;
    else f.Normalize();
    Vec3 q(p.x + f.x * stride, p.y + f.y * stride, 0.0f);
    const float s = FlatDistance(m_startPt, q);
    // The height of the curve one flat stride ahead. s is counted from the start point, not from
    // p, because the slope and curvature are.
    q.z = m_k * s - m_alphaFactor * s * s + m_startPt.z;
    Vec3 w = q - p;
    if (w.SqrLength() <= 1e-10f) w = Vec3::K;
    else w.Normalize();
    // The owner moves one stride along the straight line towards q, so its speed in space is
    // m_velocity and its flat progress is smaller where the curve is steep. From (0, 0, 0) towards
    // (100, 0, 0) at speed 10 with dt 0.1: q = (1, 0, 1.431), w = (0.573, 0, 0.820), and with a
    // stride of 1 that is also the new position.
    owner->SetMatrix(Matrix34(Matrix33::RotateToVector(w), p + w * stride));
    // The start point stays, so a moving target bends the whole curve; the next step then heads
    // from the present position towards the new one.
    Aim();
}

void Missile::Hit() {
    UnitActions::SummonedUnits summoned;
    // The effects depend on the result of applying the records: when it is false, none is played.
    if (UnitActions::ApplyRecordList(m_damages, summoned)) PlayEffects();
}

void Missile::PlayEffects() {
    for (const Effect& effect : m_effects) PlayEffectOnBone(effect.anchor.Get(), effect.name, effect.bone);
}

void PlayEffectOnBone(xEntity::eEntity* anchor, const eTag& effect, const eTag& bone) {
    if (!anchor) return;
    eTag on = bone;
    // Both forms are replaced by the root bone's real name, which differs between skeletons.
    if (on.str().empty() || on == kRoot) {
        const xBone::eSkeleton* skeleton = anchor->Skeleton();
        const xBone::eBone* root = skeleton ? skeleton->Root() : nullptr;
        if (!root) return;
        on = root->Name();
    }
    SpawnLinkedOnBone(anchor, on, xEntity::xRaw::eId(effect.str()), true, false);
}

void Missile::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Quant::ID: Step(eQuantImpl::delta); break;
        case xEntity::NC_Attach::ID: Notify(xEntity::NC_Quant::ID, 0); break;
        case xEntity::NC_AfterAttach::ID:
            if (Owner() && !(Owner()->State() & STATE_KEEP_QUANT_USAGE)) Owner()->UpdateQuantUsage();
            break;
        default: break;
    }
}

void Missile::Store(xIo::xSdl::eWriter& writer, const eResource*) {
    WritePoint(writer, "startpt", m_startPt);
    WritePoint(writer, "targetpt", m_targetPt);
    writer["velocity"] << m_velocity << xIo::xSdl::endl;
    writer["k"] << m_k << xIo::xSdl::endl;
    writer["alphafactor"] << m_alphaFactor << xIo::xSdl::endl;
    writer["active"] << m_active << xIo::xSdl::endl;
    {
        xIo::xSdl::eWriter::eBlock damages(writer, "damages");
        for (const DamageRecord& record : m_damages) {
            xIo::xSdl::eWriter::eBlock block(writer, "damage");
            StoreDamageRecord(writer, record);
        }
    }
    xIo::xSdl::eWriter::eBlock effects(writer, "effects");
    for (const Effect& effect : m_effects) {
        const xEntity::eEntity* anchor = effect.anchor.Get();
        // An anchor that is gone has no actor id to write; a dead one is dropped together with its
        // effect.
        if (!anchor || !Death::IsEntityAlive(anchor)) continue;
        // LoadEffects reads name, anchor and bone in this same order.
        writer["effect"] << effect.name.str();
        writer << xIo::xSdl::hex << anchor->ActorId();
        writer << effect.bone.str() << xIo::xSdl::endl;
    }
}

void Missile::LoadDamages(xIo::xSdl::eReader& reader) {
    m_damages.clear();
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "damage") return;
        item.consumed = 1;
        item.reader.ListItem();
        DamageRecord record;
        // Read before the limit is tested, so that a surplus record is still taken from the
        // reader. Of 32 records the first 30 are kept, with two warnings.
        LoadDamageRecord(reader, record);
        if (m_damages.size() >= static_cast<std::size_t>(MAX_DAMAGES)) {
            xDebug::Warning(1, "Weapon\\Missile", 0,
                            "missile: more than " + std::to_string(MAX_DAMAGES) + " damage records; the rest are passed over");
            return;
        }
        m_damages.push_back(std::move(record));
    });
}

void Missile::LoadEffects(xIo::xSdl::eReader& reader) {
    m_effects.clear();
    m_effects.reserve(MAX_EFFECTS);
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "effect") return;
        item.consumed = 1;
        item.reader.ListItem();
        std::string name;
        std::string bone;
        reader >> name;
        xEntity::eEntity* anchor = Utility::ReadEntityReference(reader);
        reader >> bone;
        if (m_effects.size() >= static_cast<std::size_t>(MAX_EFFECTS)) {
            xDebug::Warning(1, "Weapon\\Missile", 0,
                            "missile: more than " + std::to_string(MAX_EFFECTS) + " effects; the rest are passed over");
            return;
        }
        Effect effect;
        effect.name = eTag(name);
        effect.anchor = anchor;
        effect.bone = eTag(bone);
        m_effects.push_back(std::move(effect));
    });
}

void Missile::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (!it.Named()) return;
    const std::string& key = it.Token();
    xIo::xSdl::eReader& reader = it.reader;
    // Set first and withdrawn in the last branch, so a new key needs only a branch of its own.
    it.consumed = 1;
    if (key == "startpt") m_startPt = Utility::ReadFinitePoint(reader, "startpt");
    else if (key == "targetpt") m_targetPt = Utility::ReadFinitePoint(reader, "targetpt");
    else if (key == "velocity") m_velocity = Utility::ReadFiniteFloat(reader, "velocity");
    else if (key == "k") m_k = Utility::ReadFiniteFloat(reader, "k");
    else if (key == "alphafactor") m_alphaFactor = Utility::ReadFiniteFloat(reader, "alphafactor");
    else if (key == "frequency") Utility::ReadFiniteFloat(reader, "frequency");
    else if (key == "active") reader >> m_active;
    else if (key == "damages") LoadDamages(reader);
    else if (key == "effects") LoadEffects(reader);
    else it.consumed = 0;
}

void Missile::MakeInstance(const eResource* prototype, unsigned long) {
    // The cast gives null for a missing prototype or one of another type, and the fields then keep
    // their values. A magic missile's prototype passes, being a Missile too.
    const auto* source = dynamic_cast<const Missile*>(prototype);
    if (!source || source == this) return;
    m_startPt = source->m_startPt;
    m_targetPt = source->m_targetPt;
    m_velocity = source->m_velocity;
    m_k = source->m_k;
    m_alphaFactor = source->m_alphaFactor;
    m_active = source->m_active;
    m_damages = source->m_damages;
    m_target = source->m_target.Get();
}

void RegisterMissiles() {
    Utility::RegisterEntityExtender<Missile>();
    Utility::RegisterEntityExtender<Magic::MagicMissile>();
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqMaxHeight>("zqMaxHeight");
}

}  // namespace Game

namespace xConsole {

int eAtom_zqMaxHeight::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // The result starts as an error and is replaced only after the height is set, so both early
    // returns report failure although the function returns 0 throughout.
    xScript::SetErr(result);
    float height = 0.0f;
    if (!xScript::GetFloatArgument(height, args[0], "")) return 0;
    if (Game::Multiplayer::Initialized()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "zqMaxHeight: changes every missile; refused in a multiplayer game"
                                                << xConsole::endl;
        return 0;
    }
    // Missiles in flight meet the new limit in their next Step: with 50, one at height 60 ends
    // then.
    Game::Missile::SetMaxHeight(height);
    result = xDda::eValue();
    return 0;
}

}  // namespace xConsole
