// Trees that the readers build in a document's arena behave as trees built by hand: nodes can be
// taken out, kept after their document is gone, grown, copied and adopted by other trees.
// (AddressSanitizer in the test build reports any use of freed arena memory.)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TxmlTestSupport.h"
#include "txml/Node.h"

namespace {

const char kTable[] =
    "<Table>\r\n"
    "\t<Row id=\"1\" kind=\"archer\">\r\n"
    "\t\t<i_level>3</i_level>\r\n"
    "\t\t<s_title>the first row, with a title longer than a short string</s_title>\r\n"
    "\t\t<Item name=\"bow\"/>\r\n"
    "\t</Row>\r\n"
    "\t<Row id=\"2\" kind=\"knight\">\r\n"
    "\t\t<i_level>4</i_level>\r\n"
    "\t\t<s_title>the second row, with a title longer than a short string</s_title>\r\n"
    "\t</Row>\r\n"
    "</Table>\r\n";

using TxmlTest::LoadedBothForms;

std::vector<std::unique_ptr<TXML::Node>> LoadedTables() { return LoadedBothForms(kTable); }

std::string TextOf(const TXML::Node& node) { return TxmlTest::WriteText(&node, true); }

TEST(PooledNodesTest, ANodeTakenOutLivesOnAfterItsDocument) {
    for (std::unique_ptr<TXML::Node>& table : LoadedTables()) {
        TXML::Node* row = table->GetNodePtr(0);
        ASSERT_NE(nullptr, row);
        const std::string before = TextOf(*row);
        ASSERT_TRUE(table->RemoveNode("Row"));
        table.reset();

        EXPECT_EQ("Row", row->GetName());
        EXPECT_EQ("archer", row->GetAttrString("kind"));
        EXPECT_EQ("the first row, with a title longer than a short string", row->GetString("title"));
        EXPECT_EQ("bow", row->GetNode(0).GetAttrString("name"));
        EXPECT_EQ(before, TextOf(*row));
        delete row;
    }
}

TEST(PooledNodesTest, LoadedListsGrowPastTheRoomTheReaderGaveThem) {
    for (std::unique_ptr<TXML::Node>& table : LoadedTables()) {
        TXML::Node& row = table->GetNode(1);
        for (int i = 0; i < 100; ++i) {
            row.AddAttrInt(("a" + std::to_string(i)).c_str(), i);
            row.AddInt(("v" + std::to_string(i)).c_str(), i);
            row.AddNode("Child").AddString("text", "a text long enough to live on the heap " + std::to_string(i));
        }
        ASSERT_EQ(102, row.GetAttrCount());
        ASSERT_EQ(102, row.GetValueCount());
        ASSERT_EQ(100, row.GetNodeCount());
        EXPECT_EQ("knight", row.GetAttrStringAt(1));
        EXPECT_EQ(99, row.GetAttrIntAt(101));
        EXPECT_EQ(4, row.GetInt("level"));
        EXPECT_EQ("the second row, with a title longer than a short string", row.GetString(1));
        EXPECT_EQ(99, row.GetInt(101));
        EXPECT_EQ("a text long enough to live on the heap 99", row.GetNode(99).GetString("text"));

        // Taking out and deleting in the middle keeps the order of the rest.
        EXPECT_TRUE(row.DeleteNode(row.GetNodePtr(0)));
        EXPECT_EQ("a text long enough to live on the heap 1", row.GetNode(0).GetString("text"));
        row.Clear();
        EXPECT_EQ(0, row.GetValueCount());
        row.AddInt("again", 1);
        EXPECT_EQ(1, row.GetInt("again"));
    }
}

TEST(PooledNodesTest, CopiesAndAdoptionsCrossDocuments) {
    std::vector<std::unique_ptr<TXML::Node>> tables = LoadedTables();
    const std::string expected = TextOf(*tables[0]);
    EXPECT_EQ(expected, TextOf(*tables[1]));

    // A copy owns its own memory; the original's document may go first.
    auto copy = std::make_unique<TXML::Node>(*tables[0]);
    tables[0].reset();
    EXPECT_EQ(expected, TextOf(*copy));

    // A node of one document adopted by a tree built by hand, and one by the other document.
    TXML::Node* row = tables[1]->GetNodePtr(0);
    ASSERT_TRUE(tables[1]->RemoveNode("Row"));
    TXML::Node mixed("Mixed");
    ASSERT_TRUE(mixed.AddNode(row));
    TXML::Node* first = copy->GetNodePtr(0);
    TXML::Node* second = copy->GetNodePtr(1);
    ASSERT_TRUE(copy->RemoveNode("Row"));
    ASSERT_TRUE(copy->RemoveNode("Row"));
    delete first;
    ASSERT_TRUE(tables[1]->AddNode(second));
    EXPECT_EQ("knight", tables[1]->GetNode(0).GetAttrString("kind"));
    tables[1].reset();
    copy.reset();
    EXPECT_EQ("archer", mixed.GetNode(0).GetAttrString("kind"));
    mixed.Clear();
}

}  // namespace

