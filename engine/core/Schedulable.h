#pragma once
// Base of objects that the scheduler runs once per frame (scene controls, dialogs). An object is
// run while it is scheduled; destroying it unschedules it.
class eSchedulable {
public:
    eSchedulable() = default;
    // A copy is another object: it is not scheduled.
    eSchedulable(const eSchedulable&) {}
    eSchedulable& operator=(const eSchedulable&) { return *this; }
    virtual ~eSchedulable();

    void Schedule(bool on);
    bool Scheduled() const { return m_scheduled; }

    // Run by eScheduler::CheckUp with the seconds since the previous frame.
    virtual void OnSchedule(float elapsed) = 0;

private:
    bool m_scheduled = false;
};
