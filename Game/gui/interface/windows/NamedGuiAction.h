#pragma once
// Declares an interface action class whose registered name is its class name; the action's work is
// its ActionExecute, defined where the action lives.
#include "GUI/SystemLevel/Actions/Action.h"

#define TARVANE_NAMED_GUI_ACTION(Name)                                                                                 \
    class Name : public GUI::Action {                                                                                  \
    public:                                                                                                            \
        static constexpr const char* kName = #Name;                                                                    \
        Name() : GUI::Action(true) { m_name = kName; }                                                                 \
        void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,        \
                           const GUI::InputEvent* event) override;                                                     \
    };
