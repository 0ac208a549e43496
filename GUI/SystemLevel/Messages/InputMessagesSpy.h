#pragma once
// An observer of the messages that reach components; windows use it to follow input on their
// controls. The application keeps spies without owning them.
#include <vector>

namespace GUI {

class BaseComponent;

class InputMessagesSpy {
public:
    virtual ~InputMessagesSpy() = default;
    // Called after a message of one of the listed types reached the component; the result is
    // not used.
    virtual int OnMessage(int type, BaseComponent* component) = 0;

    bool active = false;
    // The message types the spy wants to hear about.
    std::vector<int> types;
};

}  // namespace GUI
