/*
 * Records the engine's calls as strings, so that a test can compare a whole sequence of
 * notifications with one expected list. Each Recorder writes its line to the shared log first and
 * then runs the hook a test may have set, so calls caused by a hook are logged after the call that
 * led to them. The fixture makes a current world, resets the registries and registers three
 * Recorder types. A test then calls Define before Spawn, usually clears the log in between, and
 * acts on the entity.
 */
#pragma once
// Test extenders and a fixture for the entity tests: a world, empty registries, and extenders that
// record what the engine tells them into one shared log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/Property.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace EntityTest {

// The static sits inside an inline function, so all translation units share one vector, made on
// first use.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// A recording extender with two stored keys: "value" (int, written when it differs from the
// prototype's) and "label" (string, written when it differs). Subscribes to 7, 9, 12, 27 on attach.
template <const char* NAME>
class Recorder : public xEntity::eExtender {
public:
    // Each NAME gives a separate class with its own static id, and so its own slot. A class
    // derived from a Recorder inherits this and competes for the same slot.
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static xEntity::eExtender* Create() { return new Recorder; }
    // One entry per class, which ResetAll registers anew for each test.
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry(NAME, &Create);
        return entry;
    }

    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }

    void OnNotify(xEntity::eNotify& n) override {
        // The owner is tested first because an extender can exist without one. A prototype's lines
        // get the extra word, as in "alpha raw attach".
        const bool raw = Owner() && Owner()->Raw();
        Log().push_back(std::string(NAME) + (raw ? " raw " : " ") + CodeName(n.Code()));
        // Attach and after-attach arrive without a subscription. The codes asked for here would
        // not be logged otherwise.
        if (n.Code() == xEntity::NC_Attach::Id()) {
            Notify(xEntity::NC_Spawn::Id());
            Notify(xEntity::NC_Quant::Id());
            Notify(xEntity::NC_Destroy::Id());
            Notify(xEntity::NC_SetupRaw::Id());
            Notify(xEntity::NC_Downlink::Id());
            Notify(xEntity::NC_DownlinkDetach::Id());
        }
        // Keeps the entity named by the latest notification that carries one; other notifications
        // leave the old value.
        if (auto* linked = dynamic_cast<xEntity::eNotifyEntity*>(&n)) other = linked->Other();
        if (onNotify) onNotify(*this, n);
    }
    void OnNotifyScript(const xEntity::eNotifyScript& n) override {
        Log().push_back(std::string(NAME) + " script " + n.Name().Text());
        if (onNotifyScript) onNotifyScript(*this, n);
    }

    // Copies only the stored keys. The hooks and the destroyed flag stay unset, so an instance
    // never reports through its prototype's. A prototype of another type, or none, leaves the
    // defaults.
    void MakeInstance(const eResource* prototype, unsigned long flags) override {
        eExtender::MakeInstance(prototype, flags);
        Log().push_back(std::string(NAME) + " MakeInstance");
        if (auto* p = dynamic_cast<const Recorder*>(prototype)) {
            value = p->value;
            label = p->label;
        }
    }
    // With a prototype value of 5, an instance holding 7 writes {value 7} and one holding 5 writes
    // nothing. Without a prototype both keys are written, even a value of 0.
    void Store(xIo::xSdl::eWriter& w, const eResource* prototype) override {
        eExtender::Store(w, prototype);
        auto* p = dynamic_cast<const Recorder*>(prototype);
        if (!p || p->value != value) w["value"] << value << xIo::xSdl::endl;
        if (!p || p->label != label) w["label"] << label << xIo::xSdl::endl;
    }
    // A known key is read and marked consumed before the base class sees the item; other items
    // reach the base untouched.
    void LoadIt(xIo::xSdl::eReaderIterator& it) override {
        if (it.Named() && it.Token() == "value") {
            it.reader >> value;
            it.consumed = 1;
        } else if (it.Named() && it.Token() == "label") {
            it.reader >> label;
            it.consumed = 1;
        }
        eExtender::LoadIt(it);
    }
    // Derived test extenders override this too, or a copy of them would come out as a plain
    // Recorder.
    eResource* NewObject(unsigned long) const override { return new Recorder; }

    ~Recorder() override {
        if (destroyed) *destroyed = true;
    }

    int value = 0;
    std::string label;
    // Set by the destructor, so the bool must outlive the extender.
    bool* destroyed = nullptr;
    xEntity::eEntity* other = nullptr;
    std::function<void(Recorder&, xEntity::eNotify&)> onNotify;
    std::function<void(Recorder&, const xEntity::eNotifyScript&)> onNotifyScript;

    // The codes are written as literals, so a changed code in the engine shows up as a number in
    // the log instead of its word.
    static std::string CodeName(unsigned code) {
        switch (code) {
            case 0x7FFFFFF0u: return "attach";
            case 0x7FFFFFF1u: return "after-attach";
            case 7: return "spawn";
            case 9: return "quant";
            case 12: return "destroy";
            case 27: return "setup-raw";
            default: return std::to_string(code);
        }
    }
};

// Named arrays, because a string literal cannot be a template argument. Being inline, each has one
// address in the whole program, so Recorder<kAlpha> is the same type in every test file.
inline constexpr char kAlpha[] = "alpha";
inline constexpr char kBeta[] = "beta";
inline constexpr char kGamma[] = "gamma";
using Alpha = Recorder<kAlpha>;
using Beta = Recorder<kBeta>;
using Gamma = Recorder<kGamma>;

// A world, registries with alpha, beta and gamma registered, the log cleared.
class EntityFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    // The world goes first, while the definitions and registered extenders its entities came from
    // still exist; the reset then also clears whatever was logged on the way.
    void TearDown() override {
        world.reset();
        ResetAll();
    }
    // Runs before and after each test, so neither depends on what another test left behind. The
    // three extenders are registered after the registry is emptied, or they would be lost.
    static void ResetAll() {
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xEntity::eProperty::ResetForTests();
        xEntity::RegisterExtender(Alpha::Entry());
        xEntity::RegisterExtender(Beta::Entry());
        xEntity::RegisterExtender(Gamma::Entry());
        Log().clear();
    }

    // Installs a definition from text (the resource name given to errors is "<id>.def").
    const xEntity::xRaw::eDefinition* Define(const std::string& id, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
        return xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    // The builder turns into an entity pointer on return. The result is null when the id names no
    // definition.
    xEntity::eEntity* Spawn(const std::string& id) { return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(world.get()); }

    // Made with the fixture object, so it already exists when SetUp runs, and each test has its
    // own.
    std::unique_ptr<xEntity::eWorld> world = MakeCurrentWorld();

    // Making the world current lets calls that name no world, such as LoadEntity(reader) or
    // Find(id), work on this one.
    static std::unique_ptr<xEntity::eWorld> MakeCurrentWorld() {
        auto w = std::make_unique<xEntity::eWorld>();
        xEntity::eWorld::SetCurrent(w.get());
        return w;
    }
};

}  // namespace EntityTest
