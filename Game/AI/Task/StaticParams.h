#pragma once
// What an order, a behaviour or a container gives a task before it starts. Each task has its own
// parameter class; most write and read nothing.
#include "Game/Utility/ISDLSerialized.h"

namespace Game::AI {

class StaticParams : public Utility::ISDLSerialized {
public:
    void Load(xIo::xSdl::eReader&) override {}
    void Save(xIo::xSdl::eWriter&) const override {}
    virtual void SetDefaults() {}
    virtual bool IsValid() const { return true; }
};

// Run-time parameters that a behaviour keeps for its tasks.
class DynamicParams {
public:
    virtual ~DynamicParams() = default;
};

}  // namespace Game::AI
