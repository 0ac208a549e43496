/*
 * Keeps a grid of summed safety values per kingdom and refills the grids on a timer. Quant drives
 * the cycle: once the period has elapsed it sets up the extent if needed, zeroes the grids, sends
 * the emit event and then the updated event. Emit, called directly or through the installed sink,
 * adds a signed strength to a block of cells in one or more grids. GetValueAt and GetValue read
 * the sums between updates. The relation weights are cached only while the emit event runs, by
 * grid position, so a change to the list of grids must empty that cache.
 */
#include "Game/AI/Safety/SafetyField.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

#include "Game/AI/KingdomRelation.h"
#include "Game/Diplomacy/DiplomacyRelation.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Clipper.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "ai/safety/SafetyField";

// The weight of an emission of kingdom `from` in the grid of kingdom `to`: enemies -1, neutrals 0,
// allies and the kingdom itself +1; none for a relation of an unknown type.
std::optional<float> KnownRelationFactor(const KingdomDescriptor& from, const KingdomDescriptor& to) {
    // A kingdom the diplomacy does not hold stands apart: neutral.
    const int relation = AI::KingdomRelation(from, to);
    switch (relation < 0 ? Diplomacy::NEUTRAL : relation) {
        case Diplomacy::NEUTRAL: return 0.0f;
        case Diplomacy::ENEMY: return -1.0f;
        case Diplomacy::ALLY:
        case Diplomacy::SAME: return 1.0f;
        default: return std::nullopt;
    }
}

// The same, reported; an unknown relation keeps the previous weight.
float RelationFactor(const KingdomDescriptor& from, const KingdomDescriptor& to, float previous) {
    // Emit starts `previous` at 0, so an unknown relation in the first grid adds nothing; right
    // after an enemy's grid it would reuse -1.
    if (const std::optional<float> factor = KnownRelationFactor(from, to)) return *factor;
    xDebug::Warning(1, SOURCE, 210, "Unknown type WarRelation.");
    return previous;
}

int Truncate(float value) { return static_cast<int>(value); }

void EmitIntoCurrentField(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float strength, bool ownOnly) {
    // The field is looked up at each call, so the sink keeps no pointer to a field whose scene may
    // be gone; without a field the emission is dropped.
    if (SafetyField* field = SafetyField::Get()) field->Emit(kingdom, position, radius, strength, ownOnly);
}

}  // namespace

// The sources of safety below the unit AI (a unit's emitter, a fear flag) emit through the sink
// (Game/Units/SafetyEmission.h), installed with the first field.
SafetyField::SafetyField() {
    // The initialiser of a function-local static runs once, so later fields skip the installation;
    // the comma operator drops the call's result and stores true.
    static const bool installed = (InstallSafetySink(&EmitIntoCurrentField), true);
    (void)installed;
}
SafetyField::~SafetyField() = default;

SafetyField* SafetyField::Get() { return Utility::FindSceneExtender<SafetyField>(); }

const xScene::eExtender::eIR_Info& SafetyField::E_StaticInfo() const { return Utility::SceneExtenderRecord<SafetyField>(); }

xSet::eFloat& SafetyField::UpdatePeriod() {
    // The first call registers the variable and attaches the multiplayer refusal; later calls
    // return the same reference.
    static xSet::eFloat& period = []() -> xSet::eFloat& {
        xSet::eFloat& variable = xSet::RegisterFloat("zqSafetyField_UpdatePeriod", 2.0f);
        RefuseChangesInMultiplayer(variable);
        return variable;
    }();
    return period;
}

// The fraction is cut before the clamp: 32.9 gives 32 columns, and 0.5 gives 0, on which Emit
// returns early.
int SafetyField::Columns() const { return std::clamp(Truncate(m_widthResolution), 0, MAX_RESOLUTION); }
int SafetyField::Rows() const { return std::clamp(Truncate(m_heightResolution), 0, MAX_RESOLUTION); }

