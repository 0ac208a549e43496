/*
 * Finds script item classes by display name, creates items from them and turns items into script
 * text. Compiling starts at an item's Store, which calls its virtual OnStore; a condition's
 * OnStore calls Store on its sub-terms, so a whole tree is written depth first into one eCompiler.
 * Menus show registry names with '/' for '.', and CreateItem reverses that before the look-up.
 */
#include "engine/scene/ScriptItems.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <strings.h>

#include "engine/scene/ScriptCompiler.h"

namespace xHelper {

namespace {
template <class Info, class Registry>
Info* FindIn(Registry& registry, std::string_view name) {
    // A null end walks the whole registry and makes a failed look-up return null.
    return FindRegistration<Info>(registry.First(), nullptr, name);
}

template <class Info, class Registry>
std::vector<string> MenuOf(Registry& registry) {
    std::vector<string> names;
    for (Info& info : registry) {
        string name = info.Key() ? info.Key() : "";
        std::replace(name.begin(), name.end(), '.', '/');
        names.push_back(std::move(name));
    }
    // Stable, so names differing only in case keep their registration order.
    std::stable_sort(names.begin(), names.end(), [](const string& a, const string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}
}  // namespace

template <class T>
string eScriptItem<T>::DDA_Name() const {
    const char* name = this->IR_Name();
    return name ? name : "";
}

template <class T>
string eScriptItem<T>::DDA_Export() const {
    eCompiler compiler;
    // Store is not const, hence the cast; the new compiler writes to its second text, which Text()
    // returns.
    const_cast<eScriptItem*>(this)->Store(compiler);
    return compiler.Text();
}

// The member templates are defined only in this .cpp, so these instantiations supply the code
// behind the header's extern templates.
template class eScriptItem<eScriptTerm>;
template class eScriptItem<eScriptCommand>;

void eScriptTerm::Store(eCompiler& compiler) { OnStore(compiler); }

// With CommandName "Show" and an OnStore that calls StoreInt(5), the text is "{Show 5}".
void eScriptCommand::Store(eCompiler& compiler) {
    compiler << "{" << CommandName();
    OnStore(compiler);
    compiler << "}";
}

eScriptTerm::eInfo* FindTermRegistration(std::string_view name) {
    return FindIn<eScriptTerm::eInfo>(eScriptTerm::Registry(), name);
}
eScriptCommand::eInfo* FindCommandRegistration(std::string_view name) {
    return FindIn<eScriptCommand::eInfo>(eScriptCommand::Registry(), name);
}
std::unique_ptr<eScriptTerm> CreateTerm(std::string_view name) {
    eScriptTerm::eInfo* info = FindTermRegistration(name);
    return std::unique_ptr<eScriptTerm>(info ? info->Create() : nullptr);
}
std::unique_ptr<eScriptCommand> CreateCommand(std::string_view name) {
    eScriptCommand::eInfo* info = FindCommandRegistration(name);
    return std::unique_ptr<eScriptCommand>(info ? info->Create() : nullptr);
}

template <class T>
std::vector<string> eScriptItemList<T>::Item_GetList() const {
    return MenuOf<typename T::eInfo>(T::Registry());
}

template <class T>
xDda::eVectorItemInfo eScriptItemList<T>::Item_Info(int index) const {
    xDda::eVectorItemInfo info;
    if (const T* item = Item(index)) {
        if (item->Subleveled()) info.flags |= 0x1;
        if (item->AddInside()) info.flags |= 0x100;
    }
    return info;
}

template <class T>
std::unique_ptr<xDda::eServer> eScriptItemList<T>::CreateItem(const string& type) const {
    string name = type;
    // The menu path "Unit/Arrival" becomes the registered name "Unit.Arrival".
    std::replace(name.begin(), name.end(), '/', '.');
    typename T::eInfo* info = FindIn<typename T::eInfo>(T::Registry(), name);
    return std::unique_ptr<xDda::eServer>(info ? info->Create() : nullptr);
}

template class eScriptItemList<eScriptTerm>;
template class eScriptItemList<eScriptCommand>;

void eScriptCondition::OnStore(eCompiler& compiler) {
    // Count() includes sub-terms that are off: one on that writes "{A}" gives " {A} ", a list with
    // all off gives a single blank.
    if (m_terms.Count() == 0) return;
    compiler << " ";
    for (int i = 0; i < m_terms.Count(); ++i) {
        if (!m_terms.Item_Turn(i)) continue;
        m_terms.Item(i)->Store(compiler);
        compiler << " ";
    }
}

// Unlike OnStore, this also reaches sub-terms that are off.
void eScriptCondition::Search(eSearch& search) {
    for (int i = 0; i < m_terms.Count(); ++i) m_terms.Item(i)->Search(search);
}

}  // namespace xHelper
