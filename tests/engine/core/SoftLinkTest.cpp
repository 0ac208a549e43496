#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "engine/core/SoftLink.h"

namespace {
// A linkable object with another base first, as entities and dialogs have.
struct OtherBase {
    virtual ~OtherBase() = default;
    int padding = 0;
};
struct Target : OtherBase, eSoftLinkable {
    int value = 7;
};
using Link = eSoftLink<Target>;
}  // namespace

TEST(SoftLink, ReadsNullOnceTheTargetGoes) {
    auto target = std::make_unique<Target>();
    Link link(target.get());
    Link copy = link;
    Link assigned;
    assigned = copy;
    EXPECT_EQ(7, link->value);
    EXPECT_EQ(3, target->LinkCount());

    target.reset();
    EXPECT_EQ(nullptr, link.Get());
    EXPECT_EQ(nullptr, copy.Get());
    EXPECT_FALSE(assigned);
}

TEST(SoftLink, LinksCopiedIntoContainersReadNullToo) {
    auto target = std::make_unique<Target>();
    Link link(target.get());

    std::vector<Link> vector(3, link);
    vector.push_back(link);
    vector.insert(vector.begin(), link);
    vector.resize(40, link);  // reallocates: every moved element registers again
    vector.erase(vector.begin() + 1, vector.begin() + 5);

    std::list<Link> list;
    list.push_back(link);
    list.insert(list.begin(), link);
    list.resize(6, link);
    list.pop_front();
    std::list<Link> listCopy = list;

    EXPECT_EQ(1 + 36 + 5 + 5, target->LinkCount());
    target.reset();
    for (const Link& l : vector) EXPECT_EQ(nullptr, l.Get());
    for (const Link& l : list) EXPECT_EQ(nullptr, l.Get());
    for (const Link& l : listCopy) EXPECT_EQ(nullptr, l.Get());
}

TEST(SoftLink, ErasedAndDestroyedLinksLeaveTheTargetsList) {
    Target target;
    {
        std::vector<Link> links(10, Link(&target));
        links.erase(links.begin(), links.begin() + 4);
        EXPECT_EQ(6, target.LinkCount());
    }
    EXPECT_EQ(0, target.LinkCount());
}

TEST(SoftLink, SetLinkUnlinkAndRelease) {
    Target a;
    Target b;
    Link link;
    link.Link(&a);
    EXPECT_EQ(1, a.LinkCount());

    link.Set(&b);  // re-target
    EXPECT_EQ(0, a.LinkCount());
    EXPECT_EQ(&b, link.Get());
    link.Set(&b);  // same target: still one link
    EXPECT_EQ(1, b.LinkCount());

    link.Set(nullptr);
    EXPECT_EQ(nullptr, link.Get());
    EXPECT_EQ(0, b.LinkCount());

    link.Link(&a);
    link.Unlink();
    EXPECT_EQ(nullptr, link.Get());
    EXPECT_EQ(0, a.LinkCount());

    link.Link(&a);
    EXPECT_EQ(&a, link.Release());
    EXPECT_EQ(0, a.LinkCount());
    EXPECT_EQ(&a, link.Get());  // the pointer stays as it was
}

TEST(SoftLink, ClearLinksEmptiesThemBeforeTheObjectGoes) {
    Target target;
    Link first(&target);
    Link second(&target);
    target.ClearLinks();
    EXPECT_EQ(nullptr, first.Get());
    EXPECT_EQ(nullptr, second.Get());
    EXPECT_EQ(0, target.LinkCount());
}

TEST(SoftLink, CopyOfALinkableObjectHasNoLinks) {
    Target original;
    Link link(&original);
    {
        Target copy = original;
        EXPECT_EQ(0, copy.LinkCount());
    }
    EXPECT_EQ(&original, link.Get());
}

