#pragma once
// The data module of the variables window: the catalogue being shown, the
// record of its variables (symbol, value with its formula, description) and
// the table of the variables. The window takes it the catalogue when it is
// created and hands it how it closed; what closing does to the data is here.
//
// The cells of a predefined variable are read-only and take the colours of
// calculated values; deleting one is refused with message 67401.
#include <cstdint>
#include <string>

#include "core/objects/component.h"

namespace hqz {

class TCatVarItem;
class TCustomQKField;
class TDBTabData;
class TPropertyFloatField;
class TPropertyStringField;
class TQKDBRecord;
class TVarCat;

class TDM_CatVar : public TComponent {
  HQZ_CLASS(TDM_CatVar)
 public:
  TDM_CatVar();
  ~TDM_CatVar() override;

  // Not owned; forgotten when it goes. The table's changed flag is cleared;
  // the symbol column takes its caption ("Sym." below 6 characters, else
  // "Symbol ") and width from MaxSymbolSize, the value field the decimals
  // and range of the catalogue (none when it has none).
  void SetCatalogue(TVarCat* cat);
  TVarCat* Catalogue() const { return cat_; }

  TQKDBRecord& R_CatItem() const { return *record_; }
  TPropertyStringField& PF_DisplaySymbol() const { return *symbol_; }
  TPropertyFloatField& PF_Value() const { return *value_; }
  TPropertyStringField& PF_Description() const { return *description_; }
  TDBTabData& TD_Var() const { return *table_; }

  // The table was edited since the catalogue was taken.
  bool TableChanged() const;
  // "Zastosuj": the variables are applied.
  void Apply();
  // The close query: the catalogue is marked modified when it or the table
  // was changed, then packed. With OK the answer is the symbol of the
  // variable at Row (taken before packing, trailing blanks removed); empty
  // after Cancel.
  std::string CloseWindow(bool ok, int32_t row);

 protected:
  void Notification(TComponent* component) override;

 private:
  void TD_VarInsRow(int32_t row, bool& isOk);
  void TD_VarDelRow(int32_t row, bool& isOk);
  // The read-only state and the colours of the cells of Item's row.
  void ShowRowState(const TCatVarItem* item);
  TCatVarItem* ItemAt(int32_t row) const;

  TVarCat* cat_ = nullptr;                       // not owned
  TQKDBRecord* record_ = nullptr;                // owned as a component
  TPropertyStringField* symbol_ = nullptr;       // owned as a component
  TPropertyFloatField* value_ = nullptr;         // owned as a component
  TPropertyStringField* description_ = nullptr;  // owned as a component
  TDBTabData* table_ = nullptr;                  // owned as a component
};

}  // namespace hqz
