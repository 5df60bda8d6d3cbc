/*
 * Implements the mode cells of a schedule and the day rows that own them. An accessor that a cell
 * class does not override reports a message and hands back a fixed fallback, so the caller still
 * gets a defined result. A mode changed through SetAsInteger climbs from cell to row to schedule
 * along the Owner links and tells the schedule, while Load and GetCopy write the id directly and
 * tell nobody. The Owner links must therefore be right before a cell is edited; the row sets them
 * when it creates, loads or copies its cells.
 */
#include "catalogs/climate/schedules/schedule_cells.h"

#include <exception>
#include <memory>

#include "catalogs/climate/schedules/schedule_item.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "records/base/records_messages.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomScheduleItem, TDatObject)
HQZ_DEFINE_CLASS(TLookUpScheduleItem, TCustomScheduleItem, .Code = 384)
HQZ_DEFINE_CLASS(TDefaultScheduleItem, TLookUpScheduleItem)
HQZ_DEFINE_CLASS(TScheduleRow, TDatObject)

namespace {

// The schedule that holds the row of a cell, when there is one.
void TellSchedule(const TDatObject& cell) {
  // A cell outside a row, or a row outside a schedule, gives a null cast here, and the change
  // passes without notice.
  auto* row = dynamic_cast<TScheduleRow*>(cell.GetOwner());
  if (!row) return;
  if (auto* schedule = dynamic_cast<TCustomCatScheduleItem*>(row->GetOwner())) schedule->CellsChanged();
}

}  // namespace

// ---- TCustomScheduleItem ----

void TCustomScheduleItem::Publish(TPropertyTable& t) {
  // Both lambdas go through the virtual GetValue and SetValue, so a derived cell class changes the
  // published value by overriding those two.
  t.Add({"Value", TPropKind::Integer,
         [](const TStreamableObject& o) { return static_cast<const TCustomScheduleItem&>(o).GetValue(); },
         [](TStreamableObject& o, const TPropValue& v) { static_cast<TCustomScheduleItem&>(o).SetValue(v); }});
}

void TCustomScheduleItem::WrongType(const char* typeName) const {
  ShowErrorId(kMsgFieldWrongType, {GetClassNameStr(), std::string(typeName)});
}

void TCustomScheduleItem::WrongValue() const { ShowErrorId(kMsgFieldWrongValue, {GetClassNameStr()}); }

bool TCustomScheduleItem::GetAsBoolean() const {
  WrongType("Boolean");
  return false;
}
// The base setters report and drop the value; the cell stays as it was.
void TCustomScheduleItem::SetAsBoolean(bool) { WrongType("Boolean"); }
int8_t TCustomScheduleItem::GetAsBooleanExt() const {
  WrongType("BooleanExt");
  return -1;
}
void TCustomScheduleItem::SetAsBooleanExt(int8_t) { WrongType("BooleanExt"); }
double TCustomScheduleItem::GetAsDouble() const {
  WrongType("Double");
  return kNoValueFloat;
}
void TCustomScheduleItem::SetAsDouble(double) { WrongType("Float"); }
int32_t TCustomScheduleItem::GetAsInteger() const {
  WrongType("Integer");
  return kNoValueInt;
}
void TCustomScheduleItem::SetAsInteger(int32_t) { WrongType("Integer"); }
uint16_t TCustomScheduleItem::GetAsWord() const {
  WrongType("Word");
  return kNoValueWord;
}
void TCustomScheduleItem::SetAsWord(uint16_t) { WrongType("Word"); }
uint8_t TCustomScheduleItem::GetAsByte() const {
  WrongType("Byte");
  return kNoValueByte;
}
void TCustomScheduleItem::SetAsByte(uint8_t) { WrongType("Byte"); }
std::string TCustomScheduleItem::GetAsString() const {
  WrongType("String");
  return {};
}
void TCustomScheduleItem::SetAsString(const std::string&) { WrongType("String"); }
TPropValue TCustomScheduleItem::GetValue() const {
  WrongType("Variant");
  return {};
}
void TCustomScheduleItem::SetValue(const TPropValue&) { WrongType("Variant"); }

// ---- TLookUpScheduleItem ----

