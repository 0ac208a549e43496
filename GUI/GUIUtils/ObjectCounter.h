#pragma once
// Counts the live objects of a class, process-wide, and refuses more than MaxCount at a time: the
// class derives from ObjectCounter<Class, MaxCount> and names itself in `kClassName`. One too
// many writes "Нельзя создать объектов <class> больше <limit> штук." to the error log and raises
// the assertion "nCount < MaxCount"; an assertion answered Cancel counts the object all the same.
#include <string>

namespace GUI {

namespace ObjectCounting {
// Reports an object made beyond the limit.
void ReportOverLimit(const char* className, int maxCount);
}  // namespace ObjectCounting

template <class T, int MaxCount>
class ObjectCounter {
public:
    static int LiveCount() { return Count(); }

protected:
    ObjectCounter() {
        if (!(Count() < MaxCount)) ObjectCounting::ReportOverLimit(T::kClassName, MaxCount);
        ++Count();
    }
    ObjectCounter(const ObjectCounter&) : ObjectCounter() {}
    ObjectCounter& operator=(const ObjectCounter&) = default;
    ~ObjectCounter() { --Count(); }

private:
    // A plain integer: the interface runs on one thread.
    static int& Count() {
        static int count = 0;
        return count;
    }
};

}  // namespace GUI
