#pragma once
// A condition a good or an upgrade waits for: a small saved object that answers whether it holds
// now for a kingdom (Check), whether it can hold at all in this mission (IsAchievable), and which
// lines it shows in the interface (Describe). The kingdom is the entity's, or, without an entity
// and with useCurrentPlayer, the current player's.
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/Utility/ISDLSerialized.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Prerequesity : public Utility::ISDLSerialized {
public:
    ~Prerequesity() override = default;
    void Load(xIo::xSdl::eReader& reader) override = 0;
    void Save(xIo::xSdl::eWriter& writer) const override = 0;
    virtual void EditPage() {}
    virtual bool IsActive() const { return true; }
    virtual bool Check(bool useCurrentPlayer, const xEntity::eEntity* entity) const = 0;
    virtual void Describe(bool useCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* entity) const = 0;
    virtual bool IsAchievable() const = 0;
};

}  // namespace Game
