/*
 * Translates message type numbers to names and back, and tells which types count as input. Both
 * translations share one table indexed by the enum's value, so table, enum and MESSAGE_TYPE_COUNT
 * have to change together.
 */
#include "GUI/SystemLevel/Messages/MessageTypes.h"

#include <array>

namespace GUI {
namespace {

// Entry i names type i: MT_PROPERTIES_CHANGE is 0, MT_MOUSERDOWN is 4, MT_EDIT_ENTER is 54. A name
// out of place shifts the meaning of those after it, and a count larger than the list leaves null
// entries that MessageTypeFromName would compare with.
constexpr std::array<const char*, MESSAGE_TYPE_COUNT> kNames = {
    "MT_PROPERTIES_CHANGE", "MT_EVENT_HANDLERS_CHANGE", "MT_ADD_COMPONENT", "MT_REMOVE_COMPONENT",
    "MT_MOUSERDOWN", "MT_MOUSELDOWN", "MT_MOUSEMDOWN", "MT_MOUSERUP", "MT_MOUSELUP", "MT_MOUSEMUP",
    "MT_MOUSERCLICK", "MT_MOUSELCLICK", "MT_MOUSEMCLICK", "MT_MOUSERDBLCLICK", "MT_MOUSELDBLCLICK",
    "MT_MOUSEMDBLCLICK", "MT_MOUSEMOVE", "MT_MOUSEENTER", "MT_MOUSEEXIT", "MT_MOUSEWHEEL", "MT_BEGINDRAG",
    "MT_ENDDRAG", "MT_DRAG", "MT_DROP", "MT_KEYDOWN", "MT_KEYUP", "MT_SET_BANNER_UNIT_INFO",
    "MT_SET_ATTACK_INFO", "MT_SET_MESH_VIEW_CAMERA_PARAMS", "MT_SELECT_ITEM", "MT_SELECT_NEXT_ITEM",
    "MT_SELECT_PREV_ITEM", "MT_ADD_ITEM", "MT_REMOVE_ITEM", "MT_REMOVE_ALL_ITEMS", "MT_ITEM_PROPERTIES_CHANGE",
    "MT_SORT_ITEMS", "MT_SET_SELECTION_ENABLED", "MT_DESELECT_ALL_ITEMS", "MT_SET_ITEMS_MOUSEMOVE_PROCESSING",
    "MT_SAVE_SCROLLER_POSITION", "MT_LOAD_SCROLLER_POSITION", "MT_ITEM_DESELECTED", "MT_ITEM_MOUSEMOVE",
    "MT_ITEM_MOUSEENTER", "MT_ITEM_MOUSEEXIT", "MT_ITEM_ADDED", "MT_ITEM_REMOVED", "MT_ITEM_SELECTED",
    "MT_ITEM_DBL_CLICK", "MT_BUTTON_SET_CHECKED", "MT_ITEM_CHECK", "MT_SET_FOCUS", "MT_LOST_FOCUS",
    "MT_EDIT_ENTER",
};

}  // namespace

const char* MessageTypeName(int type) {
    // The range test also catches -1, the type a cleared message has, so dumping such a message
    // prints this text.
    if (type < 0 || type >= MESSAGE_TYPE_COUNT) return "Не зарегистрированный тип сообщения.";
    return kNames[static_cast<size_t>(type)];
}

int MessageTypeFromName(const std::string& name) {
    // A linear, case-sensitive search; an unknown or empty name costs all 55 comparisons.
    for (int type = 0; type < MESSAGE_TYPE_COUNT; ++type)
        if (name == kNames[static_cast<size_t>(type)]) return type;
    return -1;
}

bool IsInputMessageType(int type) {
    // The list is selective: button releases, MT_MOUSEENTER, MT_MOUSEEXIT, MT_DRAG and MT_DROP
    // answer false.
    switch (type) {
        case MT_MOUSERDOWN: case MT_MOUSELDOWN: case MT_MOUSEMDOWN:
        case MT_MOUSERCLICK: case MT_MOUSELCLICK: case MT_MOUSEMCLICK:
        case MT_MOUSERDBLCLICK: case MT_MOUSELDBLCLICK: case MT_MOUSEMDBLCLICK:
        case MT_MOUSEMOVE: case MT_MOUSEWHEEL: case MT_BEGINDRAG: case MT_ENDDRAG:
        case MT_KEYDOWN: case MT_KEYUP: case MT_SET_FOCUS: case MT_LOST_FOCUS:
            return true;
        default:
            return false;
    }
}

bool IsInputMessageTypeWithoutMotion(int type) {
    // Built on IsInputMessageType, so a type added to its list counts here as well.
    return type != MT_MOUSEMOVE && type != MT_MOUSEWHEEL && IsInputMessageType(type);
}

}  // namespace GUI
