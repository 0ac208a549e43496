// Saved games and the editor's level copy: the sample level saved (mode 2) and restored (mode 49)
// as it was, a game that goes on after a restore as it would have without one, damaged saves
// refused while the running scene goes on, stores that replace their files together or not at
// all, the edited level restored with its origin (mode 0x51), and the store flags and events
// that frame each kind of store.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/DebugCapture.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/QuantClock.h"
#include "engine/core/QuantTimer.h"
#include "engine/core/Random.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Flags.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/GetStream.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/ResourceBytes.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/SavedBlockChecks.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/State.h"
#include "SceneTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/LongName.h"
#include "support/TempFolder.h"

namespace {

using SceneTest::EventTrace;
using SceneTest::SceneFixture;
using SceneTest::Trace;

constexpr const char* SAMPLE = "single_missions/sample";
constexpr const char* SAVE = "@/saves/singles/save0/";

// Something for a save to keep: each quant a unit draws from the synchronised generator and
// takes a step; every 20th quant it drops an effect and deletes the one before, so entity ids move
// on. Its spawn handler draws too (a restore must not let that shift the generator).
class Wanderer : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry("wanderer", [] { return static_cast<xEntity::eExtender*>(new Wanderer); });
        return entry;
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "wanderer"; }
    eResource* NewObject(unsigned long) const override { return new Wanderer; }

    void OnNotify(xEntity::eNotify& n) override {
        if (n.Code() == xEntity::NC_Attach::Id()) {
            Notify(xEntity::NC_Quant::Id());
            Notify(xEntity::NC_Spawn::Id());
        } else if (n.Code() == xEntity::NC_Spawn::Id()) {
            xRnd::synced.Next();
        } else if (n.Code() == xEntity::NC_Quant::Id()) {
            Step();
        }
    }
    void Store(xIo::xSdl::eWriter& w, const eResource*) override {
        w["steps"] << steps << xIo::xSdl::endl;
        w["splash"] << static_cast<int>(splash) << xIo::xSdl::endl;
    }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override {
        if (it.Named() && it.Token() == "steps") it.reader >> steps, it.consumed = 1;
        if (it.Named() && it.Token() == "splash") it.reader >> splash, it.consumed = 1;
    }

    int steps = 0;
    unsigned short splash = 65535;

private:
    void Step() {
        ++steps;
        const uint32_t d = xRnd::synced.Rand(9);
        Vec3 p = Owner()->Position();
        p.x += static_cast<float>(static_cast<int>(d % 3) - 1) * 0.25f;
        p.y += static_cast<float>(static_cast<int>(d / 3) - 1) * 0.25f;
        Owner()->SetPlacement(&p, nullptr);
        if (steps % 20 != 0) return;
        if (xEntity::eEntity* old = xScene::eScene::the->FindEntity(eEntityObjectId(splash))) xEntity::Delete(old);
        xEntity::eEntity* made = xEntity::eSpawn(xEntity::xRaw::eId("blood_splash")).Position(p);
        splash = made ? made->Id().Value() : 65535;
    }
};

// Places its entity again when it spawns, where it stands, as a ground dummy places what stands
// round it on the ground it shapes.
class Replacer : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry("replacer", [] { return static_cast<xEntity::eExtender*>(new Replacer); });
        return entry;
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "replacer"; }
    eResource* NewObject(unsigned long) const override { return new Replacer; }
    void Store(xIo::xSdl::eWriter& w, const eResource*) override { w["again"] << true << xIo::xSdl::endl; }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override {
        if (it.Named() && it.Token() == "again") it.reader.GetBool(), it.consumed = 1;
    }
    void OnNotify(xEntity::eNotify& n) override {
        if (n.Code() == xEntity::NC_Attach::Id()) Notify(xEntity::NC_Spawn::Id());
        if (n.Code() != xEntity::NC_Spawn::Id()) return;
        const Vec3 here = Owner()->Position();
        Owner()->SetPlacement(&here, nullptr);
    }
};

// Keeps another entity of the scene, as a building keeps its visitor: a soft link stored as the
// entity's id and looked up when the block is read.
class Watcher : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry("watcher", [] { return static_cast<xEntity::eExtender*>(new Watcher); });
        return entry;
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "watcher"; }
    eResource* NewObject(unsigned long) const override { return new Watcher; }
    void Store(xIo::xSdl::eWriter& w, const eResource*) override {
        w["watched"] << static_cast<int>(watched ? watched->Id().Value() : 65535) << xIo::xSdl::endl;
    }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override {
        if (!it.Named() || it.Token() != "watched") return;
        it.consumed = 1;
        watched = xScene::eScene::the->FindEntity(eEntityObjectId(static_cast<unsigned short>(it.reader.GetInt())));
    }

    eSoftLink<xEntity::eEntity> watched;
};

