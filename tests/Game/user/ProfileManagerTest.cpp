// Player profiles: the four slots and the list file, the profile files, adding, deleting and
// switching profiles, their console commands, and what is done with files that cannot be read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/SaveLoad/RegisterSaveLoad.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/engine_control/Application.h"
#include "Game/user/ProfileCommands.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/WriteFailure.h"
#include "engine/script/Console.h"
#include "support/FileSizeLimit.h"
#include "support/HoldAt.h"
#include "support/KillAt.h"
#include "support/LongName.h"
#include "support/SdlRoundTrip.h"
#include "support/Occurrences.h"
#include "support/OtherRunLock.h"
#include "support/TempFolder.h"
#include "support/UndeletableFolder.h"

namespace {

namespace fs = std::filesystem;
using Game::ProfileManager;

class Events : public eEventable {
public:
    Events() {
        SetHandler(Game::Profile::EV_PROFILE_CREATED, true);
        SetHandler(ProfileManager::EV_SLOTS_CHANGED, true);
    }
    void HandleEvent(const eEvent& event) override { ids.push_back(event.Id()); }
    std::vector<int> ids;
};

class ProfileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterSaveLoad();
        Game::RegisterProfiles();
        Game::Application::Instance().CreateGlobalObjects();
        Game::SaveLoad::LastSingleSaveName().Set("");
        // The failed and lost writes are the process's: each test starts with none.
        xIo::ForgetWriteFailures();
    }
    void TearDown() override { xIo::ForgetWriteFailures(); }
    static ProfileManager& Profiles() { return *Game::Application::Instance().GetProfileManager(); }
    std::string Disk(const std::string& relative) const { return profile.Folder() / relative; }
    std::string Read(const std::string& relative) const { return TestSupport::TempFolder::Read(Disk(relative)); }
    // The console lines of a command, without what the campaign statistics say as they are stored.
    static std::vector<std::string> Run(const std::string& command) {
        xConsole::eCapture console;
        xConsole::ExecString(command);
        std::vector<std::string> lines;
        for (const std::string& line : console.Lines())
            if (!line.ends_with("stats stored")) lines.push_back(line);
        return lines;
    }

    // What was said, but the sizes a start says and what the statistics say as they are stored.
    static std::vector<std::string> Said(const xConsole::eCapture& console) {
        std::vector<std::string> lines = console.Lines();
        std::erase_if(lines, [](const std::string& line) {
            return line.starts_with("sizeof(") || line.ends_with("stats stored") || line.ends_with("states stored");
        });
        return lines;
    }

    TestSupport::ScopedProfileFolder profile;
};

TEST_F(ProfileManagerTest, TwoProfilesAreListedInTheirSlots) {
    ASSERT_TRUE(Profiles().AddProfile("Alice"));
    ASSERT_TRUE(Profiles().AddProfile("Bob"));
    EXPECT_EQ(Run("zqEnumProfiles"), (std::vector<std::string>{"'Alice'", "'Bob'", "''", "''"}));
    EXPECT_EQ(Run("zqGetActiveProfile"), (std::vector<std::string>{"'Bob'"}));
    Profiles().Save();
    EXPECT_EQ(Read("profiles/profiles.list"),
              "{profile 0 \"Alice\"}\n{profile 1 \"Bob\"}\n{profile 2 \"\"}\n{profile 3 \"\"}\n{active 1}\n");
    EXPECT_TRUE(fs::exists(Disk("profiles/0/0.profile")));
    EXPECT_TRUE(fs::exists(Disk("profiles/1/1.profile")));
}

TEST_F(ProfileManagerTest, SlotsAreTakenInOrderAndFourAreAll) {
    for (const char* name : {"a", "b", "c", "d"}) ASSERT_TRUE(Profiles().AddProfile(name));
    EXPECT_FALSE(Profiles().AddProfile("e"));
    EXPECT_EQ(Profiles().ActiveProfileName(), "d");
    Profiles().DeleteProfile(1);
    ASSERT_TRUE(Profiles().AddProfile("e"));
    EXPECT_EQ(Profiles().Name(1), "e");
    EXPECT_EQ(Profiles().GetProfile().Index(), 1);
    for (int slot : {4, -1}) {
        Profiles().SetActiveProfile(slot);
        EXPECT_EQ(Profiles().GetProfile().Index(), 1) << slot;
    }
    EXPECT_TRUE(Profiles().SetActiveProfileByName("c"));
    EXPECT_FALSE(Profiles().SetActiveProfileByName("nobody"));
    EXPECT_EQ(Profiles().ActiveProfileName(), "c");
}

TEST_F(ProfileManagerTest, DeletingTheActiveProfileRemovesItsFolderAndLeavesNoneActive) {
    Run("zqAddProfile Alice 2");
    profile.Folder().Write("profiles/2/saves/singles/save0/info.sav", "{name \"first\"}");
    Profiles().GetProfile().Saves().SetProfileFolder("@/profiles/2/saves");
    ASSERT_EQ(Profiles().GetProfile().Saves().size(), 1u);
    EXPECT_TRUE(xConsole::ExecString("zqDeleteProfile 2")) << "its saves are deleted without a word";
    EXPECT_FALSE(fs::exists(Disk("profiles/2")));
    EXPECT_EQ(Profiles().GetProfile().Index(), -1);
    EXPECT_EQ(Read("profiles/profiles.list"),
              "{profile 0 \"\"}\n{profile 1 \"\"}\n{profile 2 \"\"}\n{profile 3 \"\"}\n{active -1}\n");
    EXPECT_FALSE(fs::exists(Disk("profiles/-1"))) << "no profile file without an active profile";
    EXPECT_EQ(Run("zqGetActiveProfile"), (std::vector<std::string>{"''"}));
}

// A profile made in a slot that holds one deletes that one with its saves and progress: said in
// one line. A free slot says nothing.
TEST_F(ProfileManagerTest, AProfileMadeOverAnotherSaysThatOneWasReplacedWithItsSavesAndProgress) {
    EXPECT_EQ(Run("zqAddProfile Alice 2"), (std::vector<std::string>{}));
    profile.Folder().Write("profiles/2/saves/singles/save0/info.sav", "{name \"first\"}");
    Profiles().GetProfile().Saves().SetProfileFolder("@/profiles/2/saves");
    ASSERT_EQ(Profiles().GetProfile().Saves().size(), 1u);
    EXPECT_EQ(Run("zqAddProfile Bob 2"),
              (std::vector<std::string>{"Profile \"Alice\" in slot 2 was replaced by \"Bob\": its saves and campaign progress were deleted"}));
    EXPECT_FALSE(fs::exists(Disk("profiles/2/saves")));
    EXPECT_EQ(Profiles().ActiveProfileName(), "Bob");
    EXPECT_EQ(Run("zqAddProfile Carol 1"), (std::vector<std::string>{}));
}

TEST_F(ProfileManagerTest, TheStoredActiveSlotIsActivatedAndAMissingFileWritten) {
    profile.Folder().Write("profiles/profiles.list", "{profile 0 \"Alice\"}{profile 7 \"Lost\"}{active 3}");
    Events events;
    ASSERT_TRUE(Profiles().Load());
    EXPECT_EQ(Profiles().GetProfile().Index(), 3);
    EXPECT_EQ(Profiles().Name(0), "Alice");
    EXPECT_TRUE(fs::exists(Disk("profiles/3/3.profile")));
    EXPECT_EQ(events.ids, (std::vector<int>{Game::Profile::EV_PROFILE_CREATED}));

    // No list, or an active slot out of range: no profile.
    profile.Folder().Write("profiles/profiles.list", "{profile 1 \"Bob\"}{active 9}");
    EXPECT_FALSE(Profiles().Load());
    EXPECT_EQ(Profiles().Name(1), "Bob");
}

