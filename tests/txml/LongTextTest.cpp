// The long texts of a loaded document are made into strings only when read as strings, once,
// however many threads read them first; written out, copied or changed, they read the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TxmlTestSupport.h"
#include "txml/Node.h"

namespace {

const std::string kLongTitle = "a title far longer than the inner buffer of a string, row ";

// As the writer lays it out, so that a written copy can be compared with it.
std::string Roster(int rows) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Roster>\r\n";
    for (int i = 0; i < rows; ++i)
        text += "\t<Unit>\r\n\t\t<s_title>" + kLongTitle + std::to_string(i) + " &amp; co</s_title>\r\n\t</Unit>\r\n";
    return text + "</Roster>\r\n";
}

using TxmlTest::LoadedBothForms;

TEST(LongTextTest, ThreadsReadingAnUnreadTextFirstGetTheOneString) {
    constexpr int kRows = 64;
    constexpr int kThreads = 4;
    for (std::unique_ptr<TXML::Node>& roster : LoadedBothForms(Roster(kRows))) {
        std::vector<std::vector<const std::string*>> seen(kThreads, std::vector<const std::string*>(kRows));
        std::vector<std::thread> readers;
        for (int t = 0; t < kThreads; ++t) {
            readers.emplace_back([&, t] {
                for (int i = 0; i < kRows; ++i)
                    seen[t][i] = &roster->GetNode(i).GetString("title");
            });
        }
        for (std::thread& reader : readers)
            reader.join();
        for (int i = 0; i < kRows; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(kLongTitle + std::to_string(i) + " & co", *seen[0][i]);
            for (int t = 1; t < kThreads; ++t)
                EXPECT_EQ(seen[0][i], seen[t][i]);
        }
    }
}

// Whatever first touches a long text (the writers, a view, a copy, a change), the rest of the
// document reads as loaded, and the text form written afterwards is the one loaded.
TEST(LongTextTest, EveryWayToReachALongTextGivesTheLoadedCharacters) {
    const std::string text = Roster(3);
    const std::string first = kLongTitle + "0 & co";
    struct Touch {
        const char* what;
        void (*apply)(TXML::Node& roster);
    };
    const Touch touches[] = {
        {"nothing", [](TXML::Node&) {}},
        {"written", [](TXML::Node& r) { TxmlTest::WriteText(&r, true); }},
        {"viewed", [](TXML::Node& r) { EXPECT_EQ(kLongTitle + "0 & co", r.GetNode(0).GetStringView(0)); }},
        {"read", [](TXML::Node& r) { EXPECT_EQ(kLongTitle + "0 & co", r.GetNode(0).GetString(0)); }},
        {"copied",
         [](TXML::Node& r) {
             const TXML::Node copy(r);
             EXPECT_EQ(kLongTitle + "0 & co", copy.GetNode(0).GetString(0));
         }},
        {"set to itself", [](TXML::Node& r) { r.GetNode(0).SetString("title", kLongTitle + "0 & co"); }},
    };
    for (const Touch& touch : touches) {
        SCOPED_TRACE(touch.what);
        for (std::unique_ptr<TXML::Node>& roster : LoadedBothForms(text)) {
            touch.apply(*roster);
            EXPECT_EQ(first, roster->GetNode(0).GetString("title"));
            EXPECT_EQ(kLongTitle + "2 & co", roster->GetNode(2).GetStringView(0));
            EXPECT_EQ(text, TxmlTest::WriteText(roster.get(), true));
            std::vector<std::string> all;
            roster->GetNode(1).GetAllStrings(all);
            EXPECT_EQ(std::vector<std::string>{kLongTitle + "1 & co"}, all);
        }
    }
}

TEST(LongTextTest, TheViewGetterChecksAsTheStringGetterDoes) {
    TXML::Node node("Unit");
    node.AddInt("hp", 3);
    EXPECT_THROW(node.GetStringView(1), TXML::EInvalidArgument);
    EXPECT_THROW(node.GetStringView(-1), TXML::EInvalidArgument);
    EXPECT_THROW(node.GetStringView(0), TXML::EInvalidType);
    node.AddString("title", kLongTitle);
    EXPECT_EQ(kLongTitle, node.GetStringView(1));
}

}  // namespace
