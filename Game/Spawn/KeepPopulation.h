#pragma once
// The keep-population extender ("keeppopulation") of buildings and sewers that keep a fixed set of
// residents: its definition gives a target number per unit type; every 1.5 s it counts the guild's
// members of each type and asks the entity's spawner for the missing ones (the first 15 s ahead,
// each next one 2 s later, across all types), and it enrols every unit of those types that the
// spawner brings out (notification 72) in the guild. The guild is the building's, else the
// sewers'. An entity without a guild or an entity spawner schedules nothing (warned once).
//
//     {"keeppopulation" {targetpopulation "rabbit" 2 "wolf" 1}}
//
// Nothing is saved: each update counts afresh, and spawns still pending are the spawner's.
#include <vector>

#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace Game {

class Guild;

class KeepPopulation : public xEntity::eExtender, public InfrequentQuantSubscriber {
public:
    static constexpr const char* NAME = "keeppopulation";
    static constexpr unsigned NC_UNIT_CAME_OUT = 72;
    static constexpr float UPDATE_PERIOD = 1.5f;
    static constexpr float FIRST_DELAY = 15.0f;
    static constexpr float DELAY_STEP = 2.0f;

    struct Record {
        xEntity::xRaw::eId type;
        int count = 0;
    };

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new KeepPopulation; }

    static KeepPopulation* FromEntity(const xEntity::eEntity* entity);

    const std::vector<Record>& TargetPopulation() const { return m_target; }
    // The counts of the last update, in the target's order.
    const std::vector<Record>& CurrentPopulation() const { return m_current; }
    // Counts the members and schedules the missing ones.
    void Update();
    void OnInfrequentQuant() override { Update(); }

    void OnNotify(xEntity::eNotify& notify) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    Guild* FindGuild() const;
    // The record of the type, or null.
    Record* FindCurrent(const xEntity::xRaw::eId& type);

    std::vector<Record> m_target;
    std::vector<Record> m_current;
    bool m_warned = false;
};

}  // namespace Game
