#pragma once
// Sewers (entity extender "sewers"): a map structure that is not a building. It holds member units
// as a building's guild does, shapes the ground under itself once (a "zqdummy" carrying a copy of
// its zones and a "buildground"), knows the models of its successive levels, and the editor can
// replace it by the model of its next level ("GotoNextUpgrade"). Every sewers entity of the scene
// that is not a definition's prototype is in one global list.
//
// Saved form (every key, always):
//     {currentlevel 0} {level "sewer"} {level "sewer_l1"} {terrainplaned} {guildentity 0x0012}...
// The "level" blocks of a saved entity replace those of its definition.
#include <string>
#include <vector>

#include "Game/Buildings/GroundDummy.h"
#include "Game/Buildings/Guild.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace Game {

class Sewers : public xEntity::eExtender, public Guild {
public:
    static constexpr const char* NAME = "sewers";
    static constexpr const char* GROUND_DUMMY = Game::GROUND_DUMMY;
    static constexpr std::size_t LEVELS_RESERVE = 4;
    static constexpr std::size_t MEMBERS_RESERVE = 8;

    // The model of one level: an entity definition.
    class Level : public Utility::ISDLSerialized {
    public:
        Level() = default;
        explicit Level(xEntity::xRaw::eId type) : m_type(std::move(type)) {}
        const xEntity::xRaw::eId& Type() const { return m_type; }
        void Load(xIo::xSdl::eReader& reader) override;
        void Save(xIo::xSdl::eWriter& writer) const override;

    private:
        xEntity::xRaw::eId m_type;
    };

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new Sewers; }

    Sewers();
    ~Sewers() override;

    static Sewers* FromEntity(const xEntity::eEntity* entity);
    // Every sewers entity of the scene (an entry is null once its entity is deleted, until the
    // next quant of a sewers).
    static UnitsList& GetAll();
    // The sewers closer to the ground point than the radius, measured on the ground plane.
    static int CountNear(float x, float y, float radius);

    // Appends the unit (no test for a member already there, no notification).
    bool AddUnit(xEntity::eEntity* unit) override;
    const UnitsList& GetUnits() const override { return m_members; }
    UnitsList& GetUnits() override { return m_members; }
    const xEntity::eEntity* GetEntity() const override { return Owner(); }
    xEntity::eEntity* GetEntity() override { return Owner(); }

    const std::vector<Level>& Levels() const { return m_levels; }
    int CurrentLevel() const { return m_currentLevel; }
    bool TerrainPlaned() const { return m_terrainPlaned; }

    // Shapes the ground under the sewers, once.
    void PlaneTerrain();
    // Replaces the entity by the model of the next level, keeping its place and kingdom; at the
    // last level it only warns.
    void GotoNextUpgrade();

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    std::vector<Level> m_levels;
    int m_currentLevel = 0;
    bool m_levelsResetPending = false;
    bool m_terrainPlaned = false;
    UnitsList m_members;
};

}  // namespace Game
