#pragma once
// The quest threads (scene extender "trigger.quest_threads"): the script instance that quest
// conditions and reactions run on, with the collection their atoms are compiled into (on the
// quest script base). A run that goes on (a reaction that waits) is listed as a running thread
// until the instance reports it ended; every quant steps the threads, then drops the ended ones.
//
// Quests are prepared (compiled) when game mode is set, or, for a saved game, when the threads
// are loaded - then not again when game mode follows. Saved with the game (place 4) as the
// instance's threads; the quests compile first, in the same order, so the saved code is found. A
// quest turned off and on again compiles its conditions anew; the atoms they replace are freed
// (Retire), so restarts do not grow the collection, and the places stay those of one start.
#include <memory>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"
#include "engine/script/Collection.h"
#include "engine/script/Instance.h"

namespace Game {

class QuestThreads : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "trigger.quest_threads";
    static constexpr int EV_GAME_MODE_SET = 13086;
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    static QuestThreads* Get();

    QuestThreads();
    ~QuestThreads() override;

    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_STATE; }
    void Quant(unsigned step) override;
    void Destroy() override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void HandleEvent(const eEvent& event) override;

    xScript::eCollection& Collection() { return *m_collection; }
    xScript::eInstance& Instance() { return *m_instance; }
    // Runs the code on the instance (nothing for no code); a run that goes on is listed. `result`
    // receives the value of a run that ended at once.
    void Run(const std::vector<xScript::eAtom*>& code, xDda::eValue* result);
    const std::vector<xScript::eExecId>& Running() const { return m_running; }
    // Frees compiled code that a restart replaced: each atom at once when no stack runs it, else
    // once the last stack running it has ended (looked at every quant). Its place in the
    // collection is taken by the next compile; the other atoms keep theirs.
    void Retire(xScript::eAtom* atom);
    // Atoms waiting for their stacks to end.
    std::size_t Retiring() const { return m_retiring.size(); }

private:
    std::unique_ptr<xScript::eCollection> m_collection;
    std::unique_ptr<xScript::eInstance> m_instance;
    std::vector<xScript::eExecId> m_running;
    std::vector<xScript::eAtom*> m_retiring;
};

}  // namespace Game