TEST_F(ProfileManagerTest, AnEmptySlotMadeActiveIsListedSoTheNextRunPlaysItAgain) {
    // However it became active, the empty slot's profile (its file, and the saves made there) is
    // the one the next run starts on.
    struct Case {
        const char* what;
        const char* list;     // the list on the disk before, if any
        const char* command;  // what this run does, if anything
    };
    const Case cases[] = {
        {"chosen", nullptr, "zqSetActiveProfile 3"},
        {"made without a name", nullptr, "zqAddProfile \"\" 3"},
        {"named by the list", "{profile 0 \"Alice\"}{active 3}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Disk("profiles"));
        if (c.list) profile.Folder().Write("profiles/profiles.list", c.list);
        Profiles().Load();
        if (c.command) {
            EXPECT_TRUE(xConsole::ExecString(c.command));
        }
        ASSERT_EQ(Profiles().GetProfile().Index(), 3);
        EXPECT_TRUE(fs::exists(Disk("profiles/3/3.profile")));
        EXPECT_TRUE(Profiles().Save());  // the exit's save
        const std::string list = Read("profiles/profiles.list");
        EXPECT_TRUE(list.ends_with("{profile 3 \"\"}\n{active 3}\n")) << list;
        ProfileManager next;
        EXPECT_TRUE(next.Load());
        EXPECT_EQ(next.GetProfile().Index(), 3);
    }
}

// A free slot made active keeps its profile in the slot's folder, which the list names with no
// name: its progress, options and saves belong to no listed profile. A profile made there with a
// name neither inherits nor deletes them: they are moved aside, said once. One made there without a
// name is the free slot's own profile and takes them, as activating the slot would.
TEST_F(ProfileManagerTest, AProfileNamedInAFreeSlotSetsWhatAnUnlistedProfileLeftThereAside) {
    const std::string progress = "{version 1}\n{campaigns {campaign {name \"sample_main\"} {level {name \"landing\"}}}}\n";
    struct Case {
        const char* what;
        const char* command;  // this run's, Alice being active
        const char* before;   // a folder set aside before, if any
        const char* aside;    // where the slot's files go; none: the new profile takes them
    };
    const Case cases[] = {
        {"named", "zqAddProfile Newbie 3", nullptr, "3.unlisted"},
        {"named, one set aside before", "zqAddProfile Newbie 3", "3.unlisted/3.profile", "3.unlisted.2"},
        {"named, the free slot played by this run", "zqSetActiveProfile 3\nzqAddProfile Newbie 3", nullptr, "3.unlisted"},
        {"without a name", "zqAddProfile \"\" 3", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Disk("profiles"));
        profile.Folder().Write("profiles/profiles.list", "{profile 0 \"Alice\"}{profile 3 \"\"}{active 0}");
        profile.Folder().Write("profiles/3/3.profile", progress);
        profile.Folder().Write("profiles/3/zq_options.set", "{video {gamma 1.5}}");
        profile.Folder().Write("profiles/3/saves/singles/save0/info.sav", "{name \"s9\"}");
        if (c.before) profile.Folder().Write(std::string("profiles/") + c.before, "");
        ASSERT_TRUE(Profiles().Load());
        std::vector<std::string> lines;
        for (const std::string& line : Run(c.command))
            if (line.starts_with("Slot")) lines.push_back(line);
        Game::Profile& made = Profiles().GetProfile();
        ASSERT_EQ(made.Index(), 3);
        if (!c.aside) {
            EXPECT_EQ(lines, std::vector<std::string>{});
            EXPECT_EQ(made.Statistics().Count(), 1);
            EXPECT_EQ(made.Saves().size(), 1u);
            EXPECT_FALSE(fs::exists(Disk("profiles/3.unlisted")));
            continue;
        }
        const std::string aside = Disk(std::string("profiles/") + c.aside);
        EXPECT_EQ(lines, (std::vector<std::string>{"Slot 3 held the files of a profile the list does not name: they were moved to " +
                                                    aside + ", and Newbie starts without them"}));
        EXPECT_EQ(Profiles().ActiveProfileName(), "Newbie");
        EXPECT_EQ(made.Statistics().Count(), 0);
        EXPECT_EQ(made.Saves().size(), 0u);
        EXPECT_FALSE(fs::exists(Disk("profiles/3/zq_options.set")));
        EXPECT_NE(Read(std::string("profiles/") + c.aside + "/3.profile").find("landing"), std::string::npos);
        EXPECT_EQ(Read("profiles/3/3.profile").find("landing"), std::string::npos);
        EXPECT_TRUE(fs::exists(aside + "/zq_options.set"));
        EXPECT_TRUE(fs::exists(aside + "/saves/singles/save0/info.sav"));
        if (c.before) {
            EXPECT_TRUE(fs::exists(Disk(std::string("profiles/") + c.before)));
        }
        // Newbie made again goes as any listed profile does: nothing more is set aside.
        for (const std::string& line : Run("zqAddProfile Newbie 3")) EXPECT_FALSE(line.starts_with("Slot")) << line;
    }
    // Folders alone are nobody's files: the new profile takes them as they are.
    fs::remove_all(Disk("profiles"));
    profile.Folder().Write("profiles/profiles.list", "{profile 0 \"Alice\"}{active 0}");
    fs::create_directories(Disk("profiles/3/saves/singles"));
    ASSERT_TRUE(Profiles().Load());
    for (const std::string& line : Run("zqAddProfile Newbie 3")) EXPECT_FALSE(line.starts_with("Slot")) << line;
    EXPECT_FALSE(fs::exists(Disk("profiles/3.unlisted")));
}

// An empty list names no profile and no active one: nothing is active and the options are the
// defaults, as without a list, and the file is named in a warning. The profiles it named may have
// left their folders: the next profile made finds them set aside.
TEST_F(ProfileManagerTest, AnEmptyListIsReadAsNoProfileWithAWarningAndTheNextProfileStartsAnew) {
    for (const char* list : {"", "  \n"}) {
        SCOPED_TRACE(std::string("list \"") + list + "\"");
        fs::remove_all(Disk("profiles"));
        profile.Folder().Write("profiles/profiles.list", list);
        profile.Folder().Write("profiles/0/0.profile", "{version 1}\n{campaigns {campaign {name \"sample_main\"}}}\n");
        profile.Folder().Write("profiles/0/saves/singles/save0/info.sav", "{name \"old\"}");
        ProfileManager started;
        xDebug::eCapture reports;
        EXPECT_FALSE(started.Load());
        EXPECT_FALSE(started.Load()) << "the main menu reads the list again";
        ASSERT_EQ(reports.Reports().size(), 1u);
        EXPECT_EQ(reports.Warnings().size(), 1u);
        EXPECT_EQ(reports.Texts()[0], "Profiles list " + Disk("profiles/profiles.list") + " is empty: no profile is listed or active");
        EXPECT_EQ(started.GetProfile().Index(), -1);
        for (int slot = 0; slot < ProfileManager::kSlots; ++slot) EXPECT_EQ(started.Name(slot), "") << slot;
        ASSERT_TRUE(started.AddProfile("Newbie"));
        EXPECT_EQ(started.GetProfile().Index(), 0);
        EXPECT_EQ(started.GetProfile().Saves().size(), 0u);
        EXPECT_EQ(started.GetProfile().Statistics().Count(), 0);
        EXPECT_TRUE(fs::exists(Disk("profiles/0.unlisted/saves/singles/save0/info.sav")));
    }
}

TEST_F(ProfileManagerTest, ACommandOnASlotOutsideTheFourChangesNothingAndFails) {
    Run("zqAddProfile Alice 0");
    const std::string list = Read("profiles/profiles.list");
    const std::string alice = Read("profiles/0/0.profile");
    const struct {
        const char* command;
        const char* says;
    } cases[] = {
        {"zqSetActiveProfile 99", "zqSetActiveProfile: slot 99 is not one of 0 to 3"},
        {"zqSetActiveProfile -1", "zqSetActiveProfile: slot -1 is not one of 0 to 3"},
        {"zqSetActiveProfile 4", "zqSetActiveProfile: slot 4 is not one of 0 to 3"},
        {"zqDeleteProfile 99", "zqDeleteProfile: slot 99 is not one of 0 to 3"},
        {"zqDeleteProfile -1", "zqDeleteProfile: slot -1 is not one of 0 to 3"},
        {"zqAddProfile X -1", "zqAddProfile: slot -1 is not one of 0 to 3"},
        {"zqAddProfile X 4", "zqAddProfile: slot 4 is not one of 0 to 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        xConsole::eCapture console;
        EXPECT_FALSE(xConsole::ExecString(c.command));
        EXPECT_EQ(console.Lines(), (std::vector<std::string>{c.says}));
        EXPECT_EQ(Profiles().ActiveProfileName(), "Alice");
        EXPECT_EQ(Read("profiles/profiles.list"), list);
        EXPECT_EQ(Read("profiles/0/0.profile"), alice);
    }
}

// Choosing the active profile again reloads it from its file, as choosing any profile does; what
// this run changed in it since its last write (its progress, its account) is stored first, and so
// is neither lost on disk nor in the run.
TEST_F(ProfileManagerTest, ChoosingTheActiveProfileAgainKeepsWhatTheRunChangedInIt) {
    Profiles().CreateProfileInSlot(0, "Alice");
    ASSERT_TRUE(Profiles().Save());
    Profiles().GetProfile().nick = "alice_online";
    Profiles().GetProfile().Statistics().FindOrAddCampaign("sample_main");
    Run("zqSetActiveProfile 0");
    EXPECT_EQ(Profiles().ActiveProfileName(), "Alice");
    EXPECT_EQ(Profiles().GetProfile().nick, "alice_online");
    EXPECT_EQ(Profiles().GetProfile().Statistics().Count(), 1);
    const std::string alice = Read("profiles/0/0.profile");
    EXPECT_NE(alice.find("{nick \"alice_online\"}"), std::string::npos) << alice;
    EXPECT_NE(alice.find("sample_main"), std::string::npos) << alice;
}

// The account and the last save names are the game's: a profile made while another is active is
// first written with them.
TEST_F(ProfileManagerTest, ANewProfileIsFirstWrittenWithTheAccountAndLastSavesOfTheOneBefore) {
    Profiles().CreateProfileInSlot(0, "Alice");
    Profiles().GetProfile().nick = "alice_online";
    Profiles().GetProfile().email = "alice@example.org";
    Game::SaveLoad::LastSingleSaveName().Set("before the siege");
    Game::SaveLoad::LastCampaignSaveName().Set("the landing");
    Profiles().CreateProfileInSlot(1, "Bob");
    EXPECT_EQ(Profiles().GetProfile().nick, "alice_online");
    EXPECT_EQ(Game::SaveLoad::LastSingleSaveName().Get(), "before the siege");
    const std::string bob = Read("profiles/1/1.profile");
    for (const char* item : {"{nick \"alice_online\"}", "{email \"alice@example.org\"}", "{single \"before the siege\"}",
                             "{campaign \"the landing\"}"})
        EXPECT_NE(bob.find(item), std::string::npos) << item << " is not in\n" << bob;
    Profiles().GetProfile().nick = "bob_online";
    Game::SaveLoad::LastCampaignSaveName().Set("");
    // Alice's profile was written as she left it, and comes back so.
    EXPECT_NE(Read("profiles/0/0.profile").find("{nick \"alice_online\"}"), std::string::npos);
    Profiles().SetActiveProfile(0);
    EXPECT_EQ(Profiles().GetProfile().nick, "alice_online");
    EXPECT_EQ(Game::SaveLoad::LastSingleSaveName().Get(), "before the siege");
    EXPECT_EQ(Game::SaveLoad::LastCampaignSaveName().Get(), "the landing");
    // Bob's own, once changed, are his.
    EXPECT_NE(Read("profiles/1/1.profile").find("{nick \"bob_online\"}"), std::string::npos);
    Game::SaveLoad::LastCampaignSaveName().Set("");
}

TEST_F(ProfileManagerTest, TheProfileFileReadsBackTheSame) {
    Game::Profile original;
    original.nick = "n";
    original.email = "e@x";
    original.Statistics().FindOrAddCampaign("sample_main");
    Game::SaveLoad::LastCampaignSaveName().Set("c1");
    Game::Profile fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, fresh, [](Game::Profile& p, xIo::xSdl::eWriter& w) { p.StoreTo(w); },
        [](Game::Profile& p, xIo::xSdl::eReader& r) { p.LoadFrom(r); }));
    EXPECT_EQ(fresh.email, "e@x");
    EXPECT_EQ(fresh.Statistics().Count(), 1);

    // The whole file through the profile root.
    original.SetIndex(2);
    ASSERT_TRUE(original.Store("@/profiles/"));
    const std::string first = Read("profiles/2/2.profile");
    EXPECT_EQ(first.substr(0, 20), "{version 1}\n{campaig");
    Game::Profile loaded;
    loaded.SetIndex(2);
    ASSERT_EQ(loaded.Load("@/profiles/", false), Game::Profile::eLoaded::READ);
    EXPECT_EQ(loaded.Statistics().Count(), 1);
    ASSERT_TRUE(loaded.Store("@/profiles/"));
    EXPECT_EQ(Read("profiles/2/2.profile"), first);
}

TEST_F(ProfileManagerTest, FilesThatCannotBeReadAreReportedAndLeftAsTheyAre) {
    const std::string list = "{profile 0 \"Alice\"}\n{active 0";
    profile.Folder().Write("profiles/profiles.list", list);
    xConsole::eCapture console;
    EXPECT_FALSE(Profiles().Load());
    EXPECT_TRUE(Profiles().ListRefused());
    EXPECT_NE(console.Text().find("profiles.list("), std::string::npos) << console.Text();
    Game::Application::Instance().ReleaseGlobalObjects();  // the exit's save
    EXPECT_EQ(Read("profiles/profiles.list"), list);

    // A profile file the same: reported, not overwritten, its saves still listed.
    Game::Application::Instance().CreateGlobalObjects();
    const std::string file = "{version 1}\n{campaigns {campaign {name 5}}}\n";
    profile.Folder().Write("profiles/profiles.list", "{profile 0 \"Alice\"}{active 0}");
    profile.Folder().Write("profiles/0/0.profile", file);
    profile.Folder().Write("profiles/0/saves/singles/save0/info.sav", "{name \"kept\"}");
    console.Clear();
    ASSERT_TRUE(Profiles().Load());
    EXPECT_TRUE(Profiles().GetProfile().Refused());
    EXPECT_NE(console.Text().find("0.profile("), std::string::npos) << console.Text();
    EXPECT_EQ(Profiles().GetProfile().Saves().size(), 1u);
    Profiles().Save();
    EXPECT_EQ(Read("profiles/0/0.profile"), file);

    // A later version is read, with a warning, and kept as it is: written back it would be
    // version 1 without the block this game does not know. Saying so once is enough.
    const std::string newer = "{version 2}{gamespy {nick \"n\"}}\n{heroes_of_tomorrow {x 1}}\n";
    profile.Folder().Write("profiles/0/0.profile", newer);
    xDebug::eCapture reports;
    Profiles().SetActiveProfile(0);
    EXPECT_EQ(Profiles().GetProfile().nick, "n");
    EXPECT_TRUE(Profiles().GetProfile().Newer());
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Newer version!"}));
    console.Clear();
    EXPECT_TRUE(Profiles().Save());
    Profiles().Save();
    EXPECT_EQ(Read("profiles/0/0.profile"), newer);
    EXPECT_EQ(Profiles().Name(0), "Alice") << "the list still names it";
    const std::string said = console.Text();
    EXPECT_NE(said.find("is of a newer version: it is kept as it is"), std::string::npos) << said;
    EXPECT_EQ(said.find("newer version"), said.rfind("newer version")) << said;
}

// The start-up and the main menu both load the profiles: what is said of a file that cannot be
// taken (refused, kept as it is, of a newer version) is said once while the file stays as it was,
// and anew once it changed. "Newer version!" names the file and the line.
TEST_F(ProfileManagerTest, WhatIsSaidOfAFileIsSaidOnceWhileItStaysAsItWas) {
    const std::string list = "{profile 0 \"Alice\"}\n{active 0}\n";
    struct Case {
        const char* what;
        std::string list;
        const char* profile;  // slot 0's file, or none
        std::string says;
        std::string changed;    // the file, damaged otherwise
        std::string saysAgain;  // what is said of it then
    };
    const Case cases[] = {
        {"a refused list", list + "{active 0}\n", nullptr, "profiles.list(3,1): key \"active\" given twice",
         list + "\n{active 0}\n", "profiles.list(4,1): key \"active\" given twice"},
        {"a list kept", list + "{profile 9 \"Eve\"}\n", nullptr, "profiles.list(3,10): profile \"Eve\": slot 9",
         list + "{profile 8 \"Eve\"}\n", "profiles.list(3,10): profile \"Eve\": slot 8"},
        {"a refused profile", list, "{version 1}\n{version 1}\n", "0.profile(2,1): key \"version\" given twice",
         "{version 1}\n\n{version 1}\n", "0.profile(3,1): key \"version\" given twice"},
        // Named as it stands on the disk.
        {"a newer profile", list, "{version 2}\n", Disk("profiles/0/0.profile") + "(1): error: Newer version!", "\n{version 2}\n",
         Disk("profiles/0/0.profile") + "(2): error: Newer version!"},
    };
    using TestSupport::Occurrences;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Disk("profiles"));
        profile.Folder().Write("profiles/profiles.list", c.list);
        if (c.profile) profile.Folder().Write("profiles/0/0.profile", c.profile);
        xConsole::eCapture console;
        Profiles().Load();
        Profiles().Load();
        EXPECT_EQ(Occurrences(console.Text(), c.says), 1) << console.Text();
        profile.Folder().Write(c.profile ? "profiles/0/0.profile" : "profiles/profiles.list", c.changed);
        Profiles().Load();
        Profiles().Load();
        EXPECT_EQ(Occurrences(console.Text(), c.saysAgain), 1) << console.Text();
        Game::Application::Instance().ReleaseGlobalObjects();
        Game::Application::Instance().CreateGlobalObjects();
    }
}

