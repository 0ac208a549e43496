#pragma once
// The pattern of the system's mission-script items over an engine base (xHelper::eScriptTerm,
// eScriptCondition or eScriptCommand): the item's page shows one sub-level "properties" whose
// content is the item's EditorHelper, and the helper shows the family's fields (HandleFields).
// The helper lives exactly as long as its item.
//
//     class SC_WinMission : public SC_Item<xHelper::eScriptCommand> {
//         void HandleFields() override { m_kingdoms.HandleDDA(); }
//         ...
//     };
#include <memory>

#include "engine/dda/Declare.h"
#include "engine/dda/Server.h"

namespace Game::TriggerSystem {

template <class Base>
class SC_Item : public Base {
public:
    class EditorHelper : public xDda::eServer {
    public:
        explicit EditorHelper(SC_Item& item) : m_item(item) {}
        string DDA_Name() const override { return m_item.DDA_Name(); }
        void DDA_Handle() override { m_item.HandleFields(); }
        string DDA_Export() const override { return m_item.DDA_Export(); }
        // What the item's "properties" sub-level shows.
        EditorHelper& Properties() { return *this; }

    private:
        SC_Item& m_item;
    };

    SC_Item() : m_helper(std::make_unique<EditorHelper>(*this)) {}
    SC_Item(const SC_Item&) = delete;
    SC_Item& operator=(const SC_Item&) = delete;

    void DDA_Handle() override {
        Base::DDA_Handle();
        if (xDda::SublevelBegin("properties")) {
            m_helper->Properties().DDA_Handle();
            xDda::SublevelEnd();
        }
    }
    EditorHelper& Helper() { return *m_helper; }

protected:
    // The family's own fields, then its selector and the selected variant's parameters.
    virtual void HandleFields() = 0;

private:
    std::unique_ptr<EditorHelper> m_helper;
};

}  // namespace Game::TriggerSystem
