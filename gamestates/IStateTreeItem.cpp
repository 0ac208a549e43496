/*
 * Both functions call the virtual StateClassName, so neither may run during the base class's
 * construction.
 */
#include "gamestates/IStateTreeItem.h"

namespace GameStates {

string IStateTreeItem::GetName() const { return m_name + "\\" + StateClassName(); }

string GetStateClassName(const IStateTreeItem& item) { return item.StateClassName(); }

}  // namespace GameStates