// Keeps a file of its own beside the scene's files, as the fog keeps its maps: written into the
// working manager's folder when the scene is saved, read from it when a scene has been read.
class BesideFile : public eEventable {
public:
    BesideFile() {
        SetHandler(xScene::EV_SCENE_STORE, true);
        SetHandler(xScene::EV_SCENE_STARTED, true);
    }
    void HandleEvent(const eEvent& event) override {
        const xScene::eManager* manager = xScene::WorkingManager;
        if (!manager) return;
        const std::string map = manager->MapName();
        const std::string name = map.substr(0, map.rfind('/') + 1) + "beside.txt";
        if (event.Id() == xScene::EV_SCENE_STORE) {
            if (const std::unique_ptr<xIo::eStream> stream = xIo::GetStream(name, xIo::STREAM_WRITE))
                stream->Write(text.data(), text.size());
        } else {
            text = xIo::ResourceBytes(name).value_or("(none)");
        }
    }
    std::string text;
};

// A scene extender stored with the state: a count of quanta and a deadline on the game clock. It
// notes the clock when its block is read and whether a store it writes is a game save.
class StateProbe : public xScene::eExtender {
public:
    static inline eIR_Info info;
    static void Register() {
        RegisterStaticInfo(info, {-1, "state_probe", [] { return static_cast<xScene::eExtender*>(new StateProbe); }, nullptr, 1});
    }
    const eIR_Info& E_StaticInfo() const override { return info; }
    int StorePlace() const override { return xScene::PLACE_MISSION | xScene::PLACE_STATE; }
    void Quant(unsigned) override {
        ++count;
        if (!deadline.Running() || deadline.Expired()) deadline.Start(0.7f);
    }
    void StoreTo(xIo::xSdl::eWriter& w, int place) override {
        GameSaves().push_back(xScene::state.GameSave());
        if (place != xScene::PLACE_STATE) return;
        w["count"] << count << xIo::xSdl::endl;
        w["due"] << static_cast<unsigned>(deadline.Due()) << xIo::xSdl::endl;
    }
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override {
        if (place != xScene::PLACE_STATE) return reader.endb();
        ClockAtLoad() = eQuantImpl::current;
        reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
            if (it.Named() && it.Token() == "count") it.reader >> count;
            if (it.Named() && it.Token() == "due") {
                unsigned due = 0;
                it.reader >> due;
                deadline.SetDue(due);
            }
        });
    }
    static std::vector<bool>& GameSaves() {
        static std::vector<bool> seen;
        return seen;
    }
    static uint32_t& ClockAtLoad() {
        static uint32_t clock = 0;
        return clock;
    }

    int count = 0;
    eQuantTimer deadline;
};

// Notes every animation end its entity hears: the entity, the clip and the game time.
class AnimationEndLog : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry("animation_end_log", [] { return static_cast<xEntity::eExtender*>(new AnimationEndLog); });
        return entry;
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "animation_end_log"; }
    eResource* NewObject(unsigned long) const override { return new AnimationEndLog; }
    void OnNotify(xEntity::eNotify& n) override {
        if (n.Code() == xEntity::NC_AfterAttach::ID) NotifyScript(xEntity::NS_AnimationEnd);
    }
    void OnNotifyScript(const xEntity::eNotifyScript& n) override {
        Heard().push_back(std::to_string(Owner()->Id().Value()) + " " + n.GetString("animation") + " " + n.GetString("flag") +
                          " at " + std::to_string(eQuantImpl::current));
    }
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }
};

class SaveGameTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        xEntity::RegisterExtender(Wanderer::Entry());
        xEntity::RegisterExtender(Watcher::Entry());
        xEntity::RegisterExtender(Replacer::Entry());
        xEntity::RegisterExtender(AnimationEndLog::Entry());
        AnimationEndLog::Heard().clear();
        StateProbe::Register();
        SceneTest::Traced::Register();
        StateProbe::GameSaves().clear();
        Trace().clear();
        xRnd::Reset();
        xRnd::synced.SetState(20240611u);
    }

    // The sample level with a wanderer on each hero.
    static void LoadSample() {
        ASSERT_TRUE(Load(SAMPLE));
        for (xEntity::eEntity* e : xScene::eScene::the->Entities()) {
            if (e && e->RawId().Text() == "hero_warrior") {
                ASSERT_NE(e->ExtenderCreate("wanderer"), nullptr);
            }
        }
    }
    static void Run(int quanta) {
        for (int i = 0; i < quanta; ++i) xScene::eScene::the->Quant(16);
    }
    static std::string SceneText() { return SceneTest::SceneText(); }
    static xScene::eManager& Named(xScene::eManager& manager, const std::string& folder = SAVE) {
        return SceneTest::NamedSave(manager, folder, SAMPLE);
    }
    static bool SaveGame() {
        xScene::eManager manager(2);
        return Named(manager).Process();
    }
    static bool RestoreGame() {
        xScene::eManager manager(49);
        Named(manager).Prepare();
        return manager.Process();
    }
    std::string SaveFile(const std::string& name) const { return TestSupport::TempFolder::Read(profile.Folder() / ("saves/singles/save0/" + name)); }
    void WriteSaveFile(const std::string& name, const std::string& text) const { profile.Folder().Write("saves/singles/save0/" + name, text); }
    // A save file as a report names it: as it stands on the disk.
    std::string OnDisk(const std::string& name) const { return profile.Folder() / ("saves/singles/save0/" + name); }

    TestSupport::ScopedProfileFolder profile;
};

