#pragma once
// Releases crowds of units from a building on its own (entity extender "entityspawner"), as a
// trading post sends caravans. At a random crowd period it draws a crowd of count min..count max
// members from its member types and queues them on its schedule with growing random delays; each
// entry leaves through the building's door when due, for the spawner's kingdom. A crowd starts
// only while fewer than the spawn limit of its entities are alive; when one of them goes at the
// limit, the crowd timer starts again. Mission scripts and the keep-population logic queue single
// spawns on the same schedule. While disabled nothing starts and entries falling due are dropped
// for good (they stay on the schedule, never spawned).
//
// Saved form (every draw comes from xRnd::randomizer, so peers stay alike):
//     {count 2 4} {seccrowdperiod 10.0 20.0} {secperiodincrowd 1.0 3.0} {spawnlimit 20}
//     {crowdtimer 20016}                      (0.001: due already)
//     {crowdmembership "caravan" "peasant"}   (one per line)
//     {spawnschedule "caravan" 21016 ...}     (type and due moment per line; 0.001: due already)
//     {aliveentities 0x0012 ...}
// A saved count minimum above the maximum + 1, a count outside 0..MAX_CROWD, or a period that is
// negative or not finite is a format error naming the file.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace Game {

class EntitySpawner : public xEntity::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "entityspawner";
    static constexpr const char* SOURCE = "Spawn/EntitySpawner";
    // Told to a spawned entity (no data), and to the spawner with the entity.
    static constexpr unsigned NC_SPAWNED = 71;
    static constexpr unsigned NC_ENTITY_SPAWNED = 72;
    // The largest crowd a saved spawner may describe.
    static constexpr int MAX_CROWD = 100;

    struct Scheduled {
        xEntity::xRaw::eId type;
        uint32_t due = 0;  // game-clock moment; 0 once handled
        eTag tag;
    };

    EntitySpawner();

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new EntitySpawner; }
    static EntitySpawner* FromEntity(const xEntity::eEntity* entity);

    void Quant();
    // Queues one spawn of the type due `delay` seconds from now; the entity gets the tag.
    void Schedule(const xEntity::xRaw::eId& type, float delay, const eTag& tag);
    // Pending spawns of the type.
    int CountScheduled(const xEntity::xRaw::eId& type) const;
    void AddCrowdMember(const std::string& name);
    void RemoveCrowdMember(const std::string& name);
    void RestartCrowdTimer();
    void StartCrowd();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    const std::vector<xEntity::xRaw::eId>& GetMembers() const { return m_members; }
    const std::vector<Scheduled>& GetSchedule() const { return m_schedule; }
    int GetAliveCount() const { return static_cast<int>(m_alive.size()); }
    bool IsAlive(const xEntity::eEntity* entity) const;
    uint32_t GetCrowdTimer() const { return m_crowdTimer; }

    void SetCount(int min, int max) { m_countMin = min, m_countMax = max; }
    void SetCrowdPeriod(float min, float max) { m_crowdPeriodMin = min, m_crowdPeriodMax = max; }
    void SetInCrowdPeriod(float min, float max) { m_inCrowdPeriodMin = min, m_inCrowdPeriodMax = max; }
    void SetSpawnLimit(int limit) { m_spawnLimit = limit; }
    float GetCrowdPeriodMin() const { return m_crowdPeriodMin; }
    int GetCountMin() const { return m_countMin; }
    int GetCountMax() const { return m_countMax; }
    int GetSpawnLimit() const { return m_spawnLimit; }

    void HandleEvent(const eEvent& event) override;
    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    bool IsDestroyed() const;
    void SpawnScheduled(const Scheduled& entry);
    // Whether the spawner may let this entry out now (building state, caravans); says nothing.
    bool MayRelease(const xEntity::xRaw::eId& type) const;
    bool HandleRanges();
    void HandleMembership();
    void HandleFunctions();

    int m_countMin = 1;
    int m_countMax = 1;
    float m_crowdPeriodMin = 10.0f;
    float m_crowdPeriodMax = 10.0f;
    float m_inCrowdPeriodMin = 1.0f;
    float m_inCrowdPeriodMax = 1.0f;
    int m_spawnLimit = 20;
    uint32_t m_crowdTimer = 0;
    std::vector<xEntity::xRaw::eId> m_members;
    std::vector<Scheduled> m_schedule;
    // By object id, so the saved list and any walk over it are the same on every peer.
    std::map<unsigned short, xEntity::eEntity*> m_alive;
    bool m_enabled = true;
};

}  // namespace Game
