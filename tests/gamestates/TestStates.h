/*
 * Lets a test steer and watch states while the real activation and transition logic of State and
 * StateContainer runs underneath. A test builds the tree through Leaf and Group, which pass the
 * journal and the path down, then sets a leaf's public fields to choose its answers and callbacks.
 */
#pragma once
// Leaf states and containers for the state-machine tests: each has the class name it is given,
// records its activations and deactivations in a shared journal ("+Name", "-Name") and handles
// the event ids it is told to.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Event.h"
#include "gamestates/EventSubscription.h"
#include "gamestates/State.h"
#include "gamestates/StateContainer.h"

namespace StateTests {

using Journal = std::vector<string>;

class TestState : public GameStates::State {
public:
    TestState(string storedName, string className, Journal* journal = nullptr)
        : State(std::move(storedName)), m_class(std::move(className)), m_journal(journal) {}
    ~TestState() override {
        // Runs before the members are destroyed, so the callback still finds a whole TestState.
        if (onDestroy) onDestroy();
    }

    string StateClassName() const override { return m_class; }

    // The id is noted even when the event is declined. True tells the container that the event is
    // used up, so it does not look for a transition.
    bool ReceiveEvent(const eEvent& event) override {
        received.push_back(event.Id());
        return handles.count(event.Id()) != 0;
    }
    void Subscribe(GameStates::EventSubscription& subscription) override {
        // Reads handles at the moment of subscription; an id inserted later changes the answer of
        // ReceiveEvent but is not subscribed here.
        for (int id : handles) subscription.Subscribe(id);
    }
    bool OnActivate(const eEvent& event) override {
        State::OnActivate(event);
        if (m_journal) m_journal->push_back("+" + m_class);
        // Called after the journal entry, so entries made by a nested state change come after this
        // one.
        if (onActivate) onActivate(event);
        return accept;
    }
    void OnDeactivate() override {
        if (m_journal) m_journal->push_back("-" + m_class);
        State::OnDeactivate();
    }

    std::set<int> handles;
    std::vector<int> received;
    bool accept = true;
    std::function<void(const eEvent&)> onActivate;
    std::function<void()> onDestroy;

private:
    string m_class;
    // Not owned, and must outlive the state; null turns recording off.
    Journal* m_journal;
};

class TestContainer : public GameStates::StateContainer {
public:
    TestContainer(string storedName, string className, Journal* journal = nullptr)
        : StateContainer(std::move(storedName)), m_class(std::move(className)), m_journal(journal) {}

    string StateClassName() const override { return m_class; }

    void Activate(const eEvent& event) override {
        // Written before the base call, so it precedes the child's entry and stands even when the
        // activation throws.
        if (m_journal) m_journal->push_back("+" + m_class);
        StateContainer::Activate(event);
    }
    void Deactivate() override {
        if (m_journal) m_journal->push_back("-" + m_class);
        StateContainer::Deactivate();
    }

    // The container owns the new child and the returned pointer is borrowed. The child's stored
    // name is this container's full path, so under ".\GameStateMain" a leaf GameStateMenu gets the
    // path ".\GameStateMain\GameStateMenu".
    TestState* Leaf(const string& className) {
        return AddChild(std::make_unique<TestState>(GetName(), className, m_journal));
    }
    TestContainer* Group(const string& className) {
        return AddChild(std::make_unique<TestContainer>(GetName(), className, m_journal));
    }

private:
    string m_class;
    Journal* m_journal;
};

}  // namespace StateTests
