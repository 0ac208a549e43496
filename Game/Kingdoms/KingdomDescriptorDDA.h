#pragma once
// One row of the kingdoms editor: a kingdom's name and human-player flag as the editor's tree
// shows them. Its page holds the name ("name", a tag) and the flag ("human player"); its label is
// "N:<name>; P:1" (or "P:0").
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/dda/Server.h"

namespace Game::Trading {

class KingdomDescriptorDDA : public xDda::eServer, public KingdomDescriptor {
public:
    KingdomDescriptorDDA() = default;

    string DDA_Name() const override { return GetName().str(); }
    void DDA_Handle() override;
    string DDA_Export() const override;
};

}  // namespace Game::Trading
