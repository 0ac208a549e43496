/*
 * Holds one concrete bottle made by the bottle factory and passes naming, editing and storage on
 * to it. The constructor and Load both go through MakeBottle, which keeps the bottle and its type
 * name in step: both are set or both are empty.
 */
#include "Game/InventoryItems/Bottle/BottleWrap.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

BottleWrap::BottleWrap(const string& type) { MakeBottle(type, true); }

void BottleWrap::MakeBottle(const string& type, bool announce) {
    // Emptied before the lookup, so an unknown type does not leave the previous bottle behind.
    m_bottle.reset();
    m_typeName.clear();
    if (!BottleFactory().Has(type)) return;
    m_bottle = BottleFactory().Create(type);
    m_typeName = type;
    if (announce) xConsole::eWriter() << "Bottle <" << type << "> created ok" << xConsole::endl;
}

std::unique_ptr<InventoryItem> BottleWrap::Clone() const {
    auto copy = std::make_unique<BottleWrap>();
    copy->CopyBottle(*this);
    copy->m_typeName = m_typeName;
    if (m_bottle) {
        std::unique_ptr<InventoryItem> bottle = m_bottle->Clone();
        bottle->SetEditorName(m_bottle->GetEditorName());
        // The cast relies on a bottle's Clone giving a bottle again; release hands the ownership
        // over to the copy.
        copy->m_bottle.reset(static_cast<Bottle*>(bottle.release()));
    }
    return copy;
}

const eTag& BottleWrap::GetWrappedEditorName() const {
    // Static, because the method returns a reference that must outlive the call.
    static const eTag none;
    return m_bottle ? m_bottle->GetEditorName() : none;
}

void BottleWrap::SetWrappedEditorName(const eTag& name) {
    if (m_bottle) m_bottle->SetEditorName(name);
}

void BottleWrap::DDA_Handle() {
    if (m_bottle) m_bottle->EditProperties(nullptr);
}

void BottleWrap::Save(xIo::xSdl::eWriter& writer) const {
    if (!m_bottle) return;
    // The type has to be written before the bottle: Load needs it to make the object that reads
    // the next block.
    writer["bottle_type"] << m_typeName << xIo::xSdl::endl;
    writer.begb("concrete_bottle");
    m_bottle->Save(writer);
    writer.endbl();
}

void BottleWrap::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "bottle_type") {
            item.consumed = 1;
            std::string type;
            reader >> type;
            MakeBottle(type, false);
        } else if (key == "concrete_bottle" && m_bottle) {
            // Reached only once a known type has made a bottle; otherwise the block stays
            // unconsumed.
            item.consumed = 1;
            m_bottle->Load(reader);
        }
    });
}

}  // namespace Game
