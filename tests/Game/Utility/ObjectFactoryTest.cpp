// The registries of creators by class name, and the user-action registration that shares the
// multiplayer library's factory.
#include "Game/Utility/ObjectFactory.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/UserActionFactory.h"
#include "support/LongName.h"

namespace {

// Exercises a registry that maps a name to a creator and builds objects through it, first with
// these small shapes and then with user actions. Registering hands the creator to the factory,
// Create looks the name up, and Unregister frees it for use again. User actions go through one
// shared factory held in a static pointer, which appears with the first registered name and
// disappears with the last. Tests on that factory must therefore unregister whatever they
// register, or the next one starts from a wrong state.
struct Shape {
    virtual ~Shape() = default;
    virtual string Kind() const = 0;
};
struct Circle : Shape {
    string Kind() const override { return "circle"; }
};
struct Square : Shape {
    string Kind() const override { return "square"; }
};

using ShapeFactory = Utility::ObjectFactory<Shape>;

// A creator that counts its instances, to see the factory delete them.
struct CountedCreator : Utility::BaseObjectCreator<Shape> {
    // Goes up in the constructor and down in the destructor, so it must be 0 again once every
    // factory that owned such creators is gone.
    static inline int alive = 0;
    CountedCreator() { ++alive; }
    ~CountedCreator() override { --alive; }
    Shape* Create() const override { return new Circle; }
    string ClassName() const override { return "class Geometry::Circle"; }
};

TEST(ObjectFactoryTest, CreatesByNameAndRefusesDuplicatesAndUnknownNamesWithTheirTexts) {
    ShapeFactory factory;
    // Register returns a handle to the new entry, whose first part is the name.
    const auto entry = factory.Register<Circle>("Circle", "class Geometry::Circle");
    EXPECT_EQ(entry->first, "Circle");
    factory.Register<Square>("Square", "class Geometry::Square");
    EXPECT_EQ(factory.Create("Square")->Kind(), "square");

    try {
        factory.Register<Square>("Circle", "class Geometry::Square");
        FAIL() << "a duplicate alias was accepted";
    } catch (const ShapeFactory::EDublicateError& error) {
        // The text gives the class that was refused, Square, and the name that was already taken.
        EXPECT_STREQ(error.what(), "Class class Geometry::Square already registered with alias Circle");
    }
    EXPECT_EQ(factory.Create("Circle")->Kind(), "circle");  // the first registration stays

    // Names are case sensitive, so "circle" is unknown although "Circle" is registered, and an
    // empty name is simply unknown too.
    for (const char* unknown : {"Triangle", "circle", ""}) {
        SCOPED_TRACE(unknown);
        try {
            factory.Create(unknown);
            ADD_FAILURE() << "created";
        } catch (const ShapeFactory::EClassNotFound& error) {
            EXPECT_EQ(string(error.what()), "Class " + string(unknown) + " not found");
        }
    }
    // A name of megabytes (a save's, a profile's, a peer's) is cut as the data's reader cuts a quote.
    try {
        factory.Create(TestSupport::LongName());
        ADD_FAILURE() << "created";
    } catch (const ShapeFactory::EClassNotFound& error) {
        const string quoted = TestSupport::QuotedLongName();
        // The expected quote has a quotation mark at each end, which the factory's message does
        // not carry, so the first and last characters are cut off.
        EXPECT_EQ(string(error.what()), "Class " + quoted.substr(1, quoted.size() - 2) + " not found");
    }
    EXPECT_THROW(factory.Unregister("Triangle"), ShapeFactory::EClassNotFound);
    // Code that only catches std::runtime_error also handles both factory errors.
    static_assert(std::is_base_of_v<std::runtime_error, ShapeFactory::EDublicateError>);
    static_assert(std::is_base_of_v<std::runtime_error, ShapeFactory::EClassNotFound>);
}

TEST(ObjectFactoryTest, ARefusedCreatorAndEveryCreatorLeftAreDeleted) {
    {
        // The inner block ends the factory's life before the last count, so its destructor is
        // tested as well.
        ShapeFactory factory;
        factory.Register("Circle", std::make_unique<CountedCreator>());
        // The second creator has already been handed over when the name is refused, so it must be
        // destroyed on the way out: the count returns to 1.
        EXPECT_THROW(factory.Register("Circle", std::make_unique<CountedCreator>()), ShapeFactory::EDublicateError);
        EXPECT_EQ(CountedCreator::alive, 1);
        factory.Register("Ring", std::make_unique<CountedCreator>());
        EXPECT_EQ(CountedCreator::alive, 2);
    }
    EXPECT_EQ(CountedCreator::alive, 0);
}

TEST(ObjectFactoryTest, TheNamesKeepRegistrationOrderAfterAnUnregistrationInTheMiddle) {
    ShapeFactory factory;
    factory.Register<Square>("Square", "class Geometry::Square");
    factory.Register<Circle>("Circle", "class Geometry::Circle");
    factory.Register<Square>("Box", "class Geometry::Square");
    // Removing the middle name must keep the others in order; a name registered again goes to the
    // end and does not regain its old place.
    factory.Unregister("Circle");
    EXPECT_EQ(factory.Names(), (std::vector<string>{"Square", "Box"}));
    EXPECT_FALSE(factory.Has("Circle"));
    factory.Register<Circle>("Circle", "class Geometry::Circle");  // free again
    EXPECT_EQ(factory.Names(), (std::vector<string>{"Square", "Box", "Circle"}));
}

TEST(ObjectFactoryTest, CreatorsOfOneClassAreAlike) {
    Utility::TrivialConstructorObjectCreator<Circle, Shape> one("class Geometry::Circle");
    Utility::TrivialConstructorObjectCreator<Circle, Shape> two("class Geometry::Circle");
    EXPECT_EQ(one.ClassName(), two.ClassName());
    EXPECT_EQ(one.ClassName(), one.ClassName());
    // The creators return plain pointers, which the caller owns.
    std::unique_ptr<Shape> a(one.Create()), b(two.Create());
    EXPECT_EQ(a->Kind(), b->Kind());
    EXPECT_EQ(one.GetId(), nullptr);
}

// --- user actions ---------------------------------------------------------------------------------

namespace Loopback = Game::Multiplayer::Loopback;

// An action that records which peer ran it and what that peer drew from the synchronised
// generator. Peers whose generators differ, or that received another percentage, record different
// sums.
class RaiseTaxes : public Game::UserAction {
public:
    static inline std::vector<std::pair<int, uint32_t>> executed;  // peer, shared draw
    // A registered class is created without arguments, and Load then fills in the percentage.
    RaiseTaxes() = default;
    explicit RaiseTaxes(int percent) : m_percent(percent) {}
    // Save and Load must handle the same values in the same order, since one reads what the other
    // wrote.
    void Save(xIo::xSdl::eWriter& w) override { w << m_percent; }
    void Load(xIo::xSdl::eReader& r) override { r >> m_percent; }
    // Each execution takes one draw, so it also moves the generator on. The sum is unsigned and
    // wraps on overflow.
    void Execute() override { executed.emplace_back(Loopback::CurrentPeer(), xRnd::synced.Next() + uint32_t(m_percent)); }
    string ClassName() const override { return "RaiseTaxesUserAction"; }

private:
    int m_percent = 0;
};
// Differs only by name, which is enough to give the registration test a second entry.
class LowerTaxes : public RaiseTaxes {
public:
    string ClassName() const override { return "LowerTaxesUserAction"; }
};

TEST(UserActionRegistrationTest, TheFirstRegistrationCreatesTheSharedFactoryWhateverTheOrder) {
    using Game::REGISTER_USER_ACTION_BaseRegistrator;
    // The multiplayer library's factory is the game's registry type.
    static_assert(std::is_same_v<Game::UserActionFactory, Utility::ObjectFactory<Game::UserAction, string>>);
    for (const bool raiseFirst : {true, false}) {
        SCOPED_TRACE(raiseFirst);
        // Also checks the round before: the factory must be gone after both names were
        // unregistered.
        ASSERT_EQ(REGISTER_USER_ACTION_BaseRegistrator::userActionFactory, nullptr);
        const char* first = raiseFirst ? "RaiseTaxesUserAction" : "LowerTaxesUserAction";
        const char* second = raiseFirst ? "LowerTaxesUserAction" : "RaiseTaxesUserAction";
        // The class is a template argument, so the name has to be turned into a type by a branch.
        const auto registerName = [](const char* name) {
            if (string(name) == "RaiseTaxesUserAction")
                Game::RegisterUserAction<RaiseTaxes>(name, "class Game::RaiseTaxes");
            else
                Game::RegisterUserAction<LowerTaxes>(name, "class Game::LowerTaxes");
        };
        registerName(first);
        Utility::ObjectFactory<Game::UserAction, string>* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
        ASSERT_NE(factory, nullptr);
        registerName(second);
        // The second registration must add to the existing factory, as a new one would lose the
        // first name.
        EXPECT_EQ(REGISTER_USER_ACTION_BaseRegistrator::userActionFactory, factory);  // reused
        EXPECT_EQ(factory->Names(), (std::vector<string>{first, second}));
        try {
            Game::RegisterUserAction<RaiseTaxes>("RaiseTaxesUserAction", "class Game::RaiseTaxes");
            ADD_FAILURE() << "registered twice";
        } catch (const Utility::ObjectFactory<Game::UserAction>::EDublicateError& error) {
            EXPECT_STREQ(error.what(), "Class class Game::RaiseTaxes already registered with alias RaiseTaxesUserAction");
        }
        Game::UnregisterUserAction(first);
        Game::UnregisterUserAction(second);  // the last name takes the factory with it
    }
    EXPECT_EQ(REGISTER_USER_ACTION_BaseRegistrator::userActionFactory, nullptr);
}

TEST(UserActionRegistrationTest, ARegisteredActionRunsInLockStepOnTwoPeers) {
    Loopback::Reset();
    xRnd::Reset();
    // The list is static and would still hold entries from an earlier run.
    RaiseTaxes::executed.clear();
    Game::RegisterUserAction<RaiseTaxes>("RaiseTaxesUserAction", "class Game::RaiseTaxes");
    // Set after the reset, so the peers' draws start from a known state.
    xRnd::synced.SetState(4242);
    Loopback::SetPeers(2);
    // The action is issued by the second peer, yet peer 0 is expected to run it first.
    Loopback::SetLocalPeer(1);
    {
        // The action leaves scope before the update, so nothing run there may refer to this
        // object.
        RaiseTaxes action(15);
        Game::ApplyUserAction(action);
    }
    Game::Multiplayer::Update(16, 16);
    // The clean-up comes before the checks because a failed ASSERT leaves the test at once, and a
    // name left registered would break the registration test.
    Game::UnregisterUserAction("RaiseTaxesUserAction");
    Loopback::Reset();
    xRnd::Reset();

    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(RaiseTaxes::executed.size(), 2u);
    EXPECT_EQ(RaiseTaxes::executed[0].first, 0);
    EXPECT_EQ(RaiseTaxes::executed[1].first, 1);
    // Both sums are a draw plus 15, so they agree only if the peers drew the same number.
    EXPECT_EQ(RaiseTaxes::executed[0].second, RaiseTaxes::executed[1].second) << "the peers left lock-step";
}

}  // namespace
