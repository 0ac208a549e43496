#pragma once
// The player commands that change a kingdom's shared settings: the default reward of a reward-flag
// kind and the two tax thresholds. The interface never writes them directly; it issues a command
// through Game::ApplyUserAction (Kingdom::SetDefFlagCostByUser and its kin), and every peer
// executes it in the same order, so the kingdom changes alike everywhere:
//
//     kingdom->SetMinDutyMoneyByUser(250.0f);   // min_duty_money is 250 once the command executed
//
// Wire form after the library's framing: the numbers, then the kingdom's descriptor,
//     {action "ChangeMinDutyMoneyUserAction" 250.0 {kingdomdescriptor "k1"} {humanplayer true}}
//
// Every peer refuses alike what a peer could send wrongly: a value that is not a finite number, a
// flag kind outside 0 to 3 (Refusal: refused where it is issued and in a saved game's queue too),
// a kingdom it does not hold, and a sender that does not control the kingdom (the transport's
// stamp, UserAction::SenderControlsKingdom).
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/net/UserAction.h"

namespace Game {

class Kingdom;

// The commands' empty common base, by which the interface knows them.
class DefCostsAccesor {
public:
    virtual ~DefCostsAccesor() = default;
};

class KingdomSettingsAction : public UserAction, public DefCostsAccesor {
public:
    KingdomDescriptor kingdom;

    // Registers the three commands under their class names (nothing for a name registered before).
    static void RegisterAll();

protected:
    // The kingdom the command may change: the peer holds it, and the sender controls it; null
    // otherwise (reported on the console alike on every peer).
    Kingdom* Target() const;
    // Why the value is refused ("the value nan is not a number"); empty for a finite number.
    static string ValueRefusal(float value);
    // Runs Refusal: a refusal is reported and false answered.
    bool Passes() const;
};

class ChangeFlagDefCostUserAction : public KingdomSettingsAction {
public:
    static constexpr const char* NAME = "ChangeFlagDefCostUserAction";
    int32_t flagKind = -1;
    float cost = 0.0f;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string ClassName() const override { return NAME; }
    string Refusal() const override;
};

// A command that sets one float of the kingdom: the value, then the descriptor.
class KingdomValueAction : public KingdomSettingsAction {
public:
    float value = 0.0f;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string Refusal() const override;

protected:
    virtual void Apply(Kingdom& target) const = 0;
};

class ChangeMinDutyMoneyUserAction : public KingdomValueAction {
public:
    static constexpr const char* NAME = "ChangeMinDutyMoneyUserAction";
    string ClassName() const override { return NAME; }

protected:
    void Apply(Kingdom& target) const override;
};

class ChangeMinCollectMoneyUserAction : public KingdomValueAction {
public:
    static constexpr const char* NAME = "ChangeMinCollectMoneyUserAction";
    string ClassName() const override { return NAME; }

protected:
    void Apply(Kingdom& target) const override;
};

}  // namespace Game
