#pragma once
// TDM_ResRoom: the building-structure catalogue of the results (section 15)
// with the three room tables over it: the room summary TD_ResSet, the
// detailed room results TD_Res (a block of rows per build part, beside the
// building tree) and the data for the heating-installation program
// TD_ResForCO. The tree is read by the section reader it derives from; the
// catalogues list its items without owning them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "records/views/visibility.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_room_section.h"
#include "results/rooms/res_room_rows.h"

namespace hqz {

class TCat;
class TCatDlgTreeList;
class TCustomQKDBRecord;
class TCustomQKField;
class TCustomTabData;
class TDBTabData;
class TDBTabDataEx;
class TQKDBRecord;
class TQKDBRecordsGroup;
class TQKFieldsGroup;
class TQKDBTabRowRecord;
class TResBCItem_InRoom;

// What the modules of later parts give the detailed table: the norm group
// of the zone, floor and room-group modules (RG_EN_12831 or RG_PN_B_03406
// of each), and the radiator record with its header and units records.
// A missing group gives its parts no rows; a missing radiator record shows
// the radiator rows as empty lines.
struct TResRoomPartRecords {
  std::function<TQKDBRecordsGroup*(TResPartKind kind, bool en12831)> PartGroup;
  TCustomQKDBRecord *Radiator = nullptr, *RadiatorHeader = nullptr, *RadiatorUnits = nullptr;
};

// The catalogues the building tree is handed out to as containers while it
// is read: the certificate catalogue of the heating certificate module (the
// certificate window's tree) and the diagram catalogues of the seasonal,
// heating and cooling balance modules (their windows' trees). The balance
// modules bring them; a catalogue not given is passed over. They are
// emptied before the parts their containers wrap are freed, except when this
// module ends: the modules that give them take them back before.
struct TResRoomContainerCats {
  TCat* ECer = nullptr;
  TCat* EoDiagram = nullptr;
  TCat* ECerHDiagram = nullptr;
  TCat* ECerCDiagram = nullptr;
};

class TDM_ResRoom : public TComponent, public TResRoomSection {
  HQZ_CLASS(TDM_ResRoom)
 public:
  static constexpr int32_t kCatHelpContext = 62520;

  TDM_ResRoom();
  ~TDM_ResRoom() override;

  // ---- the protocol ----
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;
  // With the stored norm and the project's radiator selection.
  void AfterLoad() override;
  // The norm's columns shown, the rows following Norm (1 EN 12831, 0
  // PN-B-03406, else no room rows) and the radiator blocks shown only when
  // the project selected radiators.
  void AfterLoad(int32_t norm, bool radiatorsSelected);
  // The view formats of TD_ResSet, TD_Res and TD_ResForCO in this order.
  // A format that cannot be read leaves its table at its default view.
  void SaveView(TObjectStream& stream) override;
  void LoadView(TObjectStream& stream) override;

  // ---- catalogues ----
  TCat& CatAll() const { return *catAll_; }
  TCat& CatSet() const { return *catSet_; }
  TCat& CatForCO() const { return *catForCO_; }
  TCatDlgTreeList& CatAllDlg() const { return *catAllDlg_; }
  // The rooms in the order of the summary resp. of the installation data.
  const std::vector<TResRoom*>& SetOrder() const { return setOrder_; }
  const std::vector<TResRoom*>& ForCOOrder() const { return forCOOrder_; }

