#pragma once
// What the campaign model needs of its fixed lists beyond appending: comparing the used part and
// removing an entry while keeping the order.
#include "StdLibrary/Std/StackArray.h"

namespace Campaigns {

template <class T, int N>
bool SameElements(const StackArray<T, N>& a, const StackArray<T, N>& b) {
    if (a.Size() != b.Size())
        return false;
    for (int i = 0; i < a.Size(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

template <class T, int N>
int IndexOf(const StackArray<T, N>& list, const T& value) {
    for (int i = 0; i < list.Size(); ++i)
        if (list[i] == value)
            return i;
    return -1;
}

template <class T, int N>
bool Contains(const StackArray<T, N>& list, const T& value) {
    return IndexOf(list, value) >= 0;
}

template <class T, int N>
void EraseAt(StackArray<T, N>& list, int index) {
    for (int i = index; i + 1 < list.Size(); ++i) list[i] = list[i + 1];
    list.RemoveLast();
}

}  // namespace Campaigns