TEST_F(ProfileManagerTest, AListWithABadSlotKeepsItsProfilesAndIsNotWrittenBackUntilOneIsChosen) {
    // Written back at once, the first would be stored as {active -1} and the second without Eve.
    const std::string lists[] = {
        "{profile 0 \"Alice\"}\n{profile 1 \"Bob\"}\n{active 256}\n",
        "{profile 0 \"Alice\"}\n{profile 1 \"Bob\"}\n{profile 9 \"Eve\"}\n{active -1}\n",
    };
    const char* says[] = {"profiles.list(3,9): the active slot 256 is not one of 0 to 3",
                          "profiles.list(3,10): profile \"Eve\": slot 9 is not one of 0 to 3"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(lists[i]);
        profile.Folder().Write("profiles/profiles.list", lists[i]);
        xConsole::eCapture console;
        EXPECT_FALSE(Profiles().Load());
        EXPECT_FALSE(Profiles().ListRefused());
        EXPECT_TRUE(Profiles().ListKept());
        EXPECT_EQ(Profiles().Name(0), "Alice");
        EXPECT_EQ(Profiles().Name(1), "Bob");
        EXPECT_NE(console.Text().find(says[i]), std::string::npos) << console.Text();
        Game::Application::Instance().ReleaseGlobalObjects();  // the exit's save
        EXPECT_EQ(Read("profiles/profiles.list"), lists[i]);
        Game::Application::Instance().CreateGlobalObjects();
    }
    // The player's choice replaces what the list held.
    ASSERT_FALSE(Profiles().Load());
    Profiles().SetActiveProfile(1);
    EXPECT_FALSE(Profiles().ListKept());
    EXPECT_TRUE(Profiles().Save());
    EXPECT_EQ(Read("profiles/profiles.list"),
              "{profile 0 \"Alice\"}\n{profile 1 \"Bob\"}\n{profile 2 \"\"}\n{profile 3 \"\"}\n{active 1}\n");
}

// A name of megabytes in a refused list is quoted as the reader quotes what it refuses: a short line
// of whole characters.
TEST_F(ProfileManagerTest, ARefusalOfTheListQuotesALongNameCutBeforeACharacterIsSplit) {
    const std::string name = TestSupport::LongName();
    const std::string quoted = TestSupport::QuotedLongName();
    const std::pair<std::string, std::string> cases[] = {
        {"{profile 0 \"Alice\"}\n{profile 9 \"" + name + "\"}\n{active 0}\n",
         "profiles.list(2,10): profile " + quoted + ": slot 9 is not one of 0 to 3"},
        {"{profile 0 \"" + name + "\"}\n{profile 0 \"" + name + "\"}\n{active 0}\n",
         "profiles.list(2,10): slot 0 given twice (" + quoted + ", then " + quoted + ") in block \"(top level)\""},
        // A line per bad slot would grow with the file: the first few are named, the rest counted.
        {[] {
             std::string list = "{profile 0 \"Alice\"}\n";
             for (int i = 0; i < 100000; ++i) list += "{profile 9 \"Eve\"}\n";
             return list + "{active 0}\n";
         }(),
         "profiles.list(4,10): profile \"Eve\": slot 9 is not one of 0 to 3; and 99997 more slots not one of 0 to 3"},
    };
    for (const auto& [list, says] : cases) {
        SCOPED_TRACE(says);
        profile.Folder().Write("profiles/profiles.list", list);
        xConsole::eCapture console;
        Profiles().Load();
        EXPECT_NE(console.Text().find(says), std::string::npos) << console.Text().substr(0, 1024);
        EXPECT_LT(console.Text().size(), 1024u);
        Game::Application::Instance().ReleaseGlobalObjects();
        Game::Application::Instance().CreateGlobalObjects();
    }
}

// The game writes a slot's "profile" and every other key of the list and of a profile once in its
// block, and no float that is not a number: a file that gives one twice, or such a float, is
// refused naming its line and block, and left as it is - read, a second profile of a slot would
// take over the first one's folder and saves and write the list back without it.
TEST_F(ProfileManagerTest, AKeyOrASlotGivenTwiceRefusesTheFileAndLeavesItAsItIs) {
    const std::string list = "{profile 0 \"Alice\"}\n{profile 1 \"\"}\n{profile 2 \"\"}\n{profile 3 \"\"}\n{active 0}\n";
    struct Case {
        const char* list;
        const char* profile;  // slot 0's file, or none
        const char* says;
    };
    const Case cases[] = {
        {"{profile 0 \"Alice\"}\n{profile 1 \"Bob\"}\n{profile 1 \"Mallory\"}\n{active 1}\n", nullptr,
         "profiles.list(3,10): slot 1 given twice (\"Bob\", then \"Mallory\") in block \"(top level)\""},
        {"{profile 0 \"Alice\"}\n{active 0}\n{active 1}\n", nullptr,
         "profiles.list(3,1): key \"active\" given twice in block \"(top level)\""},
        {nullptr, "{version 1}\n{version 1}\n", "0.profile(2,1): key \"version\" given twice in block \"(top level)\""},
        {nullptr, "{version 1}\n{campaigns}\n{campaigns}\n", "0.profile(3,1): key \"campaigns\" given twice"},
        {nullptr, "{version 1}\n{single_missions}{single_missions}\n", "0.profile(2,18): key \"single_missions\" given twice"},
        {nullptr, "{version 1}\n{gamespy {nick \"a\"}\n{nick \"b\"}}\n",
         "0.profile(3,1): key \"nick\" given twice in block \"gamespy\""},
        {nullptr, "{version 1}\n{last_saves {single \"a\"} {single \"b\"}}\n",
         "0.profile(2,26): key \"single\" given twice in block \"last_saves\""},
        {nullptr, "{campaigns {campaign {name \"m\"}\n{completed true} {completed false}}}\n",
         "0.profile(2,18): key \"completed\" given twice in block \"campaigns/campaign\""},
        {nullptr, "{campaigns {campaign {name \"m\"} {level {name \"l1\"}\n{last_complete_result 1} {last_complete_result 2}}}}\n",
         "0.profile(2,26): key \"last_complete_result\" given twice in block \"campaigns/campaign/level\""},
        {nullptr, "{campaigns {campaign {name \"m\"} {lord {mission \"a\"}\n{gold 5.0} {gold 7.0}}}}\n",
         "0.profile(2,12): key \"gold\" given twice in block \"campaigns/campaign/lord\""},
        {nullptr, "{campaigns {campaign {name \"m\"} {crown {name \"c\"}\n{name \"d\"}}}}\n",
         "0.profile(2,1): key \"name\" given twice in block \"campaigns/campaign/crown\""},
        {nullptr, "{campaigns {campaign {name \"m\"} {lord {mission \"a\"}\n{gold inf}}}}\n",
         "0.profile(2,7): a float must be a finite number, found inf in block \"campaigns/campaign/lord/gold\""},
        {nullptr, "{campaigns {campaign {name \"m\"} {lord {mission \"a\"}\n{exp nan}}}}\n",
         "0.profile(2,6): a float must be a finite number, found nan in block \"campaigns/campaign/lord/exp\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        fs::remove_all(Disk("profiles"));
        profile.Folder().Write("profiles/profiles.list", c.list ? c.list : list);
        if (c.profile) profile.Folder().Write("profiles/0/0.profile", c.profile);
        profile.Folder().Write("profiles/1/saves/singles/save0/info.sav", "{name \"Bob's\"}");
        xConsole::eCapture console;
        Profiles().Load();
        EXPECT_NE(console.Text().find(c.says), std::string::npos) << console.Text();
        EXPECT_TRUE(c.profile ? Profiles().GetProfile().Refused() : Profiles().ListRefused());
        Game::Application::Instance().ReleaseGlobalObjects();  // the exit's save
        EXPECT_EQ(Read("profiles/profiles.list"), c.list ? c.list : list);
        if (c.profile) {
            EXPECT_EQ(Read("profiles/0/0.profile"), c.profile);
        }
        EXPECT_TRUE(fs::exists(Disk("profiles/1/saves/singles/save0/info.sav"))) << "Bob's save";
        Game::Application::Instance().CreateGlobalObjects();
    }

    // What the game writes several times in a block are lists, read item by item; a newer game's
    // keys of its own may repeat, and an older game's "player" block is passed over.
    const std::string lists =
        "{version 1}\n{player {x 1}}\n{campaigns\n{campaign {name \"a\"} {level {name \"l1\"}} {level {name \"l2\"}}\n"
        "{lord {mission \"m1\"} {action \"x\"} {action \"y\"} {perk {p 1}} {perk {p 2}}} {lord {mission \"m2\"}}\n"
        "{crown {name \"c\"} {hide_in_mission \"m1\"} {hide_in_mission \"m2\"}} {crown {name \"d\"}}}\n"
        "{campaign {name \"b\"}}}\n";
    const std::string newer = "{version 2}\n{heroes {h 1}}\n{heroes {h 2}}\n";
    for (const std::string& file : {lists, newer}) {
        SCOPED_TRACE(file);
        profile.Folder().Write("profiles/profiles.list", list);
        profile.Folder().Write("profiles/0/0.profile", file);
        xConsole::eCapture console;
        ASSERT_TRUE(Profiles().Load());
        EXPECT_FALSE(Profiles().GetProfile().Refused()) << console.Text();
    }
    const Game::CampaignStatistics& read = Profiles().GetProfile().Statistics();
    EXPECT_TRUE(Profiles().GetProfile().Newer());
    profile.Folder().Write("profiles/0/0.profile", lists);
    ASSERT_TRUE(Profiles().Load());
    ASSERT_EQ(read.Count(), 2);
    const Game::CampaignStatisticInfo& first = *read.FindCampaign("a");
    EXPECT_EQ(first.levels.Size(), 2);
    ASSERT_EQ(first.lords.size(), 2u);
    EXPECT_EQ(first.lords[0].actions.size(), 2u);
    ASSERT_EQ(first.crowns.size(), 2u);
    EXPECT_EQ(first.crowns[0].hideInMission.size(), 2u);
}

TEST_F(ProfileManagerTest, AProfileThatWouldBeWrittenBackChangedIsRefusedAndLeftAsItIs) {
    const std::string lord = "{version 1}\n{campaigns\n{campaign {name \"sample_main\"} {id \"{00000001 00000002 00000003 00000004}\"}\n";
    struct Case {
        const char* what;
        std::string file;
        const char* says;
    };
    const Case cases[] = {
        {"an item state that is no Base64", lord + "{lord {mission \"m1\"} {inventory_item \"Weapon\" \"e2FjdGl2ZSAxfQ=*\"}}}}\n",
         "0.profile(4,47): the state of lord's item \"Weapon\" is not Base64 text"},
        {"a stray token", "{version 1}\n{last_saves {single \"a\" \"b\"}}\n",
         "0.profile(2,25): stray a string after {single} in block \"last_saves\""},
    };
    profile.Folder().Write("profiles/profiles.list", "{profile 0 \"Alice\"}{active 0}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile.Folder().Write("profiles/0/0.profile", c.file);
        xConsole::eCapture console;
        ASSERT_TRUE(Profiles().Load());
        EXPECT_TRUE(Profiles().GetProfile().Refused());
        EXPECT_NE(console.Text().find(c.says), std::string::npos) << console.Text();
        Game::Application::Instance().ReleaseGlobalObjects();  // the exit's save
        EXPECT_EQ(Read("profiles/0/0.profile"), c.file);
        Game::Application::Instance().CreateGlobalObjects();
    }
}

// The list's and a profile's readers pass over the items they do not have, however often they
// come, drop a campaign past the two a profile holds, and read an id that does not parse as the
// null one: such a file is read, not refused.
TEST_F(ProfileManagerTest, WhatTheReadersPassOverLeavesTheFileRead) {
    const std::string list = "{profile 0 \"Alice\"}\n{profile 1 \"Bob\"}\n{active 0}\n";
    const std::string campaign = "{version 1}\n{campaigns {campaign {name \"a\"} {id \"{1 2 3 4}\"}\n";
    struct Case {
        const char* what;
        std::string list;
        std::string profile;
        std::function<void(const Game::Profile&)> check;
    };
    const Case cases[] = {
        {"keys the list does not have", "{profile 0 \"Alice\"}\n{actve 1}\n{profile 1 \"Bob\"}\n{theme {x 1}}\n{theme 2}\n{active 0}\n",
         "{version 1}\n", [](const Game::Profile&) { EXPECT_EQ(Profiles().Name(1), "Bob"); }},
        {"keys the profile and its account do not have", list,
         "{version 1}\n{heroes {h 1}}\n{heroes {h 2}}\n{gamespy {nick \"n\"} {nik \"m\"} {nik \"o\"}}\n",
         [](const Game::Profile& read) { EXPECT_EQ(read.nick, "n"); }},
        {"keys a campaign, a level, a lord, a crown and the last saves do not have", list,
         "{version 1}\n{campaigns {campaing {name \"x\"}}\n{campaign {name \"a\"} {complete true}\n"
         "{level {name \"l\"} {hiden}} {lord {mission \"m1\"} {unit_tpye \"x\"} {unit_type \"hero\"}}\n"
         "{crown {name \"k\"} {hide_in_misson \"m1\"}}}}\n{last_saves {single \"s\"} {singel \"t\"}}\n",
         [](const Game::Profile& read) {
             ASSERT_EQ(read.Statistics().Count(), 1);
             const Game::CampaignStatisticInfo& a = read.Statistics().At(0);
             EXPECT_EQ(a.name, "a");
             EXPECT_FALSE(a.completed);
             ASSERT_EQ(a.levels.Size(), 1);
             EXPECT_FALSE(a.levels[0].hidden);
             ASSERT_EQ(a.lords.size(), 1u);
             EXPECT_EQ(a.lords[0].unitType.str(), "hero");
             ASSERT_EQ(a.crowns.size(), 1u);
             EXPECT_TRUE(a.crowns[0].hideInMission.empty());
             EXPECT_EQ(Game::SaveLoad::LastSingleSaveName().Get(), "s");
         }},
        {"a third campaign", list, campaign + "}\n{campaign {name \"b\"}}\n{campaign {name \"c\"}}\n{campaign {name \"a\"} {completed true}}}\n",
         [](const Game::Profile& read) {
             ASSERT_EQ(read.Statistics().Count(), 2);
             EXPECT_EQ(read.Statistics().FindCampaign("c"), nullptr);
             EXPECT_TRUE(read.Statistics().At(0).completed) << "a name read before is still replaced";
         }},
        {"a campaign id that does not parse", list,
         campaign + "}\n{campaign {name \"b\"} {id \"{00000001 0000000Z 00000003 00000004}\"}}}\n",
         [](const Game::Profile& read) {
             ASSERT_EQ(read.Statistics().Count(), 2);
             EXPECT_EQ(read.Statistics().At(0).id, StdLib::UID(1, 2, 3, 4));
             EXPECT_TRUE(read.Statistics().At(1).id.IsNull());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile.Folder().Write("profiles/profiles.list", c.list);
        profile.Folder().Write("profiles/0/0.profile", c.profile);
        xConsole::eCapture console;
        EXPECT_TRUE(Profiles().Load());
        EXPECT_FALSE(Profiles().ListRefused()) << console.Text();
        EXPECT_FALSE(Profiles().GetProfile().Refused()) << console.Text();
        EXPECT_EQ(console.Text().find("profiles.list("), std::string::npos) << console.Text();
        EXPECT_EQ(console.Text().find("0.profile("), std::string::npos) << console.Text();
        EXPECT_EQ(Profiles().Name(0), "Alice");
        c.check(Profiles().GetProfile());
    }
}

TEST_F(ProfileManagerTest, ArgumentsOfTheWrongTypeChangeNothing) {
    xDebug::eCapture reports;
    Run("zqAddProfile Alice slot");
    Run("zqSetActiveProfile first");
    EXPECT_EQ(Profiles().Name(0), "");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"zqAddProfile: type of expr2 is wrong <string> (req <int>)",
                                                     "zqSetActiveProfile: type of expr is wrong <string> (req <int>)"}));
}