// With a count of 32, -3.5 gives 0, 7.9 gives 7 and 40.2 gives 31. The negated test also sends NaN
// to 0, since NaN fails every comparison. A count of 0 gives 0 too, though no such cell exists, so
// callers still test the grid's size.
int SafetyField::ClampIndex(float cell, int count) {
    if (count <= 0) return 0;
    if (!(cell >= 0.0f)) return 0;
    if (cell > static_cast<float>(count - 1)) return count - 1;
    return Truncate(cell);
}

// Kingdoms are matched by name alone. The pointer leads into m_grids, so adding or removing a
// kingdom can invalidate it.
SafetyField::Record* SafetyField::FindRecord(const KingdomDescriptor& kingdom) {
    for (Record& record : m_grids)
        if (record.kingdom.GetName() == kingdom.GetName()) return &record;
    return nullptr;
}

const SafetyField::Record* SafetyField::FindRecord(const KingdomDescriptor& kingdom) const {
    return const_cast<SafetyField*>(this)->FindRecord(kingdom);
}

void SafetyField::AddKingdom(const KingdomDescriptor& kingdom) {
    // A kingdom already present keeps its grid and its values, so a repeated event changes
    // nothing.
    if (FindRecord(kingdom)) return;
    // A cached row holds one weight per grid, so a row made before this addition would be one
    // short.
    m_factorRows.clear();
    m_grids.push_back(Record{kingdom, std::vector<std::vector<float>>(Columns(), std::vector<float>(Rows(), 0.0f))});
}

void SafetyField::RemoveKingdom(const KingdomDescriptor& kingdom) {
    for (auto it = m_grids.begin(); it != m_grids.end(); ++it)
        if (it->kingdom.GetName() == kingdom.GetName()) {
            // The erase moves the later grids down one place, out of line with the cached weights.
            // It also invalidates `it`, so the loop must not go on.
            m_grids.erase(it);
            m_factorRows.clear();
            return;
        }
}

// Drops all values and starts again with zeroed grids of the current resolution, in the order
// Kingdoms lists its members; without Kingdoms no grid remains.
void SafetyField::RebuildGrids() {
    m_grids.clear();
    m_factorRows.clear();
    if (const Kingdoms* kingdoms = Kingdoms::Get())
        for (const auto& kingdom : *kingdoms) AddKingdom(kingdom->GetDescriptor());
}

// Adding half the extent moves the origin from the map's centre to its corner. With width 64,
// spacing 2 and 32 columns, x = 5 gives 37 / 2 = 18.5, so column 18; x = 32 gives 32, held at 31.
// A point off the map thus falls in an edge cell.
SafetyField::Cell SafetyField::WorldToCell(const Vec3& position) const {
    return Cell{ClampIndex((m_width * 0.5f + position.x) / m_widthCellSpacing, Columns()),
                ClampIndex((m_height * 0.5f + position.y) / m_heightCellSpacing, Rows())};
}

float SafetyField::GetValueAt(const KingdomDescriptor& kingdom, const Vec3& position) const {
    const Cell cell = WorldToCell(position);
    return GetValue(kingdom, cell.column, cell.row);
}

float SafetyField::GetValue(const KingdomDescriptor& kingdom, int column, int row) const {
    const Record* record = FindRecord(kingdom);
    // The grid's own size is tested, not Columns(), because a grid keeps the size it was made with
    // when another resolution is loaded.
    if (!record || column < 0 || row < 0 || column >= static_cast<int>(record->grid.size())) return 0.0f;
    const std::vector<float>& cells = record->grid[static_cast<size_t>(column)];
    return row < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(row)] : 0.0f;
}