TEST_F(SaveGameTest, TheSampleLevelRestoresAsItWasSavedWithTheLoadEventsInOrder) {
    LoadSample();
    Run(50);
    const std::string saved = SceneText();
    const uint32_t clock = eQuantImpl::current;
    const xRnd::eGenerator generator = xRnd::synced;
    const unsigned short nextId = xScene::eScene::the->World().NextId();
    ASSERT_EQ(clock, 800u);
    ASSERT_TRUE(SaveGame());

    // Something else runs in between: another level, the clock and the generator moved on.
    ASSERT_TRUE(Load(SAMPLE));
    Run(7);
    EventTrace events;
    Trace().clear();
    ASSERT_TRUE(RestoreGame());
    // A progress step per block: 3 of the map; 17 entities (two effects beside the level's five and
    // the tavern's ten pieces) and 8 scene extenders of the mission; the triggers and the probe of
    // the state.
    // The save read aside first shows only as its own scene's extenders made and destroyed: its
    // events are its own.
    const std::vector<std::string> expected = {"Init", "Destroy", "13041", "13058", "Destroy", "13059", "13077", "Init",
                                               "13040x30", "13023x17", "13054", "13056", "13060", "13061", "13062", "13042",
                                               "13085"};
    EXPECT_EQ(Trace(), expected);

    EXPECT_EQ(SceneText(), saved);
    EXPECT_EQ(eQuantImpl::current, clock);
    EXPECT_EQ(StateProbe::ClockAtLoad(), clock);
    EXPECT_EQ(xScene::eScene::the->World().NextId(), nextId);
    // The spawn handlers drew, and the generator is the save's all the same: the next draw agrees.
    EXPECT_EQ(xRnd::synced.Counter(), generator.Counter());
    xRnd::eGenerator expectedNext = generator;
    EXPECT_EQ(xRnd::synced.Next(), expectedNext.Next());
    EXPECT_EQ(xScene::ToString(xScene::eScene::the->Location()), "single_missions/sample:sample");
    EXPECT_TRUE(xScene::state.Ready());

    // The files themselves: a saved scene stores again byte for byte.
    xRnd::synced = generator;
    ASSERT_TRUE(SaveGame());
    EXPECT_EQ(SaveFile("map.sav") + SaveFile("mission.sav") + SaveFile("state.sav"), saved);
}

// Every saved entity is made before any entity's stored items are read: the first entity of the
// file keeps the last one, and the restore finds it.
TEST_F(SaveGameTest, AnEntityKeepsAnEntityLaterInTheSaveThroughTheRestore) {
    LoadSample();
    const std::vector<xEntity::eEntity*> entities = xScene::eScene::the->Entities();
    ASSERT_GE(entities.size(), 2u);
    xEntity::eEntity* first = entities.front();
    xEntity::eEntity* last = entities.back();
    ASSERT_LT(SceneText().find("{entity \"" + first->RawId().Text() + "\" " + std::to_string(first->Id().Value())),
              SceneText().find("{entity \"" + last->RawId().Text() + "\" " + std::to_string(last->Id().Value())));
    auto* watcher = static_cast<Watcher*>(first->ExtenderCreate("watcher"));
    ASSERT_NE(watcher, nullptr);
    watcher->watched = last;
    const unsigned short firstId = first->Id().Value();
    const unsigned short lastId = last->Id().Value();
    const std::string saved = SceneText();
    ASSERT_TRUE(SaveGame());

    ASSERT_TRUE(RestoreGame());
    xEntity::eEntity* restored = xScene::eScene::the->FindEntity(eEntityObjectId(firstId));
    ASSERT_NE(restored, nullptr);
    const Watcher* back = xEntity::Extender<Watcher>(restored);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->watched.Get(), nullptr) << "the watched entity comes later in the file";
    EXPECT_EQ(back->watched->Id().Value(), lastId);
    EXPECT_EQ(SceneText(), saved);
}

// Animations of every kind running through the save: a loop and a clip at speeds that leave
// fractions of a millisecond, and a pose that ends before the save and holds.
void StartAnimations() {
    xBone::eAnimationSystem* first = xEntity::Animations(xScene::eScene::the->FindEntity(eEntityObjectId(2)));
    ASSERT_NE(first->Start(eTag("walk"), xBone::ANM_START | xBone::ANM_LOOP, 0.7f), nullptr);
    ASSERT_NE(first->Start(eTag("attack"), xBone::ANM_START, 0.6f), nullptr);
    xBone::eAnimationSystem* second = xEntity::Animations(xScene::eScene::the->FindEntity(eEntityObjectId(3)));
    ASSERT_NE(second->Start(eTag("walk"), xBone::ANM_START | xBone::ANM_TIME, 1.3f), nullptr);
}

TEST_F(SaveGameTest, AGameSavedAndRestoredHalfWayEndsAsOnePlayedStraight) {
    LoadSample();
    StartAnimations();
    Run(100);
    const std::string straight = SceneText();
    ASSERT_NE(straight.find("{animator \"attack\""), std::string::npos) << "the clip runs to the end of the game";

    xRnd::Reset();
    xRnd::synced.SetState(20240611u);
    eQuantImpl::Reset();
    LoadSample();
    StartAnimations();
    Run(50);
    ASSERT_NE(SceneText().find("{pose}\n\t\t\t{ended}"), std::string::npos) << "the pose ended and holds at the save";
    ASSERT_TRUE(SaveGame());
    Run(3);  // what happens after the save is lost with the restore
    ASSERT_TRUE(RestoreGame());
    Run(50);
    EXPECT_EQ(SceneText(), straight);
}

