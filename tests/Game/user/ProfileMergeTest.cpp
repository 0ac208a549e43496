// Two runs of one profile: what one run changed since it read the profile, written onto what the
// other run wrote meanwhile.
#include "Game/user/ProfileMerge.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ConsoleCapture.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace {

using Game::CampaignStatistics;

// A "campaigns" block's items in short: "c:1 a=3 b" is the campaign "c" of id {1 1 1 1} with the
// level "a" complete (3) and "b" not; "lord:m1/2" a lord of mission m1 of level 2, "crown:fire" a
// crown; entries are parted by ";".
std::string Block(const std::string& text) {
    // Each entry becomes one {campaign ...} item, read word by word. "c:1 a=3 b" gives name "c",
    // id "{1 1 1 1}", level "a" with last_complete_result 3 and level "b" with -3. The words may
    // come in any order; an unprefixed word is taken as a level.
    std::string out;
    std::string::size_type from = 0;
    while (from < text.size()) {
        std::string::size_type end = text.find(';', from);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(from, end - from);
        // For the last entry end is text.size(), so from passes the size and the loop stops. Text
        // of no length gives no items at all.
        from = end + 1;
        std::string::size_type at = 0;
        auto next = [&]() {
            while (at < entry.size() && entry[at] == ' ') ++at;
            // find gives npos at the last word, and min cuts that to the entry's end. Once the
            // entry is used up, next() returns an empty word, which is what ends the loop over the
            // words below.
            const std::string::size_type stop = std::min(entry.find(' ', at), entry.size());
            std::string word = entry.substr(at, stop - at);
            at = stop;
            return word;
        };
        const std::string head = next();
        const std::string id = head.substr(head.find(':') + 1);
        out += "{campaign {name \"" + head.substr(0, head.find(':')) + "\"} {id \"{" + id + " " + id + " " + id + " " + id + "}\"}";
        for (std::string word = next(); !word.empty(); word = next()) {
            if (word.rfind("lord:", 0) == 0) {
                const std::string lord = word.substr(5);
                out += " {lord {mission \"" + lord.substr(0, lord.find('/')) + "\"} {unit_type \"hero_warrior\"} {unit_level " +
                       lord.substr(lord.find('/') + 1) + "}}";
            } else if (word.rfind("crown:", 0) == 0) {
                out += " {crown {name \"" + word.substr(6) + "\"}}";
            } else {
                // Without "=" equals is npos, so substr takes the whole word as the level's name
                // and the result falls back to -3, not complete.
                const std::string::size_type equals = word.find('=');
                out += " {level {name \"" + word.substr(0, equals) + "\"} {last_complete_result " +
                       (equals == std::string::npos ? std::string("-3") : word.substr(equals + 1)) + "}}";
            }
        }
        out += "}";
    }
    return out;
}

CampaignStatistics Statistics(const std::string& text) {
    CampaignStatistics statistics;
    // The statistics are filled by their own Load, so the cases rest on the real reading code and
    // not on fields set by hand.
    auto reader = xIo::xSdl::eReader::FromText(Block(text), "@/0/0.profile");
    statistics.Load(reader);
    return statistics;
}

std::string Text(const CampaignStatistics& statistics) {
    xIo::eMemoryStream stream;
    {
        // The inner block ends the writer before Take, so output it might hold back until its
        // destructor is in the stream too.
        xIo::xSdl::eWriter writer(stream);
        statistics.Write(writer);
    }
    return stream.Take();
}

