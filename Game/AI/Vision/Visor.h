#pragma once
// A filter through which a unit's vision sensor sees one kind of entity: each visor fills one of
// the sensor's four lists (0 allies, 1 enemies, 2 neutrals, 3 fellows). Visors are made by name
// through the application's visor factory; they carry no saved state.
#include <memory>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/String.h"

namespace Game::AI::Vision {

class Sensor;

class Visor : public Utility::ISDLSerialized {
public:
    ~Visor() override = default;

    // A new default visor of the same class.
    virtual std::unique_ptr<Visor> Clone() const = 0;
    // Appends what the visor sees to its list of the sensor.
    virtual void Update(Sensor& sensor) = 0;
    // The registered name.
    virtual const string& Name() const = 0;

    void Load(xIo::xSdl::eReader&) override {}
    void Save(xIo::xSdl::eWriter&) const override {}
};

}  // namespace Game::AI::Vision
