#pragma once
// One row of the caravan table: a caravan spawned less than `distance` from its market carries
// `money` gold. Read and written as the two integers, the distance bound first.
#include <cstdint>

#include "Game/Utility/ISDLSerialized.h"

namespace Game::AI {

class DistInfo : public Utility::ISDLSerialized {
public:
    DistInfo() = default;
    DistInfo(int32_t distance, int32_t money) : distance(distance), money(money) {}

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    int32_t distance = 0;
    int32_t money = 0;
};

}  // namespace Game::AI
