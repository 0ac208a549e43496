#pragma once
// The atom of a literal in script text ("2", "2.5", "\"castle\""): its value is its result.
#include "engine/script/Atom.h"

namespace xScript {

class eAtomConstant : public eAtom {
public:
    explicit eAtomConstant(xDda::eValue value);

    // The type name of the value ("int", "float", "string", ...).
    const string& Name() const override { return m_typeName; }
    void SetValue(const xDda::eValue& value) override;
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;

    const xDda::eValue& Value() const { return m_value; }

private:
    xDda::eValue m_value;
    string m_typeName;
};

}  // namespace xScript
