/*
 * Connects the document to three fields of the common data module through their event slots. The
 * constructor fills the slots with free functions and the destructor empties them, while the
 * setters in between write straight to the fields. The project file name lives in two places, the
 * field and CoreGlobals().ProjectFileName, and both the change handler and SetDataFileName keep
 * them equal.
 */
#include "project/document/common_data_link.h"

#include "core/base/core_globals.h"
#include "project/common/dat_common.h"
#include "project/document/document_names.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"

namespace hqz {

void PF_CreationDateTimeGetText(TCustomQKField& sender, std::string& text, bool /*displayText*/,
                                bool& useDefaultProc) {
  text = CreationDateTimeText(sender.GetAsFloat());
  // The text is complete here, so the field's default formatting must not replace it.
  useDefaultProc = false;
}

void PF_CalcDataTimeGetText(TCustomQKField& sender, std::string& text, bool /*displayText*/, bool& useDefaultProc) {
  text = CalcDataTimeText(sender.GetAsFloat());
  useDefaultProc = false;
}

void PF_DataFileNameChange(TCustomQKField& sender) { CoreGlobals().ProjectFileName = sender.GetAsString(); }

TCommonDataLink::TCommonDataLink(TDM_DatCommon& common) : common_(common) {
  common_.PF_CreationDateTime->OnGetText = PF_CreationDateTimeGetText;
  common_.PF_CalcDataTime->OnGetText = PF_CalcDataTimeGetText;
  common_.PF_DataFileName->OnChange = PF_DataFileNameChange;
}

// The slots are set to null, not to earlier handlers, so two links on the same module must not
// overlap. The module has to outlive the link, which holds only a reference.
TCommonDataLink::~TCommonDataLink() {
  common_.PF_CreationDateTime->OnGetText = nullptr;
  common_.PF_CalcDataTime->OnGetText = nullptr;
  common_.PF_DataFileName->OnChange = nullptr;
}

std::string TCommonDataLink::DataFileName() const { return common_.PF_DataFileName->GetAsString(); }

void TCommonDataLink::SetDataFileName(const std::string& fileName) {
  common_.PF_DataFileName->SetAsString(fileName);
  // The change handler does not run while changes are muted (a read).
  CoreGlobals().ProjectFileName = fileName;
}

void TCommonDataLink::SetCreationDateTime(double dateTime) { common_.PF_CreationDateTime->SetAsFloat(dateTime); }

void TCommonDataLink::SetCalcDataTime(double dateTime) { common_.PF_CalcDataTime->SetAsFloat(dateTime); }

void TCommonDataLink::ResetAutoSaveTicks() { common_.AutoSaveTicks = 0; }

TCustomQKDBRecord* TCommonDataLink::CommonRecord() { return &common_.R_Data(); }

}  // namespace hqz