// A spawn handler that puts its entity on the ground again, as a ground dummy's does for what
// stands round it: a restore spawns it anew, the saved game's entity did not move then.
TEST_F(SaveGameTest, WhatTheRestoresSpawnHandlersPlaceAgainIsNotMovedInItsFirstQuant) {
    LoadSample();
    ASSERT_NE(xScene::eScene::the->FindEntity(eEntityObjectId(5))->ExtenderCreate("replacer"), nullptr);
    Run(10);
    ASSERT_TRUE(xScene::eScene::the->World().MovedThisQuant().empty()) << "a quant ends with the list empty";
    ASSERT_TRUE(SaveGame());
    ASSERT_TRUE(RestoreGame());
    EXPECT_TRUE(xScene::eScene::the->World().MovedThisQuant().empty())
        << "the first quant after the restore sees " << xScene::eScene::the->World().MovedThisQuant().size() << " entities moved";
}

TEST_F(SaveGameTest, AChestSavedHalfWayThroughItsClipHearsItsEndHalfASecondAfterTheRestore) {
    LoadSample();
    xEntity::eEntity* chest = xScene::eScene::the->FindEntity(eEntityObjectId(5));
    ASSERT_NE(chest->ExtenderCreate("animation_end_log"), nullptr);
    ASSERT_NE(xEntity::Animations(chest)->Start(eTag("open"), xBone::ANM_START), nullptr);  // 1.0 s
    xScene::eScene::the->Quant(500);
    const uint32_t saved = eQuantImpl::current;
    ASSERT_TRUE(SaveGame());
    EXPECT_NE(SaveFile("state.sav").find("{animations\n\t{entity 5\n\t\t{animator \"open\"\n\t\t\t{time 500.0}\n\t\t\t{speed 1.0}"),
              std::string::npos)
        << SaveFile("state.sav");
    xScene::eScene::the->Quant(600);
    ASSERT_EQ(AnimationEndLog::Heard().size(), 1u) << "played on, the chest hears its end";

    ASSERT_TRUE(RestoreGame());
    AnimationEndLog::Heard().clear();
    for (int i = 0; i < 4; ++i) xScene::eScene::the->Quant(100);
    EXPECT_TRUE(AnimationEndLog::Heard().empty()) << "400 ms after the restore the clip still plays";
    xScene::eScene::the->Quant(100);
    EXPECT_EQ(AnimationEndLog::Heard(), (std::vector<std::string>{"5 open  at " + std::to_string(saved + 500)}));
}

