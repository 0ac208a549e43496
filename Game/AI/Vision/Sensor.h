#pragma once
// A unit's sight (entity extender "zqsensor"). Twice a second it rebuilds four lists of the
// entities around its owner - 0 allies, 1 enemies, 2 neutrals, 3 fellows (units of the owner's own
// kingdom, the owner among them) - through the visors it holds; a list without its visor stays
// empty, so the unit's definition decides what the unit can see. Between two updates a removed
// entity leaves a null entry behind (readers skip nulls): the entries are soft links, so a
// removal reaches only the lists that hold the entity. A dead owner sees nothing.
//
// Definition: {"zqsensor" {viewradius 30.0} {visors {"EnemyVisor"} {"FellowVisor"}}}; a visor
// name the factory does not know is reported and passed over.
// Saved form, each key only where it differs from the definition's:
//     {updateperiod 0.5} {viewradius 30.0}
// and, in a game, what the last update saw (the lists that hold a saved entity; empty, {seen},
// when it saw none; older saves lack the block, and their units look again at the load's spawn):
//     {seen {enemies 0x001b 0x0020} {fellows 0x0009}}   (one id a line)
// One update fills them all, so a block that names the unit itself in a list other than its
// fellows, or one entity in two lists, is refused (EFormat naming the file, the line and the block).
// A spawned unit looks at once, but one whose lists a load read keeps them until its next update.
// The lists are refreshed every 0.5 s whatever the update period holds.
#include <memory>
#include <vector>

#include "Game/AI/Vision/Sight.h"
#include "Game/AI/Vision/Visor.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game::AI::Vision {

class Sensor : public xEntity::eExtender, public InfrequentQuantSubscriber {
public:
    static constexpr const char* NAME = "zqsensor";
    enum List : int { ALLIES = 0, ENEMIES = 1, NEUTRALS = 2, FELLOWS = 3, LIST_COUNT = 4 };
    static constexpr float UPDATE_PERIOD = 0.5f;
    // Room made ahead in a list before a visor appends to it.
    static constexpr std::size_t RESERVE_AHEAD = 32;
    // A list of what is seen; an entry reads null once its entity is removed.
    using SeenList = std::vector<eSoftLink<xEntity::eEntity>>;

    Sensor();
    ~Sensor() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new Sensor; }

    // The entity's sensor, or null.
    static Sensor* Find(const xEntity::eEntity* entity);

    Visor* FindVisor(const string& name) const;
    // Makes the visor by the application's factory unless the sensor has one of that name; an
    // unknown name throws the factory's EClassNotFound.
    Visor* CreateVisor(const string& name);
    void DestroyVisor(const string& name);
    const std::vector<std::unique_ptr<Visor>>& Visors() const { return m_visors; }
    // Clears the lists and, while the owner lives, lets every visor fill its own. A list keeps
    // the links of entries that hold the same entity at the same place as before, so a unit that
    // still sees what it saw pays nothing for the links.
    void UpdateVisors();
    // For the visors during an update: what lies within the view radius now (looked up once for
    // all of them), and the list a visor appends to. Visors are updated by UpdateVisors only.
    const Sight& Seen();
    std::vector<xEntity::eEntity*>& Filling(int index);

    SeenList& GetList(int index) { return m_lists[index]; }
    const SeenList& GetList(int index) const { return m_lists[index]; }
    float GetViewRadius() const { return m_viewRadius; }
    void SetViewRadius(float radius) { m_viewRadius = radius; }
    float GetUpdatePeriod() const { return m_updatePeriod; }

    void OnInfrequentQuant() override { UpdateVisors(); }
    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void LoadVisors(xIo::xSdl::eReader& reader);
    void StoreSeen(xIo::xSdl::eWriter& writer) const;
    void LoadSeen(xIo::xSdl::eReader& reader);

    std::vector<std::unique_ptr<Visor>> m_visors;
    SeenList m_lists[LIST_COUNT];
    // What an update works with: the sight the visors share and the lists they fill.
    struct Update {
        Sight sight;
        std::vector<xEntity::eEntity*> lists[LIST_COUNT];
    };
    // Takes the filled list in, keeping the links that stay where they were.
    static void Take(SeenList& seen, const std::vector<xEntity::eEntity*>& now);

    Update* m_update = nullptr;  // during an update
    bool m_looked = false;
    // Lists read from a save: the spawn that follows the load keeps them.
    bool m_seenLoaded = false;
    // The lists hold a look (an update's, or one read from a save): they are saved even when empty.
    bool m_hasLooked = false;
    float m_viewRadius = 100.0f;
    float m_updatePeriod = UPDATE_PERIOD;
};

}  // namespace Game::AI::Vision
