#pragma once
// The record and table through which the general data edit the project's
// default thermal bridges: one row per listed default, showing its type
// (code and caption), the symbol of the catalogue bridge it names and that
// bridge's Ψ. The project's component module owns one.
#include <cstdint>
#include <functional>

#include "core/objects/component.h"
#include "records/binding/field.h"

namespace hqz {

class TDBTabData;
class TDefaultBridgeLists;
class TGlobalDatDefThermalBridge;
class TPropertyFloatField;
class TPropertyLookUpField;
class TPropertyStringField;
class TQKDBRecord;

class TDefBridgeRecord : public TComponent {
  HQZ_CLASS(TDefBridgeRecord)
 public:
  // Bridges is the module's lists (not owned; outlives this record).
  explicit TDefBridgeRecord(TDefaultBridgeLists& bridges);
  ~TDefBridgeRecord() override;

  TQKDBRecord& R_DefThernalBridge() const { return *record_; }
  TDBTabData& TD_DefThernalBridge() const { return *table_; }

  // The document's check of all data, run when the symbol of a listed
  // default changes.
  std::function<void()> OnCheckAllData;

  TPropertyLookUpField *PF_DTB_Typ = nullptr, *PF_DTB_Typ2 = nullptr;
  TPropertyStringField* PF_DTB_Symbol = nullptr;
  TPropertyFloatField* PF_TBPsiL = nullptr;

  // The type fields take the bridge module's type list (when one exists).
  void BindTypeLookUp();
  // The record unlinked and the table without outside undo and redo lists.
  void DetachTable();

 private:
  // The listed default the record is linked to; null when none.
  TGlobalDatDefThermalBridge* LinkedBridge() const;
  bool IsListed(const TGlobalDatDefThermalBridge* bridge) const;
  void PF_DTB_SymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                              uint8_t& result);
  void PF_DTB_SymbolSelect(const TQKFieldSetTextCallback& onSetText, const std::string& text);

  TDefaultBridgeLists& bridges_;
  TQKDBRecord* record_ = nullptr;  // owned as a component
  TDBTabData* table_ = nullptr;    // owned as a component
};

}  // namespace hqz
