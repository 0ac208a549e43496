#pragma once
// A process-wide counter per (type, number) that hands out consecutive numbers: a class takes
// the counter's value the first time it asks for its index, then increments it.
template <typename T, int N>
class eEnum {
public:
    class eDef {
    public:
        static int& Get() {
            static int counter = 0;
            return counter;
        }
    };
};
