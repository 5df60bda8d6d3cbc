#pragma once
// The radiator bill of a calculation run and its reading back (section 14
// of the results file): the catalogue of the radiators the project used, and
// per catalogue radiator one line with a sub-line for every size and
// connection, with the counts, water volumes and masses of the designed and
// the existing radiators. During a run the rooms add their emitters
// (AddRoomMaterials); the bill is written as part 105.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "results/materials/mat_items.h"
#include "results/modules/result_module.h"

namespace hqz {

class TDatRoom;
class TResRad_Data;

// The volume (l) and mass (kg) totals of the designed and the existing
// radiators of a line or sub-line; a total without any part, or of 0, is no value.
struct TRadMatTotals {
  double VPro = kNoValueFloat, VExi = kNoValueFloat, MPro = kNoValueFloat, MExi = kNoValueFloat;
  double V() const;
  double M() const;
  void Read(TObjectStream& s);
  void Write(TObjectStream& s) const;
};

// A catalogue radiator of the bill (class id 400).
class TRadMatItem : public TMatItem0 {
  HQZ_CLASS(TRadMatItem)
 public:
  TRadMatTotals Totals;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
};

// One size and connection of a catalogue radiator (class id 401).
class TRadMatSubItem : public TMatSubItem0 {
  HQZ_CLASS(TRadMatSubItem)
 public:
  int32_t Nel = kNoValueInt;
  double L = kNoValueFloat, H = kNoValueFloat, G = kNoValueFloat;
  uint8_t Conn = kNoValueByte;
  int32_t DN = kNoValueInt;
  TRadMatTotals Totals;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
};

class TResRadSection : public IResultModule, public IResultListWriter {
 public:
  TResRadSection();
  ~TResRadSection() override;

  // ---- the results ----
  std::string ModuleName() const override { return "DM_ResRad"; }
  void ReadResults(TObjectStream& stream) override { ReadRadMaterials(stream); }
  void ClearResults() override { Clear(); }

  // ---- the run ----
  void ClearAndLock() override;
  void ClearAndUnlock() override;
  void WriteResults(TObjectStream& stream) const override { WriteRadMaterials(stream); }
  // A room with a valid emitter selection adds every emitter bound to a
  // catalogue radiator under its display symbol.
  void AddRoomMaterials(TDatRoom& room);

  void WriteRadMaterials(TObjectStream& stream) const;
  void ReadRadMaterials(TObjectStream& stream);
  void Clear();
  bool Busy() const { return busy_; }

  TMatItems& ResMatItems() { return items_; }
  const TMatItems& ResMatItems() const { return items_; }
  TMatCat& Cat_Mat() const { return *cat_; }
  TRadMatItem* Line(int32_t index) const { return static_cast<TRadMatItem*>(items_.Item(index)); }

  // The result radiators of the building (not owned), which the room
  // results add as they are read.
  void AddRadiator(TResRad_Data& radiator) { radiators_.push_back(&radiator); }
  const std::vector<TResRad_Data*>& Radiators() const { return radiators_; }

  // The order of two sub-lines of one radiator: display symbol, Nel, L, H,
  // G, DN, Conn, catalogue number.
  static int32_t CompareSubItems(const TCustomMatSubItem& a, const TCustomMatSubItem& b);

 private:
  void BindSource();
  std::unique_ptr<TMatCat> cat_;
  TMatItems items_;
  std::vector<TResRad_Data*> radiators_;
  bool busy_ = false;
};

}  // namespace hqz
