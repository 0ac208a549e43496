#pragma once
// The interface message types. A component has one event slot and one message handler per type.
// The numbers are fixed: window files name the types, controls and windows send them.
#include <string>

namespace GUI {

enum MessageType {
    // What MessageTypeFromName answers for a name that is no type.
    MT_INVALID_MESSAGE = -1,
    MT_PROPERTIES_CHANGE = 0,
    MT_EVENT_HANDLERS_CHANGE,
    MT_ADD_COMPONENT,
    MT_REMOVE_COMPONENT,
    MT_MOUSERDOWN,
    MT_MOUSELDOWN,
    MT_MOUSEMDOWN,
    MT_MOUSERUP,
    MT_MOUSELUP,
    MT_MOUSEMUP,
    MT_MOUSERCLICK,
    MT_MOUSELCLICK,
    MT_MOUSEMCLICK,
    MT_MOUSERDBLCLICK,
    MT_MOUSELDBLCLICK,
    MT_MOUSEMDBLCLICK,
    MT_MOUSEMOVE,
    MT_MOUSEENTER,
    MT_MOUSEEXIT,
    MT_MOUSEWHEEL,
    MT_BEGINDRAG,
    MT_ENDDRAG,
    MT_DRAG,
    MT_DROP,
    MT_KEYDOWN,
    MT_KEYUP,
    MT_SET_BANNER_UNIT_INFO,
    MT_SET_ATTACK_INFO,
    MT_SET_MESH_VIEW_CAMERA_PARAMS,
    MT_SELECT_ITEM,
    MT_SELECT_NEXT_ITEM,
    MT_SELECT_PREV_ITEM,
    MT_ADD_ITEM,
    MT_REMOVE_ITEM,
    MT_REMOVE_ALL_ITEMS,
    MT_ITEM_PROPERTIES_CHANGE,
    MT_SORT_ITEMS,
    MT_SET_SELECTION_ENABLED,
    MT_DESELECT_ALL_ITEMS,
    MT_SET_ITEMS_MOUSEMOVE_PROCESSING,
    MT_SAVE_SCROLLER_POSITION,
    MT_LOAD_SCROLLER_POSITION,
    MT_ITEM_DESELECTED,
    MT_ITEM_MOUSEMOVE,
    MT_ITEM_MOUSEENTER,
    MT_ITEM_MOUSEEXIT,
    MT_ITEM_ADDED,
    MT_ITEM_REMOVED,
    MT_ITEM_SELECTED,
    MT_ITEM_DBL_CLICK,
    MT_BUTTON_SET_CHECKED,
    MT_ITEM_CHECK,
    MT_SET_FOCUS,
    MT_LOST_FOCUS,
    MT_EDIT_ENTER,
};

// The number of message types (and of event slots and message handlers of a component).
constexpr int MESSAGE_TYPE_COUNT = 55;

// "MT_PROPERTIES_CHANGE" ...; other values get "Не зарегистрированный тип сообщения.".
const char* MessageTypeName(int type);
// The type of an exact name; -1 for a name that is not in the table.
int MessageTypeFromName(const std::string& name);

// Types that pointer and keyboard input produce.
bool IsInputMessageType(int type);
// The same without MT_MOUSEMOVE and MT_MOUSEWHEEL.
bool IsInputMessageTypeWithoutMotion(int type);

}  // namespace GUI
