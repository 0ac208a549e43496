#pragma once
// Mission-script items: the terms, conditions and commands a mission's triggers are edited from.
// Each item is a data-definition server (its page is what the editor shows and the mission file
// stores) and compiles itself into script text (ScriptCompiler.h). The game registers its item
// classes in two registries, in order, with one node {display name, factory} per class:
//
//     static xHelper::eScriptTerm::eInfo arrival("Arrival", [] { return static_cast<xHelper::eScriptTerm*>(new SC_Arrival); });
//     xHelper::eScriptTerm::Registry().Append(arrival);
//
// and the editor (or the mission loader) makes an item by its display name (CreateTerm,
// CreateCommand) and drives it only through the operations below. Defaults:
//   term      DDA_Name = IR_Name; Subleveled true; AddInside false; Store = OnStore; OnStore,
//             Search nothing; CopyPasteSignature "helper.script.term"; DDA_Export the text the
//             term compiles to;
//   condition a term holding an ordered list of sub-terms (Terms()); OnStore writes, when the list
//             is not empty, a blank and then each sub-term that is on followed by a blank; Search
//             offers the search to each sub-term in order;
//   command   Store writes "{" + CommandName() + the OnStore text + "}"; CommandName is the display
//             name; CopyPasteSignature "helper.script.command"; OnMenu nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/IntrusiveRegistrator.h"
#include "engine/core/String.h"
#include "engine/dda/Server.h"
#include "engine/dda/Vector.h"

namespace xHelper {

class eCompiler;
class eSearch;

// What a search can find among the items (the quest system's banners).
class eSearchable {
public:
    virtual ~eSearchable() = default;
};

// Offered every item of a trigger's tree once, in tree order.
class eSearch {
public:
    virtual ~eSearch() = default;
    virtual void Accept(eSearchable& searchable) = 0;
};

// What terms and commands share: a page, the registration part of their registry, compiling.
template <class T>
class eScriptItem : public xDda::eServer, public eIR_Item<T, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<T, const char*>;
    using eRegistry = typename eIntrusiveRegistrator<eInfo, T>::eDef;
    static eRegistry& Registry() { return eRegistry::Get(); }

    string DDA_Name() const override;
    // The text the item compiles to.
    string DDA_Export() const override;
    virtual bool Subleveled() const { return true; }
    virtual bool AddInside() const { return false; }
    // Appends the item's script text.
    virtual void Store(eCompiler& compiler) = 0;
    virtual void Search(eSearch&) {}
    virtual void OnStore(eCompiler&) {}
};

class eScriptTerm : public eScriptItem<eScriptTerm> {
public:
    void Store(eCompiler& compiler) override;
    virtual string CopyPasteSignature() const { return "helper.script.term"; }
};

class eScriptCommand : public eScriptItem<eScriptCommand> {
public:
    void Store(eCompiler& compiler) override;
    virtual string CommandName() const { return IR_Name(); }
    virtual string CopyPasteSignature() const { return "helper.script.command"; }
    virtual void OnMenu() {}
};

// The registry walk every look-up by display name shares: from `first` up to `end` (not
// included), the first node whose name equals `name` exactly (case-sensitive), else `end`. Nodes
// without a name never match.
template <class Info>
Info* FindRegistration(Info* first, Info* end, std::string_view wanted) {
    for (Info* node = first; node && node != end; node = node->Next()) {
        const char* key = node->Key();
        if (key && std::string_view(key) == wanted) return node;
    }
    return end;
}

// The first registration node of that display name (exact, case-sensitive), or null.
eScriptTerm::eInfo* FindTermRegistration(std::string_view name);
eScriptCommand::eInfo* FindCommandRegistration(std::string_view name);
// A new item of that display name, or null.
std::unique_ptr<eScriptTerm> CreateTerm(std::string_view name);
std::unique_ptr<eScriptCommand> CreateCommand(std::string_view name);

// An ordered list of items of one registry, as the editor edits it: its menu lists the display
// names with each "." shown as "/" (a sub-menu), sorted without regard to case; CreateItemByName
// takes such a path back. Items off (Item_Turn) are not compiled.
template <class T>
class eScriptItemList : public xDda::eGenericVector {
public:
    T* Item(int index) const { return static_cast<T*>(eGenericVector::Item(index)); }
    std::vector<string> Item_GetList() const override;
    xDda::eVectorItemInfo Item_Info(int index) const override;

protected:
    std::unique_ptr<xDda::eServer> CreateItem(const string& type) const override;
};

using eTermList = eScriptItemList<eScriptTerm>;
using eCommandList = eScriptItemList<eScriptCommand>;

class eScriptCondition : public eScriptTerm {
public:
    eTermList& Terms() { return m_terms; }
    const eTermList& Terms() const { return m_terms; }
    void OnStore(eCompiler& compiler) override;
    void Search(eSearch& search) override;

private:
    eTermList m_terms;
};

extern template class eScriptItem<eScriptTerm>;
extern template class eScriptItem<eScriptCommand>;
extern template class eScriptItemList<eScriptTerm>;
extern template class eScriptItemList<eScriptCommand>;

}  // namespace xHelper
