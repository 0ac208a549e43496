// The diplomacy: the triangular table and its symmetric answers, changes with their event and
// console line, removal, the saved block and its older keys, the limit of 16 kingdoms by where the
// data comes from, the relation tests between entities, and the HTML dump.
#include "Game/Diplomacy/Diplomacy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Game/Diplomacy/DiplomacyCommands.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Utility/DumpFileName.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/platform/MessageBox.h"
#include "engine/script/Console.h"
#include "support/MessageOf.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

using Game::KingdomDescriptor;
using KingdomsTest::EventRecorder;
using TestSupport::MessageOf;
namespace D = Game::Diplomacy;

KingdomDescriptor K(const char* name) { return KingdomDescriptor(eTag(name)); }

// Thrown from the message box handler, so that a fatal box unwinds to the test with its text as
// the message.
struct FatalBox : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// AddKingdoms fills both the mission's kingdom list and its diplomacy, while
// Diplomacy().AddKingdom fills the table alone. Some tests below depend on that difference.
class DiplomacyTest : public KingdomsTest::MissionFixture {
protected:
    // An unknown name throws EKingdomNotFound from here, which the tests of the error messages
    // use.
    int Relation(const char* a, const char* b) { return Diplomacy().GetRelation(K(a), K(b)).value; }
};

TEST_F(DiplomacyTest, ARelationIsStoredOnceForBothOrders) {
    AddKingdoms({"A", "B", "C"});
    std::vector<std::string> told;
    // The event keeps the kingdoms in the order the caller gave them, here C before A, although
    // the table answers the same for both orders. It carries the old and the new value, so a
    // listener need not ask the table.
    EventRecorder recorder({D::Diplomacy::EV_RELATION_SET}, [&](const eEvent& e) {
        const auto* data = e.DataAs<D::RelationSetEventData>();
        told.push_back(data->first->GetName().str() + data->second->GetName().str() + " " +
                       std::to_string(data->oldRelation->value) + "->" + std::to_string(data->newRelation->value));
    });
    xConsole::eCapture console;
    Diplomacy().SetRelation(K("C"), K("A"), D::ENEMY);
    EXPECT_EQ(Relation("A", "C"), D::ENEMY);
    EXPECT_EQ(Relation("C", "A"), D::ENEMY);
    EXPECT_EQ(Relation("B", "C"), D::NEUTRAL);
    EXPECT_EQ(told, (std::vector<std::string>{"CA 0->1"}));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Diplomacy relation between kingdom <C> and kingdom <A> changed to Enemy"}));
    EXPECT_EQ(D::GetRelation(K("A"), K("C")).value, D::ENEMY) << "the scene's diplomacy, by copy";
}

TEST_F(DiplomacyTest, AKingdomIsTheSameToItselfAndUnknownKingdomsAreNamed) {
    AddKingdoms({"A", "B"});
    EXPECT_EQ(Relation("A", "A"), D::SAME);
    EXPECT_EQ(Diplomacy().GetRelationConst(K("B"), K("B")).value, D::SAME);
    // GetRelation hands out a writable relation, but a kingdom has no cell for itself in the
    // triangle. The write must not leak into later answers.
    Diplomacy().GetRelation(K("A"), K("A")).value = D::ALLY;
    EXPECT_EQ(Relation("A", "A"), D::SAME) << "a write into the answer for itself does not stay";
    // The texts are compared whole, so their exact spelling is part of what is tested. The next
    // check has the unknown kingdom second, to show that both arguments are looked up.
    EXPECT_EQ(MessageOf<D::EKingdomNotFound>([&] { Relation("X", "A"); }), "KingomX not found!");
    EXPECT_EQ(MessageOf<D::EKingdomNotFound>([&] { Relation("A", "Y"); }), "KingomY not found!");
    // There is no cell to store a relation of a kingdom to itself, so the call throws instead of
    // passing silently.
    EXPECT_EQ(MessageOf<D::EEqualKingdomRelation>([&] { Diplomacy().SetRelation(K("A"), K("A"), D::ENEMY); }),
              "Can't set relation info between equal kingdoms A and A");
    EXPECT_EQ(MessageOf<D::EDublicateKingdom>([&] { Diplomacy().AddKingdom(K("B")); }), "KingomB already exist!");
    EXPECT_EQ(MessageOf<D::EKingdomNotFound>([&] { D::GetRelation(K("A"), K("Q")); }), "KingomQ not found!");
}

