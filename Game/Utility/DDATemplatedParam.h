#pragma once
// Typed, named values of data-definition pages, built from templates: the type, a name tag that
// gives the editor name (also the key the value is stored under) and the initial value.
//
//     struct CountName { static constexpr const char* Name() { return "Count"; } };
//     Utility::DDATemplatedParam<int, CountName, Utility::initial_value_ex<int, 1>> count;
//     count.HandleDDA();    // inside a DDA_Handle: shown, edited, loaded and stored as "Count"
//
// An enumeration type with a name table (xEnumWithNames::eTable<E>) is held as an int: the editor
// shows the position of its pair in the table and gives a position back (outside the table: -1);
// stored data holds the pair's text, always quoted (the structured-data reader lower-cases a bare
// word; an empty text when the value has no pair), and a text the table lacks loads as -1.
//
// Texts go into compiled script text unescaped, so an edited text holding '"' or '}' is refused
// with a console error and the old value kept (a mission file holding one is refused when its
// trigger compiles).
#include <string_view>
#include <type_traits>

#include "engine/core/EnumWithNames.h"
#include "engine/core/String.h"
#include "engine/dda/Type.h"
#include "engine/dda/ValueInfo.h"

namespace Utility {

template <class T>
struct initial_value {
    static T value() { return T{}; }
};

template <class T, T N>
struct initial_value_ex {
    static T value() { return N; }
};

// The type record of an enumeration's names, in table order (made once per table).
const xDda::eEnumType* EnumTypeOf(const xEnumWithNames::ePair* table);
// The exchanges of one value with the current data-definition context; true when a new value was
// taken.
bool ExchangeEnum(std::string_view name, int& value, const xEnumWithNames::ePair* table);
// The same with the value information's flags and kind given (its names come from the table).
bool ExchangeEnum(std::string_view name, int& value, const xEnumWithNames::ePair* table, const xDda::eValueInfo& shown);
bool ExchangeScriptText(std::string_view name, string& value, const xDda::eValueInfo& info);
bool ExchangeInt(std::string_view name, int& value, const xDda::eValueInfo& info);
bool ExchangeFloat(std::string_view name, float& value, const xDda::eValueInfo& info);
// True when compiled script text cannot hold the text ('"' or '}').
bool BreaksScriptText(std::string_view text);

template <class T, class Name, class Init = initial_value<T>>
class DDATemplatedParam {
public:
    // Enumerations are held as their int value.
    using eHeld = std::conditional_t<std::is_enum_v<T>, int, T>;

    DDATemplatedParam() : m_value(static_cast<eHeld>(Init::value())) {}

    eHeld& Value() { return m_value; }
    const eHeld& Value() const { return m_value; }
    static constexpr const char* EditorName() { return Name::Name(); }

    bool HandleDDA() {
        if constexpr (std::is_enum_v<T>) {
            return ExchangeEnum(Name::Name(), m_value, xEnumWithNames::eTable<T>::Get());
        } else if constexpr (std::is_same_v<T, string>) {
            return ExchangeScriptText(Name::Name(), m_value, Info());
        } else if constexpr (std::is_same_v<T, float>) {
            return ExchangeFloat(Name::Name(), m_value, Info());
        } else {
            static_assert(std::is_same_v<T, int>, "a parameter holds a text, an int, a float or an enumeration");
            return ExchangeInt(Name::Name(), m_value, Info());
        }
    }

protected:
    virtual ~DDATemplatedParam() = default;
    DDATemplatedParam(const DDATemplatedParam&) = default;
    DDATemplatedParam& operator=(const DDATemplatedParam&) = default;
    // What the editor needs beside the value; a text is marked not empty while it holds something.
    virtual xDda::eValueInfo Info() const {
        xDda::eValueInfo info = xDda::eValueInfo::Default();
        if constexpr (std::is_same_v<T, string>) info.word1 = m_value.empty() ? 0u : 1u;
        return info;
    }

    eHeld m_value;
};

// A node of a list of parameters: the head, then the tail (a parameter or another list).
template <class Head, class Tail>
class TypeListBase : public Head, public Tail {};

}  // namespace Utility
