/*
 * Keeps the project's general data in one record and its variables in four catalogues, and moves
 * both to and from the project stream. The module creates the record, fields and catalogues as its
 * own components, so the pointers held here own nothing. ReadPart consumes the stream strictly in
 * sequence, so WritePart has to produce the same order: record values, number of variables, then
 * the catalogues. Clear works from the root class down, and UpdateDerivedValues is the point where
 * a derived module recomputes what depends on the record.
 */
#include "project/common/dat_common_base.h"

#include <chrono>
#include <ctime>

#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "core/views/progress.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_string.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_CustomDatCommon, TComponent)
HQZ_DEFINE_CLASS(TDM_CustomDatWithVarCommon, TDM_CustomDatCommon)

double DateTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own structure, where localtime would share a static one.
  localtime_r(&now, &local);
  using namespace std::chrono;
  // The C library counts years from 1900 and months from 0, hence the two additions.
  const sys_days day = year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                       static_cast<unsigned>(local.tm_mday);
  // 30 December 1899 is day 0, so 1 January 1900 at 06:00 gives 2 + 21600 / 86400 = 2.25.
  const double days = static_cast<double>((day - sys_days(year(1899) / December / 30)).count());
  return days + (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / 86400.0;
}

namespace {

template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetRecord(record);
  return field;
}

TDataStringField* AddText(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption) {
  auto* field = AddField<TDataStringField>(owner, record, name, caption);
  field->SetMaxLength(50);
  return field;
}

}  // namespace

// ---- TDM_CustomDatCommon ----

TDM_CustomDatCommon::TDM_CustomDatCommon() : slot_(ProjectModules().Common, *this) {
  // Made before the fields, since each of them is attached to this record as it is created.
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  PF_CalcCounter = AddField<TDataIntegerField>(*this, data_, "PF_CalcCounter", "");
  PF_CalcCounter->SetVisible(false);
  PF_ProjectName1 = AddText(*this, data_, "PF_ProjectName1", "Nazwa projektu");
  PF_ProjectName2 = AddText(*this, data_, "PF_ProjectName2", "");
  PF_ProjectName2->SetRequired(false);
  PF_Place1 = AddText(*this, data_, "PF_Place1", "Miejscowość");
  PF_Place2 = AddText(*this, data_, "PF_Place2", "Adres");
  PF_Place2->SetRequired(false);
  PF_Designer = AddText(*this, data_, "PF_Designer", "Projektant");
  PF_CreationDateTime = AddField<TDataFloatField>(*this, data_, "PF_CreationDateTime", "Data i godzina utworzenia");
  // The user cannot type it; Clear and ReadPart fill it through SetRawValue.
  PF_CreationDateTime->SetReadOnly(true);
  PF_DataFileName = AddField<TDataStringField>(*this, data_, "PF_DataFileName", "Plik danych");
  PF_CalcDataTime = AddField<TDataFloatField>(*this, data_, "PF_CalcDataTime", "Data wykonania obliczeń");
  PF_CalcDataTime->SetAlignment(taLeftJustify);
  // Set by the calculation run, never typed.
  PF_CalcDataTime->SetReadOnly(true);
}

TDM_CustomDatCommon::~TDM_CustomDatCommon() = default;

void TDM_CustomDatCommon::Clear() {
  data_->ResetValues(false, false);
  PF_CreationDateTime->SetRawValue(DateTimeNow());
  // Virtual and last, so that an override works from the record as just reset.
  UpdateDerivedValues();
}

void TDM_CustomDatCommon::RefreshValues() { data_->NotifyValuesChanged(true, true); }

void TDM_CustomDatCommon::WriteResults(TObjectStream& stream, IProjectParts&) { data_->StoreResultTexts(stream); }

void TDM_CustomDatCommon::RecalculateFormulas() { data_->RecalculateFormulas(); }

// ---- TDM_CustomDatWithVarCommon ----

namespace {

// The limits are starting values that a derived module may change through the public members:
// TDM_DatCommon replaces the -30 to 70 of the temperatures with -70 to 150.
TVarCat* AddVarCat(TComponent& owner, const char* name, const char* caption, double min, double max, uint8_t decimals) {
  auto* cat = owner.CreateComponent<TVarCat>(name);
  cat->SetCaption(ToCp1250(caption));
  cat->System = false;
  cat->MaxSymbolLength = 8;
  cat->AllowEmptySymbols = false;
  cat->AllowDuplicates = false;
  cat->MinValue = min;
  cat->MaxValue = max;
  cat->NumFp = decimals;
  return cat;
}

}  // namespace

