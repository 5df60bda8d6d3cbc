#pragma once
// TDM_ResBC: the component results as tables. Over the component section
// it reads (TResBCSection) it shows the summary of all components
// ("Wyniki - Zestawienie przegród", one row per component) and the detailed
// results of the multilayer components ("Wyniki - Przegrody", a block of
// rows per component: header, type, the rows its type and the norm call
// for, its layers and resistances).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "results/components/res_bc_section.h"

namespace hqz {

class TCustomQKDBRecord;
class TCustomQKField;
class TDBTabData;
class TDBTabDataEx;
class TQKDBRecord;
class TQKFieldsGroup;
class TResBCWTErrorTables;
class TStreamableObject;

// One row of a component block: the record shown and the object it is linked to.
struct TResBCBlockRow {
  TCustomQKDBRecord* Record = nullptr;
  TStreamableObject* Object = nullptr;
};

class TDM_ResBC : public TComponent, public TResBCSection {
  HQZ_CLASS(TDM_ResBC)
 public:
  TDM_ResBC();
  ~TDM_ResBC() override;

  // ---- the results ----
  void ReadResults(TObjectStream& stream) override;
  // Also lays out the block rows and reloads both tables.
  void ClearResults() override;
  void AfterLoad() override { AfterRead(); }
  void SaveView(TObjectStream& stream) override;
  void LoadView(TObjectStream& stream) override;
  void AfterRead();

  // The heat-load norm of the results is EN 12831.
  static bool IsEN();
  // The rows of a multilayer component's block, in order.
  std::vector<TResBCBlockRow> BlockRows(TCatResBCMultylayerItem& item) const;
  // Every block record brought to the width of the layer record.
  void LayOutBlocks();

  // The components of the summary in its order, the multilayer components in the detailed table's.
  const std::vector<TCatResBCItem*>& CatSet() const { return set_; }
  const std::vector<TCatResBCMultylayerItem*>& MultyLayers() const { return multyLayers_; }

  // ---- tables and records ----
  TDBTabData& TD_ResSet() const { return *tdResSet_; }
  TDBTabDataEx& TD_Res() const { return *tdRes_; }
  TQKDBRecord& R_ResSet() const { return *resSet_; }
  TQKDBRecord& R_MatLayer() const { return *matLayer_; }
  TQKFieldsGroup& FG_Sort() const { return *fgSort_; }
  // The block records by name ("R_BCHeader", "R_BCRi" ...); null for another name.
  TQKDBRecord* BlockRecord(const std::string& name) const;
  TCustomQKField* PF_WTOK = nullptr;
  TCustomQKField* PF_LayerDelta = nullptr;
  TCustomQKField* PF_LayerMi = nullptr;

  // The WT2008 failure window of a component: its failures listed, the
  // window shown modally (ShowWTErrorsWindow, installed by the program's
  // windows), and everything unlinked when it closes, also on an exception.
  void ShowWTErrors(TCatResBCItem& component);
  std::function<void()> ShowWTErrorsWindow;
  TResBCWTErrorTables& WTErrors() const { return *wtErrors_; }

 private:
  void BuildSummary();
  void BuildLayerRecord();
  void BuildBlockRecords();
  void BuildTables();
  void FillLists();
  void SortSet(int32_t key);
  void SortMultyLayers(int32_t key);
  int32_t BlockLineCount(TCatResBCMultylayerItem& item) const;
  // The component and the row within its block of a detailed-table row.
  bool LocateRow(int32_t row, TCatResBCMultylayerItem*& item, int32_t& line) const;
  // The captions of the Ri and Re labels for the component's type and the norm.
  void SetResistanceLabels(const TCatResBCMultylayerItem& item);
  // False when the field's own text (its yes glyph) is shown.
  bool WTOKGetText(std::string& text);
  void ReloadTables();

  TQKDBRecord *resSet_ = nullptr, *matLayer_ = nullptr;  // owned as components
  std::vector<TQKDBRecord*> blockRecords_;               // owned as components
  // The field of a block record that takes the width the record lacks.
  std::map<std::string, TCustomQKField*> wideFields_;
  TCustomQKField *riLabel_ = nullptr, *reLabel_ = nullptr;
  TQKFieldsGroup* fgSort_ = nullptr;
  TResBCWTErrorTables* wtErrors_ = nullptr;  // owned as a component
  TDBTabData* tdResSet_ = nullptr;
  TDBTabDataEx* tdRes_ = nullptr;
  std::vector<TCatResBCItem*> set_;                     // not owned
  std::vector<TCatResBCMultylayerItem*> multyLayers_;  // not owned
  std::vector<int32_t> firstLines_;                    // of each block in the detailed table, and the total
};

// The program's module; null while none exists.
TDM_ResBC* DM_ResBC();

}  // namespace hqz
