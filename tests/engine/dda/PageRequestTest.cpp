// The editor page, headless: show (kind 0, 0x800), export (0x40000), edit (0x800 | 0x20000).
#include "engine/dda/PageRequest.h"

#include <gtest/gtest.h>

#include "WorkshopServer.h"
#include "engine/dda/CheckType.h"

namespace {

using DdaTest::Workshop;
using xDda::MakePath;

TEST(DdaPageRequestTest, ShowListsEveryParameterWithItsValueAndTheFunctions) {
    Workshop w;
    const xDda::ePage page = xDda::ShowPage(w);
    std::vector<string> names;
    // Path text is in lower case, joins levels with "/" and numbers a repeated name from its
    // second use, hence "guard" and "guard#1". The empty entry is the placeholder row.
    for (const xDda::ePageRow& row : page.rows) names.push_back(xDda::PathText(row.path));
    EXPECT_EQ(names, (std::vector<string>{"cost", "name", "kind", "enabled", "tag", "color", "id", "", "per day/gold",
                                          "per day/wood", "guard", "guard#1"}));
    const xDda::ePageRow* cost = page.Find(MakePath({"Cost"}));
    ASSERT_NE(cost, nullptr);
    // The row keeps the declared spelling for display, although its path text reads "cost".
    EXPECT_EQ(cost->name, "Cost");
    EXPECT_EQ(cost->type, xDda::Type<float>());
    EXPECT_EQ(cost->value, xDda::eValue::Of(12.5f));
    const xDda::ePageRow* id = page.Find(MakePath({"Id"}));
    ASSERT_NE(id, nullptr);  // read-only rows are shown
    EXPECT_TRUE(id->info.ReadOnly());
    EXPECT_EQ(id->value, xDda::eValue::Of(7));
    xDda::ePath second = MakePath({"guard"});
    // Two parameters are named "guard", so the name alone can't reach the second one; index 1
    // does, counting from 0.
    second[0].index = 1;
    ASSERT_NE(page.Find(second), nullptr);
    EXPECT_EQ(page.Find(second)->value, xDda::eValue::Of(4));
    EXPECT_EQ(page.rows[7].type, xDda::Type<void>());  // the placeholder

    ASSERT_EQ(page.functions.size(), 3u);
    EXPECT_EQ(page.functions[0].name, "Reset");
    EXPECT_EQ(page.functions[1].name, "Scale");
    EXPECT_EQ(page.functions[1].result, xDda::Type<float>());
    ASSERT_EQ(page.functions[1].params.size(), 2u);
    EXPECT_EQ(page.functions[1].params[0].name, "factor");
    EXPECT_EQ(page.functions[1].params[1].type, xDda::Type<int>());
    EXPECT_EQ(w.resets, 0);  // declared, never called
    EXPECT_EQ(w.calledKind, 0);
    // A single request fills both the rows and the function list.
    ASSERT_EQ(w.seen.size(), 1u);
    EXPECT_EQ(w.seen[0].kind, 0);
    EXPECT_EQ(w.seen[0].flags, 0x800u);
    EXPECT_EQ(w.seen[0].action, 1);
}

TEST(DdaPageRequestTest, ExportGivesTheTextForms) {
    Workshop w;
    const xDda::ePage page = xDda::ExportPage(w);
    // Expected forms: an enumeration by its name, a bool as 1, a color as eight hex digits without
    // a prefix, and a string with no quotes or escapes added around it.
    struct {
        std::initializer_list<std::string_view> path;
        const char* text;
    } const cases[] = {
        {{"Cost"}, "12.5"},  {{"Name"}, "Smithy \"North\""}, {{"Kind"}, "Armor"},
        {{"Enabled"}, "1"},  {{"Tag"}, "Smith"},             {{"Color"}, "ff102030"},
        {{"Per day", "Wood"}, "2.25"},
    };
    for (const auto& c : cases) {
        const xDda::ePageRow* row = page.Find(MakePath(c.path));
        // ASSERT leaves the test here when a row is missing, because the next line dereferences
        // it; the streamed text tells which case failed.
        ASSERT_NE(row, nullptr) << c.text;
        EXPECT_EQ(row->text, c.text);
    }
    EXPECT_TRUE(page.functions.empty());  // no 0x800: no function section
    ASSERT_EQ(w.seen.size(), 1u);
    EXPECT_EQ(w.seen[0].flags, 0x40000u);
}

TEST(DdaPageRequestTest, EditGivesTheNewValueToOneParameterAndReadOnlyOnesRefuse) {
    Workshop w;
    xDda::eValue accepted;
    // Both levels of the path match without regard to case. The optional last argument receives
    // the value the parameter holds after the edit.
    EXPECT_TRUE(xDda::EditValue(w, MakePath({"per day", "GOLD"}), xDda::eValue::Of(42), &accepted));
    EXPECT_EQ(w.gold, 42);
    EXPECT_EQ(accepted, xDda::eValue::Of(42));  // packed back under 0x20000
    ASSERT_FALSE(w.seen.empty());
    EXPECT_EQ(w.seen.back().kind, 0);
    EXPECT_EQ(w.seen.back().flags, 0x800u | 0x20000u);
    EXPECT_EQ(w.seen.back().action, 0);  // "Cost" was not the edited one

    // EditValue returns false when no parameter takes part: here one is read-only, one does not
    // exist, and one is named without its sub-level.
    EXPECT_FALSE(xDda::EditValue(w, MakePath({"Id"}), xDda::eValue::Of(1)));
    EXPECT_EQ(w.id, 7);
    EXPECT_FALSE(xDda::EditValue(w, MakePath({"nothing"}), xDda::eValue::Of(1)));
    EXPECT_FALSE(xDda::EditValue(w, MakePath({"Gold"}), xDda::eValue::Of(1)));  // it lives in "Per day"
    EXPECT_EQ(w.resets, 0);
}

TEST(DdaPageRequestTest, AValueOfTheWrongTypeIsRefusedByTheHandlerUnchanged) {
    Workshop w;
    // While REMEMBER is pushed, a type mismatch is recorded for IsError to report. The push needs
    // its matching pop, or the setting would carry over into later tests.
    xDda::xCheckType::ErrorActionPush(xDda::xCheckType::REMEMBER);
    // True here means that an editable parameter was reached, not that the value was taken: the
    // string is refused and the float stays 12.5. A caller that needs to know must ask xCheckType
    // too.
    EXPECT_TRUE(xDda::EditValue(w, MakePath({"Cost"}), xDda::eValue::Of(string("cheap"))));
    EXPECT_TRUE(xDda::xCheckType::IsError());
    xDda::xCheckType::ErrorActionPop();
    EXPECT_EQ(w.cost, 12.5f);
}

}  // namespace
