#pragma once
// A unit's bought upgrade, waiting for its moment (entity extender "delayed_unit_upgrade"): after
// `delay` seconds the unit is replaced by a new one of the target type that keeps its kingdom,
// guild, shown name, level, tags and lord id, gets 100 on its personal card (zqDefaultUpgraded-
// UnitTreasures) and game event 7000359 {old unit, new unit} goes out. A knocked-back or dead unit
// waits (and says so on the console every quant); a unit whose guild is gone is never replaced.
//
// Saved form: {delay 1.0} {elapsed 0.5} {target "hero_paladin"} {owner_guild 0x0004}, the guild only
// while it exists.
#include <string>

#include "engine/core/EventData.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class DelayedUnitUpgrade : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "delayed_unit_upgrade";
    static constexpr int EV_UNIT_UPGRADED = 7000359;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new DelayedUnitUpgrade; }

    static DelayedUnitUpgrade* FromEntity(const xEntity::eEntity* entity);

    // Who records that a lord carried through a campaign (its lord id) is now the upgraded unit:
    // the profiles install it (Game/user/UpgradedLords.h); replaces the one before.
    using UpgradedLordRecorder = void (*)(const std::string& lordId, const xEntity::eEntity* upgraded);
    static void SetUpgradedLordRecorder(UpgradedLordRecorder recorder);

    void Start(float delay, const xEntity::xRaw::eId& target, xEntity::eEntity* guild);
    float Delay() const { return m_delay; }
    float Elapsed() const { return m_elapsed; }
    const xEntity::xRaw::eId& Target() const { return m_target; }
    xEntity::eEntity* OwnerGuild() const { return m_ownerGuild.Get(); }

    void OnNotify(xEntity::eNotify& notify) override;
    void Update();

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    // The new unit in the old one's place; null when nothing could be spawned.
    xEntity::eEntity* Replace(xEntity::eEntity* unit, xEntity::eEntity* guild);

    float m_delay = 0.0f;
    float m_elapsed = 0.0f;
    xEntity::xRaw::eId m_target;
    eSoftLink<xEntity::eEntity> m_ownerGuild;
};

// The data of event 7000359.
class UnitUpgradedEventData : public eEventData {
public:
    UnitUpgradedEventData(xEntity::eEntity* o, xEntity::eEntity* n) : oldUnit(o), newUnit(n) {}
    const char* ClassName() const override { return "class Game::UnitUpgradedEventData"; }
    xEntity::eEntity* oldUnit;
    xEntity::eEntity* newUnit;
};

}  // namespace Game
