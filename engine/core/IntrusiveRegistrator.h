#pragma once
// Registry of static records {key, creation function} for one base class, keyed by an int or a
// name; appended at the tail, looked up from the head (first exact, case-sensitive match).
//
//     static eIntrusiveRegInfo<xUi::eDialog, string> info("anim_page", &CreateAnimPage);
//     eIntrusiveRegistrator<eIntrusiveRegInfo<xUi::eDialog, string>, xUi::eDialog>::eDef::Get().Append(info);
//
// eIR_Item is the registration part of an instance: it answers its record and key.
#include "engine/core/IntrusiveChain.h"
#include "engine/core/StaticChecker.h"

template <typename T, typename K>
class eIntrusiveRegInfo {
public:
    using eCreate = T* (*)();
    using eKey = K;

    eIntrusiveRegInfo(K key, eCreate create) : m_key(key), m_create(create) {}
    eIntrusiveRegInfo(const eIntrusiveRegInfo&) = delete;
    eIntrusiveRegInfo& operator=(const eIntrusiveRegInfo&) = delete;

    const K& Key() const { return m_key; }
    eCreate Creator() const { return m_create; }
    // A new object, or null when the record has no creation function.
    T* Create() const { return m_create ? m_create() : nullptr; }
    eIntrusiveRegInfo* Next() const { return m_next; }

private:
    friend class eIntrusiveChain<eIntrusiveRegInfo>;
    K m_key;
    eCreate m_create;
    eIntrusiveRegInfo* m_next = nullptr;
};

template <typename Info, typename T>
class eIntrusiveRegistrator {
public:
    class eDef : public eIntrusiveChain<Info> {
    public:
        static eDef& Get() {
            static eDef list;
            return list;
        }
        void Append(Info& info) {
            if (!this->First()) StaticChecker<Info>();
            eIntrusiveChain<Info>::Append(info);
        }
        template <typename Key>
        Info* Find(const Key& key) const {
            for (Info& info : *this) {
                if (info.Key() == key) return &info;
            }
            return nullptr;
        }
    };
};

template <typename T, typename K>
class eIR_Item {
public:
    using eInfo = eIntrusiveRegInfo<T, K>;
    virtual ~eIR_Item() = default;
    // The record this object was made from.
    virtual const eInfo& IR_Info() const = 0;
    const K& IR_Name() const { return IR_Info().Key(); }
};
