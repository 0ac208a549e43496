#pragma once
// Sends the heroes living in its building's home on to guilds (entity extender "jailer"). It
// listens to every building of the mission:
//   7000317 (a building is finished): each resident hero, last to first, that finds an owner guild
//           (Game::Unit::FindOwnerBuilding) is told so (entity notification 82);
//   7000329 (a guild lost a member): each resident hero, first to last, whose type the guild
//           offers is told (82) and made that guild's.
// The building needs a "home"; a missing one is reported when an event comes. No state, nothing saved.
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class Jailer : public eEventable, public xEntity::eExtender {
public:
    static constexpr const char* NAME = "jailer";
    // The notification that tells a hero its guild is found; the unit tasks handle it.
    static constexpr unsigned NC_GO_TO_GUILD = 82;

    Jailer();
    ~Jailer() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }

    void HandleEvent(const eEvent& event) override;
    void OnNotify(xEntity::eNotify&) override {}
    void DDA_Handle() override {}
    eResource* NewObject(unsigned long) const override { return new Jailer; }

private:
    void ReleaseToFoundGuilds();
    void GiveToGuild(xEntity::eEntity* guild);
};

}  // namespace Game
