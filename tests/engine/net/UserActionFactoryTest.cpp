/*
 * Takes one shared action factory through its whole life in a single test: the first registration
 * creates it, later ones join it, and removing the last name sets the static pointer back to null.
 * The steps build on each other, so the pointer must be null at the start and both names must be
 * gone at the end.
 */
#include "engine/net/UserActionFactory.h"

#include <gtest/gtest.h>

namespace {

class Noop : public Game::UserAction {
public:
    void Execute() override {}
    string ClassName() const override { return "NoopUserAction"; }
};

TEST(UserActionFactoryTest, TheSharedFactoryLivesFromTheFirstNameToTheLast) {
    using Game::REGISTER_USER_ACTION_BaseRegistrator;
    ASSERT_EQ(REGISTER_USER_ACTION_BaseRegistrator::userActionFactory, nullptr);
    Game::RegisterUserAction<Noop>("NoopUserAction", "class Noop");
    Game::RegisterUserAction<Noop>("OtherUserAction");
    // This raw pointer is good only while a name is still registered.
    Game::UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->Names(), (std::vector<string>{"NoopUserAction", "OtherUserAction"}));
    EXPECT_NE(factory->Create("NoopUserAction"), nullptr);

    try {
        Game::RegisterUserAction<Noop>("NoopUserAction", "class Noop");
        FAIL() << "a duplicate was accepted";
    } catch (const Game::UserActionFactory::EDublicateError& error) {
        // The "class Noop" in the message is the second argument of the registration, not what
        // ClassName() returns.
        EXPECT_STREQ(error.what(), "Class class Noop already registered with alias NoopUserAction");
    }
    try {
        factory->Create("noopuseraction");  // names are case-sensitive
        FAIL() << "an unknown name was created";
    } catch (const Game::UserActionFactory::EClassNotFound& error) {
        EXPECT_STREQ(error.what(), "Class noopuseraction not found");
    }

    Game::UnregisterUserAction("NoopUserAction");
    EXPECT_EQ(REGISTER_USER_ACTION_BaseRegistrator::userActionFactory, factory);
    EXPECT_EQ(factory->Names(), (std::vector<string>{"OtherUserAction"}));
    Game::UnregisterUserAction("OtherUserAction");
    EXPECT_EQ(REGISTER_USER_ACTION_BaseRegistrator::userActionFactory, nullptr);
    // With no factory left, removing a name still throws the not-found error.
    EXPECT_THROW(Game::UnregisterUserAction("OtherUserAction"), Game::UserActionFactory::EClassNotFound);
}

}  // namespace
