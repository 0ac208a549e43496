#pragma once
// A change the diplomacy editor made, kept so that cancelling the editor takes it back:
// SetWarRelation(first, second, value) remembers the pair's relation when it executes and puts
// it back when undone. Both go through the diplomacy's SetRelation, so each sends 7000525 and
// writes its console line.
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace Game::Diplomacy {

class DiplomacyEditorCommand {
public:
    DiplomacyEditorCommand(const KingdomDescriptor& first, const KingdomDescriptor& second)
        : m_first(first), m_second(second) {}
    virtual ~DiplomacyEditorCommand() = default;

    virtual void Execute() = 0;
    virtual void Undo() = 0;

    const KingdomDescriptor& First() const { return m_first; }
    const KingdomDescriptor& Second() const { return m_second; }

private:
    KingdomDescriptor m_first;
    KingdomDescriptor m_second;
};

class SetWarRelation : public DiplomacyEditorCommand {
public:
    SetWarRelation(const KingdomDescriptor& first, const KingdomDescriptor& second, int value)
        : DiplomacyEditorCommand(first, second), m_newValue(value) {}

    // Without a diplomacy, or for a kingdom it no longer holds, nothing changes (the reason goes
    // to the console) and undoing it changes nothing either.
    void Execute() override;
    void Undo() override;

    int NewValue() const { return m_newValue; }
    int OldValue() const { return m_oldValue; }

private:
    int m_newValue;
    int m_oldValue = 0;
    bool m_executed = false;
};

}  // namespace Game::Diplomacy
