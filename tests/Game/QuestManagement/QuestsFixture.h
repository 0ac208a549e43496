#pragma once
// A scene with the quests registered on top of the triggers' fixture, and test items: the term
// "Test flag" ({t_flag <n>}: true while flag n is set), the term "Test banner" (the same, and a
// quest banner of its own name), the command "Test mark" ({t_mark "<text>"}: notes the text) and
// the command "Test wait" ({delay <s>} then {t_mark}). The quest events, banner shows and marks
// go into one events, in order.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Game/QuestManagement/QuestBannerManager.h"
#include "Game/QuestManagement/QuestThreads.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/QuestManagement/RegisterQuestManagement.h"
#include "Game/QuestManagement/ScriptQuestWrappers.h"
#include "Game/TriggersSystem/TriggersFixture.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/Scene.h"
#include "engine/dda/Exchange.h"
#include "engine/script/Arguments.h"

namespace QuestsTest {

inline std::array<bool, 8> flags{};
inline std::vector<std::string> events;

class eAtom_t_flag : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        int index = 0;
        xScript::GetIntArgument(index, args[0], "");
        const bool value = index >= 0 && index < 8 && flags[index];
        result.Pack(&value, xDda::Type<bool>(), 1);
        return 0;
    }
};

class eAtom_t_mark : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        xScript::SetErr(result);
        string text;
        xScript::GetStringArgument(text, args[0], "");
        events.push_back("mark " + text);
        return 0;
    }
};

class TestFlag : public xHelper::eScriptTerm {
public:
    static eInfo& Info() {
        static eInfo info("Test flag", []() -> xHelper::eScriptTerm* { return new TestFlag; });
        return info;
    }
    const eInfo& IR_Info() const override { return Info(); }
    void Store(xHelper::eCompiler& compiler) override { compiler << "{t_flag " << std::to_string(flag) << "}"; }
    void DDA_Handle() override { xDda::Exchange("flag", flag); }
    int flag = 0;
};

// A banner named by hand, which logs what the manager does with it.
class TestBanner : public TestFlag, public Game::QuestBanner {
public:
    static eInfo& Info() {
        static eInfo info("Test banner", []() -> xHelper::eScriptTerm* { return new TestBanner; });
        return info;
    }
    const eInfo& IR_Info() const override { return Info(); }
    void Search(xHelper::eSearch& search) override { search.Accept(*this); }
    string Name() const override { return name; }
    void Update() override { ++updates; }
    void Show(bool on) override { events.push_back((on ? "show " : "hide ") + name); }
    void DDA_Handle() override {
        TestFlag::DDA_Handle();
        xDda::Exchange("name", name);
    }
    string name;
    int updates = 0;
};

class TestMark : public xHelper::eScriptCommand {
public:
    static eInfo& Info() {
        static eInfo info("Test mark", []() -> xHelper::eScriptCommand* { return new TestMark; });
        return info;
    }
    const eInfo& IR_Info() const override { return Info(); }
    void Store(xHelper::eCompiler& compiler) override { compiler << "{t_mark \"" << text << "\"}"; }
    void DDA_Handle() override { xDda::Exchange("text", text); }
    string text;
};

class TestWait : public xHelper::eScriptCommand {
public:
    static eInfo& Info() {
        static eInfo info("Test wait", []() -> xHelper::eScriptCommand* { return new TestWait; });
        return info;
    }
    const eInfo& IR_Info() const override { return Info(); }
    void Store(xHelper::eCompiler& compiler) override { compiler << "{delay 1.0}{t_mark \"waited\"}"; }
};

// Notes 7000457 and 7000459 in the events: "launched <name>", "finished <name> <result>".
class QuestEvents : public eEventable {
public:
    QuestEvents() {
        SetHandler(Game::SC_Quest::EV_QUEST_LAUNCHED, true);
        SetHandler(Game::SC_Quest::EV_QUEST_FINISHED, true);
    }
    void HandleEvent(const eEvent& event) override {
        if (const auto* launched = event.DataAs<Game::QuestLaunchedData>())
            events.push_back("launched " + launched->name + (launched->kingdom ? " (kingdom)" : ""));
        if (const auto* finished = event.DataAs<Game::QuestFinishedData>())
            events.push_back("finished " + finished->name + " " + std::to_string(finished->result));
    }
};

class QuestsFixture : public TriggersTest::TriggersFixture {
public:
    void SetUp() override {
        TriggersTest::TriggersFixture::ResetAll();
        Register();
        Game::RegisterQuestManagement();
        xScript::StaticBase().AtomRegister("t_flag", []() -> xScript::eAtom* { return new eAtom_t_flag; });
        xScript::StaticBase().AtomRegister("t_mark", []() -> xScript::eAtom* { return new eAtom_t_mark; });
        xHelper::eScriptTerm::Registry().Append(TestFlag::Info());
        xHelper::eScriptTerm::Registry().Append(TestBanner::Info());
        xHelper::eScriptCommand::Registry().Append(TestMark::Info());
        xHelper::eScriptCommand::Registry().Append(TestWait::Info());
        OpenScene();
        xRnd::Reset();
        flags = {};
        events.clear();
        eQuantImpl::current = 1000;
    }

    static Game::Quests& QuestList() { return *Game::Quests::Get(); }
    static Game::QuestThreads& Threads() { return *Game::QuestThreads::Get(); }
    static Game::QuestBannerManager& Banners() { return *Game::QuestBannerManager::Get(); }

    // The engine's term list behind one of a quest's conditions.
    static xHelper::eTermList& Terms(Game::SC_Quest::Condition& condition) {
        return dynamic_cast<Game::ScriptQuestConditionWrapper&>(condition).Engine()->Terms();
    }
    static xHelper::eCommandList& Commands(Game::SC_Quest::Action& action) {
        return dynamic_cast<Game::ScriptQuestActionWrapper&>(action).Engine()->Commands();
    }
    static TestFlag& AddFlag(Game::SC_Quest::Condition& condition, int flag) {
        auto* term = dynamic_cast<TestFlag*>(Terms(condition).CreateItemByName("Test flag"));
        term->flag = flag;
        return *term;
    }
    static TestBanner& AddBanner(Game::SC_Quest::Condition& condition, int flag, const char* name) {
        auto* term = dynamic_cast<TestBanner*>(Terms(condition).CreateItemByName("Test banner"));
        term->flag = flag;
        term->name = name;
        return *term;
    }
    static void AddMark(Game::SC_Quest::Action& action, const char* text) {
        dynamic_cast<TestMark*>(Commands(action).CreateItemByName("Test mark"))->text = text;
    }
    // A quest launched by flag 0, won by flag 1, lost by flag 2, whose reactions mark "won <name>"
    // and "lost <name>".
    static Game::SC_Quest& AddQuest(const char* name) {
        Game::SC_Quest& quest = *QuestList().Add(name);
        AddFlag(quest.LaunchCondition(), 0);
        AddFlag(quest.VictoryCondition(), 1);
        AddFlag(quest.DefeatCondition(), 2);
        AddMark(quest.VictoryReaction(), (string("won ") + name).c_str());
        AddMark(quest.DefeatReaction(), (string("lost ") + name).c_str());
        quest.Data().NameKey() = name;
        return quest;
    }
    // Game mode on (the quests are prepared), then one scene quant of `ms` game time.
    static void StartGame() { xScene::eScene::the->GameMode(true); }
    static void Quant(unsigned ms = 100) {
        eQuantImpl::current += ms;
        QuestList().Quant(ms);
        Threads().Quant(ms);
        Banners().Quant(ms);
    }
};

}  // namespace QuestsTest