// A three-way merge: a difference between base and mine is this run's change, a difference between
// base and theirs the other run's. Each row gives the three states and the expected result in
// Block's shorthand.
TEST(ProfileMergeTest, EachRunsChangeOfTheCampaignsIsKept) {
    struct Case {
        const char* what;
        const char* base;    // the profile as this run read it
        const char* mine;    // as this run has it now
        const char* theirs;  // as the other run wrote it meanwhile
        const char* merged;
    };
    // Where both runs changed one thing, mine wins: level "a" goes from -3 to 3 here and to 1
    // there, and 3 stays; the lord's level goes from 1 to 4 and to 2, and 4 stays. The id tells
    // runs of a campaign apart. With c:3 in theirs, a changed c:1 in mine is kept whole, while an
    // unchanged c:1 gives way to c:3.
    const Case cases[] = {
        {"the other run alone changed it", "c:1 a b", "c:1 a b", "c:1 a=3 b lord:a/1", "c:1 a=3 b lord:a/1"},
        {"this run alone changed it", "c:1 a b", "c:1 a=3 b lord:a/1", "c:1 a b", "c:1 a=3 b lord:a/1"},
        {"each won a level with its lord and crown", "c:1 a b", "c:1 a=3 b lord:a/1 crown:fire",
         "c:1 a b=3 lord:b/2 crown:ice", "c:1 a=3 b=3 lord:b/2 lord:a/1 crown:ice crown:fire"},
        {"both changed one level and one lord: this run's", "c:1 a lord:a/1", "c:1 a=3 lord:a/4", "c:1 a=1 lord:a/2",
         "c:1 a=3 lord:a/4"},
        {"a lord this run no longer has, the other left as it was", "c:1 a lord:a/1 lord:b/1", "c:1 a=3",
         "c:1 a lord:a/1 lord:b/1 crown:ice", "c:1 a=3 crown:ice"},
        {"this run started a new run of the campaign", "c:1 a=3 lord:a/1", "c:2 a", "c:1 a=3 b=3 lord:a/1", "c:2 a"},
        {"the other run started a new one while this run played the old one", "c:1 a", "c:1 a=3", "c:3 a", "c:1 a=3"},
        {"the other run started a new one, this run changed nothing", "c:1 a=3", "c:1 a=3", "c:3 a", "c:3 a"},
        {"each added a campaign", "", "c:1 a=3", "d:2 x=3", "d:2 x=3;c:1 a=3"},
        {"this run's campaign the other no longer has", "c:1 a;d:2 x", "c:1 a;d:2 x=3", "c:1 a=3", "c:1 a=3;d:2 x=3"},
        {"a campaign this run dropped, the other left as it was", "c:1 a;d:2 x", "c:4 a", "c:1 a;d:2 x", "c:4 a"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the one EXPECT below.
        SCOPED_TRACE(c.what);
        const CampaignStatistics merged = Game::MergeCampaignChanges(Statistics(c.base), Statistics(c.mine), Statistics(c.theirs));
        // The expected side passes through the same Load and Write as the merged one, so the two
        // texts differ only where the statistics do, not in layout.
        EXPECT_EQ(Text(merged), Text(Statistics(c.merged)));
    }
}

TEST(ProfileMergeTest, TheAccountAndTheLastSavesAreTheRunsThatChangedThem) {
    // The email is the same in all three states, so it stands for a field that neither run
    // changed.
    const auto contents = [](const char* nick, const char* single, const char* campaign) {
        Game::ProfileContents made;
        made.nick = nick;
        made.email = "e";
        made.lastSingleSave = single;
        made.lastCampaignSave = campaign;
        return made;
    };
    // The order is base, mine, theirs. Mine changed only the campaign save, "c" to "landing";
    // theirs changed the nick, "n" to "bea", and the single save, "s" to "bsave". No field was
    // changed by both, so all three changes must come through.
    const Game::ProfileContents merged =
        Game::MergeProfileChanges(contents("n", "s", "c"), contents("n", "s", "landing"), contents("bea", "bsave", "c"));
    EXPECT_EQ(merged.nick, "bea");
    EXPECT_EQ(merged.email, "e");
    EXPECT_EQ(merged.lastSingleSave, "bsave");
    EXPECT_EQ(merged.lastCampaignSave, "landing");
}

}  // namespace
