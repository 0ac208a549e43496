#include "GUI/SystemLevel/Messages/MessageTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageTypes, NamesAndTypesMatchBothWays) {
    EXPECT_STREQ("MT_PROPERTIES_CHANGE", GUI::MessageTypeName(0));
    EXPECT_STREQ("MT_EDIT_ENTER", GUI::MessageTypeName(54));
    EXPECT_STREQ("Не зарегистрированный тип сообщения.", GUI::MessageTypeName(55));
    EXPECT_EQ(23, GUI::MessageTypeFromName("MT_DROP"));
    EXPECT_EQ(-1, GUI::MessageTypeFromName("mt_drop"));
    for (int type = 0; type < GUI::MESSAGE_TYPE_COUNT; ++type)
        EXPECT_EQ(type, GUI::MessageTypeFromName(GUI::MessageTypeName(type)));
}

TEST(MessageTypes, InputTypes) {
    int count = 0;
    for (int type = 0; type < GUI::MESSAGE_TYPE_COUNT; ++type) count += GUI::IsInputMessageType(type);
    EXPECT_EQ(17, count);
    EXPECT_TRUE(GUI::IsInputMessageType(GUI::MT_MOUSEMOVE));
    EXPECT_FALSE(GUI::IsInputMessageTypeWithoutMotion(GUI::MT_MOUSEMOVE));
    EXPECT_FALSE(GUI::IsInputMessageTypeWithoutMotion(GUI::MT_MOUSEWHEEL));
    EXPECT_TRUE(GUI::IsInputMessageTypeWithoutMotion(GUI::MT_LOST_FOCUS));
    EXPECT_FALSE(GUI::IsInputMessageType(GUI::MT_MOUSEENTER));
}

}  // namespace
