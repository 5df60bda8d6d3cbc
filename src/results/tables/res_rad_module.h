#pragma once
// TDM_ResRad: the radiators of the results and their bill of materials as
// tables. Over the radiator bill it reads (TResRadSection) it shows every
// result radiator of the building ("Wyniki - Grzejniki"), a block per
// catalogue radiator with a row per size and connection ("Materiały -
// Grzejniki") and the flat list of those sizes ("Materiały - Grzejniki -
// tabela zbiorcza").
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "records/views/visibility.h"
#include "results/materials/res_rad_section.h"

namespace hqz {

class TCustomQKDBRecord;
class TCustomQKField;
class TDBTabData;
class TDBTabDataEx;
class TQKDBRecord;
class TQKDBTabRowRecord;
class TQKFieldsGroup;

// Text split at blanks into lines no longer than Width; a word longer than
// Width stands on a line of its own, and a width below 1 gives one line.
// At least one line.
std::vector<std::string> WrapAtBlanks(const std::string& text, int32_t width);

class TDM_ResRad : public TComponent, public TResRadSection {
  HQZ_CLASS(TDM_ResRad)
 public:
  TDM_ResRad();
  ~TDM_ResRad() override;

  // ---- the results ----
  void ReadResults(TObjectStream& stream) override;
  // Takes the radiators of the room results, sorted as the radiator table shows them.
  void AfterLoad() override;
  void EnsureRadiators();
  void ClearResults() override;
  void SaveView(TObjectStream& stream) override;
  void LoadView(TObjectStream& stream) override;

  // ---- tables and records ----
  TDBTabData& TD_ResHQZ() const { return *tdRadiators_; }
  TDBTabDataEx& TD_ResMatItems() const { return *tdMatItems_; }
  TDBTabData& TD_ResMatSubItems() const { return *tdSubItems_; }
  TQKDBRecord& R_ResHQZ() const { return *rRadiator_; }
  // The radiator lines inside the room results table (the columns of
  // R_ResHQZ) with their header and units lines.
  TQKDBRecord& R_ResRoomHqz() const { return *rRoomRadiator_; }
  TQKDBTabRowRecord& R_ResRoomHqzHeader() const { return *rRoomRadiatorHeader_; }
  TQKDBTabRowRecord& R_ResRoomHqzUnits() const { return *rRoomRadiatorUnits_; }
  // Spreads Width over the visible columns of R_ResRoomHqz.
  void SetRoomRadiatorWidth(int32_t width);
  // Gives the columns of R_ResRoomHqz their own widths again, those of R_ResHQZ.
  void ResetRoomRadiatorWidths();
  TQKDBRecord& R_ResMatSubItem() const { return *rSubItem_; }
  TQKDBRecord& R_ResMatHeader() const { return *rHeader_; }
  TQKDBRecord& R_ResMatTotal() const { return *rTotal_; }
  TQKDBRecord& R_ResmatSymbolProducer() const { return *rSymbolProducer_; }
  TQKDBRecord& R_ResMatDescription() const { return *rDescription_; }
  TQKDBRecord& R_ResMatEmptyLine() const { return *rEmpty_; }
  TQKFieldsGroup& FG_Sort() const { return *fgSort_; }

  // The rows of a catalogue radiator's block on the current device: the
  // record, the object and, for a description row, its line.
  struct TBlockRow {
    TCustomQKDBRecord* Record = nullptr;
    TStreamableObject* Object = nullptr;
    std::string Text;
    bool LastTextLine = true;
  };
  std::vector<TBlockRow> BlockRows(TRadMatItem& line);
  // The radiators in the order of the radiator table.
  const std::vector<TResRad_Data*>& SortedRadiators();
  // The catalogue radiators in the order of the block table.
  const std::vector<TRadMatItem*>& Lines() const { return lines_; }

 private:
  void BuildRadiatorRecord();
  void BuildRadiatorColumns(TQKDBRecord& record, const char* prefix);
  // Brings the block records of TD_ResMatItems to one width.
  void LayOutBlocks();
  void BuildMatRecords();
  void BuildSubItemColumns(TQKDBRecord& record, const char* prefix);
  void BuildTables();
  void SortRadiators(int32_t key);
  void SortLines(int32_t key);
  // The first rows of the blocks for the current device, made anew when the
  // device or the lines changed.
  const std::vector<int32_t>& BlockStarts();
  void ReloadTables();

  TQKDBRecord *rRadiator_ = nullptr, *rSubItem_ = nullptr, *rHeader_ = nullptr, *rTotal_ = nullptr,
              *rSymbolProducer_ = nullptr, *rDescription_ = nullptr, *rEmpty_ = nullptr;  // owned as components
  TQKDBRecord* rRoomRadiator_ = nullptr;
  TQKDBTabRowRecord *rRoomRadiatorHeader_ = nullptr, *rRoomRadiatorUnits_ = nullptr;
  TCustomQKField* descriptionField_ = nullptr;
  TQKFieldsGroup* fgSort_ = nullptr;
  TDBTabData *tdRadiators_ = nullptr, *tdSubItems_ = nullptr;
  TDBTabDataEx* tdMatItems_ = nullptr;
  std::vector<TResRad_Data*> sorted_;  // not owned
  std::vector<TRadMatItem*> lines_;    // not owned
  std::vector<int32_t> blockStarts_;
  TDisplayDevice blockDevice_ = iv_Screen;
  bool blocksStale_ = true;
  bool radiatorsTaken_ = false;
  // The description line the description row shows and whether it is the block's last.
  std::string descriptionLine_;
  bool lastDescriptionLine_ = true;
};

// The program's module; null while none exists.
TDM_ResRad* DM_ResRad();

}  // namespace hqz
