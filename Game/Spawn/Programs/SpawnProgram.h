#pragma once
// A named spawn program: what to spawn (its selected spawn type: 0 units, 1 buildings), how many
// per period ("count": one number n draws 1..n, two numbers a b draw min+1..max), the period
// ("spawn time", seconds), the most alive per spawner ("max count"), the gold each spawned entity
// carries, and whether a lair spawns at once on its first quant ("First wave").
//
// Every draw comes from xRnd::randomizer, so peers draw alike.
#include <array>
#include <memory>
#include <string>

#include "engine/core/SoftLinkable.h"
#include "engine/core/Tag.h"
#include "engine/dda/Server.h"
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpawnTypeImp;
class SpawnProgramExecutor;
class SpawnProgramCollectionBase;

class SpawnProgram : public xDda::eServer, public eSoftLinkable {
public:
    enum : int { TYPE_UNITS = 0, TYPE_BUILDINGS = 1, TYPE_SLOTS = 3 };
    // The largest count bound and max count a program may hold: a count text beyond it is
    // refused like an unparsable one, a stored max count beyond it is a format error.
    static constexpr int MAX_COUNT = 1000;

    SpawnProgram();
    ~SpawnProgram() override;
    SpawnProgram(const SpawnProgram&) = delete;
    SpawnProgram& operator=(const SpawnProgram&) = delete;

    string DDA_Name() const override { return "spawn_program"; }
    void DDA_Handle() override;

    std::unique_ptr<SpawnProgramExecutor> CreateExecutor(xEntity::eEntity* spawner, const eTag& tag,
                                                         SpawnProgramCollectionBase* collection);
    bool CheckPrerequisites(const xEntity::eEntity* spawner) const;
    const xEntity::xRaw::eId& GetSpawnTypeId() const;
    bool IsPostSpawn() const;
    // The max count of entities at the spawner at once, tracked by nobody.
    void PostSpawn(xEntity::eEntity* spawner);
    // One entity at the position, holding the program's gold as its treasure.
    xEntity::eEntity* SpawnAt(xEntity::eEntity* spawner, const Vec3& position);
    // One entity at the spawner's door; a unit's purse holds at least the program's gold.
    xEntity::eEntity* SpawnFromSpawner(xEntity::eEntity* spawner);
    // The two bounds and the number to spawn this period.
    void RollCount(int& first, int& second, int& count) const;

    // The selected spawn type object, or null (type -1 or 2).
    SpawnTypeImp* GetSpawnType() const;
    SpawnTypeImp* GetSpawnType(int index) const;
    int GetSpawnTypeIndex() const { return m_spawnType; }
    void SetSpawnTypeIndex(int index) { m_spawnType = index; }

    const eTag& GetTag() const { return m_tag; }
    void SetTag(const eTag& tag) { m_tag = tag; }

    // Replaces the count text and parses its bounds (see ParseCount).
    void SetCountText(const string& text);
    const string& GetCountText() const { return m_countText; }
    int GetFirstBound() const { return m_countFirst; }
    int GetSecondBound() const { return m_countSecond; }
    float GetSpawnTime() const { return m_spawnTime; }
    void SetSpawnTime(float seconds) { m_spawnTime = seconds; }
    int GetMaxCount() const { return m_maxCount; }
    void SetMaxCount(int count) { m_maxCount = count; }
    float GetGold() const { return m_gold; }
    void SetGold(float gold) { m_gold = gold; }
    bool IsFirstWave() const { return m_firstWave; }
    void SetFirstWave(bool firstWave) { m_firstWave = firstWave; }

private:
    void ParseCount();

    bool m_firstWave = false;
    float m_gold = 0.0f;
    string m_countText;
    int m_countFirst = 0;
    int m_countSecond = 0;
    float m_spawnTime = 1.0f;
    int m_maxCount = 16;
    std::array<std::unique_ptr<SpawnTypeImp>, TYPE_SLOTS> m_types;
    int m_spawnType = TYPE_UNITS;
    eTag m_tag;
};

}  // namespace Game