TEST_F(ProfileManagerTest, ProfilesTwoRunsAddAtOnceAreBothListed) {
    // Another run on the same profile folder, started before either profile was added.
    ProfileManager other;
    other.Load();
    Profiles().CreateProfileInSlot(0, "Alice");
    EXPECT_TRUE(Profiles().Save());
    other.CreateProfileInSlot(1, "Bob");
    EXPECT_TRUE(other.Save());
    // The first free slot is the one the disk has free, whatever this run saw last.
    EXPECT_TRUE(other.AddProfile("Carol"));
    EXPECT_TRUE(Profiles().AddProfile("Dave"));
    EXPECT_EQ(Profiles().GetProfile().Index(), 3);
    EXPECT_TRUE(other.Save());
    EXPECT_TRUE(Profiles().Save());  // the exit's save
    EXPECT_EQ(Read("profiles/profiles.list"),
              "{profile 0 \"Alice\"}\n{profile 1 \"Bob\"}\n{profile 2 \"Carol\"}\n{profile 3 \"Dave\"}\n{active 3}\n");
    // A deletion in one run is not undone by the other's next save.
    other.DeleteProfile(0);
    EXPECT_TRUE(Profiles().Save());
    EXPECT_EQ(Profiles().Name(0), "");
    EXPECT_EQ(Read("profiles/profiles.list").rfind("{profile 0 \"\"}\n{profile 1 \"Bob\"}", 0), 0u);
}

TEST_F(ProfileManagerTest, AProfileAnotherRunReplacedIsNotWrittenOverIt) {
    Profiles().CreateProfileInSlot(0, "Alice");
    ASSERT_TRUE(Profiles().Save());
    ProfileManager other;
    ASSERT_TRUE(other.Load());
    other.CreateProfileInSlot(0, "Eve");
    ASSERT_TRUE(other.Save());
    const std::string eves = Read("profiles/0/0.profile");
    Profiles().GetProfile().nick = "alice_online";
    xConsole::eCapture console;
    EXPECT_FALSE(Profiles().Save());
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{
                                   "Profile \"Alice\" was deleted or replaced by another run of the game: its file is not written"}));
    EXPECT_EQ(Read("profiles/0/0.profile"), eves);
    EXPECT_EQ(Read("profiles/profiles.list").rfind("{profile 0 \"Eve\"}", 0), 0u);
    // Alice's change is lost for good: said once, and the run's exit code tells it, even once this
    // run has written the file again, as Eve's.
    EXPECT_TRUE(xIo::WritesOutstanding());
    EXPECT_FALSE(Profiles().Save());
    Profiles().SetActiveProfile(0);
    Profiles().GetProfile().nick = "eve_online";
    EXPECT_TRUE(Profiles().Save());
    EXPECT_NE(Read("profiles/0/0.profile").find("{nick \"eve_online\"}"), std::string::npos);
    EXPECT_EQ(TestSupport::Occurrences(console.Text(), "was deleted or replaced"), 1) << console.Text();
    EXPECT_TRUE(xIo::WritesOutstanding());
    Profiles().GetProfile().nick.clear();
}

TEST_F(ProfileManagerTest, TwoRunsOfOneProfileEachWriteTheirChangesOntoTheOthers) {
    // Two runs play Alice from the same file. The other saves a single game and writes first; this
    // one, which meanwhile won the landing with its lord and crown and saved in the campaign,
    // writes after it; then the other writes its online name. Neither loses anything, and nothing
    // is said.
    Profiles().CreateProfileInSlot(0, "Alice");
    ASSERT_TRUE(Profiles().Save());
    ProfileManager other;
    ASSERT_TRUE(other.Load());
    // The last save names are each process's own: set as the run that writes has them.
    const auto lastSaves = [](const char* single, const char* campaign) {
        Game::SaveLoad::LastSingleSaveName().Set(single);
        Game::SaveLoad::LastCampaignSaveName().Set(campaign);
    };
    lastSaves("bsave", "");
    ASSERT_TRUE(other.Save());
    lastSaves("", "");
    Game::CampaignStatisticInfo* entry = Profiles().GetProfile().Statistics().FindOrAddCampaign("sample_main");
    ASSERT_NE(entry, nullptr);
    entry->levels.Add({"m01_landing", 3, false});
    entry->FindOrAddLord(eTag("m01_landing")).name = "#sageN1";
    entry->FindOrAddCrown(eTag("crown_fire"));
    const std::string id = entry->id.ToString();
    lastSaves("", "landing");
    xConsole::eCapture console;
    EXPECT_TRUE(Profiles().Save());
    const auto holds = [this](const std::vector<std::string>& parts) {
        const std::string file = Read("profiles/0/0.profile");
        for (const std::string& part : parts) EXPECT_NE(file.find(part), std::string::npos) << part << " is not in\n" << file;
    };
    const std::vector<std::string> mine = {"{id \"" + id + "\"}", "{name \"m01_landing\"}", "{last_complete_result 3}",
                                           "{unit_name_name \"#sageN1\"}", "{name \"crown_fire\"}", "{campaign \"landing\"}"};
    holds(mine);
    holds({"{single \"bsave\"}"});
    EXPECT_EQ(Game::SaveLoad::LastSingleSaveName().Get(), "bsave") << "this run goes on with the profile as written";
    EXPECT_FALSE(Profiles().GetProfile().Changed());

    lastSaves("bsave", "");
    other.GetProfile().nick = "bea_online";
    EXPECT_TRUE(other.Save());
    holds(mine);
    holds({"{single \"bsave\"}", "{nick \"bea_online\"}"});
    for (const std::string& line : console.Lines()) EXPECT_TRUE(line.ends_with(" stored")) << line;
    // The next run continues the campaign of this run's saves.
    ProfileManager next;
    ASSERT_TRUE(next.Load());
    const Game::CampaignStatisticInfo* continued = next.GetProfile().Statistics().FindCampaign("sample_main");
    ASSERT_NE(continued, nullptr);
    EXPECT_EQ(continued->id.ToString(), id);
    lastSaves("", "");
}

// Left as it is, the file does not hold what this run changed: said once however often the run
// saves the profile, and the run's exit code tells it until the file is written.
TEST_F(ProfileManagerTest, AFileTheOtherRunOfTheProfileLeftUnreadableIsLeftAsItIsAndSaidOnce) {
    Profiles().CreateProfileInSlot(0, "Alice");
    ASSERT_TRUE(Profiles().Save());
    profile.Folder().Write("profiles/0/0.profile", "{version 1}{campaigns {campaign");
    Profiles().GetProfile().nick = "alice_online";
    xConsole::eCapture console;
    EXPECT_FALSE(Profiles().Save());
    EXPECT_FALSE(Profiles().Save());
    EXPECT_EQ(Read("profiles/0/0.profile"), "{version 1}{campaigns {campaign");
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("0.profile("), std::string::npos) << console.Lines()[0];
    EXPECT_TRUE(console.Lines()[0].ends_with("(the file is left as it is)")) << console.Lines()[0];
    EXPECT_TRUE(xIo::WritesOutstanding());
    // The other run mends it: this run's change goes onto it, and nothing is outstanding.
    profile.Folder().Write("profiles/0/0.profile", "{version 1}\n");
    EXPECT_TRUE(Profiles().Save());
    EXPECT_NE(Read("profiles/0/0.profile").find("{nick \"alice_online\"}"), std::string::npos);
    EXPECT_FALSE(xIo::WritesOutstanding());
    Profiles().GetProfile().nick.clear();
}

// A profile folder that cannot be written (read-only, or immutable for root): the profile's
// changes are not stored, which is said once with its folder and the system's reason however
// often the run saves, and the run's exit code tells it. A save of the profile as the disk holds
// it loses nothing and says nothing.
TEST_F(ProfileManagerTest, AProfileThatCannotBeWrittenIsSaidOnceWithTheFolderAndTheReason) {
    Profiles().CreateProfileInSlot(0, "Alice");
    ASSERT_TRUE(Profiles().Save());
    const std::string alice = Read("profiles/0/0.profile");
    xConsole::eCapture console;
    std::string reason;
    {
        const TestSupport::UndeletableFolder readOnly(Disk("profiles/0"));
        if (!readOnly.Applied()) GTEST_SKIP() << "no folder here can be made read-only";
        reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
        EXPECT_TRUE(Profiles().Save());
        EXPECT_TRUE(console.Lines().empty()) << console.Text();
        EXPECT_FALSE(xIo::WritesOutstanding());
        Profiles().GetProfile().Statistics().FindOrAddCampaign("m01_landing");
        EXPECT_FALSE(Profiles().Save());
        EXPECT_FALSE(Profiles().Save());
        EXPECT_TRUE(xIo::WritesOutstanding());
    }
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot write the profile " + Disk("profiles/0/0.profile") + ": " + reason +
                                                          " (its changes are not stored)"}));
    EXPECT_EQ(Read("profiles/0/0.profile"), alice);
    // Writable again, the next save stores the change.
    EXPECT_TRUE(Profiles().Save());
    EXPECT_NE(Read("profiles/0/0.profile").find("m01_landing"), std::string::npos);
    EXPECT_FALSE(xIo::WritesOutstanding());
}

