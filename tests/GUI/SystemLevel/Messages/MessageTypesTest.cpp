/*
 * Pins the table that links message type numbers to their names, and the grouping of types into
 * input messages. Names are looked up in both directions, since text and code each refer to the
 * same types.
 */
#include "GUI/SystemLevel/Messages/MessageTypes.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(MessageTypes, NamesAndTypesMatchBothWays) {
    EXPECT_STREQ("MT_PROPERTIES_CHANGE", GUI::MessageTypeName(0));
    EXPECT_STREQ("MT_EDIT_ENTER", GUI::MessageTypeName(54));
    // 54 still has a name, while 55 gets the fallback text, never a null pointer.
    EXPECT_STREQ("Не зарегистрированный тип сообщения.", GUI::MessageTypeName(55));
    EXPECT_EQ(23, GUI::MessageTypeFromName("MT_DROP"));
    // The lookup is case-sensitive, and an unknown name gives -1.
    EXPECT_EQ(-1, GUI::MessageTypeFromName("mt_drop"));
    // The round trip also rules out duplicates: a name shared by two types could lead back to just
    // one of them.
    for (int type = 0; type < GUI::MESSAGE_TYPE_COUNT; ++type)
        EXPECT_EQ(type, GUI::MessageTypeFromName(GUI::MessageTypeName(type)));
}

TEST(MessageTypes, InputTypes) {
    int count = 0;
    // Each true adds 1, so the sum is the number of input types.
    for (int type = 0; type < GUI::MESSAGE_TYPE_COUNT; ++type) count += GUI::IsInputMessageType(type);
    EXPECT_EQ(17, count);
    EXPECT_TRUE(GUI::IsInputMessageType(GUI::MT_MOUSEMOVE));
    EXPECT_FALSE(GUI::IsInputMessageTypeWithoutMotion(GUI::MT_MOUSEMOVE));
    // The narrower query leaves out the wheel as well as mouse movement.
    EXPECT_FALSE(GUI::IsInputMessageTypeWithoutMotion(GUI::MT_MOUSEWHEEL));
    EXPECT_TRUE(GUI::IsInputMessageTypeWithoutMotion(GUI::MT_LOST_FOCUS));
    EXPECT_FALSE(GUI::IsInputMessageType(GUI::MT_MOUSEENTER));
}

}  // namespace

namespace {

// Window files name the types and later controls send them by number: the numbers never move.
TEST(MessageTypes, NumbersAreFixed) {
    static_assert(GUI::MT_INVALID_MESSAGE == -1);
    // Samples spread over the range: a type inserted below 52 would push MT_SET_FOCUS up to 53 and
    // fail its row.
    const std::pair<int, const char*> pinned[] = {
        {3, "MT_REMOVE_COMPONENT"}, {16, "MT_MOUSEMOVE"},      {19, "MT_MOUSEWHEEL"},
        {24, "MT_KEYDOWN"},         {28, "MT_SET_MESH_VIEW_CAMERA_PARAMS"}, {35, "MT_ITEM_PROPERTIES_CHANGE"},
        {41, "MT_LOAD_SCROLLER_POSITION"}, {49, "MT_ITEM_DBL_CLICK"}, {52, "MT_SET_FOCUS"},
    };
    for (const auto& [type, name] : pinned) EXPECT_STREQ(name, GUI::MessageTypeName(type)) << type;
    EXPECT_STREQ("Не зарегистрированный тип сообщения.", GUI::MessageTypeName(-1));
}

}  // namespace
