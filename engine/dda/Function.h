#pragma once
// Function objects: a server whose page is its parameters and that does its work when called, made
// by name from a collection of records (the scene's functions, xScene::eFC_Scene). The work packs
// its result into the current context's value.
//
//     class eSDF_Fallen : public xScene::eFunctionScene {
//         void Parameters() override {}
//         void Call() override { xDda::eContext::current->value.Set(true); }
//     };
#include "engine/dda/Server.h"

namespace xDda {

class eFunction : public eServer {
public:
    // The page: the parameters.
    void DDA_Handle() override { Parameters(); }
    // Declares the parameters (xDda::Exchange ...).
    virtual void Parameters() {}
    // The work, in a context whose value takes the result.
    virtual void Call() {}
};

// A function acting on an object of type T (the scene).
template <class T>
class eFunctionX : public eFunction {
public:
    T* Target() const { return m_target; }
    void Target(T* target) { m_target = target; }

private:
    T* m_target = nullptr;
};

// A record of a function class: its name and its factory.
struct eFunctionInfo {
    const char* name = "";
    eFunction* (*create)() = nullptr;
    eFunctionInfo* m_next = nullptr;
    eFunctionInfo* Next() const { return m_next; }
};

}  // namespace xDda
