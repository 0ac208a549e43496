/*
 * Carries out one relation change and takes it back: Execute keeps the old value and whether the
 * change went through, and Undo relies on both.
 */
#include "Game/Diplomacy/DiplomacyEditorCommand.h"

#include <stdexcept>

#include "Game/Diplomacy/Diplomacy.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Diplomacy {

namespace {

// The diplomacy's SetRelation, or the reason it could not run on the console.
bool SetEditedRelation(const KingdomDescriptor& a, const KingdomDescriptor& b, int value) {
    Diplomacy* diplomacy = Diplomacy::Get();
    if (!diplomacy) return false;
    try {
        diplomacy->SetRelation(a, b, value);
        return true;
    } catch (const std::runtime_error& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        return false;
    }
}

}  // namespace

void SetWarRelation::Execute() {
    Diplomacy* diplomacy = Diplomacy::Get();
    if (!diplomacy) return;
    try {
        // Read before the change overwrites it. A kingdom not held throws here, so m_executed
        // stays false and Undo does nothing.
        m_oldValue = diplomacy->GetRelationConst(First(), Second()).value;
    } catch (const std::runtime_error& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        return;
    }
    // For a kingdom paired with itself the read above gives 3, but SetRelation throws, so this
    // becomes false.
    m_executed = SetEditedRelation(First(), Second(), m_newValue);
}

void SetWarRelation::Undo() {
    if (m_executed) SetEditedRelation(First(), Second(), m_oldValue);
}

}  // namespace Game::Diplomacy
