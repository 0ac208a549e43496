#pragma once
// Base of event payloads. The event owns its payload and destroys it when the event goes, right
// after delivery; a payload's destructor may send a follow-up event. Handlers may write into the
// payload (out-parameters) and must copy what they keep.
class eEventData {
public:
    eEventData() = default;
    virtual ~eEventData() = default;
    eEventData(const eEventData&) = default;
    eEventData& operator=(const eEventData&) = default;

    // The payload's class name as the system prints it (an explicit text, never a compiler name).
    virtual const char* ClassName() const { return "class eEventData"; }
};