TEST_F(DiplomacyTest, RemovingAKingdomKeepsTheOtherPairsAndTheSaveKeepsThem) {
    AddKingdoms({"A", "B", "C", "D"});
    Diplomacy().SetRelation(K("C"), K("A"), D::ENEMY);
    Diplomacy().SetRelation(K("D"), K("C"), D::ALLY);
    // This pair has to vanish together with B. D's row reads 0, 1, 2 against A, B and C before the
    // removal and 0, 2 after it, so a cell left behind would show up in the checks of A and C
    // against D.
    Diplomacy().SetRelation(K("B"), K("D"), D::ENEMY);
    // Removing the kingdom from the mission's list also removes it from the diplomacy, where C
    // moves from index 2 to 1 and D from 3 to 2.
    ASSERT_TRUE(Kingdoms().RemoveKingdom(K("B")));
    EXPECT_EQ(Diplomacy().IndexOf(K("C")), 1);
    EXPECT_EQ(Relation("A", "C"), D::ENEMY);
    EXPECT_EQ(Relation("C", "D"), D::ALLY);
    EXPECT_EQ(Relation("A", "D"), D::NEUTRAL);

    const std::string saved = StoreBlock(Diplomacy());
    // The relations are written row by row below the diagonal: C with A is 1, D with A is 0, D
    // with C is 2. They carry no names, so their meaning rests on the order of the kingdom blocks
    // before them.
    EXPECT_EQ(saved,
              "{kingdom\n\t{kingdomdescriptor \"A\"}\n\t{humanplayer false}\n}\n"
              "{kingdom\n\t{kingdomdescriptor \"C\"}\n\t{humanplayer false}\n}\n"
              "{kingdom\n\t{kingdomdescriptor \"D\"}\n\t{humanplayer false}\n}\n"
              "{relations\n\t{diplomacyrelation 1}\n\t{diplomacyrelation 0}\n\t{diplomacyrelation 2}\n}\n")
        << "(1,0), (2,0), (2,1)";
    // A table outside the mission starts without kingdoms, so what it answers after the round trip
    // comes from the text alone.
    D::Diplomacy loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Diplomacy(), loaded,
                                               [](D::Diplomacy& d, xIo::xSdl::eWriter& w) { d.Store(w, nullptr); },
                                               [](D::Diplomacy& d, xIo::xSdl::eReader& r) { d.Load(r); }));
    EXPECT_EQ(loaded.GetRelationConst(K("C"), K("A")).value, D::ENEMY);
    EXPECT_EQ(loaded.GetRelationConst(K("D"), K("C")).value, D::ALLY);
    // A kingdom that is already gone gives false and no exception, unlike adding one twice or
    // asking for its relation.
    EXPECT_FALSE(Diplomacy().RemoveKingdom(K("B")));
}

TEST_F(DiplomacyTest, TheSaveHoldsOnlyKingdomsTheMissionHasAndTheirRelations) {
    AddKingdoms({"A"});
    // Added to the table alone, so the mission does not know this kingdom. It stands between A and
    // C, which means the save must skip a row and also a cell inside C's row.
    Diplomacy().AddKingdom(K("Ghost"));
    AddKingdoms({"C"});
    Diplomacy().SetRelation(K("Ghost"), K("A"), D::ALLY);
    Diplomacy().SetRelation(K("C"), K("A"), D::ENEMY);
    const std::string saved = StoreBlock(Diplomacy());
    EXPECT_EQ(saved.find("Ghost"), std::string::npos) << saved;
    D::Diplomacy loaded;
    LoadBlock(loaded, saved);
    // The one saved relation must be 1, for C with A. Had the ally value of the skipped kingdom
    // been written, it would come first and be read as the relation of C and A, giving 2.
    EXPECT_EQ(loaded.GetRelationConst(K("C"), K("A")).value, D::ENEMY) << saved;
}

TEST_F(DiplomacyTest, OlderKeysGiveNeutralRelations) {
    xDebug::eCapture reports;
    D::Diplomacy old;
    // The rows under "kingdoms" bring no relations, so every pair starts neutral. The unknown key
    // "skipped" is passed over without a report, and the kingdom block after it still adds C as
    // the third.
    LoadBlock(old, "{kingdomscount 2} {kingdoms {kingdomdescriptor \"A\"} {kingdomdescriptor \"B\"}} {skipped 1} "
                   "{kingdom {kingdomdescriptor \"C\"}}");
    ASSERT_EQ(old.KingdomCount(), 3);
    EXPECT_EQ(old.KingdomAt(1).GetName(), eTag("B"));
    EXPECT_EQ(old.GetRelationConst(K("A"), K("B")).value, D::NEUTRAL);
    EXPECT_EQ(old.GetRelationConst(K("C"), K("A")).value, D::NEUTRAL) << "a kingdom after the rows has its row";
    EXPECT_TRUE(reports.Reports().empty());

    D::Diplomacy wrong;
    // The entry has a key other than "kingdomdescriptor", which is reported once and does not stop
    // the load with an exception.
    LoadBlock(wrong, "{kingdomscount 1} {kingdoms {descriptor \"A\"}}");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Can't load KingdomDescriptor! Ident not found!"}));
    D::Diplomacy relation;
    // Reports gather in one capture, so the earlier text is dropped before the next load is
    // compared.
    reports.Clear();
    // Two kingdoms need one relation. Its key is wrong, which is reported, but the value 1 behind
    // it is still stored.
    LoadBlock(relation, "{kingdom {kingdomdescriptor \"A\"}} {kingdom {kingdomdescriptor \"B\"}} {relations {enemy 1}}");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Can't load diplomacy relation"}));
    EXPECT_EQ(relation.GetRelationConst(K("A"), K("B")).value, 1) << "the value is read all the same";
}