TEST_F(SaveGameTest, ClipsKeptOutOfSavesAndEntitiesThatKeepTheirOwnStoreNoAnimator) {
    auto definition = xIo::xSdl::eReader::FromText(
        "{animations {clip \"spin\" {length 2.0} {flags 2}} {clip \"bob\" {length 2.0} {end \"ANIM_FINISHED\"}}}", "spinner.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("spinner"), definition);
    LoadSample();
    xEntity::eEntity* spinner = xEntity::eSpawn(xEntity::xRaw::eId("spinner")).Position(Vec3(10.0f, 10.0f, 0.0f));
    ASSERT_NE(spinner, nullptr);
    const unsigned short spinnerId = spinner->Id().Value();
    ASSERT_NE(xEntity::Animations(spinner)->Start(eTag("spin"), xBone::ANM_START | xBone::ANM_LOOP), nullptr);
    ASSERT_NE(xEntity::Animations(spinner)->Start(eTag("bob"), xBone::ANM_START), nullptr);
    xEntity::eEntity* hero = xScene::eScene::the->FindEntity(eEntityObjectId(2));
    xEntity::xFlags::Set(hero, xEntity::xFlags::dont_store_skeleton_state, 1);
    ASSERT_NE(xEntity::Animations(hero)->Start(eTag("walk"), xBone::ANM_START | xBone::ANM_LOOP), nullptr);
    Run(10);
    ASSERT_TRUE(SaveGame());
    const std::string state = SaveFile("state.sav");
    EXPECT_EQ(state.find("\"spin\""), std::string::npos) << state;
    EXPECT_EQ(state.find("\"walk\""), std::string::npos) << state;
    EXPECT_NE(state.find("{entity " + std::to_string(spinnerId) + "\n\t\t{animator \"bob\"\n\t\t\t{time 160.0}"), std::string::npos) << state;

    ASSERT_TRUE(RestoreGame());
    spinner = xScene::eScene::the->FindEntity(eEntityObjectId(spinnerId));
    ASSERT_NE(spinner, nullptr);
    std::vector<std::string> playing;
    for (const xBone::eAnimator* animator : xEntity::Animations(spinner)->Animators()) playing.push_back(animator->Name().str());
    EXPECT_EQ(playing, (std::vector<std::string>{"bob"}));
    EXPECT_FLOAT_EQ(xEntity::Animations(spinner)->Find(eTag("bob"))->Frame(), 4.8f) << "160 ms of the 2 s clip's 60 frames";
}

TEST_F(SaveGameTest, SavedAnimationsOfAnEntityThatWasNotSavedOrOfAClipItLacksArePassedOver) {
    LoadSample();
    ASSERT_TRUE(SaveGame());
    std::string state = SaveFile("state.sav");
    const std::size_t at = state.find("{animations}");
    ASSERT_NE(at, std::string::npos) << state;
    state.replace(at, 12,
                  "{animations {entity 5 {animator \"open\" {time 250.0} {speed 1.0} {end \"\"}} {animator \"fly\" {time 1.0}}"
                  " {animator \"" + TestSupport::LongName() + "\" {time 1.0}}}"
                  " {entity 77 {animator \"open\" {time 1.0}}}}");
    WriteSaveFile("state.sav", state);
    xDebug::eCapture capture;
    ASSERT_TRUE(RestoreGame());
    ASSERT_EQ(capture.Warnings().size(), 2u);
    EXPECT_NE(capture.Warnings()[0].text.find("\"fly\""), std::string::npos) << capture.Warnings()[0].text;
    // A name of megabytes is quoted as the reader quotes what it refuses.
    EXPECT_NE(capture.Warnings()[1].text.find("the saved animation " + TestSupport::QuotedLongName() + " is no clip"),
              std::string::npos)
        << capture.Warnings()[1].text.substr(0, 1024);
    EXPECT_LT(capture.Warnings()[1].text.size(), 1024u);
    const xBone::eAnimator* open = xEntity::Animations(xScene::eScene::the->FindEntity(eEntityObjectId(5)))->Find(eTag("open"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Frame(), 7.5f);
}

struct Damage {
    const char* what;
    const char* file;     // the save's file that is damaged
    const char* text;     // its new content ("" removes it)
    int line;             // where the error points
    const char* message;  // a part of the error text
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class DamagedSaveTest : public SaveGameTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, IsRefusedNamingTheFileAndTheRunningSceneGoesOn) {
    const Damage& damage = GetParam();
    LoadSample();
    Run(10);
    ASSERT_TRUE(SaveGame());
    Run(5);
    const std::string before = SceneText();
    xScene::eScene* scene = xScene::eScene::the;
    if (*damage.text) WriteSaveFile(damage.file, damage.text);
    else std::filesystem::remove(profile.Folder() / (std::string("saves/singles/save0/") + damage.file));

    EventTrace events;
    Trace().clear();
    xDebug::eCapture capture;
    EXPECT_FALSE(RestoreGame());
    ASSERT_EQ(capture.Errors().size(), 1u);
    const xDebug::eReport report = capture.Errors()[0];
    EXPECT_EQ(report.file, OnDisk(damage.file));
    EXPECT_EQ(report.line, damage.line);
    EXPECT_NE(report.text.find("saved scene \"single_missions/sample:sample\" was not restored: "), std::string::npos) << report.text;
    EXPECT_NE(report.text.find(damage.message), std::string::npos) << report.text;
    // A caller that says the failure itself takes the report as its cause, and nothing else is said.
    {
        xDebug::eCapture quiet;
        xScene::eManager manager(49);
        Named(manager).Prepare();
        manager.ReportFailures(false);
        EXPECT_FALSE(manager.Process());
        EXPECT_TRUE(quiet.Reports().empty());
        EXPECT_EQ(manager.ErrorReport(), report.Line());
    }
    // Nothing was closed or sent: the game goes on.
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(xScene::eScene::the, scene);
    EXPECT_EQ(SceneText(), before);
    Run(1);
}

// A state whose extender's block opens blocks without end: refused at the bound of nesting, not
// after reading them all.
const std::string kNestedState = "{clock 1}\n{random 1 2}\n{next_id 7}\n{state_probe " + std::string(100000, '{');

INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveTest,
    ::testing::Values(
        Damage{"state cut short", "state.sav", "{clock 160}\n{random 1 2}\n{next_id 7}\n{state_probe\n\t{count 3}\n", 6, "line 4"},
        Damage{"clock not a number", "state.sav", "{clock \"late\"}\n{random 1 2}\n{next_id 7}\n", 1, "(column 8)"},
        Damage{"no generator", "state.sav", "{clock 160}\n{next_id 7}\n", 3, "the state holds no \"random\""},
        Damage{"clock twice", "state.sav", "{clock 160}\n{clock 170}\n{random 1 2}\n{next_id 7}\n", 2, "\"clock\" is given twice"},
        Damage{"a value too many", "state.sav", "{clock 160 5}\n{random 1 2}\n{next_id 7}\n", 1, "holds more values"},
        Damage{"an unknown block", "state.sav", "{clock 1}\n{random 1 2}\n{next_id 7}\n{weather 3}\n", 4,
               "unknown block \"weather\""},
        Damage{"an unnamed element", "state.sav", "{clock 1}\n{random 1 2}\n{next_id 7}\n42\n", 4, "a named block"},
        Damage{"garbage", "state.sav", "\x01\x02 }}}", 1, "(column 1)"},
        Damage{"blocks nested past the bound", "state.sav", kNestedState.c_str(), 4,
               "blocks nested deeper than 512 in block \"state_probe\" (column 525)"},
        Damage{"no state file", "state.sav", "", 0, "the file does not exist"},
        Damage{"unknown definition", "mission.sav", "{entity \"dragon\" 9 {position 1.0 2.0 0.0}}\n", 1,
               "unknown definition \"dragon\""},
        Damage{"an id twice", "mission.sav", "{entity \"tavern\" 1}\n{entity \"tavern_sign\" 1}\n", 2, "the id 1 is already used"},
        Damage{"a map block of no extender", "map.sav", "{clippers \"[auto]\" \"rect\" 0.0 0.0 64.0 64.0}\n{dragons}\n", 2,
               "unknown block \"dragons\""},
        Damage{"an empty map", "map.sav", "\n", 2, "the map holds no \"clippers\""},
        Damage{"a map without its ground", "map.sav", "{clippers \"[auto]\" \"rect\" 0.0 0.0 64.0 64.0}\n", 2,
               "the map holds no \"land\""},
        Damage{"animations twice", "state.sav", "{clock 1}\n{random 1 2}\n{next_id 7}\n{animations}\n{animations}\n", 5,
               "\"animations\" is given twice"},
        Damage{"an entity's animations twice", "state.sav",
               "{clock 1}\n{random 1 2}\n{next_id 7}\n{animations\n{entity 5}\n{entity 5}}\n", 6, "entity 5 are given twice"},
        Damage{"an animation time that is no number", "state.sav",
               "{clock 1}\n{random 1 2}\n{next_id 7}\n{animations {entity 5 {animator \"open\"\n{time nan}}}}\n", 5,
               "its time is no number"},
        Damage{"an animation without its time", "state.sav",
               "{clock 1}\n{random 1 2}\n{next_id 7}\n{animations {entity 5\n{animator \"open\" {speed 1.0}}}}\n", 5,
               "holds no {time}"},
        Damage{"a looped pose", "state.sav",
               "{clock 1}\n{random 1 2}\n{next_id 7}\n{animations {entity 5\n{animator \"open\" {time 1.0} {loop} {pose}}}}\n", 5,
               "a pose does not loop"},
        Damage{"an unknown animation item", "state.sav",
               "{clock 1}\n{random 1 2}\n{next_id 7}\n{animations {entity 5\n{animator \"open\" {time 1.0} {wings 2}}}}\n", 5,
               "unknown item \"wings\""}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// What the game checks of its own blocks, of scene extenders and of an entity's extenders, is
// checked before the running scene closes: a block a check refuses is refused as a damaged save.
TEST_F(SaveGameTest, ABlockTheGamesChecksRefuseIsRefusedBeforeTheRunningSceneCloses) {
    xScene::RegisterSceneBlockCheck("land", [](xIo::xSdl::eReader& reader) {
        reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
            if (!it.Named() || it.Token() != "size") return;
            int width = 0;
            reader >> width;
            if (width < 5) reader.Fail("a land narrower than 5");
        });
    });
    xScene::RegisterEntityBlockCheck("Guarded", [](xIo::xSdl::eReader& reader) { reader.Fail("a guarded block"); });
    LoadSample();
    ASSERT_TRUE(SaveGame());
    Run(5);
    const std::string before = SceneText();
    xScene::eScene* scene = xScene::eScene::the;
    const std::string map = SaveFile("map.sav");
    const std::string mission = SaveFile("mission.sav");
    std::string narrow = map;
    narrow.replace(narrow.find("{size 9 9}"), 10, "{size 3 3}");
    std::string guarded = mission;
    guarded.insert(guarded.find('\n', guarded.find("{entity ")), " {guarded 1}");
    for (const auto& [file, text, message] : {std::tuple{"map.sav", narrow, "a land narrower than 5"},
                                              std::tuple{"mission.sav", guarded, "a guarded block"}}) {
        SCOPED_TRACE(file);
        WriteSaveFile("map.sav", map);
        WriteSaveFile("mission.sav", mission);
        WriteSaveFile(file, text);
        Trace().clear();
        xDebug::eCapture capture;
        EXPECT_FALSE(RestoreGame());
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_EQ(capture.Errors()[0].file, OnDisk(file));
        EXPECT_NE(capture.Errors()[0].text.find(message), std::string::npos) << capture.Errors()[0].text;
        EXPECT_TRUE(Trace().empty());
        EXPECT_EQ(xScene::eScene::the, scene);
        EXPECT_EQ(SceneText(), before);
    }
    xScene::RegisterSceneBlockCheck("land", nullptr);
    xScene::RegisterEntityBlockCheck("guarded", nullptr);
    WriteSaveFile("map.sav", map);
    WriteSaveFile("mission.sav", mission);
    EXPECT_TRUE(RestoreGame());
}

// A fault only a block's own reader finds is found by the save's read aside, before the running
// scene closes: the running scene goes on as the same objects - what no save holds of it kept -, its
// receivers hear nothing of the read (its extenders' Init and Destroy aside), a file kept beside the
// scene is not read, the clock and the generator are as they were, and the failure is reported
// once. Without a level running, the empty scene stays.
TEST_F(SaveGameTest, AFaultOnlyTheBlocksReadersFindIsRefusedBeforeTheRunningSceneCloses) {
    LoadSample();
    BesideFile beside;
    beside.text = "the refused save's";
    ASSERT_TRUE(SaveGame());
    xScene::eScene* scene = xScene::eScene::the;
    const std::vector<xEntity::eEntity*> entities = scene->Entities();
    ASSERT_GE(entities.size(), 2u);
    beside.text = "the running level's";
    // Well formed, but the land's heights do not fit its size. The land's own check finds that
    // before any reading; without it the fault is found only when the land reads its heights.
    xScene::RegisterSceneBlockCheck("land", nullptr);
    std::string map = SaveFile("map.sav");
    map.replace(map.find("{size 9 9}"), 10, "{size 3 3}");
    WriteSaveFile("map.sav", map);
    Run(7);
    const std::string before = SceneText();
    const uint32_t clock = eQuantImpl::current;
    const xRnd::eGenerator generator = xRnd::synced;
    EventTrace events;
    Trace().clear();
    {
        xDebug::eCapture capture;
        EXPECT_FALSE(RestoreGame());
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_EQ(capture.Errors()[0].file, OnDisk("map.sav"));
    }
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Init", "Destroy"}));
    EXPECT_EQ(xScene::eScene::the, scene);
    EXPECT_EQ(scene->Entities(), entities);
    EXPECT_EQ(xEntity::eWorld::Current(), &scene->World());
    EXPECT_EQ(SceneText(), before);
    EXPECT_EQ(eQuantImpl::current, clock);
    EXPECT_EQ(xRnd::synced.Counter(), generator.Counter());
    EXPECT_EQ(xRnd::synced.State(), generator.State());
    EXPECT_EQ(beside.text, "the running level's");
    EXPECT_TRUE(xScene::state.Ready());
    Run(1);

    // No level runs: nothing to keep.
    xScene::eManager none(xScene::eManager::MODE_LOAD);
    ASSERT_TRUE(none.Process());
    ASSERT_TRUE(xScene::eScene::the->Location().Empty());
    const uint32_t idle = eQuantImpl::current;
    ASSERT_NE(idle, clock - 7 * 16) << "the save's own clock";
    xDebug::eCapture capture;
    EXPECT_FALSE(RestoreGame());
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(xScene::eScene::the->EntityCount(), 0);
    EXPECT_TRUE(xScene::eScene::the->Location().Empty());
    EXPECT_EQ(eQuantImpl::current, idle) << "nothing of the refused save stays, its clock neither";
}

// Refuses its block when it is read for real but not aside, as a fault the read aside could not
// meet would (a file beside the save changed in between).
class RefusedOnlyForReal : public xScene::eExtender {
public:
    static inline eIR_Info info;
    static void Register() {
        RegisterStaticInfo(info, {-1, "refused_for_real", [] { return static_cast<xScene::eExtender*>(new RefusedOnlyForReal); }, nullptr, 1});
    }
    const eIR_Info& E_StaticInfo() const override { return info; }
    int StorePlace() const override { return xScene::PLACE_STATE; }
    void StoreTo(xIo::xSdl::eWriter& w, int) override { w["kept"] << 1 << xIo::xSdl::endl; }
    // A {kept 2} is what a game never writes.
    void LoadFrom(xIo::xSdl::eReader& reader, int) override {
        reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
            if (!it.Named() || it.Token() != "kept") return;
            it.consumed = 1;
            if (it.reader.GetInt() == 2 && !xCore::SeparatePeer()) it.reader.Fail("refused for real");
        });
    }
};

