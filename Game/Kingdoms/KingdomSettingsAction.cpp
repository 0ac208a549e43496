/*
 * Carries a change of one kingdom setting as a command that can be saved, loaded and executed.
 * Execute first lets Passes judge the command's own numbers, then Target finds the kingdom and
 * checks the sender, and only then is a setter called. Save and Load must agree on the order:
 * numbers first, descriptor last.
 */
#include "Game/Kingdoms/KingdomSettingsAction.h"

#include <cmath>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/ToString.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/UserActionFactory.h"

namespace Game {

namespace {

template <class T>
void RegisterOnce() {
    // A null factory counts as one that holds no names, so the command is registered then too.
    const UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (!factory || !factory->Has(T::NAME)) RegisterUserAction<T>(T::NAME);
}

void Refuse(const string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }

}  // namespace

void KingdomSettingsAction::RegisterAll() {
    RegisterOnce<ChangeFlagDefCostUserAction>();
    RegisterOnce<ChangeMinDutyMoneyUserAction>();
    RegisterOnce<ChangeMinCollectMoneyUserAction>();
}

Kingdom* KingdomSettingsAction::Target() const {
    Kingdoms* kingdoms = Kingdoms::Get();
    Kingdom* target = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    if (!target) return nullptr;
    // Reported by the check itself, once.
    return SenderControlsKingdom(kingdom.GetName().str()) ? target : nullptr;
}

string KingdomSettingsAction::ValueRefusal(float value) {
    // NaN and both infinities are refused; a finite number gives the empty string, which Passes
    // reads as accepted.
    return std::isfinite(value) ? string() : "the value " + ToString(value) + " is not a number";
}

bool KingdomSettingsAction::Passes() const {
    const string refusal = Refusal();
    if (!refusal.empty()) Refuse(ClassName() + ": " + refusal + ", refused");
    return refusal.empty();
}

void ChangeFlagDefCostUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << static_cast<int>(flagKind) << cost;
    kingdom.Save(writer);
}

void ChangeFlagDefCostUserAction::Load(xIo::xSdl::eReader& reader) {
    // Read as an int because Save writes one. Loading accepts whatever number arrives; a kind of
    // -1 or 4 is stopped later by Refusal, before SetDefFlagCost is reached.
    int kind = -1;
    reader >> kind >> cost;
    flagKind = kind;
    kingdom.LoadItems(reader);
}

string ChangeFlagDefCostUserAction::Refusal() const {
    if (flagKind < 0 || flagKind >= Kingdom::FLAG_KINDS) return "the flag kind " + std::to_string(flagKind) + " is none of 0 to 3";
    return ValueRefusal(cost);
}

void ChangeFlagDefCostUserAction::Execute() {
    if (!Passes()) return;
    if (Kingdom* target = Target()) target->SetDefFlagCost(flagKind, cost);
}

void KingdomValueAction::Save(xIo::xSdl::eWriter& writer) {
    writer << value;
    kingdom.Save(writer);
}

void KingdomValueAction::Load(xIo::xSdl::eReader& reader) {
    reader >> value;
    kingdom.LoadItems(reader);
}

string KingdomValueAction::Refusal() const { return ValueRefusal(value); }

// Shared by both threshold commands, which differ only in Apply; it is given a kingdom that Target
// has already approved.
void KingdomValueAction::Execute() {
    if (!Passes()) return;
    if (Kingdom* target = Target()) Apply(*target);
}

void ChangeMinDutyMoneyUserAction::Apply(Kingdom& target) const { target.SetMinDutyMoney(value); }

void ChangeMinCollectMoneyUserAction::Apply(Kingdom& target) const { target.SetMinCollectMoney(value); }

}  // namespace Game