TDM_CustomDatWithVarCommon::TDM_CustomDatWithVarCommon() {
  varTemp_ = AddVarCat(*this, "VarTemp", "Zmienne - Temperatury", -30, 70, 1);
  varDim_ = AddVarCat(*this, "VarDim", "Zmienne - Wymiary", 0, 1000, 2);
  varGlobal_ = AddVarCat(*this, "VarGlobal", "Zmienne - Globalne", -10000000, 10000000, 3);
  varQpower_ = AddVarCat(*this, "VarQpower", "Zmienne - Moce cieplne", 0, 100000, 0);
}

TDM_CustomDatWithVarCommon::~TDM_CustomDatWithVarCommon() = default;

void TDM_CustomDatWithVarCommon::AfterCatalogueRead(TVarCat& cat) {
  if (cat.OnLoadedItems) cat.OnLoadedItems(cat);
}

void TDM_CustomDatWithVarCommon::AfterCatalogueWrite(TVarCat& cat) { cat.SetModified(false); }

void TDM_CustomDatWithVarCommon::KeepFirstTe() {
  bool first = true;
  // The index advances only past items that stay, because a deletion moves the next item into the
  // same place. With TE, A, TE, TE the first is kept, index 2 is deleted twice, and TE, A remain.
  for (int32_t i = 0; i < varTemp_->GetCount();) {
    TCatItem* item = varTemp_->GetItemAt(i);
    if (item && item->GetSymbol() == "TE") {
      if (!first) {
        varTemp_->FreeItemAt(i);
        continue;
      }
      first = false;
    }
    ++i;
  }
}

void TDM_CustomDatWithVarCommon::ReadPart(TObjectStream& stream, IProjectParts&) {
  {
    const bool wasReadOnly = PF_DataFileName->GetReadOnly();
    PF_DataFileName->SetReadOnly(true);
    // The destructor puts the earlier read-only state back even when loading throws.
    struct TRestore {
      TDataStringField* field;
      bool readOnly;
      ~TRestore() { field->SetReadOnly(readOnly); }
    } restore{PF_DataFileName, wasReadOnly};
    R_Data().LoadValues(stream, NotifyOnRead(), false);
  }
  if (PF_CreationDateTime->IsEmpty()) PF_CreationDateTime->SetRawValue(DateTimeNow());
  // The number has to be taken from the stream in any case, since the first catalogue starts right
  // behind it.
  ApplProgress().Total = stream.ReadDouble();
  for (TVarCat* cat : {varTemp_, varDim_, varGlobal_, varQpower_}) {
    cat->LoadFromStream(stream);
    AfterCatalogueRead(*cat);
  }
  KeepFirstTe();
}

void TDM_CustomDatWithVarCommon::WritePart(TObjectStream& stream, IProjectParts& parts) {
  // Without this, text still being edited in a control would be missing from the stored values.
  if (TakeInputOnWrite()) R_Data().PostControlInputs();
  R_Data().StoreValues(stream);
  // The first operand is converted, so the whole sum is done in double, the type the stream keeps:
  // 3, 2, 0 and 1 variables are written as 6.0.
  const double count =
      static_cast<double>(varTemp_->GetCount()) + varDim_->GetCount() + varGlobal_->GetCount() + varQpower_->GetCount();
  ApplProgress().Total = count;
  stream.WriteDouble(count);
  const std::pair<TVarCat*, int32_t> cats[] = {
      {varTemp_, kPartVarTemp}, {varDim_, kPartVarDim}, {varGlobal_, kPartVarGlobal}, {varQpower_, kPartVarQpower}};
  for (const auto& [cat, part] : cats) {
    // Has to precede the catalogue's data. ReadPart ignores these entries and reads straight
    // through, while TDM_DatCommon::ReadOldFormatPart finds its parts by these numbers.
    parts.WritePartPosition(stream, part);
    cat->StoreToStream(stream);
    // The catalogue counts as unmodified once its items are in the stream.
    AfterCatalogueWrite(*cat);
  }
}

void TDM_CustomDatWithVarCommon::Clear() {
  TDM_CustomDatCommon::Clear();
  for (TVarCat* cat : {varTemp_, varDim_, varGlobal_, varQpower_}) cat->Clear();
}

void TDM_CustomDatWithVarCommon::CheckVariables() {
  varTemp_->CheckItems(kErrTypeVarTemp);
  varDim_->CheckItems(kErrTypeVarDim);
  varGlobal_->CheckItems(kErrTypeVarGlobal);
  varQpower_->CheckItems(kErrTypeVarQpower);
}

}  // namespace hqz
