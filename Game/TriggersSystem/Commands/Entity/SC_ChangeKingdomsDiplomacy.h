#pragma once
// "Diplomacy": sets the relation of two kingdoms of the mission. The diplomacy keeps one relation
// a pair, so it holds both ways; the change is announced (7000525) and written to the console
// ("Diplomacy relation between kingdom <A> and kingdom <B> changed to Enemy").
//
// Page: "First", "Second" (kingdoms of the mission), "Relation" ("Neutral" 0, "Enemy" 1, "Ally" 2
// at first, "Same" 3). Label "R: Ally; K1: A; K2: B". Script text:
// {SC_change_kingdoms_diplomacy  "A" "B" 2}.
//
// A kingdom the diplomacy does not hold (or the same kingdom twice) changes nothing: the error's
// text goes to the console as an error line. So does a relation outside 0 to 3, which the table
// of relations cannot hold.
#include "Game/Diplomacy/DiplomacyRelation.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/core/Eventable.h"
#include "engine/scene/ScriptItems.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

class SC_ChangeKingdomsDiplomacy : public SC_Item<xHelper::eScriptCommand>, public eEventable {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string& First() { return m_first.Value(); }
    string& Second() { return m_second.Value(); }
    int& Relation() { return m_relation.Value(); }
    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;
    void HandleEvent(const eEvent&) override {}

protected:
    void HandleFields() override {
        m_first.HandleDDA();
        m_second.HandleDDA();
        m_relation.HandleDDA();
    }

private:
    DDATemplatedSelectParam<string, ParamNameGenerated_Firstname, &Game::GetKingdoms> m_first;
    DDATemplatedSelectParam<string, ParamNameGenerated_Secondname, &Game::GetKingdoms> m_second;
    DDATemplatedParam<Diplomacy::WarRelation, ParamNameGenerated_Relationname,
                      Utility::initial_value_ex<Diplomacy::WarRelation, Diplomacy::ALLY>>
        m_relation;
};

class eAtom_SC_change_kingdoms_diplomacy : public xScript::eAtom {
public:
    static constexpr const char* NAME = "SC_change_kingdoms_diplomacy";

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
