// What the atoms of a call evaluated again and again keep between evaluations: stored by their
// pre-order number when they have data, loaded back into the atom of that number, and refused
// when the number or the item is not one of the call's.
#include "engine/script/AtomTreeData.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/ScriptFixture.h"

namespace {

// {t_tally ...}: counts its evaluations in data of its own, kept in the atom.
class eAtom_t_tally : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void* data) override {
        result.Set(++*static_cast<int*>(data));
        return 0;
    }
    void* DataCreate() override { return &m_count; }
    void DataStore(xIo::xSdl::eWriter& writer, void* data) override { writer << *static_cast<int*>(data); }
    void DataLoad(xIo::xSdl::eReader& reader, void* data) override { reader >> *static_cast<int*>(data); }

private:
    int m_count = 0;
};

// {t_seen ...}: counts its evaluations in the atom itself (its own running data, SerializeAtom),
// kept once it has been evaluated.
class eAtom_t_seen : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        result.Set(++m_seen);
        return 0;
    }
    void SerializeAtom(xIo::xSdl::eWriter& writer) override {
        writer.begb("atom");
        if (m_seen > 0) writer << m_seen;
        writer.endbl();
    }
    void DeserializeAtom(xIo::xSdl::eReader& reader) override {
        reader.EnterBlock();
        if (!reader.End()) reader >> m_seen;
        reader.endb();
    }
    bool KeepsAtomData() const override { return m_seen > 0; }

private:
    int m_seen = 0;
};

class AtomTreeDataTest : public ScriptTest::eFixture {
protected:
    void SetUp() override {
        eFixture::SetUp();
        xScript::StaticBase().AtomRegister("t_tally", []() -> xScript::eAtom* { return new eAtom_t_tally; });
        xScript::StaticBase().AtomRegister("t_seen", []() -> xScript::eAtom* { return new eAtom_t_seen; });
    }
    static std::unique_ptr<xScript::eAtom> Compile(const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "script");
        return xScript::LoadCall(reader, xScript::StaticBase());
    }
    static void Evaluate(xScript::eAtom& atom, int times) {
        for (int i = 0; i < times; ++i) {
            xDda::eValue result;
            xScript::Evaluate(atom, result);
        }
    }
    static std::string Stored(xScript::eAtom& atom) {
        return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { xScript::StoreAtomTreeData(atom, writer, "condition"); });
    }
    static std::string StoredBelow(xScript::eAtom& atom) {
        return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { xScript::StoreAtomsBelow(atom, writer, "below"); });
    }
    static void LoadBelow(xScript::eAtom& atom, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "state.sav");
        xScript::LoadAtomsBelow(atom, reader);
    }
    static void Load(xScript::eAtom& atom, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "state.sav");
        xScript::LoadAtomTreeData(atom, reader);
    }
};

TEST_F(AtomTreeDataTest, TheAtomsWithDataAreStoredByTheirPreOrderNumber) {
    // expr 0, tally 1 (its literal 2), expr 3, tally 4 (its literal 5).
    const std::string text = "{expr {t_tally 1} {expr {t_tally 2}}}";
    std::unique_ptr<xScript::eAtom> call = Compile(text);
    Evaluate(*call, 3);
    const std::string stored = Stored(*call);
    EXPECT_NE(stored.find("{data 1 3}"), std::string::npos) << stored;
    EXPECT_NE(stored.find("{data 4 3}"), std::string::npos) << stored;

    std::unique_ptr<xScript::eAtom> again = Compile(text);
    Load(*again, "{data 4 7}");
    EXPECT_NE(Stored(*again).find("{data 1 0}"), std::string::npos) << Stored(*again);
    EXPECT_NE(Stored(*again).find("{data 4 7}"), std::string::npos) << Stored(*again);

    EXPECT_EQ(Stored(*Compile("{expr 1 {expr 2}}")), "") << "nothing kept, nothing written";
}

TEST_F(AtomTreeDataTest, ANumberOrItemNotOfTheCallIsRefused) {
    std::unique_ptr<xScript::eAtom> call = Compile("{expr {t_tally 1}}");
    for (const char* wrong : {"{data 3 1}", "{data -1 1}", "{data \"1\" 1}", "{other 1 1}", "5"})
        EXPECT_THROW(Load(*call, wrong), xIo::xSdl::EFormat) << wrong;
    Load(*call, "{data 0 9}");  // the expr keeps nothing: its item is passed over
    Load(*call, "{data 2 9}");
    EXPECT_NE(Stored(*call).find("{data 1 0}"), std::string::npos) << Stored(*call);
}

// The atoms below a root that keep data of their own are stored by their pre-order number with
// their own {atom}; the root's own data, an atom keeping none and per-stack data are left out.
TEST_F(AtomTreeDataTest, TheAtomsBelowARootAreStoredWithTheirOwnBlocks) {
    // expr 0, seen 1 (its literal 2), tally 3 (its literal 4), seen 5 (its literal 6).
    const std::string text = "{expr {t_seen 1} {t_tally 2} {t_seen 3}}";
    std::unique_ptr<xScript::eAtom> call = Compile(text);
    EXPECT_EQ(StoredBelow(*call), "") << "nothing kept yet, nothing written";
    Evaluate(*call, 2);
    const std::string stored = StoredBelow(*call);
    EXPECT_EQ(stored, "{below 1\n\t{atom 2}\n\t5\n\t{atom 2}\n}\n");

    std::unique_ptr<xScript::eAtom> again = Compile(text);
    auto reader = xIo::xSdl::eReader::FromText(stored, "state.sav");
    reader.EnterBlock();
    xScript::LoadAtomsBelow(*again, reader);
    EXPECT_EQ(StoredBelow(*again), stored);

    for (const char* wrong : {"0 {atom 1}", "7 {atom 1}", "2 {atom 1}", "3 {atom 1}", "5 {atom 1} 1 {atom 1}", "1 {atom 1} 1 {atom 1}",
                              "1 {atom}", "1", "1 {data 1}", "{atom 1}", "x {atom 1}"})
        EXPECT_THROW(LoadBelow(*Compile(text), wrong), xIo::xSdl::EFormat) << wrong;
}

}  // namespace