// Fills a rectangle of cells, corners included, with no falloff by distance. With width 64,
// spacing 2 and 32 columns, x = 5 and radius 3 give 18.5 - 1.5 = 17 and 18.5 + 1.5 = 20, so
// columns 17 to 20 each take the full amount.
void SafetyField::Emit(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float strength, bool ownOnly) {
    const int columns = Columns();
    const int rows = Rows();
    if (columns <= 0 || rows <= 0) return;
    const float xc = (m_width * 0.5f + position.x) / m_widthCellSpacing;
    const float yc = (m_height * 0.5f + position.y) / m_heightCellSpacing;
    const float dx = radius / m_widthCellSpacing;
    const float dy = radius / m_heightCellSpacing;
    // Held inside the grid while still a float, then truncated toward zero: a bound far outside
    // the grid never reaches an int conversion it does not fit (a NaN bound takes the first cell).
    const int column0 = ClampIndex(xc - dx, columns);
    const int column1 = ClampIndex(xc + dx, columns);
    const int row0 = ClampIndex(yc - dy, rows);
    const int row1 = ClampIndex(yc + dy, rows);
    // Both ends are inclusive, so a radius of 0 still fills one cell.
    const auto add = [&](Record& record, float amount) {
        for (int c = column0; c <= column1 && c < static_cast<int>(record.grid.size()); ++c) {
            std::vector<float>& cells = record.grid[static_cast<size_t>(c)];
            for (int r = row0; r <= row1 && r < static_cast<int>(cells.size()); ++r) cells[static_cast<size_t>(r)] += amount;
        }
    };
    if (ownOnly) {
        if (Record* record = FindRecord(kingdom)) add(*record, strength);
        return;
    }
    // Outside a rebuild the relations may change between emissions, so each is looked up afresh. A
    // null row during a rebuild takes the same path, which repeats the warning.
    const std::vector<float>* factors = m_emitting ? FactorsFrom(kingdom) : nullptr;
    float factor = 0.0f;
    for (std::size_t i = 0; i < m_grids.size(); ++i) {
        Record& record = m_grids[i];
        factor = factors ? (*factors)[i] : RelationFactor(kingdom, record.kingdom, factor);
        // A strength of 5 adds -5 to an enemy's grid and +5 to an ally's.
        if (factor != 0.0f) add(record, factor * strength);
    }
}

// Finds the emitting kingdom's row or makes it. A row with an unknown relation is kept as well,
// marked as not known, so later emissions get null without a new search. The pointer holds only
// until m_factorRows grows or is cleared; Emit uses it at once and does not store it.
const std::vector<float>* SafetyField::FactorsFrom(const KingdomDescriptor& kingdom) {
    for (const FactorRow& row : m_factorRows)
        if (row.kingdom == kingdom.GetName()) return row.known ? &row.factors : nullptr;
    FactorRow row{kingdom.GetName(), {}, true};
    row.factors.reserve(m_grids.size());
    for (const Record& record : m_grids) {
        const std::optional<float> factor = KnownRelationFactor(kingdom, record.kingdom);
        // A relation of an unknown type is reported at every emission, as without the table.
        if (!factor) {
            row.known = false;
            row.factors.clear();
            break;
        }
        row.factors.push_back(*factor);
    }
    m_factorRows.push_back(std::move(row));
    return m_factorRows.back().known ? &m_factorRows.back().factors : nullptr;
}

// Skipped when a loaded state has already set m_initialised. The spacings read with the mission
// are replaced here: an extent of 64 at resolution 32 gives 2. Without a clipper the extent keeps
// its earlier value, 1 by default.
void SafetyField::Initialise() {
    if (const xScene::eClipper* clipper = xScene::ClipperCommon()) {
        m_width = clipper->X1() - clipper->X0();
        m_height = clipper->Y1() - clipper->Y0();
    }
    m_widthCellSpacing = m_width / m_widthResolution;
    m_heightCellSpacing = m_height / m_heightResolution;
    RebuildGrids();
    m_initialised = true;
}

void SafetyField::Clear() {
    for (Record& record : m_grids)
        for (std::vector<float>& cells : record.grid) std::fill(cells.begin(), cells.end(), 0.0f);
}