// Should the real read still refuse what the read aside took, the running level is brought back
// from the save of it kept in memory, as it was - an entity keeps one later in the file, a file kept
// beside the scene is the running level's - and the failure stays reported.
TEST_F(SaveGameTest, AFaultTheReadAsideDidNotMeetBringsTheRunningLevelBack) {
    RefusedOnlyForReal::Register();
    LoadSample();
    BesideFile beside;
    beside.text = "the refused save's";
    ASSERT_TRUE(SaveGame());
    const std::vector<xEntity::eEntity*> entities = xScene::eScene::the->Entities();
    ASSERT_GE(entities.size(), 2u);
    auto* watcher = static_cast<Watcher*>(entities.front()->ExtenderCreate("watcher"));
    ASSERT_NE(watcher, nullptr);
    watcher->watched = entities.back();
    const unsigned short firstId = entities.front()->Id().Value();
    const unsigned short lastId = entities.back()->Id().Value();
    beside.text = "the running level's";
    std::string state = SaveFile("state.sav");
    ASSERT_NE(state.find("{kept 1}"), std::string::npos) << state;
    state.replace(state.find("{kept 1}"), 8, "{kept 2}");
    WriteSaveFile("state.sav", state);
    Run(7);
    const std::string before = SceneText();
    const uint32_t clock = eQuantImpl::current;
    const xRnd::eGenerator generator = xRnd::synced;
    {
        xDebug::eCapture capture;
        EXPECT_FALSE(RestoreGame());
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_EQ(capture.Errors()[0].file, OnDisk("state.sav"));
        EXPECT_NE(capture.Errors()[0].text.find("refused for real"), std::string::npos) << capture.Errors()[0].text;
    }
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::ToString(xScene::eScene::the->Location()), "single_missions/sample:sample");
    EXPECT_EQ(SceneText(), before);
    EXPECT_EQ(eQuantImpl::current, clock);
    EXPECT_EQ(xRnd::synced.Counter(), generator.Counter());
    EXPECT_EQ(xRnd::synced.State(), generator.State());
    const xEntity::eEntity* first = xScene::eScene::the->FindEntity(eEntityObjectId(firstId));
    ASSERT_NE(first, nullptr);
    const Watcher* back = xEntity::Extender<Watcher>(first);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->watched.Get(), nullptr) << "the watched entity comes later in the file";
    EXPECT_EQ(back->watched->Id().Value(), lastId);
    EXPECT_EQ(beside.text, "the running level's");
    Run(1);
}

