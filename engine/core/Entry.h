#pragma once
// Registry of {name, factory} records in registration order, one list per entry type:
// extender factories, building conditions, preload actions, entity predicates ...
//
//     static eEntry<bool (*)(xEntity::eEntity*)> circlemove("circlemove", &IsCircleMove);
//     eEntry<bool (*)(xEntity::eEntity*)>::eDef::Get().Append(circlemove);
//
// The second parameter only tells apart two lists whose factories have the same type.
#include <string_view>

#include "engine/core/IntrusiveChain.h"
#include "engine/core/StaticChecker.h"

template <typename F, typename G = F>
class eEntry {
public:
    eEntry(const char* name, F factory) : m_name(name), m_factory(factory) {}
    eEntry(const eEntry&) = delete;
    eEntry& operator=(const eEntry&) = delete;

    const char* Name() const { return m_name; }
    F Factory() const { return m_factory; }
    eEntry* Next() const { return m_next; }

    class eDef : public eIntrusiveChain<eEntry> {
    public:
        static eDef& Get() {
            static eDef list;
            return list;
        }
        void Append(eEntry& entry) {
            if (!this->First()) StaticChecker<eEntry>();
            eIntrusiveChain<eEntry>::Append(entry);
        }
        // First entry of that name (case-sensitive), or null.
        eEntry* Find(std::string_view name) const {
            for (eEntry& entry : *this) {
                if (entry.m_name == name) return &entry;
            }
            return nullptr;
        }
    };

private:
    friend class eIntrusiveChain<eEntry>;
    const char* m_name;
    F m_factory;
    eEntry* m_next = nullptr;
};
