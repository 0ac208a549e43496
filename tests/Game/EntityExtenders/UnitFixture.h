#pragma once
// A fixture for the tests of health, mana, levels and the entity utilities: the mission fixture
// (a scene in editor mode with its kingdoms, diplomacy and players; the game clock at 0) with the
// areas of units, their statistics and buildings registered too, the building and unit extenders
// (which mark buildings and units), and a role-playing module whose statistics a test sets.
// Helpers quant the scene, list what hangs on an entity, record events and notifications, and
// check an extender's store -> load -> store round trip against its definition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/RegisterBuildings.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/RegisterUnits.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Notify.h"
#include "support/SdlRoundTrip.h"

namespace WorldModelTest {

// A role-playing module answering the statistics a test gives it (shared by every instance).
class FixedModule : public Game::RPGModule {
public:
    static constexpr const char* NAME = "fixed_rpgmodule";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new FixedModule; }
    float GetMaxHealth() const override { return maxHealth; }
    float GetMaxMana() const override { return maxMana; }
    static inline float maxHealth = 100.0f;
    static inline float maxMana = 100.0f;
};

// Another extender of the entity: records the notifications of the codes it is given.
class NotifyLog : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "notify_log";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new NotifyLog; }
    void OnNotify(xEntity::eNotify& notify) override {
        if (notify.Code() == xEntity::NC_Attach::ID) {
            for (unsigned code : Codes()) Notify(code);
            return;
        }
        if (notify.Code() == xEntity::NC_AfterAttach::ID) return;
        received.push_back(&notify);
        codes.push_back(notify.Code());
        if (onNotify) onNotify(notify);
    }
    // The codes every log subscribes to.
    static std::vector<unsigned>& Codes() {
        static std::vector<unsigned> codes;
        return codes;
    }
    std::vector<unsigned> codes;
    std::vector<const xEntity::eNotify*> received;  // valid during the delivery only
    std::function<void(xEntity::eNotify&)> onNotify;
};

class UnitFixture : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        Game::RegisterUnits();
        Game::RegisterRPG();
        Game::RegisterBuildings();
        Utility::RegisterEntityExtender<Game::Building>();
        Utility::RegisterEntityExtender<Game::Unit>();
        // The sample's castle opens the fog round it: its definition loads only with its visor known.
        Utility::RegisterEntityExtender<Game::FogVisor>();
        Utility::RegisterEntityExtender<FixedModule>();
        Utility::RegisterEntityExtender<NotifyLog>();
        NotifyLog::Codes().clear();
        FixedModule::maxHealth = 100.0f;
        FixedModule::maxMana = 100.0f;
        OpenScene();
    }

    static void Quant(int count = 1, unsigned step = 16) {
        for (int i = 0; i < count; ++i) xScene::eScene::the->Quant(step);
    }
    static void GameMode(bool on) { xScene::eScene::the->GameMode(on); }
    // The entities hung on the entity's bones, as "<name>@<bone>".
    static std::vector<std::string> Linked(xEntity::eEntity* entity) {
        std::vector<std::string> names;
        if (const xEntity::eLinker* linker = xEntity::Linker(entity))
            for (const auto& link : linker->Links())
                if (link.entity.Get()) names.push_back(xEntity::Name(link.entity.Get()) + "@" + link.bone.str());
        return names;
    }

    // Store -> load -> store of an extender against its definition's (the prototype): the
    // second extender is made an instance of the prototype before it loads, as an entity is.
    template <class T>
    static ::testing::AssertionResult RoundTrip(T& original, const T* prototype, std::string* text = nullptr) {
        T fresh;
        if (prototype) fresh.MakeInstance(prototype, 0);
        return TestSupport::SdlStoreLoadStore(
            original, fresh, [prototype](T& x, xIo::xSdl::eWriter& w) { x.Store(w, prototype); },
            [](T& x, xIo::xSdl::eReader& r) { x.Load(r); }, text);
    }
    // An extender's stored text against its prototype.
    template <class T>
    static std::string StoreOf(T& extender, const T* prototype) {
        return StoreText([&](xIo::xSdl::eWriter& w) { extender.Store(w, prototype); });
    }
    // The extender of class T of a definition's prototype.
    template <class T>
    static const T* PrototypeOf(const std::string& definition) {
        return xEntity::Extender<T>(xEntity::xRaw::eId(definition).Entity());
    }
    // Loads an extender block from text into an extender (errors name "@/saves/test.sav").
    template <class T>
    static void LoadInto(T& extender, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/test.sav");
        extender.Load(reader);
    }
};

}  // namespace WorldModelTest
