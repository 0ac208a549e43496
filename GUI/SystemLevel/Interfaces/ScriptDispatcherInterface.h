#pragma once
// A script machine the interface could call into. No dispatcher but the default is ever
// registered.
namespace GUI {

class ScriptDispatcherInterface {
public:
    virtual ~ScriptDispatcherInterface() = default;
};

class EmptyScriptDispatcher : public ScriptDispatcherInterface {};

}  // namespace GUI
