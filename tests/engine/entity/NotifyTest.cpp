// Notification delivery: order, first subscribers, switches, quant use, changes during a send,
// script notifications.
#include <gtest/gtest.h>

#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;
using Strings = std::vector<std::string>;

// Sends notifications to one entity with three extenders, alpha, beta and gamma, and checks who
// hears them and in what order. A test subscribes some extenders to codes or script names, sends,
// and compares the shared log with the expected receivers. Where a test needs more than the log,
// it sets a callback on an extender, which reads the notification, answers it or changes the
// subscriptions. The log is emptied after the spawn and grows until a test clears it.
class NotifyTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Define("unit", "{extenders {alpha} {beta} {gamma}}");
        e = Spawn("unit");
        alpha = xEntity::Extender<Alpha>(e);
        beta = xEntity::Extender<Beta>(e);
        gamma = xEntity::Extender<Gamma>(e);
        Log().clear();
    }
    xEntity::eEntity* e = nullptr;
    Alpha* alpha = nullptr;
    Beta* beta = nullptr;
    Gamma* gamma = nullptr;
};

TEST_F(NotifyTest, FirstSubscribersComeAheadInTheOrderTheyAsked) {
    // Gamma asks to be first before beta does, so it stays ahead of it, although the definition
    // lists beta earlier. Alpha subscribed between them without asking and comes last.
    gamma->NotifyFirst(60);
    alpha->Notify(60);
    beta->NotifyFirst(60);
    alpha->Notify(60);  // twice is once
    xEntity::eNotify(60).Send(e);
    EXPECT_EQ(Log(), (Strings{"gamma 60", "beta 60", "alpha 60"}));
    xEntity::eNotify(61).Send(e);
    EXPECT_EQ(Log().size(), 3u) << "nobody subscribed to 61";
    // Passes by returning: with no entity there is nobody to deliver to.
    xEntity::eNotify(60).Send(nullptr);
}

TEST_F(NotifyTest, EnableSwitchesOneSubscriptionInPlace) {
    alpha->Notify(60);
    beta->Notify(60);
    alpha->NotifyEnable(60, false);
    xEntity::eNotify(60).Send(e);
    EXPECT_EQ(Log(), (Strings{"beta 60"}));
    // Alpha is heard ahead of beta again, so a disabled subscription keeps its place. Removing and
    // adding it again would have put alpha last.
    alpha->NotifyEnable(60, true);
    Log().clear();
    xEntity::eNotify(60).Send(e);
    EXPECT_EQ(Log(), (Strings{"alpha 60", "beta 60"}));
}

TEST_F(NotifyTest, ReceiversKeepTheirOrderAfterAnExtenderLeavesFromAmongThem) {
    // Codes interleaved among the extenders, with first subscribers; one extender leaves from the
    // middle and another asks to come first afterwards: each code still reaches its own receivers.
    alpha->Notify(60);
    beta->Notify(61);
    gamma->Notify(60);
    beta->NotifyFirst(60);
    alpha->Notify(62);
    gamma->NotifyFirst(61);
    // Beta was the first subscriber to 60 and the earliest one to 61. Without it, 60 goes to alpha
    // and gamma, and 61 goes to gamma and then alpha, since gamma asked to be first before alpha
    // did.
    e->ExtenderDelete(beta);
    alpha->NotifyFirst(61);
    const struct {
        unsigned code;
        Strings heard;
    } cases[] = {{60, {"alpha 60", "gamma 60"}}, {61, {"gamma 61", "alpha 61"}}, {62, {"alpha 62"}}};
    for (const auto& c : cases) {
        Log().clear();
        xEntity::eNotify(c.code).Send(e);
        EXPECT_EQ(Log(), c.heard) << c.code;
    }
}

TEST_F(NotifyTest, QuantUseDecidesThePerQuantCall) {
    EXPECT_TRUE(e->QuantUsage());
    beta->QuantUse(false);
    e->UpdateQuantUsage();
    world->Quant();
    EXPECT_EQ(Log(), (Strings{"alpha quant", "gamma quant"}));
    // The remaining two extenders opt out in different ways, alpha through its quant use and gamma
    // by disabling its quant subscription. Both must count, or the entity would still report quant
    // usage.
    alpha->QuantUse(false);
    gamma->NotifyEnable(xEntity::NC_Quant::Id(), false);
    EXPECT_FALSE(e->QuantUsage());
    Log().clear();
    world->Quant();
    EXPECT_TRUE(Log().empty());
}