TEST_F(DiplomacyTest, RowsShortOfRelationsAreAnErrorOfTheFile) {
    D::Diplomacy diplomacy;
    try {
        // Two kingdoms need one relation and the block holds none, so reading runs out. The error
        // carries the path given to LoadBlock, which tells the user the file at fault.
        LoadBlock(diplomacy, "{kingdom {kingdomdescriptor \"A\"}} {kingdom {kingdomdescriptor \"B\"}} {relations}", "/map/x/x.mi");
        FAIL() << "accepted";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_EQ(error.Resource(), "/map/x/x.mi");
    }
}

// Builds blocks named k0 up to k(count - 1), each name different because a duplicate is refused.
// No relations follow, so the pairs stay neutral.
std::string ManyKingdoms(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "{kingdom {kingdomdescriptor \"k" + std::to_string(i) + "\"}}\n";
    return text;
}

TEST_F(DiplomacyTest, SixteenKingdomsFitAndASeventeenthFromAPlayersFileIsRefused) {
    D::Diplomacy sixteen;
    // The limit is inclusive: 16 kingdoms load without an exception, and one more is refused.
    LoadBlock(sixteen, ManyKingdoms(16));
    EXPECT_EQ(sixteen.KingdomCount(), 16);
    // The limit is checked both on an announced count and on the blocks as they are added, so a
    // file without a count cannot pass it.
    for (const char* text : {"{kingdomscount 17}", "17 kingdom blocks"}) {
        SCOPED_TRACE(text);
        D::Diplomacy refused;
        // A text that starts with a brace is the data itself. The other one is just a label for
        // the trace, and its 17 blocks are generated.
        const std::string data = std::string(text).starts_with('{') ? std::string(text) : ManyKingdoms(17);
        try {
            // The path decides the outcome: a save under "@/saves" raises EFormat, which the
            // caller can catch, while the same excess under "/map" is fatal in the next test.
            LoadBlock(refused, data, "@/saves/one/mission.sav");
            FAIL() << "accepted";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "@/saves/one/mission.sav");
            EXPECT_NE(error.Message().find("Too much kingdoms"), std::string::npos) << error.what();
        }
        // What was read before the refusal still answers.
        if (refused.KingdomCount() > 0) {
            // The guard passes over a refusal that came before the first kingdom. Otherwise first
            // and last must be different kingdoms, since one kingdom alone would answer SAME and
            // not NEUTRAL.
            EXPECT_EQ(refused.GetRelationConst(refused.KingdomAt(0), refused.KingdomAt(refused.KingdomCount() - 1)).value,
                      D::NEUTRAL);
        }
    }
}

TEST_F(DiplomacyTest, ASeventeenthKingdomInShippedDataIsFatal) {
    TestSupport::ScopedProfileFolder profile;
    // The handler throws for a fatal box, which takes the load back to the test. Any other box is
    // answered with IDOK, so nothing waits for a user.
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Fatal) throw FatalBox(request.text);
        return xPlatform::IDOK;
    });
    xDebug::eCapture reports;
    D::Diplomacy diplomacy;
    // The 17th kingdom overflows a fixed array of 16, and the fatal text names the size that was
    // asked for.
    EXPECT_EQ(MessageOf<FatalBox>([&] { LoadBlock(diplomacy, ManyKingdoms(17), "/map/big/big.mi"); }), "StackArray<16>: overflow 17");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Too much kingdoms"}));
    // The handler is set for the whole process, so it is cleared again here. Later tests would
    // otherwise get FatalBox thrown at them.
    xPlatform::SetMessageBoxHandler({});
}