TEST_F(SaveGameTest, AStoreReplacesTheThreeFilesOnlyWhenAllAreWrittenWhole) {
    LoadSample();
    ASSERT_TRUE(SaveGame());
    const std::string map = SaveFile("map.sav"), mission = SaveFile("mission.sav"), state = SaveFile("state.sav");
    ASSERT_LT(map.size(), mission.size());
    Run(30);

    xDebug::eCapture capture;
    {
        // The map fits under the limit, the mission does not.
        TestSupport::FileSizeLimit limit(map.size() + 64);
        ASSERT_TRUE(limit.Applied());
        EXPECT_FALSE(SaveGame());
    }
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].file, OnDisk("mission.sav"));
    EXPECT_NE(capture.Errors()[0].text.find("the game was not saved: the file could not be written"), std::string::npos);
    EXPECT_EQ(SaveFile("map.sav"), map);
    EXPECT_EQ(SaveFile("mission.sav"), mission);
    EXPECT_EQ(SaveFile("state.sav"), state);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(profile.Folder() / "saves/singles/save0"))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"map.sav", "mission.sav", "state.sav"}));
    EXPECT_FALSE(xScene::state.GameSave());

    // A save needs all three names.
    xScene::eManager unnamed(2);
    unnamed.MapName("@/x/map.sav");
    unnamed.MissionName("@/x/mission.sav");
    EXPECT_FALSE(unnamed.Process());
}