TEST_F(NotifyTest, ChangesDuringASendAffectOnlyLaterReceivers) {
    alpha->Notify(60);
    beta->Notify(60);
    gamma->Notify(60);
    alpha->onNotify = [&](Alpha&, xEntity::eNotify& n) {
        // The nested 61 comes back into this same handler. Without this return it would send 61
        // again from inside itself, without end.
        if (n.Code() != 60) return;
        beta->NotifyEnable(60, false);     // not called for this send
        e->ExtenderDelete(gamma);          // not called either, and not freed under the send
        xEntity::eNotify(61).Send(e);      // nested sends are delivered at once
    };
    alpha->Notify(61);
    xEntity::eNotify(60).Send(e);
    EXPECT_EQ(Log(), (Strings{"alpha 60", "alpha 61"}));
}

TEST_F(NotifyTest, HandlersWriteTheirAnswerIntoTheNotification) {
    alpha->Notify(xEntity::NC_GetVelocity::Id());
    alpha->onNotify = [](Alpha&, xEntity::eNotify& n) {
        // The answer travels back in the sender's own object, so the handler writes through the
        // pointer it was given. The cast gives null for a notification of another type, which is
        // then left alone.
        if (auto* query = dynamic_cast<xEntity::NC_GetVelocity*>(&n)) query->Value = Vec3(1.0f, 2.0f, 3.0f);
    };
    xEntity::NC_GetVelocity query;
    query.Send(e);
    EXPECT_EQ(query.Value, Vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(NotifyTest, ScriptNotificationsReachSubscribersWithTheirParameters) {
    // Alpha listens for a different name, so its absence from the log shows that delivery goes by
    // name.
    alpha->NotifyScript(eNamedId("fallen"));
    beta->NotifyScript(eNamedId("delayed_delete"));
    float delay = 0.0f;
    xEntity::eEntity* notifying = nullptr;
    beta->onNotifyScript = [&](Beta&, const xEntity::eNotifyScript& n) {
        delay = n.GetFloat("delay");
        // Entity and Current are read inside the handler because they describe the send in
        // progress; once Send has returned, Current is null again.
        notifying = xEntity::eNotifyScript::Entity();
        EXPECT_EQ(xEntity::eNotifyScript::Current(), &n);
    };
    xEntity::eNotifyScript notify(eNamedId("delayed_delete"));
    notify.SetFloat("delay", 2.5f);
    notify.Send(e);
    EXPECT_EQ(Log(), (Strings{"beta script delayed_delete"}));
    EXPECT_EQ(delay, 2.5f);
    EXPECT_EQ(notifying, e);
    EXPECT_EQ(xEntity::eNotifyScript::Current(), nullptr);
}

TEST_F(NotifyTest, PlacementAndVisibilityChangesAreTold) {
    alpha->Notify(xEntity::NC_Placement::Id());
    alpha->Notify(xEntity::NC_Visibility::Id());
    unsigned flags = 0;
    alpha->onNotify = [&](Alpha&, xEntity::eNotify& n) {
        if (auto* p = dynamic_cast<xEntity::NC_Placement*>(&n)) flags = p->Flags();
    };
    const Vec3 at(0.0f, 0.0f, 500.0f);
    // A null argument leaves that part of the placement as it was, so the flags name just the part
    // that was given.
    e->SetPlacement(&at, nullptr);
    EXPECT_EQ(flags, xEntity::NC_Placement::POSITION);
    EXPECT_EQ(e->Position(), at);
    // The length of 2 is deliberate: Forward must still come out with a y of 1.
    const Vec3 north(0.0f, 2.0f, 0.0f);
    e->SetPlacement(nullptr, &north);
    EXPECT_EQ(flags, xEntity::NC_Placement::ORIENTATION);
    EXPECT_NEAR(e->Forward().y, 1.0f, 1e-6f);
    e->Visible(false);
    // Repeating the same visibility changes nothing and is not told, so the log ends with a single
    // 15.
    e->Visible(false);
    EXPECT_EQ(Log(), (Strings{"alpha 28", "alpha 28", "alpha 15"}));
}

}  // namespace
