#pragma once
// The handle through which game code drives a controls list in a window of the
// skin. It holds only the window's and the list's names and turns each request
// into an interface message to them, so it is cheap, made where it is needed
// and valid whether or not the window is loaded; only the queries look the list
// up.
//
//   ControlsListWrap list("MENU_LOAD", "saves", true);   // emptied at once
//   list.SetItemsCount(3);
//   list.BeginChangeItemProperties(0);
//   GUI::Application::Instance().AddParameter("caption", "First");
//   list.EndChangeItemProperties();
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"

namespace GUI {
class LogicWindow;
}

class ControlsListWrap {
public:
    // Does something with the item component of a name.
    class ItemChangeFunc {
    public:
        explicit ItemChangeFunc(const ControlsListWrap& list) : m_list(list) {}
        virtual ~ItemChangeFunc() = default;
        virtual void operator()(const std::string& componentName) = 0;

    protected:
        const ControlsListWrap& m_list;
    };
    class ItemSelectFunc : public ItemChangeFunc {
    public:
        ItemSelectFunc(const ControlsListWrap& list, bool autoscroll)
            : ItemChangeFunc(list), m_autoscroll(autoscroll) {}
        void operator()(const std::string& componentName) override;

    private:
        bool m_autoscroll;
    };
    // Leaves MT_ITEM_PROPERTIES_CHANGE open for the caller's parameters.
    class ItemBeginChangePropertiesFunc : public ItemChangeFunc {
    public:
        using ItemChangeFunc::ItemChangeFunc;
        void operator()(const std::string& componentName) override;
    };
    class ItemRemoveFunc : public ItemChangeFunc {
    public:
        using ItemChangeFunc::ItemChangeFunc;
        void operator()(const std::string& componentName) override;
    };

    ControlsListWrap(const std::string& windowName, const std::string& listName, bool clear);
    ControlsListWrap(const GUI::LogicWindow& window, const std::string& listName, bool clear);

    const std::string& GetListName() const { return m_listName; }
    const std::string& GetWindowName() const { return m_windowName; }

    // ---- messages to the list
    void RemoveAllItems() const;
    void AddItem(bool sort) const;
    void RemoveItem(int index) const;
    void SortItems(bool deferred) const;
    // Opens MT_ITEM_PROPERTIES_CHANGE for the item; the caller adds parameters
    // and ends it.
    void BeginChangeItemProperties(int index) const;
    void EndChangeItemProperties() const;
    void SelectItem(int index, bool autoscroll) const;
    void SelectItemByName(const std::string& name) const;
    // Names no item: nothing is selected and the selection type becomes
    // "UNDEFINED".
    void ClearSelection() const;
    void SelectNextItem() const;
    void SelectPrevItem() const;
    void DeselectAllItems(bool throughStrategy) const;
    void EnableSelection() const;
    void DisableSelection() const;
    void EnableItemsMouseMove() const;
    void DisableItemsMouseMove() const;
    void SaveScrollerPosition() const;
    void StoreScrollerPosition() const { SaveScrollerPosition(); }
    void LoadScrollerPosition() const;
    void RestoreScrollerPosition() const { LoadScrollerPosition(); }
    void SetSelectionStrategyRadiogroup() const;
    void SetSelectionStrategyRadioOff() const;

    // ---- by the "tag" of an item component: false when no child of the list has
    // it
    bool SelectItemByNameFunc(const std::string& tag, bool autoscroll) const;
    bool BeginChangeItemPropertiesByName(const std::string& tag) const;

    // ---- queries
    // -1 when the window or the list is missing.
    int GetItemsCount() const;
    // Adds or removes items from the end until the list has `count`; false for a
    // missing list or a negative count.
    bool SetItemsCount(int count) const;
    // The tags of the selected items.
    void GetSelectedItemNames(std::vector<std::string>& out, bool clearFirst) const;
    bool HasSelectedItems() const;
    // Whether the item made n-th ("item<n>") is selected.
    bool IsItemSelected(int n) const;
    // A copy of the property of the component of the list's name, whatever its
    // class.
    GUI::PropertyValue GetProperty(const std::string& propertyName) const;
    // A system-scroll list back at its top.
    void ResetSystemScroll() const;

private:
    void Send(int type) const;
    void Begin(int type) const;
    bool ForTag(const std::string& tag, ItemChangeFunc& func) const;

    std::string m_listName;
    std::string m_windowName;
};
