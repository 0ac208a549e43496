// Node and value names of trees built by hand are kept once for the process, up to a fixed number
// of short names; past the limit, and for long names, each node or value owns its name. Either
// way it reads its name back, in copies too, and nothing leaks (LeakSanitizer checks the test
// build).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "txml/CommonNames.h"
#include "txml/Node.h"

namespace {

TEST(CommonNamesTest, OnlyShortNamesAreKept) {
    const std::string longest(32, 'k');
    const std::string tooLong(33, 'k');
    const std::string* kept = TXML::CommonNames::Find(longest);
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(longest, *kept);
    EXPECT_EQ(kept, TXML::CommonNames::Find(std::string(32, 'k')));
    EXPECT_EQ(nullptr, TXML::CommonNames::Find(tooLong));
}

// More distinct names than the table keeps, added by several threads at once, long ones among
// them: every node and value still reads its own name, in the tree and in a copy.
TEST(CommonNamesTest, NamesPastTheLimitAreOwnedAndReadTheSame) {
    constexpr int kThreads = 4;
    constexpr int kNames = 1500;
    auto nameOf = [](int i) {
        return (i % 10 == 0 ? std::string(40, 'L') : std::string("name")) + std::to_string(i);
    };
    std::vector<std::unique_ptr<TXML::Node>> trees;
    for (int t = 0; t < kThreads; ++t)
        trees.push_back(std::make_unique<TXML::Node>("Tree"));
    std::vector<std::thread> builders;
    for (int t = 0; t < kThreads; ++t) {
        builders.emplace_back([&, t] {
            for (int i = 0; i < kNames; ++i) {
                trees[t]->AddInt(nameOf(i).c_str(), i);
                trees[t]->AddNode(nameOf(kNames - 1 - i));
            }
        });
    }
    for (std::thread& builder : builders)
        builder.join();
    for (const std::unique_ptr<TXML::Node>& tree : trees) {
        const TXML::Node copy(*tree);
        for (int i = 0; i < kNames; i += 7) {
            SCOPED_TRACE(i);
            EXPECT_EQ(nameOf(i), tree->GetValueName(i));
            EXPECT_EQ(nameOf(i), copy.GetValueName(i));
            EXPECT_EQ(i, copy.GetInt(nameOf(i).c_str()));
            EXPECT_EQ(nameOf(kNames - 1 - i), tree->GetNode(i).GetName());
            EXPECT_EQ(nameOf(kNames - 1 - i), copy.GetNode(i).GetName());
        }
    }
    // The table is full now; a new name is still the value's own.
    TXML::Node late("Late");
    late.AddString("lateName", "text");
    EXPECT_EQ("lateName", late.GetValueName(0));
    EXPECT_EQ("Late", late.GetName());
}

}  // namespace
