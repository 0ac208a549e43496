#pragma once
// A scene with the sample's kingdoms and player manager and the mission-script items registered:
// the kingdoms fixture's registries plus the script machine, the world's scene extenders (days),
// the items of the triggers system and the after-match record. Helpers compile and run script
// text, compile an item, load a mission's triggers and record the events the commands send.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/GameStates/RegisterGameStates.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/scene/ScriptItems.h"
#include "engine/scene/Triggers.h"
#include "engine/script/Arguments.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/RegisterScript.h"

namespace TriggersTest {

constexpr int EV_WON = 7000089;
constexpr int EV_LOST = 7000090;
constexpr int EV_AFTERMATH = 7000098;
constexpr int EV_DAY = 7000178;

// The events of the kingdoms' results and of the match's end, as short texts: "won A", "lost B",
// "aftermath 0".
class ResultEvents : public eEventable {
public:
    ResultEvents() {
        for (int id : {EV_WON, EV_LOST, EV_AFTERMATH}) SetHandler(id, true);
    }
    void HandleEvent(const eEvent& event) override {
        if (const auto* kingdom = event.DataAs<Game::KingdomEventData>())
            texts.push_back(string(event.Id() == EV_WON ? "won " : "lost ") + kingdom->descriptor.GetName().str() +
                            (kingdom->descriptor.IsHumanPlayer() ? " (human)" : ""));
        else if (const auto* result = event.DataAs<xScene::eIntEventData>())
            texts.push_back("aftermath " + std::to_string(result->value));
    }
    std::vector<string> Take() { return std::exchange(texts, {}); }
    std::vector<string> texts;
};

class TriggersFixture : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        ResetAll();
        Register();
        OpenScene();
        xRnd::Reset();
    }
    void TearDown() override {
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        MissionFixture::TearDown();
        xScript::StaticBase().Reset();
        xScript::RegisterScript();
    }
    static void Register() {
        xScript::RegisterScript();
        Game::RegisterSceneExtenders();
        Game::RegisterTriggersSystem();
        Game::RegisterGameStates();
    }

    // Compiles one call of script text and runs it at once; the result value.
    static xDda::eValue Run(const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "script");
        std::unique_ptr<xScript::eAtom> atom = xScript::LoadCall(reader, xScript::StaticBase());
        xDda::eValue result;
        xScript::Evaluate(*atom, result);
        return result;
    }
    // The verdict of a term's call: "true", "false", "error" (the script error value) or "no bool".
    static std::string Verdict(const std::string& text) {
        const xDda::eValue result = Run(text);
        if (result.Type() == xScript::ErrorType()) return "error";
        bool verdict = false;
        if (!result.Get(verdict)) return "no bool";
        return verdict ? "true" : "false";
    }
    // The script text an item compiles to.
    static std::string Compiled(xHelper::eScriptItem<xHelper::eScriptCommand>& item) {
        xHelper::eCompiler compiler;
        item.Store(compiler);
        return compiler.Text();
    }
    // Runs the user actions queued (the multiplayer library's per-frame update).
    static void Flush() { Game::Multiplayer::Update(16, 16); }
    // Makes the player of that kingdom the current one.
    static void PlayKingdom(const char* name) {
        Players().SetCurrentPlayer(Players().CreatePlayer(string("p_") + name, Game::KingdomDescriptor(eTag(name))));
    }
    // Kingdoms A and B played by humans, C by the computer.
    static void AddABC() {
        for (const char* name : {"A", "B", "C"}) Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag(name), name[0] != 'C'));
    }
};

}  // namespace TriggersTest
