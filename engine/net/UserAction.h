#pragma once
// A player's command that must change every peer's game alike. The issuing peer constructs it
// (with whatever only that peer knows, such as the point under its cursor) and hands it to
// Game::ApplyUserAction, which writes it at once; at the next Game::Multiplayer::Update every peer
// (the issuer included) creates the action by its registered name with the default constructor,
// reads the fields back with Load and runs Execute, in the same order on every peer.
//
// Save writes the fields as unnamed values in a fixed order (the library writes its own framing
// before them); Load reads them back in that order. Execute decides only from the fields and the
// shared game state.
#include "engine/core/String.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

class UserAction {
public:
    virtual ~UserAction() = default;
    virtual void Load(xIo::xSdl::eReader& reader);
    virtual void Save(xIo::xSdl::eWriter& writer);
    virtual void Execute() = 0;
    // The registered name, by which every peer creates the action. Defaults to GetName(), so a
    // class may override either.
    virtual string ClassName() const { return GetName(); }
    virtual string GetName() const { return {}; }
};

}  // namespace Game
