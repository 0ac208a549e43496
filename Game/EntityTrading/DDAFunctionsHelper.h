#pragma once
// The level designer's "Upgrade unit" (entity extender "dda_helper"): on a unit whose definition
// carries it, the editor's function picks one of the unit's upgrade offers at random and orders
// it from the offering guild, paid by no one (the unlimited keeper), so the unit becomes its
// upgrade after the usual delay. A tool of the editor: refused in a multiplayer game.
//
//     {extenders ... {"dda_helper"}}
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class DDAFunctionsHelper : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "dda_helper";

    DDAFunctionsHelper() = default;
    DDAFunctionsHelper(const DDAFunctionsHelper&) = delete;
    DDAFunctionsHelper& operator=(const DDAFunctionsHelper&) = delete;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new DDAFunctionsHelper; }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;

    // Orders one of the owner's upgrade offers, drawn from the game's generator; false when it
    // has none or the order is refused (reported on the console).
    bool UpgradeUnit();
};

}  // namespace Game
