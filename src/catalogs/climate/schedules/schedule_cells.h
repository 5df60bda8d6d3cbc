#pragma once
// The hourly cells and the day rows of a schedule. A cell holds the mode of
// one hour (0 normal, 1 reduced, 2 off, or none); a row holds the 24 cells
// of one day. Cells are reached through typed accessors: a cell class
// answers the types it holds, every other accessor reports that the cell
// holds no value of that type and gives the type's no value.
#include <cstdint>
#include <string>

#include "core/collections/object_collection.h"
#include "core/objects/dat_object.h"
#include "core/objects/properties.h"
#include "core/values/no_value.h"

namespace hqz {

// The modes of a cell.
inline constexpr int32_t kScheduleModeNormal = 0;
inline constexpr int32_t kScheduleModeReduced = 1;
inline constexpr int32_t kScheduleModeOff = 2;
inline constexpr int32_t kScheduleHours = 24;

class TCustomScheduleItem : public TDatObject {
  HQZ_CLASS(TCustomScheduleItem)
 public:
  static void Publish(TPropertyTable& t);

  // The typed accessors; the base reports the missing type (message 1408).
  virtual bool GetAsBoolean() const;
  virtual void SetAsBoolean(bool value);
  virtual int8_t GetAsBooleanExt() const;
  virtual void SetAsBooleanExt(int8_t value);
  virtual double GetAsDouble() const;
  virtual void SetAsDouble(double value);
  virtual int32_t GetAsInteger() const;
  virtual void SetAsInteger(int32_t value);
  virtual uint16_t GetAsWord() const;
  virtual void SetAsWord(uint16_t value);
  virtual uint8_t GetAsByte() const;
  virtual void SetAsByte(uint8_t value);
  virtual std::string GetAsString() const;
  virtual void SetAsString(const std::string& value);
  // The published Value. A value that the cell cannot take reports message
  // 1407 with the cell's class name.
  virtual TPropValue GetValue() const;
  virtual void SetValue(const TPropValue& value);

  // The mode is unset.
  bool IsNoValue() const { return ModeId() == kNoValueInt; }
  // The mode is reduced or off.
  bool IsReduced() const { return !IsNoValue() && ModeId() > 0; }
  // The mode id the cell holds; none in the base.
  virtual int32_t ModeId() const { return kNoValueInt; }

 protected:
  void WrongType(const char* typeName) const;
  void WrongValue() const;
};

// A mode cell: one Integer, the mode id.
class TLookUpScheduleItem : public TCustomScheduleItem {
  HQZ_CLASS(TLookUpScheduleItem)
 public:
  int32_t GetAsInteger() const override { return id_; }
  void SetAsInteger(int32_t value) override;
  TPropValue GetValue() const override;
  // A number sets the mode; an empty value clears it; anything else reports 1407.
  void SetValue(const TPropValue& value) override;
  // The mode becomes unset.
  void Reset() override;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  int32_t ModeId() const override { return id_; }

 private:
  int32_t id_ = kNoValueInt;
};

// The cell the program creates; written under the mode cell's class id, so
// it reads back as a mode cell.
class TDefaultScheduleItem : public TLookUpScheduleItem {
  HQZ_CLASS(TDefaultScheduleItem)
};

// The cells of one day.
class TScheduleRow : public TDatObject {
  HQZ_CLASS(TScheduleRow)
 public:
  TScheduleRow() = default;
  // A row of Cells new cells without value.
  TScheduleRow(int32_t rowIndex, int32_t cells);

  int32_t RowIndex = 0;
  TObjectCollection& Cells() { return cells_; }
  const TObjectCollection& Cells() const { return cells_; }
  int32_t CellCount() const { return cells_.Count(); }
  // The cell of the hour; null outside the row or for an item that is no cell.
  TCustomScheduleItem* Cell(int32_t hour) const;
  // Every cell reset.
  void Reset() override;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  TObjectCollection cells_;
};

}  // namespace hqz