TEST(SoftLink, LinksLeavingInAnyOrderKeepTheOthersRegistered) {
    // Leaving moves another link into the freed place; every link still registered must stay
    // found, whatever the order in which the others leave or move to another target.
    Target first;
    Target second;
    std::vector<std::unique_ptr<Link>> links;
    for (int i = 0; i < 50; ++i) links.push_back(std::make_unique<Link>(&first));
    for (int i = 0; i < 50; i += 3) links[static_cast<size_t>(i)].reset();       // leave
    for (int i = 1; i < 50; i += 7)
        if (links[static_cast<size_t>(i)]) links[static_cast<size_t>(i)]->Set(&second);  // move
    links[49]->Unlink();
    int onFirst = 0;
    int onSecond = 0;
    for (const auto& link : links) {
        if (!link) continue;
        if (link->Get() == &first) ++onFirst;
        if (link->Get() == &second) ++onSecond;
    }
    EXPECT_EQ(onFirst, first.LinkCount());
    EXPECT_EQ(onSecond, second.LinkCount());
    first.ClearLinks();
    for (const auto& link : links) {
        if (link) {
            EXPECT_NE(&first, link->Get());
        }
    }
    EXPECT_EQ(onSecond, second.LinkCount());
    links.clear();  // the links of the second target leave it one by one
    EXPECT_EQ(0, second.LinkCount());
}

TEST(SoftLink, ClearedLinksReRegisterAndLeaveWithoutTouchingTheOldPlaces) {
    // Clearing forgets every place at once; a cleared link that is destroyed, re-targeted or
    // copied afterwards must neither unregister from a place it no longer holds nor take another
    // link's place.
    Target target;
    Target other;
    std::vector<std::unique_ptr<Link>> links;
    for (int i = 0; i < 6; ++i) links.push_back(std::make_unique<Link>(&target));
    links[2].reset();  // the last link moves into the freed place before the clearing
    target.ClearLinks();
    EXPECT_EQ(0, target.LinkCount());

    links[0]->Set(&target);  // linked again: the first place of a fresh list
    links[1]->Set(&other);
    Link copy = *links[0];   // a copy registers a place of its own
    links[3].reset();        // a cleared link goes: nothing to leave
    EXPECT_EQ(2, target.LinkCount());
    EXPECT_EQ(1, other.LinkCount());

    links[0].reset();  // leaves; the copy takes its place and must still be found
    EXPECT_EQ(1, target.LinkCount());
    target.ClearLinks();
    EXPECT_EQ(nullptr, copy.Get());
    EXPECT_EQ(&other, links[1]->Get());
    EXPECT_EQ(nullptr, links[4]->Get());
    links.clear();
    EXPECT_EQ(0, other.LinkCount());
}

TEST(SoftLink, ReleaseAllLeavesEveryTargetAndKeepsTheOtherHoldersFound) {
    // A list letting go at once, long enough that targets are fetched ahead, with empty links and
    // several links to one target among it; links held elsewhere move into the freed places and
    // must still be emptied when their target goes.
    Target targets[5];
    std::vector<Link> released;
    std::vector<Link> kept;
    for (int i = 0; i < 40; ++i) {
        Target* target = i % 7 == 3 ? nullptr : &targets[i % 5];
        released.emplace_back(target);
        if (i % 3 == 0) kept.emplace_back(&targets[(i + 1) % 5]);
    }
    ReleaseAll(released);
    std::vector<int> keptPerTarget(5, 0);
    for (const Link& link : kept) ++keptPerTarget[static_cast<size_t>(link.Get() - &targets[0])];
    for (int t = 0; t < 5; ++t) EXPECT_EQ(keptPerTarget[static_cast<size_t>(t)], targets[t].LinkCount()) << t;
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(i % 7 == 3 ? nullptr : &targets[i % 5], released[static_cast<size_t>(i)].Get()) << i;
    for (Target& target : targets) target.ClearLinks();
    for (const Link& link : kept) EXPECT_EQ(nullptr, link.Get());
    released.clear();  // released links have nothing to leave
    for (const Target& target : targets) EXPECT_EQ(0, target.LinkCount());
}
