#pragma once
// A building's call for a party (entity extender "parts_builder"), such as a tavern's. While the
// call is open, heroes of the building's kingdom that answer it come (the CastingTask) and list
// themselves as candidates; members are picked from them with a rank each; closing the call with
// success makes a party of the picks (the parts observer's next id), and every hero still listed
// is released (notification 86), then 7000374 {success} goes out. One call per kingdom is open at
// a time (CanActivateCasting).
//
//     if (builder->CanActivateCasting()) builder->ActivateCasting();
//     builder->AddMember(hero->ActorId(), 0);  ...  builder->DeactivateCasting(true);
//
// The editor's page of a building in the editor offers "add member", "remove member",
// "activate casting" and "deactivate casting".
//
// Saved form: {has_casting true} {heroes 0x0012 ...} (one id per line, the heroes still present)
// {party_data {members ...}} (PartyData.h).
#include "Game/AI/Parts/PartyData.h"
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
    // Told to the listed heroes when the call ends (and to a new party's leader).
    static constexpr unsigned NC_CASTING_ENDED = 86;
    static constexpr std::size_t HEROES_RESERVE = 32;

    PartsBuilder();

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    // The builder's extender index, taken on first use (the interface finds builders by it).
    static int ExtenderIndex() { return StaticFastId(); }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new PartsBuilder; }

    // The building's builder; a building without one is reported as a definition error.
    static PartsBuilder* FromEntity(const xEntity::eEntity* entity);
    // The tests of the party panel and the kingdom AI: false for null or a building without one.
    static bool HasCasting(const xEntity::eEntity* entity);
    static bool CanAddMember(const xEntity::eEntity* entity);
    static bool CanCreateParty(const xEntity::eEntity* entity);
    static bool CanActivateCasting(const xEntity::eEntity* entity);

    bool IsCasting() const { return m_hasCasting; }
    bool CanAddMember() const { return m_hasCasting && m_data.HasVacancy(); }
    bool CanCreateParty() const { return m_hasCasting && m_data.CountOccupied() > 1; }
    // False while this call is open or another building of the kingdom has one.
    bool CanActivateCasting() const;
    // Opens the call (its callers ask CanActivateCasting first).
    void ActivateCasting();
    void DeactivateCasting(bool success);

    // Lists the hero unless it is listed: in the first empty place, or at the end.
    bool AddHero(xEntity::eEntity* hero);
    // Takes the hero off the picks and the list; false when it was not listed.
    bool RemoveHero(const xEntity::eEntity* hero);
    // The candidate whose actor id is the low 16 bits of the id, or null.
    xEntity::eEntity* FindHeroByActorId(int actorId) const;
    // Picks the candidate with that rank; false without such a candidate or when it cannot join.
    bool AddMember(int actorId, int rank);
    bool RemoveMember(int actorId);
    void Clear();

    // Every place, empty ones (a hero that is gone) included.
    const Utility::EntitySmartVector& Heroes() const { return m_heroes; }
    const PartyData& Data() const { return m_data; }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    Utility::EntitySmartVector m_heroes;
    bool m_hasCasting = false;
    PartyData m_data;
};

}  // namespace Game::AI