// What the disk holds already is not written again: a run that changed nothing in the profiles
// writes neither the list nor the profile's file, so a profile folder it may only read is no
// failure; a change there is refused as before, and the run's exit code tells it.
TEST_F(ProfileManagerTest, AListAndAProfileTheDiskHoldsAlreadyAreNotWrittenAgain) {
    Run("zqAddProfile Bob 1");
    Run("zqAddProfile Alice 0");
    ASSERT_TRUE(Profiles().Save());
    const auto inode = [this](const char* file) {
        struct stat status {};
        return ::stat(Disk(file).c_str(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t list = inode("profiles/profiles.list");
    const ino_t alice = inode("profiles/0/0.profile");
    ASSERT_NE(list, ino_t(0));
    ASSERT_NE(alice, ino_t(0));
    EXPECT_TRUE(Profiles().Save());
    EXPECT_EQ(inode("profiles/profiles.list"), list) << "the list was written again";
    EXPECT_EQ(inode("profiles/0/0.profile"), alice) << "the profile was written again";
    const std::string listed = Read("profiles/profiles.list");

    xConsole::eCapture console;
    std::string reason;
    {
        const TestSupport::UndeletableFolder profiles(Disk("profiles"));
        const TestSupport::UndeletableFolder folder(Disk("profiles/0"));
        if (!profiles.Applied() || !folder.Applied()) GTEST_SKIP() << "no folder here can be made read-only";
        reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
        EXPECT_TRUE(Profiles().Save());
        EXPECT_TRUE(console.Lines().empty()) << console.Text();
        EXPECT_FALSE(xIo::WritesOutstanding());
        // Bob chosen: the list would change.
        Profiles().SetActiveProfile(1);
        EXPECT_FALSE(Profiles().Save());
        EXPECT_TRUE(xIo::WritesOutstanding());
    }
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot write " + Disk("profiles/profiles.list") + ": " + reason}));
    EXPECT_EQ(Read("profiles/profiles.list"), listed);
    EXPECT_TRUE(Profiles().Save());
    EXPECT_NE(Read("profiles/profiles.list").find("{active 1}"), std::string::npos);
    EXPECT_FALSE(xIo::WritesOutstanding());
}

TEST_F(ProfileManagerTest, AProfileIsChangedByWhatWritingItWouldAddAlone) {
    // A file in another layout than the game writes (no version, blocks missing) is as read.
    profile.Folder().Write("profiles/profiles.list", "{profile 0 \"Alice\"}{active 0}");
    profile.Folder().Write("profiles/0/0.profile", "{gamespy {nick \"n\"}}");
    ASSERT_TRUE(Profiles().Load());
    Game::Profile& alice = Profiles().GetProfile();
    EXPECT_FALSE(alice.Changed());
    alice.Statistics().FindOrAddCampaign("sample_main");
    EXPECT_TRUE(alice.Changed());
    ASSERT_TRUE(Profiles().Save());
    EXPECT_FALSE(alice.Changed());
    Game::SaveLoad::LastSingleSaveName().Set("before the siege");
    EXPECT_TRUE(alice.Changed());
}

TEST_F(ProfileManagerTest, ARunLeavingAProfileAnotherRunReplacedSaysSoOnlyWhenItChangedIt) {
    // Two runs start on the profile the last run left active (Bea, slot 2); one puts a new profile
    // in that slot while the other adds one in slot 1, leaving Bea. Only a change the second run
    // made to Bea is lost, and only that is refused.
    struct Case {
        const char* what;
        const char* nick;  // set on Bea in the second run before it adds its profile
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"Bea only loaded", nullptr, {"Profile \"Ann\" in slot 1 was replaced by \"Ann2\": its saves and campaign progress were deleted"}},
        {"Bea changed", "bea_online",
         {"Profile \"Bea\" was deleted or replaced by another run of the game: its file is not written",
          "Profile \"Ann\" in slot 1 was replaced by \"Ann2\": its saves and campaign progress were deleted"}},
    };
    Profiles().CreateProfileInSlot(0, "Alice");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profiles().CreateProfileInSlot(1, "Ann");
        Profiles().CreateProfileInSlot(2, "Bea");
        ASSERT_TRUE(Profiles().Save());
        ASSERT_TRUE(Profiles().Load());
        ProfileManager other;
        ASSERT_TRUE(other.Load());
        other.CreateProfileInSlot(2, "Bea2");
        ASSERT_TRUE(other.Save());
        const std::string bea2 = Read("profiles/2/2.profile");
        if (c.nick) Profiles().GetProfile().nick = c.nick;
        EXPECT_EQ(Run("zqAddProfile Ann2 1"), c.says);
        EXPECT_EQ(Read("profiles/2/2.profile"), bea2);
        // The other run chose Bea2 before this run chose Ann2: the later choice stays.
        EXPECT_TRUE(other.Save());
        EXPECT_EQ(Read("profiles/profiles.list"),
                  "{profile 0 \"Alice\"}\n{profile 1 \"Ann2\"}\n{profile 2 \"Bea2\"}\n{profile 3 \"\"}\n{active 1}\n");
    }
}

TEST_F(ProfileManagerTest, TheActiveSlotIsTheLastOneARunChoseNotTheLastOneARunLeft) {
    const std::string names = "{profile 0 \"Alice\"}\n{profile 1 \"\"}\n{profile 2 \"Bea\"}\n{profile 3 \"\"}\n";
    Profiles().CreateProfileInSlot(0, "Alice");
    ProfileManager adder;
    adder.Load();
    adder.CreateProfileInSlot(2, "Bea");
    ASSERT_TRUE(adder.Save());
    ASSERT_EQ(Read("profiles/profiles.list"), names + "{active 2}\n");
    // This run starts on Bea, the profile the last run left active; meanwhile another chooses Alice.
    ASSERT_TRUE(Profiles().Load());
    ASSERT_EQ(Profiles().ActiveProfileName(), "Bea");
    ProfileManager chooser;
    ASSERT_TRUE(chooser.Load());
    EXPECT_EQ(Run("zqGetActiveProfile"), (std::vector<std::string>{"'Bea'"}));
    chooser.SetActiveProfile(0);
    ASSERT_TRUE(chooser.Save());
    ASSERT_EQ(Read("profiles/profiles.list"), names + "{active 0}\n");
    EXPECT_TRUE(Profiles().Save());  // the exit's save
    EXPECT_EQ(Read("profiles/profiles.list"), names + "{active 0}\n");
    EXPECT_EQ(Profiles().ActiveProfileName(), "Bea") << "the run goes on with its own profile";

    // A choice this run makes is written, until another run chooses again.
    Run("zqSetActiveProfile 2");
    EXPECT_EQ(Read("profiles/profiles.list"), names + "{active 2}\n");
    chooser.SetActiveProfile(0);
    ASSERT_TRUE(chooser.Save());
    EXPECT_TRUE(Profiles().Save());
    EXPECT_EQ(Read("profiles/profiles.list"), names + "{active 0}\n");

    // The listed active profile deleted by a run that does not play it: none is active.
    Profiles().DeleteProfile(0);
    EXPECT_EQ(Read("profiles/profiles.list"),
              "{profile 0 \"\"}\n{profile 1 \"\"}\n{profile 2 \"Bea\"}\n{profile 3 \"\"}\n{active -1}\n");
}

TEST_F(ProfileManagerTest, AProfileAnotherRunMadeAnewUnderTheSameNameIsNotWrittenOver) {
    // This run plays Alice; another deletes her, makes a new Alice in her slot and saves a game
    // there. Whether this run changed its Alice or not, the new one's file stays; only a change
    // that is lost is said.
    struct Case {
        const char* what;
        const char* nick;  // set on this run's Alice before it saves
        bool saved;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"Alice only loaded", nullptr, true, {}},
        {"Alice changed", "alice_online", false,
         {"Profile \"Alice\" was deleted or replaced by another run of the game: its file is not written"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profiles().CreateProfileInSlot(0, "Alice");
        ASSERT_TRUE(Profiles().Save());
        ASSERT_TRUE(Profiles().Load());
        ProfileManager other;
        ASSERT_TRUE(other.Load());
        other.DeleteProfile(0);
        other.CreateProfileInSlot(0, "Alice");
        Game::SaveLoad::LastSingleSaveName().Set("bsave");
        ASSERT_TRUE(other.Save());
        const std::string theirs = Read("profiles/0/0.profile");
        ASSERT_NE(theirs.find("{single \"bsave\"}"), std::string::npos) << theirs;
        // The last save's name is each process's own: this run's is still the one it read.
        Game::SaveLoad::LastSingleSaveName().Set("");
        if (c.nick) Profiles().GetProfile().nick = c.nick;
        xConsole::eCapture console;
        EXPECT_EQ(Profiles().Save(), c.saved);
        EXPECT_EQ(console.Lines(), c.says);
        EXPECT_EQ(Read("profiles/0/0.profile"), theirs);
        Profiles().GetProfile().nick.clear();
    }
}

// A delete or a replace refused before anything changed - the slot's folder cannot be moved out
// of its place, or the list cannot be written - changes nothing: said once with its reason, and
// the profile stays listed, active and whole, its saves too.
TEST_F(ProfileManagerTest, ADeleteOrReplaceRefusedBeforeAnyChangeChangesNothing) {
    struct Case {
        const char* command;
        const char* action;
        bool folderStuck;  // else the list cannot be written
    };
    const Case cases[] = {
        {"zqDeleteProfile 2", "delete", true},
        {"zqAddProfile Bob 2", "replace", true},
        {"zqDeleteProfile 2", "delete", false},
        {"zqAddProfile Bob 2", "replace", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.folderStuck ? ", the folder stuck" : ", the list unwritable"));
        fs::remove_all(Disk("profiles"));
        Run("zqAddProfile Alice 2");
        profile.Folder().Write("profiles/2/saves/singles/save0/info.sav", "{name \"first\"}");
        Profiles().GetProfile().Saves().SetProfileFolder("@/profiles/2/saves");
        const std::string list = Read("profiles/profiles.list");
        const std::string alice = Read("profiles/2/2.profile");
        std::vector<std::string> lines;
        std::string why;
        if (c.folderStuck) {
            const TestSupport::UndeletableFolder stuck(Disk("profiles"));
            if (!stuck.Applied()) GTEST_SKIP() << "no folder here can be made read-only";
            why = "its folder " + Disk("profiles/2") + " cannot be moved aside: " +
                  (::geteuid() == 0 ? "Operation not permitted" : "Permission denied");
            lines = Run(c.command);
        } else {
            const TestSupport::FileSizeLimit limit(16);
            ASSERT_TRUE(limit.Applied());
            why = Disk("profiles/profiles.list") + ": the file could not be written: File too large";
            lines = Run(c.command);
        }
        EXPECT_EQ(lines, (std::vector<std::string>{std::string("Cannot ") + c.action + " the profile \"Alice\" in slot 2: " + why +
                                                    " (nothing was changed)"}));
        EXPECT_EQ(Read("profiles/profiles.list"), list);
        EXPECT_EQ(Read("profiles/2/2.profile"), alice);
        EXPECT_TRUE(fs::exists(Disk("profiles/2/saves/singles/save0/info.sav")));
        EXPECT_EQ(Profiles().ActiveProfileName(), "Alice");
        EXPECT_EQ(Profiles().GetProfile().Saves().size(), 1u);
        for (const fs::directory_entry& entry : fs::directory_iterator(Disk("profiles")))
            EXPECT_TRUE(entry.path().filename() == "2" || entry.path().filename() == "profiles.list") << entry.path();
    }
}

// A file of the replaced profile that cannot be removed is kept out of every slot, beside them as
// the files of a profile the list does not name are, and said once with its path and the system's
// reason: the new profile neither lists nor loads it, now or in the next run.
TEST_F(ProfileManagerTest, WhatOfAReplacedProfileCannotBeRemovedIsKeptOutOfEverySlot) {
    Run("zqAddProfile Alice 2");
    profile.Folder().Write("profiles/2/saves/singles/save0/info.sav", "{name \"first\"}");
    Profiles().GetProfile().Saves().SetProfileFolder("@/profiles/2/saves");
    std::vector<std::string> lines;
    {
        TestSupport::UndeletableFolder stuck(Disk("profiles/2/saves/singles/save0"));
        if (!stuck.Applied()) GTEST_SKIP() << "no folder here can be made undeletable";
        lines = Run("zqAddProfile Bob 2");
        stuck.Follow(Disk("profiles/2.unlisted/saves/singles/save0"));
    }
    const std::string reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
    // Each file named where it is kept, and the replace not said to have deleted what it could not.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("The profile \"Alice\" of slot 2 could not be removed whole: cannot remove \"" +
                                     Disk("profiles/2.unlisted/saves/singles/save0/info.sav") + "\": " + reason + "; "))
        << lines[0];
    EXPECT_EQ(lines[0].find(".aside~"), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("; what is left is kept out of every slot in " + Disk("profiles/2.unlisted"))) << lines[0];
    EXPECT_EQ(lines[1], "Profile \"Alice\" in slot 2 was replaced by \"Bob\"");
    // Not where it belongs, to the end of the run: its exit code tells it.
    EXPECT_TRUE(xIo::WritesOutstanding());
    EXPECT_EQ(Profiles().ActiveProfileName(), "Bob");
    EXPECT_EQ(Profiles().GetProfile().Saves().size(), 0u);
    EXPECT_FALSE(fs::exists(Disk("profiles/2/saves/singles/save0")));
    EXPECT_TRUE(fs::exists(Disk("profiles/2.unlisted/saves/singles/save0/info.sav")));
    ASSERT_TRUE(Profiles().Save());
    // The next run has Bob without it, and says nothing of it again.
    xConsole::eCapture console;
    ProfileManager next;
    ASSERT_TRUE(next.Load());
    EXPECT_EQ(next.ActiveProfileName(), "Bob");
    EXPECT_EQ(next.GetProfile().Saves().size(), 0u);
    EXPECT_EQ(TestSupport::Occurrences(console.Text(), "could not be removed"), 0) << console.Text();
}