TEST_F(DiplomacyTest, RelationsBetweenEntitiesNeedAFatherlandOnBothSides) {
    AddKingdoms({"A", "B"});
    Diplomacy().SetRelation(K("A"), K("B"), D::ALLY);
    // Soldiers have the nationality extender and the rock has none. That gives two ways to lack a
    // fatherland: an extender without one set, and no extender at all.
    Define("soldier", "{extenders {\"entitynationality\"}}");
    Define("rock", "{radius 1.0}");
    xEntity::eEntity* a = Spawn("soldier");
    xEntity::eEntity* b = Spawn("soldier");
    xEntity::eEntity* homeless = Spawn("soldier");
    xEntity::eEntity* rock = Spawn("rock");
    Game::EntityNationality::Find(a)->SetFatherland(K("A"));
    Game::EntityNationality::Find(b)->SetFatherland(K("B"));
    // For each pair that has an answer just one of the four values holds: ALLY between a and b,
    // SAME for a with itself.
    for (int relation : {D::NEUTRAL, D::ENEMY, D::ALLY, D::SAME}) {
        SCOPED_TRACE(relation);
        EXPECT_EQ(D::Diplomacy::IsRelationBetween(a, b, relation), relation == D::ALLY);
        EXPECT_EQ(D::Diplomacy::IsRelationBetween(a, a, relation), relation == D::SAME);
        // A missing fatherland is not the same as neutral: the answer is false for all four
        // values, on either side, and for a null entity too.
        EXPECT_FALSE(D::Diplomacy::IsRelationBetween(a, homeless, relation));
        EXPECT_FALSE(D::Diplomacy::IsRelationBetween(homeless, a, relation));
        EXPECT_FALSE(D::Diplomacy::IsRelationBetween(a, rock, relation));
        EXPECT_FALSE(D::Diplomacy::IsRelationBetween(nullptr, a, relation));
    }
    // A fatherland that is set but absent from the table is an error and throws, whereas one that
    // was never set merely gives false.
    Game::EntityNationality::Find(homeless)->SetFatherland(K("Elsewhere"));
    EXPECT_THROW(D::Diplomacy::IsRelationBetween(a, homeless, D::NEUTRAL), D::EKingdomNotFound);
}

TEST_F(DiplomacyTest, TheDumpIsAnHtmlTableInTheProfilesDumps) {
    TestSupport::ScopedProfileFolder profile;
    // The second name holds characters with a meaning in HTML, so the page must show it escaped as
    // &lt;B&amp;&gt;.
    AddKingdoms({"A", "<B&>", "C"});
    Diplomacy().SetRelation(K("C"), K("A"), D::ENEMY);
    ASSERT_TRUE(xConsole::ExecString("zqDumpDiplomacy table.html"));
    const std::string page = TestSupport::TempFolder::Read((profile.Folder().Path() / "dumps" / "table.html").string());
    // The page is compared byte for byte, so a change to the markup fails here as well. The last
    // kingdom heads a column but has no row of its own. In the row of A, the 1 is the enmity set
    // above.
    EXPECT_EQ(page,
              "<html>\n<body>\n<br>\n<table border=1 cellpadding = 8>\n<tr>\n"
              "<td>Kingdom / Kingdom</td><td><b>A</b></td><td><b>&lt;B&amp;&gt;</b></td><td><b>C</b></td>\n"
              "<tr>\n<td><b>A</b></td><td><b></d></tb><td><p><center>0<center></p></td><td><p><center>1<center></p></td></tr>\n"
              "<tr>\n<td><b>&lt;B&amp;&gt;</b></td><td><b></d></tb><td><p><center>0<center></p></td><td><p><center>0<center></p></td></tr>\n"
              "</table>\n<br>\n</body>\n</html>\n");
}

TEST_F(DiplomacyTest, TheDumpTakesOnlyAPlainFileName) {
    TestSupport::ScopedProfileFolder profile;
    AddKingdoms({"A"});
    // Each name has a slash, a backslash or a drive colon, or consists of dots alone, and so could
    // lead out of the dumps folder.
    for (const char* name : {"../d", "a/b", "/abs", "..\\\\up", "c:x", "..", "."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Utility::IsDumpFileName(name));
        xConsole::eCapture console;
        // The command reports failure as well, which shows that it applies the name check itself
        // before it writes.
        EXPECT_FALSE(xConsole::ExecString(std::string("zqDumpDiplomacy \"") + name + "\""));
    }
    // Even the folder is not made, so the name is checked before anything on disk is touched.
    EXPECT_FALSE(std::filesystem::exists(profile.Folder().Path() / "dumps")) << "nothing was written";
    // Written from inside "dumps", the name "../d" would have landed here.
    EXPECT_FALSE(std::filesystem::exists(profile.Folder().Path() / "d"));
    EXPECT_TRUE(Utility::IsDumpFileName("diplomacy.html"));
}

}  // namespace
