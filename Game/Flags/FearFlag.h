#pragma once
// A fear flag (entity extender "fearflag"): pays nobody; while its days run it spreads fear (a
// negative safety value) around itself into its own kingdom's safety field, so that the
// kingdom's units judge the place dangerous. It counts one day down at the start of every game
// day and withdraws when none is left.
//
// Saved form: {order ...}.
//
// Tunables: "zqFearFlag_EmissionPower" (0.2, fear per unit of prize) and
// "zqFearFlag_EmissionRadius" (12); refused in a multiplayer game.
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/PlantedFlag.h"
#include "engine/entity/FastId.h"

namespace Game::Flags {

class FearFlag : public PlantedFlag {
public:
    static constexpr const char* NAME = "fearflag";

    // Subscribes to the safety field's request (7000194).
    FearFlag();
    ~FearFlag() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new FearFlag; }

    void HandleEvent(const eEvent& event) override;
    void OnNewDay(int day) override;

    // The value the flag emits: -(prize x power).
    float EmissionValue() const;

    static void RegisterTunables();

private:
    void Emit() const;
};

}  // namespace Game::Flags