namespace {

// Rows whose values share names and texts: the readers keep each name once, and the binary
// form each text once, so a change to one value must stay its own.
const char kShared[] =
    "<Roster>\r\n"
    "\t<Unit><s_motto>a motto shared by every unit of the roster</s_motto><i_hp>10</i_hp>"
    "<a_seal>AQID</a_seal></Unit>\r\n"
    "\t<Unit><s_motto>a motto shared by every unit of the roster</s_motto><i_hp>20</i_hp>"
    "<a_seal>AQID</a_seal></Unit>\r\n"
    "</Roster>\r\n";

std::vector<std::unique_ptr<TXML::Node>> LoadedRosters() { return LoadedBothForms(kShared); }

}  // namespace

// Each change below leaves the first unit owning memory of its own; the second unit must read as
// loaded, and deleting the document must free what the change made (LeakSanitizer checks).
TEST(PooledNodesTest, AChangedLoadedNodeOwnsItsChangeAlone) {
    const std::string longText = "a text long enough to live on the heap rather than in the string";
    const unsigned char bytes[] = {9, 8, 7};
    struct Change {
        const char* what;
        void (*apply)(TXML::Node& unit, const std::string& longText, const unsigned char* bytes);
    };
    const Change changes[] = {
        {"string set", [](TXML::Node& u, const std::string& t, const unsigned char*) { u.SetString("motto", t); }},
        {"bytes set", [](TXML::Node& u, const std::string&, const unsigned char* b) { u.SetByteArray("seal", b, 3); }},
        {"value added", [](TXML::Node& u, const std::string& t, const unsigned char*) { u.AddString(t.c_str(), t); }},
        {"attribute added",
         [](TXML::Node& u, const std::string& t, const unsigned char*) { u.AddAttrString(t.c_str(), t); }},
        {"child added", [](TXML::Node& u, const std::string& t, const unsigned char*) { u.AddNode(t.c_str()); }},
        {"lists reserved",
         [](TXML::Node& u, const std::string&, const unsigned char*) {
             u.ReserveAttrs(64);
             u.ReserveValues(64);
             u.ReserveNodes(64);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        for (std::unique_ptr<TXML::Node>& roster : LoadedRosters()) {
            TXML::Node& first = roster->GetNode(0);
            change.apply(first, longText, bytes);
            const TXML::Node& second = roster->GetNode(1);
            EXPECT_EQ("a motto shared by every unit of the roster", second.GetString("motto"));
            EXPECT_EQ((TXML::ByteArray{1, 2, 3}), second.GetByteArray(2));
            EXPECT_EQ("hp", second.GetValueName(1));
            EXPECT_EQ(0, second.GetAttrCount());
            EXPECT_EQ(0, second.GetNodeCount());
            if (std::string(change.what) == "string set") {
                EXPECT_EQ(longText, first.GetString("motto"));
            }
            if (std::string(change.what) == "bytes set") {
                EXPECT_EQ((TXML::ByteArray{9, 8, 7}), first.GetByteArray(2));
            }
        }
    }
}

// A document nobody changed is freed without a walk over its nodes: a node taken out of it
// before, and the nodes deleted in place, must come out right around that.
TEST(PooledNodesTest, AnUnchangedDocumentGoesWithoutItsNodeTakenOut) {
    for (std::unique_ptr<TXML::Node>& roster : LoadedRosters()) {
        TXML::Node* kept = roster->GetNodePtr(0);
        const std::string before = TextOf(*kept);
        ASSERT_TRUE(roster->RemoveNode("Unit"));
        ASSERT_TRUE(roster->DeleteNode(roster->GetNodePtr(0)));
        EXPECT_EQ(0, roster->GetNodeCount());
        roster.reset();
        EXPECT_EQ(before, TextOf(*kept));
        EXPECT_EQ(10, kept->GetInt("hp"));
        delete kept;
    }
}
