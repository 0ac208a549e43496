/*
 * Checks that a rectangular region survives being written to a node and read back, and that
 * loading a node with one of its two points absent raises an error naming that key. The two
 * lambdas adapt Save and Load to the shared round-trip helper.
 */
#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/BaseComponents/Region.h"
#include "support/TxmlRoundTrip.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace {

const auto kStore = [](GUI::RectRegion& region, TXML::Node& node) { region.Save(node); };
const auto kLoad = [](GUI::RectRegion& region, const TXML::Node& node) { region.Load(node); };

TEST(RectRegionFile, SavedAndLoadedItKeepsItsFourNumbers) {
    GUI::RectRegion saved(GUI::Rect{10, 20, 5, 3});
    for (int form : {0, 2}) {
        // Built anew for each form, so values left by the first pass cannot satisfy the second.
        GUI::RectRegion fresh;
        EXPECT_TRUE(TestSupport::TxmlStoreLoadStore(saved, fresh, kStore, kLoad, form)) << form;
        EXPECT_EQ(saved.GetRect(), fresh.GetRect());
        EXPECT_TRUE(fresh.Contains(GUI::Point{14, 22}));
        // Width 5 from x 10 ends at 14 and height 3 from y 20 ends at 22, so 15 and 23 are the
        // first coordinates outside.
        EXPECT_FALSE(fresh.Contains(GUI::Point{15, 22}));
        EXPECT_FALSE(fresh.Contains(GUI::Point{14, 23}));
    }
    EXPECT_EQ("RectRegion", saved.TypeName());
    EXPECT_NE(nullptr, GUI::RectRegion::Create("RectRegion"));
}

TEST(RectRegionFile, AMissingPointIsTheDocumentsValueNotFound) {
    struct Case {
        const char* present;
        const char* missing;
    } cases[] = {{"coord", "size"}, {"size", "coord"}};
    for (const Case& c : cases) {
        TXML::Node node("RectRegion");
        node.AddIPoint2(c.present, TXML::IPoint2{1, 2});
        GUI::RectRegion region;
        try {
            // Reached when Load returns normally. The failure is recorded without leaving the
            // test, so the other key is still tried.
            region.Load(node);
            ADD_FAILURE() << "no error without " << c.missing;
        } catch (const TXML::EValueNotFound& error) {
            EXPECT_EQ(std::string("TXML::Node(RectRegion)->GetIPoint2(): cannot find value '") + c.missing + "'",
                      error.what());
        }
    }
    TXML::Node node("RectRegion");
    EXPECT_THROW(node.GetIPoint2(""), TXML::EInvalidArgument);
    EXPECT_THROW(node.AddIPoint2("", TXML::IPoint2{}), TXML::EInvalidArgument);
}

}  // namespace