  // ---- records and tables ----
  TQKDBRecord& R_Res() const { return *rRes_; }
  TQKDBRecord& R_ResSet() const { return *rResSet_; }
  TQKDBRecord& R_ResForCO() const { return *rResForCO_; }
  TQKDBRecord& R_BCItem() const { return *rBCItem_; }
  TQKDBTabRowRecord& R_BCItemHeader() const { return *rBCItemHeader_; }
  TQKDBTabRowRecord& R_BCItemUnits() const { return *rBCItemUnits_; }
  TQKDBRecord& R_EmptyLine() const { return *rEmptyLine_; }
  // An analysis record or record group by name; none when unknown.
  TCustomQKDBRecord* Record(const std::string& name) const;
  TQKDBRecordsGroup& Group(const std::string& name) const;
  TQKFieldsGroup& FieldGroup(const std::string& name) const;
  TCustomQKField* FieldByName(const std::string& name) const;
  TDBTabData& TD_ResSet() const { return *tdResSet_; }
  TDBTabDataEx& TD_Res() const { return *tdRes_; }
  TDBTabData& TD_ResForCO() const { return *tdResForCO_; }
  TDBTabData& TD_ResBC() const { return *tdResBC_; }
  TDBTabData& TD_RadRes() const { return *tdRadRes_; }

  // The radiator records are those of the radiator module (R_ResRoomHqz
  // with its header and units lines) unless given before the after-load step.
  TResRoomPartRecords PartRecords;
  TResRoomContainerCats ContainerCats;

  // ---- the detailed table ----
  // The row layout of TD_Res (valid for the current device of the table).
  TResRoomRows& Rows() { return rows_; }
  // The norm the rows follow and whether the project selected radiators.
  int32_t Norm() const { return norm_; }
  bool RadiatorsSelected() const { return radiatorsSelected_; }
  // Flag 1 rebuilds the record lists, flag 2 the field lists and the
  // widths; then the counts go stale and every part's first row is renumbered.
  void TD_ResFormatChange(int32_t flags);
  // The common width of the rows of TD_Res (after AfterLoad).
  int32_t AlignedWidth() const { return alignedWidth_; }

  // ---- sorting ----
  void SortSet();
  void SortForCO();

  // PF_BCForTe of a component row and its glyph (26 outside or unheated,
  // 21 another room, -1 none).
  static std::string BCForTeText(const TResBCItem_InRoom& item);
  static int32_t BCForTeGlyph(const TResBCItem_InRoom& item);

 private:
  friend class TResRoomRows;
  void BuildCatalogues();
  void BuildRecords();
  void BuildRoomFields();
  void BuildSetAndCOFields();
  void BuildBCItemFields();
  void BuildAnalysisRecords();
  void BuildGroups();
  void BuildTables();
  void AlignWidths();
  void DistributeContainers();
  void ClearContainers();
  void TakeRadiatorRecords();
  void RefreshTableViews();
  TDisplayDevice TD_ResDevice() const;

  TCat *catAll_ = nullptr, *catSet_ = nullptr, *catForCO_ = nullptr;  // owned as components
  TCatDlgTreeList *catAllDlg_ = nullptr, *catDlg_ = nullptr, *catDlgForCO_ = nullptr;
  TQKDBRecord *rRes_ = nullptr, *rResSet_ = nullptr, *rResForCO_ = nullptr, *rBCItem_ = nullptr, *rEmptyLine_ = nullptr;
  TQKDBTabRowRecord *rBCItemHeader_ = nullptr, *rBCItemUnits_ = nullptr;
  TDBTabData *tdResSet_ = nullptr, *tdResForCO_ = nullptr, *tdResBC_ = nullptr, *tdRadRes_ = nullptr;
  TDBTabDataEx* tdRes_ = nullptr;
  std::vector<TResRoom*> setOrder_, forCOOrder_;  // not owned
  TResRoomRows rows_;
  // The rows of TD_Res brought to the common width: each analysis record
  // with its label, which takes up the difference, and the label's own width.
  struct TAlignedRecord {
    TCustomQKDBRecord* Record;
    TCustomQKField* Label;
    int32_t LabelWidth;
    // Takes up the difference to the common width: an empty field after the
    // values, so that they stay beside their label; the label where it is alone.
    TCustomQKField* Fill;
  };
  std::vector<TAlignedRecord> aligned_;
  int32_t alignedWidth_ = 0;
  int32_t norm_ = -1;
  bool radiatorsSelected_ = false;
  bool destroying_ = false;
};

// The module while it exists; null otherwise.
TDM_ResRoom* DM_ResRoom();

}  // namespace hqz
