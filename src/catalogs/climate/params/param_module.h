#pragma once
// The catalogue module of an energy-parameter catalogue: the type look-up,
// the value fields of the item record with their range checks, the group of
// fields hidden for placeholder types, the tree-list columns, the item check
// the items run, and the loading of the catalogue with its optional picture
// library. Several catalogue kinds share one file signature, so a file of
// another kind may load into a module: its look-ups take only items of the
// module's own item class.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalog/modules/cat_module_variants.h"
#include "core/messages/message_ids.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

class TCatParamItem;
class TEventStringField;
class TLabelField;
class TPropertyFloatField;
class TQKFieldsGroup;

// The signature several catalogues share: the file name keeps them apart.
inline constexpr char kSharedParamSignature[] = "VTRCDEHD1.60";

// The item types of a catalogue, which also answer the catalogues for a
// type's caption.
class TParamTypesLookUp : public TLookUp, public ICatTypeLookUp {
  HQZ_CLASS(TParamTypesLookUp)
 public:
  const TCatTypeInfo* FindType(int32_t id) const override;

 private:
  mutable TCatTypeInfo info_;
};

// What a catalogue kind sets on its module.
struct TParamCatalogueKind {
  const char* FileName;  // the default file, in the catalogue folder
  const char* DefaultExt;
  const char* Filter;   // UTF-8, as are the texts below
  const char* Caption;  // of the catalogue
  uint32_t ClipboardCode;
  uint16_t ErrorSource;  // of the item check's error items
  int32_t MessageTextId;
  const TClassRef* ItemClass;
  uint32_t MessageLevel = kLevelCodeFatal;  // of the item check's message id
};

// The three fields of a range triple {V}Min, D_{V}Rec, {V}Max: PF_{V}Min,
// PF_{V}Rec (showing the effective {V}Rec as its default) and PF_{V}Max,
// with the label PFL_{V} and the tree-list column PEvF_{V} (none when
// Label or Column is null). Texts UTF-8.
struct TRangeFieldsDef {
  const char* Value;
  const char* Captions[3];  // minimum, recommended, maximum
  // MinValue and MaxValue of each field; a minimum above the maximum checks
  // no range.
  double Bounds[3][2];
  int32_t NumFp;
  double Increment;
  const char* Units = "";
  const char* Label = nullptr;
  const char* Column = nullptr;
  // The column shows the range for editing too, not only for display.
  bool ColumnForEditing = false;
  const char* ColumnName = nullptr;  // null: PEvF_{V}
};

struct TRangeFields {
  TPropertyFloatField* Min;
  TPropertyFloatField* Rec;
  TPropertyFloatField* Max;
};

class TDM_CatParams : public TDM_CatCustomWithBloAndPic {
  HQZ_CLASS(TDM_CatParams)
 public:
  TDM_CatParams() = default;
  explicit TDM_CatParams(const TParamCatalogueKind& kind);
  // The type change handler joined to PF_Typ, the tree-list columns named.
  void DataModuleCreate() override;

  uint32_t GetClipboardCode() const override { return kind_.ClipboardCode; }
  // The pictures catalogue read when empty, without a message when it is
  // missing; then the catalogue read when empty, a failure reported with
  // the file name and its reason. A loaded catalogue is left alone.
  void LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;

  // ---- look-ups: only items of the module's own item class ----
  // The item of the symbol CRC-32; null for a miss, no reference or an item
  // of another class.
  TCatParamItem* FindParamItem(int32_t crc);
  bool IsOwnItem(const TCatItem* item) const override;

  // ---- the item check ----
  uint16_t ItemErrorSource() const { return kind_.ErrorSource; }
  int32_t ItemMessageId() const;
  // The focus on the first control of the field of the id; false when
  // there is no such field or no control takes it.
  bool FocusField(int32_t fieldId);

  // ---- handlers ----
  // FG_DefOrNoItem shown unless the current item's type is a placeholder.
  void PF_TypChange(TCustomQKField& sender);
  // Shows or hides FG_DefOrNoItem and its members.
  void ShowValueGroup(bool visible);
  bool IsPlaceholderType(int32_t typ) const { return placeholderTypes_.contains(typ); }
  // The range checks of a triple (the values the current item holds).
  static void RangeMinCheckText(TCustomQKField& sender, TPropertyFloatField& max, bool showErrMsg, bool validateStrict,
                                const std::string& text, uint8_t& result, bool& useDefaultProc);
  // Sender is the field whose text is checked: the recommended field, or
  // another field of the triple that also keeps the typed value in range.
  static void RangeRecCheckText(TCustomQKField& sender, TPropertyFloatField& rec, TPropertyFloatField& min,
                                TPropertyFloatField& max, bool showErrMsg, bool validateStrict, const std::string& text,
                                uint8_t& result, bool& useDefaultProc);
  // Joins the recommended-value check to a field of the triple.
  static void CheckTypedValueOn(TPropertyFloatField& field, const TRangeFields& range);

  // The value field PF_{Name} of the item record.
  TPropertyFloatField& ValueField(const std::string& name) const;
  // Fills LUp_Types (id, caption, hint; UTF-8) and sets the placeholder types.
  struct TTypeDef {
    int32_t Id;
    const char* Caption;
    const char* Hint = "";
  };
  void SetTypes(std::initializer_list<TTypeDef> types, std::initializer_list<int32_t> placeholders);
  // The types most catalogues have: "Domyślny" (no id), 0 "Brak", 240
  // "Inny"; 0 and 254 (a type without a row) are placeholders.
  void SetStandardTypes();
  // Takes every member out of FG_DefOrNoItem, for a catalogue whose type
  // hides no value.
  void EmptyValueGroup();

  // ---- components ----
  TParamTypesLookUp& LUp_Types() const { return *types_; }
  TQKFieldsGroup& FG_DefOrNoItem() const { return *defOrNoItem_; }

 protected:
  // A value field PF_{Property} of the item record with its label PFL_ and
  // tree-list column PEvF_ (none when Label, resp. Column is null). Texts
  // UTF-8.
  TPropertyFloatField& AddValueField(const char* property, const char* caption, const char* label, const char* column,
                                     int32_t numFp, double increment, double maxValue, double minValue = 0);
  // A range triple, the minimum check joined to the minimum field and the
  // recommended-value check to the recommended field.
  TRangeFields AddRangeFields(const TRangeFieldsDef& def);

 private:
  TParamCatalogueKind kind_{};
  TParamTypesLookUp* types_ = nullptr;     // owned as a component
  TQKFieldsGroup* defOrNoItem_ = nullptr;  // owned as a component
  std::set<int32_t> placeholderTypes_;
};

// The program's module of a catalogue class M, made once at start-up.
template <class M>
std::unique_ptr<M>& ProgramParamModuleSlot() {
  static std::unique_ptr<M> module;
  return module;
}
// Null before CreateParamModule and after FreeParamModule.
template <class M>
M* ProgramParamModule() {
  return ProgramParamModuleSlot<M>().get();
}
template <class M>
M& CreateParamModule() {
  std::unique_ptr<M>& module = ProgramParamModuleSlot<M>();
  if (!module) module = CreateCatModule<M>();
  return *module;
}
template <class M>
void FreeParamModule() {
  ProgramParamModuleSlot<M>().reset();
}

}  // namespace hqz
