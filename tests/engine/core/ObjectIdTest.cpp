/*
 * Checks the default and "none" values of typed object ids.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectId.h"

TEST(ObjectId, EntityIdDefaultsToNoneAndActorIdToZero) {
    eObjectId<unsigned short int, 65535, 1> entity;
    eObjectId<unsigned short int, 0, 0> actor;
    EXPECT_EQ(65535, entity);
    EXPECT_TRUE(entity.IsNone());
    EXPECT_FALSE(ObjectIdValidate(entity));
    EXPECT_EQ(0, actor);

    entity = 0x1234;
    EXPECT_TRUE(ObjectIdValidate(entity));
    EXPECT_EQ(0x1234, entity.Value());

    // A raw unsigned short is judged as an entity id: 65535 means none, while 0 is a real id.
    unsigned short raw = 65535;
    EXPECT_FALSE(ObjectIdValidate(raw));
    raw = 0;
    EXPECT_TRUE(ObjectIdValidate(raw));
}
