#pragma once
// A numbered event with its payload and an optional name (state-machine events carry theirs,
// "evDone"). Send() delivers it synchronously, before it returns, to every receiver subscribed
// to the id, in the order they subscribed (see Eventable.h for the rules while a send runs).
// The event owns its payload and destroys it with itself, so in
//     eEvent(7100042, new BackEventData).Send();
// the payload goes right after the delivery.
#include <memory>

#include "engine/core/EventData.h"
#include "engine/core/ExactCast.h"
#include "engine/core/String.h"

class eEventable;

class eEvent {
public:
    // An event without a payload gets an empty eEventData, so Data() is never null.
    explicit eEvent(int id, eEventData* data = nullptr, string name = {});
    eEvent(int id, std::unique_ptr<eEventData> data, string name = {});
    virtual ~eEvent();
    eEvent(const eEvent&) = delete;
    eEvent& operator=(const eEvent&) = delete;

    int Id() const { return m_id; }
    const string& Name() const { return m_name; }
    eEventData* Data() const { return m_data.get(); }
    // The payload as the type the handler expects, or null when it is another type.
    template <typename T>
    T* DataAs() const {
        return ExactOrDynamicCast<T>(m_data.get());
    }

    // To every receiver subscribed to the id.
    void Send() const;
    // To this one receiver only, subscribed or not; nothing for null.
    void Send(eEventable* receiver) const;

private:
    int m_id;
    std::unique_ptr<eEventData> m_data;
    string m_name;
};
