#pragma once
// A registry of creators by key for one base class: every family of objects that is made by name
// (user actions rebuilt on each peer, AI tasks, visors, inventory items, ...) has one. The game
// reaches the same template as Utility::ObjectFactory (Game/Utility/ObjectFactory.h); the
// multiplayer library's user-action factory is an instance of it (engine/net/UserActionFactory.h).
//
//     xCore::eObjectFactory<Shape> shapes;
//     shapes.Register<Circle>("Circle", "class Geometry::Circle");
//     std::unique_ptr<Shape> s = shapes.Create("Circle");
//
// Class names in the messages are explicit texts given at registration, never compiler names.
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/String.h"
#include "engine/platform/TextCut.h"

namespace xCore {

// Makes objects of one concrete class. Creators hold no game state: two creators of one class
// are interchangeable.
template <class Base>
class eObjectCreator {
public:
    virtual ~eObjectCreator() = default;
    // A new object of the concrete class, owned by the caller.
    virtual Base* Create() const = 0;
    // The concrete class's printed name ("class xConsole::SpawnCrowdUserAction").
    virtual string ClassName() const = 0;
    // An identity of the created class that a family may define (the tasks compare theirs by
    // address); none by default.
    virtual const void* GetId() const { return nullptr; }
};

// The creator of a class that needs nothing but its default constructor.
template <class T, class Base>
class eTrivialObjectCreator : public eObjectCreator<Base> {
public:
    explicit eTrivialObjectCreator(string className) : m_className(std::move(className)) {}
    Base* Create() const override { return new T; }
    string ClassName() const override { return m_className; }

private:
    string m_className;
};

template <class Base, class Key = string>
class eObjectFactory {
public:
    using eCreator = eObjectCreator<Base>;
    using eCreators = std::map<Key, std::unique_ptr<eCreator>>;

    // "Class <key> not found". The key often comes from a save, a profile or a peer: it is cut as
    // the data's reader cuts what it quotes, at 64 bytes and a character's start.
    class EClassNotFound : public std::runtime_error {
    public:
        explicit EClassNotFound(const Key& key) : std::runtime_error("Class " + xPlatform::CutText(string(key), 64) + " not found") {}
    };
    // "Class <class name> already registered with alias <key>"
    class EDublicateError : public std::runtime_error {
    public:
        EDublicateError(const string& className, const Key& key)
            : std::runtime_error("Class " + className + " already registered with alias " + string(key)) {}
    };

    eObjectFactory() = default;
    eObjectFactory(const eObjectFactory&) = delete;
    eObjectFactory& operator=(const eObjectFactory&) = delete;
    virtual ~eObjectFactory() = default;

    // Takes the creator. A key already registered throws EDublicateError naming the creator's
    // class (the creator is deleted). Returns the new entry.
    typename eCreators::iterator Register(const Key& key, std::unique_ptr<eCreator> creator) {
        auto found = m_creators.find(key);
        if (found != m_creators.end()) throw EDublicateError(creator ? creator->ClassName() : string(), key);
        auto entry = m_creators.emplace_hint(found, key, std::move(creator));
        m_names.push_back(key);
        return entry;
    }
    // Registers T, made by its default constructor, under `key`.
    template <class T>
    typename eCreators::iterator Register(const Key& key, const string& className) {
        return Register(key, std::make_unique<eTrivialObjectCreator<T, Base>>(className));
    }

    // Throws EClassNotFound for a key not registered.
    void Unregister(const Key& key) {
        auto found = m_creators.find(key);
        if (found == m_creators.end()) throw EClassNotFound(key);
        m_creators.erase(found);
        m_names.erase(std::find(m_names.begin(), m_names.end(), key));
    }

    // A new object of the key's class; throws EClassNotFound for a key not registered.
    std::unique_ptr<Base> Create(const Key& key) const {
        auto found = m_creators.find(key);
        if (found == m_creators.end() || !found->second) throw EClassNotFound(key);
        return std::unique_ptr<Base>(found->second->Create());
    }

    bool Has(const Key& key) const { return m_creators.count(key) != 0; }
    // The key's creator, or null.
    const eCreator* Find(const Key& key) const {
        auto found = m_creators.find(key);
        return found == m_creators.end() ? nullptr : found->second.get();
    }
    bool Empty() const { return m_creators.empty(); }
    std::size_t Size() const { return m_creators.size(); }
    // The keys in registration order.
    const std::vector<Key>& Names() const { return m_names; }

private:
    eCreators m_creators;
    std::vector<Key> m_names;
};

// A factory reached through a shared pointer that the first registration creates and the last
// unregistration deletes (the user-action and task factories live so).
template <class Base, class Key>
typename eObjectFactory<Base, Key>::eCreators::iterator RegisterShared(eObjectFactory<Base, Key>*& factory,
                                                                       const Key& key,
                                                                       std::unique_ptr<eObjectCreator<Base>> creator) {
    if (!factory) factory = new eObjectFactory<Base, Key>;
    return factory->Register(key, std::move(creator));
}

// Throws EClassNotFound when there is no factory or the key is not in it.
template <class Base, class Key>
void UnregisterShared(eObjectFactory<Base, Key>*& factory, const Key& key) {
    if (!factory) throw typename eObjectFactory<Base, Key>::EClassNotFound(key);
    factory->Unregister(key);
    if (factory->Empty()) {
        delete factory;
        factory = nullptr;
    }
}

}  // namespace xCore
