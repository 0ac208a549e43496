// The quest poll: one poll of 50, 200 and 1,000 launched quests whose victory and defeat
// conditions hold three terms each (time per poll; the curve over the counts is the scale), and
// 10,000 quants of a quest whose waiting reaction is started again every second (the running
// thread list, reported as the counter "most_threads", stays bounded).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Game/QuestManagement/QuestThreads.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/QuestManagement/RegisterQuestManagement.h"
#include "Game/QuestManagement/ScriptQuestWrappers.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Arguments.h"
#include "engine/script/Base.h"
#include "engine/script/RegisterScript.h"

namespace {

// {b_term <n>}: true for n below 0.
class eAtom_b_term : public xScript::eAtom {
public:
    // Asks for exactly one argument, which is what lets Execute read args[0] without checking the
    // size.
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        int n = 0;
        xScript::GetIntArgument(n, args[0], "");
        const bool value = n < 0;
        result.Pack(&value, xDda::Type<bool>(), 1);
        return 0;
    }
};

// The editable side of the test condition. Store writes it as script text, so n = 10 becomes
// "{b_term 10}", and the atom registered as "b_term" evaluates that when the quest is polled.
class BenchTerm : public xHelper::eScriptTerm {
public:
    // Built on first use and shared from then on. The title "Bench term" is the key AddTerms
    // creates the item by, so the two must stay the same.
    static eInfo& Info() {
        static eInfo info("Bench term", []() -> xHelper::eScriptTerm* { return new BenchTerm; });
        return info;
    }
    const eInfo& IR_Info() const override { return Info(); }
    void Store(xHelper::eCompiler& compiler) override { compiler << "{b_term " << std::to_string(n) << "}"; }
    int n = 0;
};

class BenchWait : public xHelper::eScriptCommand {
public:
    static eInfo& Info() {
        static eInfo info("Bench wait", []() -> xHelper::eScriptCommand* { return new BenchWait; });
        return info;
    }
    const eInfo& IR_Info() const override { return Info(); }
    // The wait of 1.5 seconds is longer than the one second between restarts in
    // BM_RepeatingReactions, so a reaction can still be waiting when the next one is due.
    void Store(xHelper::eCompiler& compiler) override { compiler << "{delay 1.5}"; }
};

xScene::eScene& Scene() {
    // The static initialiser runs the registrations once per process, however often a scene is
    // asked for; otherwise each call would append the term and the command to their registries
    // again.
    static const bool registered = [] {
        xScene::RegisterScene();
        xScript::RegisterScript();
        Game::RegisterSceneExtenders();
        Game::RegisterTriggersSystem();
        Game::RegisterQuestManagement();
        xScript::StaticBase().AtomRegister("b_term", []() -> xScript::eAtom* { return new eAtom_b_term; });
        xHelper::eScriptTerm::Registry().Append(BenchTerm::Info());
        xHelper::eScriptCommand::Registry().Append(BenchWait::Info());
        return true;
    }();
    (void)registered;
    // Closes the scene left by an earlier run before making the next, and sets the clock back. The
    // caller does not delete the returned scene but ends with xScene::Close().
    xScene::Close();
    eQuantImpl::Reset();
    return *new xScene::eScene(true);
}

// The cast is to a reference, so a condition of another kind throws std::bad_cast instead of
// giving a null pointer.
xHelper::eTermList& Terms(Game::SC_Quest::Condition& condition) {
    return dynamic_cast<Game::ScriptQuestConditionWrapper&>(condition).Engine()->Terms();
}

// The terms get the values n, n + 1 and so on, and a term is true only below 0. So (1, -1) adds
// one true term, while (3, 0) adds 0, 1 and 2, all false. The static_cast relies on the title
// naming a BenchTerm.
void AddTerms(Game::SC_Quest::Condition& condition, int count, int n) {
    for (int i = 0; i < count; ++i) static_cast<BenchTerm*>(Terms(condition).CreateItemByName("Bench term"))->n = n + i;
}

// The conditions never hold, so every poll asks all six terms of every quest.
void BM_QuestPoll(benchmark::State& state) {
    xScene::eScene& scene = Scene();
    Game::Quests& quests = *Game::Quests::Get();
    for (int i = 0; i < state.range(0); ++i) {
        Game::SC_Quest& quest = *quests.Add("q" + std::to_string(i));
        // A single true term, so the quest launches at the first poll.
        AddTerms(quest.LaunchCondition(), 1, -1);
        AddTerms(quest.VictoryCondition(), 3, 0);
        AddTerms(quest.DefeatCondition(), 3, 10);
    }
    scene.GameMode(true);
    quests.Quant(0);  // the first poll launches them all
    for (auto _ : state) {
        // No engine loop runs here, so the clock is moved by hand, by the same 250 that is passed
        // to the poll.
        eQuantImpl::current += 250;
        quests.Quant(250);
    }
    xScene::Close();
}
BENCHMARK(BM_QuestPoll)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RepeatingReactions(benchmark::State& state) {
    size_t most = 0;
    for (auto _ : state) {
        // Every iteration starts from a new scene with one quest, so threads from an earlier
        // iteration cannot add to the peak.
        xScene::eScene& scene = Scene();
        Game::Quests& quests = *Game::Quests::Get();
        Game::QuestThreads& threads = *Game::QuestThreads::Get();
        Game::SC_Quest& quest = *quests.Add("q");
        AddTerms(quest.LaunchCondition(), 1, -1);
        AddTerms(quest.VictoryCondition(), 1, -1);
        dynamic_cast<Game::ScriptQuestActionWrapper&>(quest.VictoryReaction()).Engine()->Commands().CreateItemByName("Bench wait");
        scene.GameMode(true);
        // 10,000 steps of 100 ms make 1,000 seconds of game time. The quests are polled before the
        // threads in each step, so a reaction started by the poll is already there for the
        // threads' turn.
        for (int q = 0; q < 10000; ++q) {
            eQuantImpl::current += 100;
            quests.Quant(100);
            threads.Quant(100);
            // Every tenth step is one second, which makes 1,000 restarts in all, the first at q =
            // 0.
            if (q % 10 == 0) quests.Item_Turn(0, true);  // starts over and wins again at a later poll
            // Sampled at every step, after the threads have run, so the counter is the highest
            // length seen and not the final one.
            most = std::max(most, threads.Running().size());
        }
        xScene::Close();
    }
    state.counters["most_threads"] = static_cast<double>(most);
}
// One iteration already covers the 10,000 quants, so the library is told not to repeat it.
BENCHMARK(BM_RepeatingReactions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