void TLookUpScheduleItem::SetAsInteger(int32_t value) {
  // Setting the mode it already has stops here, so the schedule is not told of a change that did
  // not happen.
  if (value == id_) return;
  id_ = value;
  TellSchedule(*this);
}

// An unset mode is published as an empty value rather than as the no value number, which SetValue
// turns back into unset.
TPropValue TLookUpScheduleItem::GetValue() const { return IsNoValueInt(id_) ? TPropValue() : TPropValue(id_); }

void TLookUpScheduleItem::SetValue(const TPropValue& value) {
  // An empty value clears the mode: a cell holds no text, so there is
  // nothing else it could mean.
  if (value.IsNone()) {
    SetAsInteger(kNoValueInt);
    return;
  }
  // Kept in 64 bits so that the range is tested before narrowing: 3000000000 is reported and the
  // old mode stays, instead of wrapping to some other id.
  int64_t id = 0;
  try {
    id = value.AsInteger();
  } catch (const std::exception&) {
    WrongValue();
    return;
  }
  if (id < INT32_MIN || id > INT32_MAX) {
    WrongValue();
    return;
  }
  SetAsInteger(static_cast<int32_t>(id));
}

void TLookUpScheduleItem::Reset() {
  TCustomScheduleItem::Reset();
  // Going through the setter tells the schedule when a mode is really cleared.
  SetAsInteger(kNoValueInt);
}

void TLookUpScheduleItem::Load(TObjectStream& s) {
  TCustomScheduleItem::Load(s);
  // Assigned directly, without notice: the owner is not set until the row has read its cells, and
  // the schedule marks itself outdated after reading its rows.
  id_ = s.ReadInteger();
}

void TLookUpScheduleItem::Store(TObjectStream& s) const {
  TCustomScheduleItem::Store(s);
  s.WriteInteger(id_);
}

void TLookUpScheduleItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // Created from the run-time class, so a derived cell is copied as its own class.
  if (!dest) dest = ClassType().CreateInstance();
  TCustomScheduleItem::GetCopy(dest);
  if (auto* d = dynamic_cast<TLookUpScheduleItem*>(dest.get())) d->id_ = id_;
}

// ---- TScheduleRow ----

TScheduleRow::TScheduleRow(int32_t rowIndex, int32_t cells) : RowIndex(rowIndex) {
  for (int32_t i = 0; i < cells; ++i) {
    auto cell = std::make_unique<TDefaultScheduleItem>();
    // Without the owner, later edits of this cell would not reach the schedule.
    cell->Owner = this;
    cells_.Insert(std::move(cell));
  }
}

TCustomScheduleItem* TScheduleRow::Cell(int32_t hour) const {
  if (hour < 0 || hour >= cells_.Count()) return nullptr;
  return dynamic_cast<TCustomScheduleItem*>(cells_.At(hour));
}

void TScheduleRow::Reset() {
  TDatObject::Reset();
  for (int32_t i = 0; i < cells_.Count(); ++i)
    if (auto* cell = dynamic_cast<TLinesItem*>(cells_.At(i))) cell->Reset();
}

void TScheduleRow::Load(TObjectStream& s) {
  TDatObject::Load(s);
  cells_.Load(s);
  // The owner is not part of what a cell stores, so it is linked again after reading.
  for (int32_t i = 0; i < cells_.Count(); ++i)
    if (auto* cell = dynamic_cast<TDatObject*>(cells_.At(i))) cell->Owner = this;
}

void TScheduleRow::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  cells_.Store(s);
}

void TScheduleRow::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto* d = dynamic_cast<TScheduleRow*>(dest.get());
  if (!d) return;
  d->RowIndex = RowIndex;
  // A destination passed in may already hold cells; they go first, or the copies would be appended
  // behind them.
  d->cells_.FreeAll();
  for (int32_t i = 0; i < cells_.Count(); ++i) {
    if (!cells_.At(i)) continue;
    std::unique_ptr<TStreamableObject> cell = CopyObject(*cells_.At(i));
    // The owner is the new row, not this one, so that editing the copy does not mark the original
    // schedule as changed.
    if (auto* c = dynamic_cast<TDatObject*>(cell.get())) c->Owner = d;
    d->cells_.Insert(std::move(cell));
  }
}

}  // namespace hqz