// A profile or list write that fails after its file was opened (a full disk, a file-size limit)
// says the system's reason, as a save's refusal does.
TEST_F(ProfileManagerTest, AWriteThatFailsHalfWaySaysTheSystemsReason) {
    Run("zqAddProfile Alice 0");
    Profiles().GetProfile().Statistics().FindOrAddCampaign("m01_landing");
    xConsole::eCapture console;
    {
        const TestSupport::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.Applied());
        EXPECT_FALSE(Profiles().Save());
        Profiles().SetActiveProfile(1);
        EXPECT_FALSE(Profiles().Save());
    }
    const std::string text = console.Text();
    EXPECT_EQ(TestSupport::Occurrences(text, "Cannot write the profile " + Disk("profiles/0/0.profile") +
                                                 ": the file could not be written: File too large (its changes are not stored)\n"),
              1)
        << text;
    EXPECT_EQ(TestSupport::Occurrences(text, "Cannot write " + Disk("profiles/profiles.list") +
                                                 ": the file could not be written: File too large\n"),
              1)
        << text;
}

// What a run killed during a delete or a replace leaves, the next start finishes or undoes: killed
// before the list names the change, the old profile is whole in its slot again; after it, the new
// state is, and nothing of the old profile stays - at each of its steps, and at every file or
// folder its removal takes. Nothing a killed change did not set aside is touched.
TEST_F(ProfileManagerTest, TheNextStartFinishesOrUndoesADeleteOrReplaceKilledHalfWay) {
    struct Case {
        const char* point;
        const char* command;   // on slot 2, Alice's
        const char* listed;    // the name slot 2 has then
        bool aliceWhole;       // Alice's folder back in her slot
        bool keptAside = false;  // Alice's folder kept out of every slot: the list names an Alice still
    };
    const Case cases[] = {
        {"aside", "delete", "Alice", true},    {"list", "delete", "", false},       {"remove", "delete", "", false},
        {"aside", "Dave", "Alice", true},      {"list", "Dave", "Dave", false},     {"created", "Dave", "Dave", false},
        {"remove", "Dave", "Dave", false},     {"list", "Alice", "Alice", true},    {"created", "Alice", "Alice", false, true},
    };
    const std::string progress = "{version 1}\n{campaigns {campaign {name \"sample_main\"} {level {name \"landing\"}}}}\n";
    int removals = 0;
    for (const Case& c : cases) {
      // The removal's passes, one by one, until a change passes no more.
      for (int pass = 1;; ++pass) {
        SCOPED_TRACE(std::string(c.command) + " killed at " + c.point + " " + std::to_string(pass));
        fs::remove_all(Disk("profiles"));
        profile.Folder().Write("profiles/profiles.list", "{profile 0 \"Bob\"}{profile 2 \"Alice\"}{profile 3 \"Carol\"}{active 2}");
        profile.Folder().Write("profiles/0/0.profile", "{version 1}\n");
        profile.Folder().Write("profiles/0/saves/singles/save5/map.sav", "");
        profile.Folder().Write("profiles/2/2.profile", progress);
        profile.Folder().Write("profiles/2/saves/singles/save0/info.sav", "{name \"first\"}");
        profile.Folder().Write("profiles/1.unlisted/1.profile", progress);
        bool died = false;
        {
            ProfileManager killed;
            ASSERT_TRUE(killed.Load());
            const TestSupport::KillAt kill(c.point, pass);
            try {
                if (std::string(c.command) == "delete") killed.DeleteProfile(2);
                else killed.CreateProfileInSlot(2, c.command);
            } catch (const TestSupport::Killed&) {
                died = true;
            }
        }
        if (!died) {
            ASSERT_GT(pass, 1) << "the point was not passed";
            ASSERT_EQ(std::string(c.point), "remove");
            removals += pass - 1;
            break;
        }
        ProfileManager next;
        next.Load();
        EXPECT_EQ(next.Name(2), c.listed);
        EXPECT_EQ(Read("profiles/0/0.profile"), "{version 1}\n");
        EXPECT_EQ(Read("profiles/1.unlisted/1.profile"), progress) << "what no killed change set aside stays";
        EXPECT_TRUE(fs::exists(Disk("profiles/0/saves/singles/save5/map.sav"))) << "a save without its record stays";
        EXPECT_EQ(next.Name(3), "Carol") << "a profile without its folder stays listed";
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Disk("profiles")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        if (c.aliceWhole) {
            EXPECT_EQ(names, (std::vector<std::string>{"0", "1.unlisted", "2", "profiles.list"}));
            EXPECT_EQ(Read("profiles/2/2.profile"), progress);
            EXPECT_TRUE(fs::exists(Disk("profiles/2/saves/singles/save0/info.sav")));
            EXPECT_EQ(next.GetProfile().Saves().size(), 1u);
            EXPECT_EQ(next.GetProfile().Statistics().Count(), 1);
        } else if (std::string(c.listed).empty()) {
            EXPECT_EQ(names, (std::vector<std::string>{"0", "1.unlisted", "profiles.list"}));
        } else {
            next.SetActiveProfile(2);
            EXPECT_EQ(next.GetProfile().Saves().size(), 0u);
            EXPECT_EQ(next.GetProfile().Statistics().Count(), 0);
            EXPECT_FALSE(fs::exists(Disk("profiles/2/saves/singles/save0")));
            names.clear();
            for (const fs::directory_entry& entry : fs::directory_iterator(Disk("profiles")))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            if (c.keptAside) EXPECT_EQ(names, (std::vector<std::string>{"0", "1.unlisted", "2", "2.unlisted", "profiles.list"}));
            else EXPECT_EQ(names, (std::vector<std::string>{"0", "1.unlisted", "2", "profiles.list"}));
        }
        if (std::string(c.point) != "remove") break;
      }
    }
    // Alice's folder, her file, her saves folders, her save's folder and its record: each time.
    EXPECT_EQ(removals, 2 * 6);
    // The next start left the rest as any start finds it: Bob's save without its record is said
    // and not listed, and Carol's missing file is written anew.
    ProfileManager next;
    next.Load();
    xConsole::eCapture console;
    next.SetActiveProfile(0);
    EXPECT_EQ(TestSupport::Occurrences(console.Text(), "Save info " + Disk("profiles/0/saves/singles/save5/info.sav") + " not found"), 1)
        << console.Text();
    EXPECT_EQ(next.GetProfile().Saves().size(), 0u);
    next.SetActiveProfile(3);
    EXPECT_TRUE(fs::exists(Disk("profiles/3/3.profile")));
}

// Bob (slot 1, with a save and a campaign's progress) beside Alice (slot 0), the list's active slot
// given; what a test killed or changed is then looked at with BobIsWhole.
class ProfileSetAsideTest : public ProfileManagerTest {
protected:
    static constexpr const char* kProgress = "{version 1}\n{campaigns {campaign {name \"sample_main\"} {level {name \"landing\"}}}}\n";
    void MakeBob(int active, const std::string& name = "Bob") {
        fs::remove_all(Disk("profiles"));
        // As the game writes it: a run that changes nothing leaves it so.
        profile.Folder().Write("profiles/profiles.list", "{profile 0 \"Alice\"}\n{profile 1 \"" + name + "\"}\n{profile 2 \"\"}\n{profile 3 \"\"}\n{active " +
                                                             std::to_string(active) + "}\n");
        profile.Folder().Write("profiles/0/0.profile", "{version 1}\n");
        profile.Folder().Write("profiles/1/1.profile", kProgress);
        profile.Folder().Write("profiles/1/saves/singles/save0/info.sav", "{name \"b1\"}");
    }
    // Kills a delete (`replacement` "") or a replace of Bob at a point; false when it was not passed.
    static bool Kill(const std::string& replacement, const char* point, int pass) {
        ProfileManager killed;
        killed.Load();
        const TestSupport::KillAt kill(point, pass);
        try {
            if (replacement.empty()) killed.DeleteProfile(1);
            else killed.CreateProfileInSlot(1, replacement);
        } catch (const TestSupport::Killed&) {
            return true;
        }
        return false;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Disk("profiles"))) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Bob's folder set aside by a killed delete or replace ("" when there is none).
    std::string SetAside() const {
        for (const std::string& name : Entries())
            if (name.ends_with(".aside~")) return Disk("profiles/" + name);
        return {};
    }
    static std::string Refused() { return ::geteuid() == 0 ? "Operation not permitted" : "Permission denied"; }
    // Bob listed in slot 1, his file, save and progress in his folder and nothing set aside; in
    // `run`, made active, he has them.
    void ExpectBobWhole(ProfileManager& run) {
        EXPECT_TRUE(BobWhole(run));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"0", "1", "profiles.list"}));
    }
    // Whether `run` lists Bob in slot 1 and, made active, has his save and progress.
    static bool BobWhole(ProfileManager& run) {
        if (run.Name(1) != "Bob") return false;
        run.SetActiveProfile(1);
        return run.ActiveProfileName() == "Bob" && run.GetProfile().Saves().size() == 1u &&
               run.GetProfile().Statistics().FindCampaign("sample_main") != nullptr;
    }
};

// A delete or replace killed after Bob's folder went aside and before the list was written leaves
// the list naming Bob. Another run that then makes Bob active - by a choice of a run started before
// the kill, or by a start whose list has him active - has him whole: his folder goes back into his
// slot under the lock before anything of his is written. A start that cannot have the lock says
// so, neither makes Bob active nor writes anything of his, and the next start has him whole.
TEST_F(ProfileSetAsideTest, AProfileSetAsideByAKilledRunComesBackWholeToTheRunThatActivatesIt) {
    enum class How { CHOSEN, STARTED, STARTED_LOCKED };
    struct Case {
        const char* replacement;  // "" for a delete
        How how;
    };
    const Case cases[] = {{"", How::CHOSEN},  {"Dave", How::CHOSEN},  {"", How::STARTED},
                          {"Dave", How::STARTED}, {"", How::STARTED_LOCKED}, {"Dave", How::STARTED_LOCKED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(*c.replacement ? "replace" : "delete") + ", " + std::to_string(static_cast<int>(c.how)));
        MakeBob(c.how == How::CHOSEN ? 0 : 1);
        xConsole::eCapture console;
        if (c.how == How::CHOSEN) {
            ProfileManager other;
            ASSERT_TRUE(other.Load());
            ASSERT_TRUE(Kill(c.replacement, "aside", 1));
            ExpectBobWhole(other);
            EXPECT_TRUE(other.Save());
        } else if (c.how == How::STARTED) {
            ASSERT_TRUE(Kill(c.replacement, "aside", 1));
            ProfileManager other;
            ASSERT_TRUE(other.Load());
            EXPECT_EQ(other.ActiveProfileName(), "Bob");
            EXPECT_EQ(other.GetProfile().Saves().size(), 1u);
            EXPECT_TRUE(other.Save());
        } else {
            ASSERT_TRUE(Kill(c.replacement, "aside", 1));
            const std::vector<std::string> aside = Entries();
            {
                const TestSupport::OtherRunLock lock(profile.Folder().Path().string());
                ASSERT_TRUE(lock.Held());
                ProfileManager other;
                EXPECT_FALSE(other.Load());
                EXPECT_EQ(other.ActiveProfileName(), "");
                EXPECT_TRUE(other.Save());
                const std::string busy = "the profile folder " + profile.Folder().Path().string() + " is in use by another run of the game";
                std::vector<std::string> said = console.Lines();
                std::erase_if(said, [](const std::string& line) { return line.starts_with("sizeof("); });
                ASSERT_EQ(said.size(), 2u) << console.Text();
                EXPECT_TRUE(said[0].starts_with("The profile folder " + Disk("profiles/1."))) << said[0];
                EXPECT_TRUE(said[0].ends_with(" set aside by a delete or replace is left as it is for now: " + busy)) << said[0];
                EXPECT_EQ(said[1], "Cannot make the profile \"Bob\" active: its file " + Disk("profiles/1/1.profile") +
                                       " is missing and cannot be written now: " + busy);
                EXPECT_EQ(Entries(), aside) << "nothing was written";
            }
        }
        ProfileManager next;
        next.Load();
        ExpectBobWhole(next);
        EXPECT_EQ(TestSupport::Occurrences(console.Text(), "could not"), 0) << console.Text();
    }
}

