#pragma once
// The list behind the engine's registries: static nodes linked through their own `next` field,
// appended at the tail so that the order is the registration order. Appending a node that is
// already in the list changes nothing (registration functions may run more than once); a
// removed node changes nothing either. Reset unlinks every node (tests).
#include <cstddef>

template <typename Node>
class eIntrusiveChain {
public:
    void Append(Node& node) {
        if (Contains(node)) return;
        node.m_next = nullptr;
        if (m_last) {
            m_last->m_next = &node;
        } else {
            m_first = &node;
        }
        m_last = &node;
    }

    void Remove(Node& node) {
        Node* previous = nullptr;
        for (Node* n = m_first; n; previous = n, n = n->m_next) {
            if (n != &node) continue;
            if (previous) {
                previous->m_next = n->m_next;
            } else {
                m_first = n->m_next;
            }
            if (m_last == n) m_last = previous;
            n->m_next = nullptr;
            return;
        }
    }

    bool Contains(const Node& node) const {
        for (Node* n = m_first; n; n = n->m_next) {
            if (n == &node) return true;
        }
        return false;
    }

    void Reset() {
        while (m_first) {
            Node* n = m_first;
            m_first = n->m_next;
            n->m_next = nullptr;
        }
        m_last = nullptr;
    }

    Node* First() const { return m_first; }
    size_t Count() const {
        size_t count = 0;
        for (Node* n = m_first; n; n = n->m_next) ++count;
        return count;
    }

    class iterator {
    public:
        explicit iterator(Node* node) : m_node(node) {}
        Node& operator*() const { return *m_node; }
        Node* operator->() const { return m_node; }
        iterator& operator++() {
            m_node = m_node->m_next;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_node == other.m_node; }
        bool operator!=(const iterator& other) const { return m_node != other.m_node; }

    private:
        Node* m_node;
    };
    iterator begin() const { return iterator(m_first); }
    iterator end() const { return iterator(nullptr); }

private:
    Node* m_first = nullptr;
    Node* m_last = nullptr;
};
