// Registration by name: entity extenders, scene extenders and properties get their records and
// indexes in registration order, and the world model registers once.
#include "Game/EntityExtenders/ExtenderRegistration.h"

#include <gtest/gtest.h>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/AudibleProperty.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/FastId.h"
#include "engine/scene/Extender.h"

namespace {

// Each N is a class of its own with its own name and record, so three registrations need only one
// template.
template <int N>
class Manager : public xScene::eExtender {
public:
    static constexpr const char* NAME = N == 0 ? "first_manager" : N == 1 ? "second_manager" : "third_manager";
    // Returns the record kept for this very class, the same one that registration fills and the
    // test reads.
    const eIR_Info& E_StaticInfo() const override { return Utility::SceneExtenderRecord<Manager>(); }
};

// The same device for properties, with four names for four records.
template <int N>
class Marker : public xEntity::eProperty {
public:
    static constexpr const char* NAME = N == 0 ? "m0" : N == 1 ? "m1" : N == 2 ? "m2" : "m3";
    const eIR_Info& IR_Info() const override { return Utility::PropertyRecord<Marker>(); }
};

TEST(RegistrationTest, SceneExtenderAndPropertyIndexesFollowRegistrationOrder) {
    // The registry is shared by the whole process. Emptied first, it hands out indexes from 0, so
    // the third registration gets 2.
    xScene::eExtender::ResetRegistry();
    Utility::RegisterSceneExtender<Manager<0>>();
    // The argument ends up in the record's flag, which is checked below.
    Utility::RegisterSceneExtender<Manager<1>>(0);
    Utility::RegisterSceneExtender<Manager<2>>();
    EXPECT_EQ(Utility::SceneExtenderRecord<Manager<2>>().index, 2);
    EXPECT_EQ(Utility::SceneExtenderRecord<Manager<1>>().flag, 0);
    EXPECT_STREQ(xScene::eExtender::FindInfo("third_manager")->name, "third_manager");
    // The record's create function makes a new object that the caller owns, hence the unique
    // pointer.
    std::unique_ptr<xScene::eExtender> made(Utility::SceneExtenderRecord<Manager<1>>().create());
    EXPECT_STREQ(made->Name(), "second_manager");
    xScene::eExtender::ResetRegistry();

    xEntity::eProperty::ResetForTests();
    Utility::RegisterProperty<Marker<0>>();
    Utility::RegisterProperty<Marker<1>>();
    Utility::RegisterProperty<Marker<2>>();
    Utility::RegisterProperty<Marker<3>>();
    EXPECT_EQ(Utility::PropertyRecord<Marker<3>>().index, 3);
    // Comparing addresses shows that a lookup by name answers the registered record itself and not
    // a copy.
    EXPECT_EQ(xEntity::eProperty::Find("m3"), &Utility::PropertyRecord<Marker<3>>());
    xEntity::eProperty::ResetForTests();
}

TEST(RegistrationTest, TheWorldModelRegistersItsNamesOnce) {
    xEntity::ResetExtenderRegistry();
    xEntity::eProperty::ResetForTests();
    Game::RegisterEntityExtenders();
    // The second call must add nothing; the property count of 1 below would show a double
    // registration.
    Game::RegisterEntityExtenders();
    ASSERT_NE(xEntity::FindExtenderEntry("entityclasses"), nullptr);
    std::unique_ptr<xEntity::eExtender> made(xEntity::CreateExtender("entityclasses"));
    // The name has to lead to the right class, not merely to some extender.
    ASSERT_NE(dynamic_cast<Game::EntityClasses*>(made.get()), nullptr);
    EXPECT_STREQ(made->ExtenderName(), "entityclasses");
    EXPECT_EQ(xEntity::eProperty::Count(), 1);
    EXPECT_EQ(xEntity::eProperty::Find("audible"), &Utility::PropertyRecord<Game::AudibleProperty>());
    xEntity::ResetExtenderRegistry();
    xEntity::eProperty::ResetForTests();
}

TEST(RegistrationTest, ClassesFirstUsedInTheOppositeOrderGetTheOppositeIndexes) {
    // Ids are handed out in the order of first use after a reset. Building asks first here and
    // gets the lower number; after the second reset the same two numbers come out swapped. An id
    // is therefore good only until the next reset and says nothing lasting about a class.
    xEntity::ResetFastIds();
    const int building = Game::Building::StaticFastId();
    const int classes = Game::EntityClasses::StaticFastId();
    EXPECT_LT(building, classes);
    xEntity::ResetFastIds();
    const int classesFirst = Game::EntityClasses::StaticFastId();
    const int buildingSecond = Game::Building::StaticFastId();
    EXPECT_EQ(classesFirst, building);
    EXPECT_EQ(buildingSecond, classes);
    xEntity::ResetFastIds();
}

}  // namespace