// A folder set aside by a run that did not end, whose profile the list still names while the slot
// holds the files of another folder (an older game's profile written there anew), is never removed:
// it is kept out of every slot and said once with its path; an empty folder in the slot is nobody's,
// and the profile goes back there.
TEST_F(ProfileSetAsideTest, AProfileSetAsideThatCannotGoBackIsKeptOutOfEverySlotAndSaidOnce) {
    for (const bool slotHoldsFiles : {true, false}) {
        SCOPED_TRACE(slotHoldsFiles ? "the slot holds files" : "the slot holds empty folders");
        MakeBob(0);
        ASSERT_TRUE(Kill("", "aside", 1));
        if (slotHoldsFiles) profile.Folder().Write("profiles/1/1.profile", "{version 1}\n");
        else fs::create_directories(Disk("profiles/1/saves/singles"));
        xConsole::eCapture console;
        ProfileManager next;
        next.Load();
        const std::string line = "The profile \"Bob\" of slot 1, set aside by a delete or replace that did not end, cannot go back: its "
                                 "slot holds other files; it is kept out of every slot in " +
                                 Disk("profiles/1.unlisted") + "\n";
        if (!slotHoldsFiles) {
            ExpectBobWhole(next);
            EXPECT_EQ(TestSupport::Occurrences(console.Text(), "cannot go back"), 0) << console.Text();
            continue;
        }
        EXPECT_EQ(Entries(), (std::vector<std::string>{"0", "1", "1.unlisted", "profiles.list"}));
        EXPECT_EQ(Read("profiles/1.unlisted/1.profile"), kProgress);
        EXPECT_TRUE(fs::exists(Disk("profiles/1.unlisted/saves/singles/save0/info.sav")));
        EXPECT_EQ(TestSupport::Occurrences(console.Text(), line), 1) << console.Text();
        ProfileManager again;
        again.Load();
        EXPECT_EQ(TestSupport::Occurrences(console.Text(), "cannot go back"), 1) << console.Text();
    }
}

// A name of a megabyte in the list (its 64th byte inside a character) is quoted as the reader
// quotes what it refuses, in a short line of whole characters: where its folder, set aside by a
// delete that did not end, cannot go back, and where a replace deletes it. The new name is the
// player's own, said as given.
TEST_F(ProfileSetAsideTest, AStoredNameOfAMegabyteIsQuotedShortWhereItsFolderStaysAsideOrIsReplaced) {
    const std::string name = TestSupport::LongName(std::size_t(1) << 20);
    const std::string quoted = TestSupport::QuotedLongName();
    // The lines of a capture that say the marker.
    const auto saying = [](const xConsole::eCapture& console, const std::string& marker) {
        std::vector<std::string> lines = console.Lines();
        std::erase_if(lines, [&](const std::string& line) { return line.find(marker) == std::string::npos; });
        return lines;
    };
    MakeBob(-1, name);
    ASSERT_TRUE(Kill("", "aside", 1));
    profile.Folder().Write("profiles/1/1.profile", "{version 1}\n");
    {
        xConsole::eCapture console;
        ProfileManager next;
        next.Load();
        EXPECT_EQ(saying(console, "slot 1"),
                  std::vector<std::string>{"The profile " + quoted + " of slot 1, set aside by a delete or replace that did not end, "
                                           "cannot go back: its slot holds other files; it is kept out of every slot in " +
                                           Disk("profiles/1.unlisted")})
            << console.Text().substr(0, 2048);
    }
    MakeBob(-1, name);
    xConsole::eCapture console;
    ProfileManager run;
    run.Load();
    run.CreateProfileInSlot(1, "Bob");
    EXPECT_EQ(saying(console, "slot 1"),
              std::vector<std::string>{"Profile " + quoted + " in slot 1 was replaced by \"Bob\": its saves and campaign progress "
                                       "were deleted"})
        << console.Text().substr(0, 2048);
}

// A kill at every file-system change of a delete and of a replace (Bob's folder moved aside, the
// list written, the new profile made, each file and folder removed), each followed by another run
// - started before the kill - that makes Bob's slot active and saves, and by a next start: the old
// profile whole or the new one, every time.
TEST_F(ProfileSetAsideTest, AKillAtEveryStepThenAnotherRunsActivationLeavesTheOldProfileOrTheNewWhole) {
    int kills = 0;
    int whole = 0;
    for (const std::string replacement : {"", "Dave", "Bob"}) {
        for (const char* point : {"aside", "list", "created", "remove"}) {
            for (int pass = 1;; ++pass) {
                SCOPED_TRACE((replacement.empty() ? std::string("delete") : "replace by " + replacement) + " killed at " + point + " " +
                             std::to_string(pass));
                MakeBob(0);
                ProfileManager other;
                ASSERT_TRUE(other.Load());
                if (!Kill(replacement, point, pass)) break;
                ++kills;
                other.SetActiveProfile(1);
                other.Save();
                ProfileManager next;
                next.Load();
                const bool old = fs::exists(Disk("profiles/1/saves/singles/save0/info.sav")) && BobWhole(next);
                bool renewed = next.Name(1) == replacement && !fs::exists(Disk("profiles/1/saves/singles/save0"));
                if (renewed && !replacement.empty()) {
                    next.SetActiveProfile(1);
                    renewed = next.GetProfile().Statistics().Count() == 0 && next.GetProfile().Saves().size() == 0u;
                }
                const std::vector<std::string> entries = Entries();
                // What a replace by the same name set aside before it made the new profile is kept out
                // of every slot ("1.unlisted", said), never removed: the list names a Bob still.
                const bool tidy =
                    std::none_of(entries.begin(), entries.end(), [](const std::string& name) { return name.ends_with(".aside~"); });
                EXPECT_TRUE((old || renewed) && tidy) << old << renewed << tidy << "\n" << Read("profiles/profiles.list") << "\n" << ::testing::PrintToString(entries);
                if ((old || renewed) && tidy) ++whole;
                if (std::string(point) != "remove") break;
            }
        }
    }
    // Each change: the aside and the list, a replace's new profile, and the removal of Bob's folder,
    // file, saves folders, save folder and record.
    EXPECT_EQ(kills, (2 + 6) + 2 * (3 + 6));
    EXPECT_EQ(whole, kills);
    std::printf("%d kills, %d left the old profile or the new one whole\n", kills, whole);
}

// A run making Bob active is held between its look for his file, which finds it, and its read,
// while another run's delete or replace of him is killed once his folder went aside (the list
// still names him): the read finds no file, and nothing is made anew for it - under the lock his
// folder goes back first, and he is read whole. The next start has him whole too: 20 times in a
// row, each change in turn.
TEST_F(ProfileSetAsideTest, AnActivationHeldBetweenItsLookAndItsReadWhileAnotherRunSetsTheProfileAsideHasItWhole) {
    const std::string replacements[] = {"", "Dave", "Bob"};
    int whole = 0;
    for (int round = 0; round < 20; ++round) {
        const std::string& replacement = replacements[round % 3];
        SCOPED_TRACE("round " + std::to_string(round) + ": " + (replacement.empty() ? std::string("delete") : "replace by " + replacement));
        MakeBob(0);
        ProfileManager held;
        ASSERT_TRUE(held.Load());
        bool killed = false;
        {
            const TestSupport::HoldAt hold("looked", 1, [&] { killed = Kill(replacement, "aside", 1); });
            held.SetActiveProfile(1);
            ASSERT_TRUE(hold.Held());
        }
        ASSERT_TRUE(killed);
        const bool heldWhole = held.ActiveProfileName() == "Bob" && held.GetProfile().Saves().size() == 1u &&
                               held.GetProfile().Statistics().FindCampaign("sample_main") != nullptr;
        EXPECT_TRUE(heldWhole);
        EXPECT_TRUE(held.Save());
        ProfileManager next;
        next.Load();
        ExpectBobWhole(next);
        if (heldWhole && !::testing::Test::HasFailure()) ++whole;
    }
    EXPECT_EQ(whole, 20);
}

// Bob's folder set aside by a killed delete cannot go back (immutable, its rename fails): a run
// started before that chooses Bob, and a start with Bob active, refuse him in one line with the
// folder and the reason, and write nothing in his slot. The failure stands - the exit code tells
// it - until a later settling puts the folder back: in the same run, said with where it went, or
// at the next start.
TEST_F(ProfileSetAsideTest, AProfileWhoseFolderCannotGoBackIsRefusedInOneLineUntilItIsBack) {
    if (::geteuid() != 0) GTEST_SKIP() << "only an immutable folder refuses its own rename";
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "a start with Bob active" : "a run started before, choosing Bob");
        xIo::ForgetWriteFailures();
        MakeBob(started ? 1 : 0);
        std::unique_ptr<ProfileManager> run;
        if (!started) {
            run = std::make_unique<ProfileManager>();
            ASSERT_TRUE(run->Load());
        }
        ASSERT_TRUE(Kill("", "aside", 1));
        const std::string aside = SetAside();
        ASSERT_FALSE(aside.empty());
        {
            const TestSupport::UndeletableFolder stuck(aside);
            if (!stuck.Applied()) GTEST_SKIP() << "no folder here can be made immutable";
            xConsole::eCapture console;
            if (started) {
                run = std::make_unique<ProfileManager>();
                EXPECT_FALSE(run->Load());
            } else {
                run->SetActiveProfile(1);
            }
            run->SetActiveProfile(1);  // asked again: not said again
            EXPECT_EQ(Said(console), (std::vector<std::string>{"Cannot make the profile \"Bob\" active: its folder " + aside +
                                                               ", set aside by a delete or replace that did not end, cannot go back "
                                                               "into slot 1: Operation not permitted (nothing was written)"}));
            EXPECT_EQ(run->ActiveProfileName(), started ? "" : "Alice");
            EXPECT_FALSE(fs::exists(Disk("profiles/1")));
            EXPECT_TRUE(xIo::WritesOutstanding());
        }
        if (!started) {
            xConsole::eCapture console;
            run->SetActiveProfile(1);
            EXPECT_EQ(Said(console), (std::vector<std::string>{"The profile folder " + aside + " is back in slot 1"}));
            EXPECT_TRUE(BobWhole(*run));
            EXPECT_FALSE(xIo::WritesOutstanding());
        }
        ProfileManager next;
        next.Load();
        ExpectBobWhole(next);
    }
}

// A slot holding only empty folders is cleared before a profile set aside goes back into it. Where
// one of them cannot be removed, the profile stays set aside - not moved out of every slot as if
// the slot held files - which is said with the folder and the system's reason and stands (the exit
// code tells it); Bob is not made anew meanwhile, and a later start puts him back.
TEST_F(ProfileSetAsideTest, AnEmptySlotThatCannotBeClearedKeepsTheProfileSetAsideForALaterStart) {
    MakeBob(0);
    ASSERT_TRUE(Kill("", "aside", 1));
    fs::create_directories(Disk("profiles/1/saves/singles"));
    const std::string aside = SetAside();
    const std::vector<std::string> before = Entries();
    {
        const TestSupport::UndeletableFolder stuck(Disk("profiles/1/saves"));
        if (!stuck.Applied()) GTEST_SKIP() << "no folder here can be made undeletable";
        const std::string why = "the empty folders there cannot be removed: cannot remove \"" + Disk("profiles/1/saves/singles") +
                                "\": " + Refused();
        xConsole::eCapture console;
        ProfileManager next;
        ASSERT_TRUE(next.Load());
        EXPECT_EQ(Said(console), (std::vector<std::string>{"Cannot put the profile folder " + aside + " back into slot 1: " + why +
                                                           "; it stays set aside, and a later start tries again"}));
        EXPECT_EQ(Entries(), before);
        EXPECT_TRUE(xIo::WritesOutstanding());
        next.SetActiveProfile(1);
        EXPECT_EQ(Said(console).back(), "Cannot make the profile \"Bob\" active: its folder " + aside +
                                            ", set aside by a delete or replace that did not end, cannot go back into slot 1: " + why +
                                            " (nothing was written)");
        EXPECT_EQ(next.ActiveProfileName(), "Alice");
        EXPECT_FALSE(fs::exists(Disk("profiles/1/1.profile")));
    }
    ProfileManager later;
    later.Load();
    ExpectBobWhole(later);
}