void SafetyField::Quant(unsigned) {
    if (!m_updateTimer.Elapsed(UpdatePeriod().Get())) return;
    if (!m_initialised) Initialise();
    // Without this each update would pile its emissions on top of the previous sums.
    Clear();
    {
        // The relations and the kingdoms' grids stay as they are while the sources emit, so each
        // kingdom's weights are looked up once per rebuild instead of at every emission.
        struct Emitting {
            // The destructor ends the caching on every way out of the block, including an
            // exception from a handler.
            SafetyField& field;
            explicit Emitting(SafetyField& f) : field(f) { field.m_emitting = true; }
            ~Emitting() {
                field.m_emitting = false;
                field.m_factorRows.clear();
            }
        } emitting(*this);
        eEvent(EV_EMIT).Send();
    }
    // Sent after the guard is gone, so an Emit made by a listener no longer uses cached weights.
    eEvent(EV_UPDATED).Send();
}

void SafetyField::Init() {
    SetHandler(Kingdoms::EV_KINGDOM_ADDED, true);
    SetHandler(Kingdoms::EV_KINGDOM_REMOVED, true);
}

// A kingdom added between updates gets a zeroed grid at once and its sums at the next update. One
// added before the first update is made anew by Initialise.
void SafetyField::HandleEvent(const eEvent& event) {
    const auto* data = event.DataAs<KingdomEventData>();
    if (!data) return;
    if (event.Id() == Kingdoms::EV_KINGDOM_ADDED) AddKingdom(data->descriptor);
    else if (event.Id() == Kingdoms::EV_KINGDOM_REMOVED) RemoveKingdom(data->descriptor);
}

void SafetyField::Dump(const KingdomDescriptor& kingdom, std::ostream& out) const {
    const Record* record = FindRecord(kingdom);
    if (!record) return;
    out << kingdom.GetName().str() << '\n';
    // Rows are the outer loop although the grid is stored by column, so each line of text runs
    // across the map. The newline comes before each row, which leaves the empty line after the
    // name.
    for (int row = 0; row < Rows(); ++row) {
        out << '\n';
        for (int column = 0; column < Columns(); ++column) out << GetValue(kingdom, column, row) << ' ';
    }
    out << '\n';
}

void SafetyField::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    // LoadIt accepts these same four keys, so a renamed key must change in both methods.
    writer["widthresolution"] << m_widthResolution << xIo::xSdl::endl;
    writer["heightresolution"] << m_heightResolution << xIo::xSdl::endl;
    writer["widthcellspacing"] << m_widthCellSpacing << xIo::xSdl::endl;
    writer["heightcellspacing"] << m_heightCellSpacing << xIo::xSdl::endl;
}

void SafetyField::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    // The lower limit of 1 keeps Initialise from dividing by 0 and gives at least one cell a side.
    const auto resolution = [&reader](const char* key) { return reader.ReadFloatIn(key, 1.0f, static_cast<float>(MAX_RESOLUTION)); };
    // A cell's side: a length of the world.
    const auto spacing = [&reader](const char* key) {
        const float value = reader.ReadRadius(key);
        // The negated test refuses NaN as well as 0; WorldToCell and Emit divide by this value.
        if (!(value > 0.0f)) reader.Fail(string("\"") + key + "\" must be above 0");
        return value;
    };
    if (cursor.Accept("widthresolution")) m_widthResolution = resolution("widthresolution");
    else if (cursor.Accept("heightresolution")) m_heightResolution = resolution("heightresolution");
    else if (cursor.Accept("widthcellspacing")) m_widthCellSpacing = spacing("widthcellspacing");
    else if (cursor.Accept("heightcellspacing")) m_heightCellSpacing = spacing("heightcellspacing");
    // "timer" and "updateperiod" of older saves are passed over with their blocks.
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game
