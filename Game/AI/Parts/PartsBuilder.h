#pragma once
// The party casting of a building (entity extender "parts_builder"): while its casting is active,
// heroes of the building's kingdom that belong to no party come and guard the building (the
// CastingTask) and list themselves here; when the casting ends the heroes of the list are told
// (notification 86).
//
//     if (Game::AI::PartsBuilder::HasCasting(tavern)) builder->AddHero(hero);
//
// So far the list and the casting flag that the heroes' task uses; the call, the choice of the
// members, the closing and the party it forms come with the parties.
//
// Saved form: {has_casting true} (only when set), {heroes 0x0012 ...} (one id per line, the
// heroes still present).
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class PartsBuilder : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "parts_builder";
    // Told to the listed heroes when the casting ends (and to a formed party's leader).
    static constexpr unsigned NC_CASTING_ENDED = 86;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new PartsBuilder; }

    // The entity's builder, or null.
    static PartsBuilder* FromEntity(const xEntity::eEntity* entity);
    // Whether the entity has a builder whose casting is active.
    static bool HasCasting(const xEntity::eEntity* entity);

    bool IsCasting() const { return m_hasCasting; }
    void SetCasting(bool casting) { m_hasCasting = casting; }
    // Puts the hero into the first empty place of the list, or at the end, unless it is listed.
    void AddHero(xEntity::eEntity* hero);
    void RemoveHero(const xEntity::eEntity* hero);
    // Every place, empty ones (a hero that is gone) included.
    const Utility::EntitySmartVector& Heroes() const { return m_heroes; }

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    Utility::EntitySmartVector m_heroes;
    bool m_hasCasting = false;
};

}  // namespace Game::AI
