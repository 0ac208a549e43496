#pragma once
// A unit's level and the experience gathered towards the next one (entity extender "level").
// Reaching the experience the next level needs raises the level: the unit's extenders hear
// notification 53 (the new level, true), which raises the health and mana maxima, the level-up
// effect plays at the unit's head, the unit's voice says "level_up" when it is the current
// player's, and event 7000338 tells the interface. A gain that spans several levels announces
// only the level finally reached. The highest level is reached only through experience; there,
// experience is ignored. A locked level neither gains experience nor changes its table.
//
// The table: entry i is the experience that takes a unit from level i - 1 to i,
// (i + 4) x (i + 4) x 2 + 50 (level 2 needs 122, level 3 148, level 10 442).
//
// As the level grows, the models of the unit type's upgrade entries up to the current level are
// hung on the unit (the unit decoration tables), once each: the level last dressed is saved.
//
// Definition and saved form:
//     {maxlevel 10}                 // definitions; read as a float and truncated ("7.9" is 7)
//     {currentlevel 3} {currentexperience 30.0} {locked} {lastlevelupdatedview 3}
// Stored: the level and the experience where they differ from the definition, "locked" when set,
// "lastlevelupdatedview" always; the table comes from the definition. The older key
// "currentexperiens" loads too. A level below 1 or experience that is not a finite number is
// refused; a level above the highest one is warned about and kept, and such a unit takes no
// experience.
#include <vector>

#include "engine/core/EventData.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Level : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "level";
    static constexpr unsigned NC_LEVEL_CHANGED = 53;
    static constexpr int EV_LEVEL_UP = 7000338;
    static constexpr int HIGHEST_MAX_LEVEL = 100;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }

    // The entity's level; -1 for null or an entity without the extender.
    static int GetEntityLevel(const xEntity::eEntity* entity);

    int GetMaxLevel() const { return m_maxLevel; }
    int GetLevel() const { return m_currentLevel; }
    float GetExperience() const { return m_currentExperience; }
    int GetLastLevelUpdatedView() const { return m_lastLevelUpdatedView; }
    bool IsLocked() const { return m_locked; }
    // Locks the level (a unit in the air gains nothing) and unlocks it.
    void SetLocked(bool locked) { m_locked = locked; }
    // Entry i of the table (0 outside it).
    float NeededFor(int level) const;
    int TableSize() const { return static_cast<int>(m_table.size()); }

    // Adds experience and raises the level as far as it reaches. Nothing when locked or at (or,
    // from saved data, above) the highest level; the sign is not tested.
    void AddExperience(float x);
    // Sets a level from 2 to below the highest one with no experience, dresses the unit and tells
    // its extenders 53 (level, false); no effect, voice or event. Nothing when locked.
    void SetLevel(int level);
    static void SetLevel(Level* level, int value) {
        if (level) level->SetLevel(value);
    }
    // The highest level (at most 100; -1 empties the table) and its table. Nothing when locked or
    // above 100; below -1 is refused with a warning.
    void SetMaxLevel(int n);
    // The experience bar: 0 at the highest level, else the share of the next level's need, in %.
    float GetProgressPercent() const;

    void OnNotify(xEntity::eNotify& notify) override;
    // Read-only "max", "current", "experience" and the sub-level "Levels points"; the function
    // "AddExperience" (a float "experience", at least 0).
    void DDA_Handle() override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new Level; }

private:
    bool TakesExperience() const { return !m_locked && m_currentLevel < m_maxLevel; }
    void CheckLevelUp();
    void Announce(bool byExperience);
    // Hangs the models of the upgrade entries above the level last dressed, up to the current one.
    void ApplyVisuals();
    void PlayLevelUp();

    int m_maxLevel = 1;
    int m_currentLevel = 1;
    int m_lastLevelUpdatedView = 0;
    float m_currentExperience = 0.0f;
    std::vector<float> m_table = std::vector<float>(2, 0.0f);
    bool m_locked = false;
};

// The entity's level extender; a missing one is reported ("Cannot find 'Level' extender. Check
// '.def' file for errors", EntityExtenders/Level line 101) and thrown (EMissingExtender).
Level* GetLevelExtender(const xEntity::eEntity* entity);

// Notification 53: the level (or the statistics) changed; `byExperience` is false for a level set
// directly and for a change of statistics.
class LevelChangedNotify : public xEntity::eNotify {
public:
    LevelChangedNotify(int newLevel, bool experience)
        : xEntity::eNotify(Level::NC_LEVEL_CHANGED), level(newLevel), byExperience(experience) {}
    int level;
    bool byExperience;
};

// Event 7000338: a unit reached a level through experience.
class LevelUpEventData : public eEventData {
public:
    LevelUpEventData(xEntity::eEntity* unit, int newLevel) : entity(unit), level(newLevel) {}
    const char* ClassName() const override { return "class Game::LevelUpEventData"; }

    xEntity::eEntity* entity;
    int level;
};

}  // namespace Game