// A run killed after it moved a profile's folder out of its slot ("<slot>.unlisted") and before it
// said so leaves the move to the next start, which says it once with where the folder is; the
// start after says nothing of it. So for each move out of a slot: a listed profile's folder set
// aside whose slot holds other files (moved by a start), what of a deleted profile cannot be
// removed, and the files of a profile the list does not name in the slot of one being made.
TEST_F(ProfileSetAsideTest, AMoveOutOfASlotThatARunWasKilledBeforeSayingIsSaidByTheNextStart) {
    enum class Shape { LISTED_SLOT_TAKEN, REMOVAL_LEFT, UNLISTED_FILES };
    struct Case {
        const char* name;
        Shape shape;
        int slot;
    };
    const Case cases[] = {{"a listed profile whose slot holds other files", Shape::LISTED_SLOT_TAKEN, 1},
                          {"what of a deleted profile cannot be removed", Shape::REMOVAL_LEFT, 1},
                          {"the files of a profile the list does not name", Shape::UNLISTED_FILES, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBob(0);
        std::optional<TestSupport::UndeletableFolder> stuck;
        bool killed = false;
        if (c.shape == Shape::LISTED_SLOT_TAKEN) {
            ASSERT_TRUE(Kill("", "aside", 1));
            profile.Folder().Write("profiles/1/1.profile", "{version 1}\n");
        } else if (c.shape == Shape::UNLISTED_FILES) {
            profile.Folder().Write("profiles/2/2.profile", "{version 1}\n");
        } else {
            stuck.emplace(Disk("profiles/1/saves/singles/save0"));
            if (!stuck->Applied()) GTEST_SKIP() << "no folder here can be made undeletable";
        }
        {
            ProfileManager run;
            const TestSupport::KillAt kill("moved", 1);
            try {
                run.Load();
                if (c.shape == Shape::REMOVAL_LEFT) run.DeleteProfile(1);
                if (c.shape == Shape::UNLISTED_FILES) run.CreateProfileInSlot(2, "Dave");
            } catch (const TestSupport::Killed&) {
                killed = true;
            }
        }
        ASSERT_TRUE(killed);
        const std::string unlisted = std::to_string(c.slot) + ".unlisted";
        const std::vector<std::string> entries = Entries();
        EXPECT_NE(std::find(entries.begin(), entries.end(), unlisted + ".unsaid~"), entries.end()) << ::testing::PrintToString(entries);
        xConsole::eCapture console;
        ProfileManager next;
        next.Load();
        const std::string line = "A profile folder moved out of slot " + std::to_string(c.slot) +
                                 " by a run that ended before it said so is kept out of every slot in " + Disk("profiles/" + unlisted);
        EXPECT_EQ(TestSupport::Occurrences(console.Text(), line + "\n"), 1) << console.Text();
        const std::vector<std::string> after = Entries();
        EXPECT_NE(std::find(after.begin(), after.end(), unlisted), after.end()) << ::testing::PrintToString(after);
        EXPECT_EQ(std::find(after.begin(), after.end(), unlisted + ".unsaid~"), after.end());
        ProfileManager again;
        again.Load();
        EXPECT_EQ(TestSupport::Occurrences(console.Text(), "moved out of slot"), 1) << console.Text();
        if (stuck) stuck->Follow(Disk("profiles/" + unlisted + "/saves/singles/save0"));
    }
}

// What a settling leaves standing counts as a write that failed - the run's exit code tells it
// (xIo::WritesOutstanding) - and is said once however often the run settles again: a listed
// profile's folder that cannot go back into its free slot, or cannot leave the way of the files
// its slot holds. One a later settling of the run puts where it belongs is said with where it went
// and counts no more.
TEST_F(ProfileSetAsideTest, AFailureOfTheSettlingCountsUntilALaterSettlingOfTheRunMendsIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "only an immutable folder refuses its own rename";
    for (const bool slotHoldsFiles : {false, true}) {
        SCOPED_TRACE(slotHoldsFiles ? "the slot holds files" : "the slot is free");
        xIo::ForgetWriteFailures();
        MakeBob(0);
        ASSERT_TRUE(Kill("", "aside", 1));
        if (slotHoldsFiles) profile.Folder().Write("profiles/1/1.profile", "{version 1}\n");
        const std::string aside = SetAside();
        ProfileManager run;
        xConsole::eCapture console;
        {
            const TestSupport::UndeletableFolder stuck(aside);
            if (!stuck.Applied()) GTEST_SKIP() << "no folder here can be made immutable";
            ASSERT_TRUE(run.Load());
            ASSERT_TRUE(run.AddProfile("Carol"));
            run.DeleteProfile(2);
            EXPECT_EQ(TestSupport::Occurrences(console.Text(), "Cannot put the profile folder " + aside + " back into slot 1: "), 1)
                << console.Text();
            EXPECT_TRUE(xIo::WritesOutstanding());
        }
        const std::size_t said = console.Lines().size();
        ASSERT_TRUE(run.AddProfile("Carol"));
        const std::vector<std::string> all = console.Lines();
        const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(said), all.end());
        const std::string went = slotHoldsFiles ? "The profile \"Bob\" of slot 1, set aside by a delete or replace that did not end, cannot "
                                                  "go back: its slot holds other files; it is kept out of every slot in " +
                                                      Disk("profiles/1.unlisted")
                                                : "The profile folder " + aside + " is back in slot 1";
        EXPECT_NE(std::find(lines.begin(), lines.end(), went), lines.end()) << console.Text();
        EXPECT_FALSE(xIo::WritesOutstanding());
    }
}

// A run that changed nothing writes nothing at its exit - the options, the list, the profile - and
// so neither waits for another run's lock nor says anything of it; one that changed something waits
// for it and says why it could not write.
TEST_F(ProfileManagerTest, ARunThatChangedNothingNeitherWaitsForNorSpeaksOfAnotherRunsLock) {
    struct Options {
        Options() : options(&Game::ZQOptions::Create()) {}
        ~Options() { Game::ZQOptions::Destroy(); }
        Game::ZQOptions* options;
    } made;
    Game::ZQOptions* options = made.options;
    Run("zqAddProfile Bob 1");
    Run("zqAddProfile Alice 0");
    ASSERT_TRUE(fs::exists(Disk("profiles/0/zq_options.set")));
    ASSERT_TRUE(options->Save());
    ASSERT_TRUE(Profiles().Save());
    const TestSupport::OtherRunLock lock(profile.Folder().Path().string());
    ASSERT_TRUE(lock.Held());
    EXPECT_EQ(Run("zqEnumProfiles"), (std::vector<std::string>{"'Alice'", "'Bob'", "''", "''"}));
    xConsole::eCapture console;
    EXPECT_TRUE(options->Save());
    EXPECT_TRUE(Profiles().Save());
    EXPECT_TRUE(console.Lines().empty()) << console.Text();
    Profiles().GetProfile().Statistics().FindOrAddCampaign("m01_landing");
    EXPECT_FALSE(Profiles().Save());
    EXPECT_EQ(TestSupport::Occurrences(console.Text(), "is in use by another run of the game"), 1) << console.Text();
}

// A profile made where its folder cannot be written (read-only, or full) says so in one line with
// the folder and the system's reason, and leaves no folder behind; it is still in its slot and
// active in this run, and the run's exit code tells that it is not stored.
class UnwritableProfileTest : public ProfileManagerTest {
protected:
    // `make` makes Dave in slot 2 where he cannot be written, and the run saves as at its exit;
    // false when the folder could not be made so.
    void ExpectMadeInOneLine(const std::function<bool()>& make, const std::string& line) {
        Run("zqAddProfile Alice 0");
        xConsole::eCapture console;
        if (!make()) GTEST_SKIP() << "no folder here can be made read-only";
        std::vector<std::string> errors;
        for (const std::string& said : console.Lines())
            if (!said.starts_with("sizeof") && !said.ends_with("stats stored")) errors.push_back(said);
        EXPECT_EQ(errors, std::vector<std::string>{line});
        EXPECT_FALSE(fs::exists(Disk("profiles/2")));
        EXPECT_EQ(Profiles().Name(2), "Dave");
        EXPECT_EQ(Profiles().ActiveProfileName(), "Dave");
        EXPECT_TRUE(xIo::WritesOutstanding());
    }
};

TEST_F(UnwritableProfileTest, InAReadOnlyFolder) {
    const std::string reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
    ExpectMadeInOneLine(
        [&] {
            const TestSupport::UndeletableFolder stuck(Disk("profiles"));
            if (!stuck.Applied()) return false;
            xConsole::ExecString("zqAddProfile Dave 2");
            Profiles().Save();
            return true;
        },
        "Cannot write the profile Dave in slot 2: the folder " + Disk("profiles") + " cannot be written: " + reason +
            " (the profile is kept in this run only)");
}

TEST_F(UnwritableProfileTest, OnAFullDisk) {
    ExpectMadeInOneLine(
        [&] {
            const TestSupport::FileSizeLimit limit(16);
            if (!limit.Applied()) return false;
            xConsole::ExecString("zqAddProfile Dave 2");
            Profiles().Save();
            return true;
        },
        "Cannot write the profile Dave in slot 2: " + Disk("profiles/2/2.profile") +
            ": the file could not be written: File too large (the profile is kept in this run only)");
}

// A win or a save of a profile kept in this run only is lost for the cause that keeps it so - the
// folder or the file that cannot be written and the system's reason - said once, never as lost to
// another run; once its file can be written, the next save writes it.
TEST_F(UnwritableProfileTest, AWinOrASaveOfAProfileKeptInThisRunOnlyIsLostForItsRealCause) {
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "on a full disk" : "in a read-only folder");
        fs::remove_all(Disk("profiles"));
        xIo::ForgetWriteFailures();
        Run("zqAddProfile Alice 0");
        std::optional<TestSupport::UndeletableFolder> readOnly;
        std::optional<TestSupport::FileSizeLimit> limit;
        if (fullDisk) limit.emplace(16);
        else readOnly.emplace(Disk("profiles"));
        if (fullDisk ? !limit->Applied() : !readOnly->Applied()) GTEST_SKIP() << "no folder here can be made read-only";
        Run("zqAddProfile Dave 2");
        xConsole::eCapture console;
        Profiles().GetProfile().Statistics().FindOrAddCampaign("sample_main");
        EXPECT_FALSE(Profiles().Save());
        const std::string refusal = Profiles().ProfileRefusal();
        Profiles().Save();
        limit.reset();
        readOnly.reset();
        const std::vector<std::string> lines = Said(console);
        const std::string reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
        const std::string cause = fullDisk ? Disk("profiles/2/2.profile") + ": the file could not be written: File too large"
                                           : "the folder " + Disk("profiles") + " cannot be written: " + reason;
        EXPECT_EQ(lines, (std::vector<std::string>{"Cannot write the profile Dave in slot 2: " + cause + " (its changes are not stored)"}));
        if (fullDisk) EXPECT_EQ(refusal, "the profile Dave is kept in this run only: " + cause);
        else EXPECT_TRUE(refusal.starts_with("the profile folder " + Disk("profiles/2")) && refusal.ends_with(" cannot be written: " + reason))
            << refusal;
        EXPECT_EQ(console.Text().find("another run"), std::string::npos) << console.Text();
        EXPECT_TRUE(xIo::WritesOutstanding());
        EXPECT_TRUE(Profiles().Save());
        EXPECT_NE(Read("profiles/2/2.profile").find("sample_main"), std::string::npos);
        EXPECT_FALSE(xIo::WritesOutstanding());
    }
}

}  // namespace

TEST_F(ProfileManagerTest, SavesHeldAreWrittenOnceWhenReleasedAndNotBefore) {
    Run("zqAddProfile Alice 0");
    const std::string stored = Read("profiles/0/0.profile");
    Profiles().HoldSaves();
    Profiles().GetProfile().Statistics().FindOrAddCampaign("sample_main");
    EXPECT_TRUE(Profiles().Save());
    Profiles().GetProfile().Statistics().FindCampaign("sample_main")->completed = true;
    EXPECT_TRUE(Profiles().Save());
    // Killed here, the run would leave the profile as it was before the first step.
    EXPECT_EQ(Read("profiles/0/0.profile"), stored);
    EXPECT_TRUE(Profiles().ReleaseSaves());
    EXPECT_FALSE(Profiles().SavesHeld());
    const std::string both = Read("profiles/0/0.profile");
    EXPECT_NE(both, stored);
    EXPECT_NE(both.find("sample_main"), std::string::npos);
    // Released without a save asked for: nothing is written.
    std::filesystem::remove(Disk("profiles/0/0.profile"));
    Profiles().HoldSaves();
    EXPECT_TRUE(Profiles().ReleaseSaves());
    EXPECT_FALSE(std::filesystem::exists(Disk("profiles/0/0.profile")));
}