TEST_F(SaveGameTest, StoreFlagsHoldAGameSaveOnlyWhileTheGameIsSaved) {
    LoadSample();
    struct StoreEvents : eEventable {
        StoreEvents() {
            for (int id : {13071, 13073, 13074}) SetHandler(id, true);
        }
        void HandleEvent(const eEvent& e) override { seen.push_back({e.Id(), xScene::state.GameSave()}); }
        std::vector<std::pair<int, bool>> seen;
    } events;

    ASSERT_TRUE(SaveGame());
    // The probe stores itself with the mission and the state.
    EXPECT_EQ(StateProbe::GameSaves(), (std::vector<bool>{true, true}));
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{13074, true}}));
    EXPECT_FALSE(xScene::state.GameSave());

    // The editor's save of its level: 13073, 13074, 13071, and no game save meanwhile.
    StateProbe::GameSaves().clear();
    events.seen.clear();
    xScene::eManager editor(1);
    editor.MapName(xIo::ProfileResource("editor_current.map", false));
    editor.MissionName(xIo::ProfileResource("editor_current.mi", false));
    ASSERT_TRUE(editor.Store());
    EXPECT_EQ(StateProbe::GameSaves(), (std::vector<bool>{false}));
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{13073, false}, {13074, false}, {13071, false}}));
}

TEST_F(SaveGameTest, TheEditedLevelIsRestoredWithItsOrigin) {
    LoadSample();
    xScene::Origin = xScene::eLocation("single_missions/sample:sample");
    const std::string edited = xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) {
        xScene::WriteMap(w, *xScene::eScene::the);
        xScene::WriteMission(w, *xScene::eScene::the);
    });
    xScene::eManager store(1);
    store.MapName(xIo::ProfileResource("editor_current.map", false));
    store.MissionName(xIo::ProfileResource("editor_current.mi", false));
    ASSERT_TRUE(store.Store());

    // The simulation plays: the game clock and the units move on, the scene is renamed.
    xScene::eScene::the->GameMode(true);
    Run(40);
    xScene::eScene::the->Location(xScene::eLocation("elsewhere:x"));
    const uint32_t clock = eQuantImpl::current;

    xScene::eManager restore(0x51);
    restore.MapName(xIo::ProfileResource("editor_current.map", false));
    restore.MissionName(xIo::ProfileResource("editor_current.mi", false));
    restore.LocationPath(xScene::Origin.Path());
    ASSERT_TRUE(restore.Process());
    EXPECT_EQ(xScene::eScene::the->Location(), xScene::Origin);
    EXPECT_FALSE(xScene::eScene::the->GameMode());
    EXPECT_EQ(xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) {
                  xScene::WriteMap(w, *xScene::eScene::the);
                  xScene::WriteMission(w, *xScene::eScene::the);
              }),
              edited);
    // An edited level has no state: the clock is the game's.
    EXPECT_EQ(eQuantImpl::current, clock);

    EXPECT_TRUE(xIo::xRepository::Delete(xIo::ProfileResource("editor_current.map", false)));
    EXPECT_TRUE(xIo::xRepository::Delete(xIo::ProfileResource("editor_current.mi", false)));
    EXPECT_FALSE(std::filesystem::exists(profile.Folder() / "editor_current.map"));
    xScene::Origin.Clear();
}

}  // namespace
