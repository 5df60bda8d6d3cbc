#pragma once
// The project document's view of the common data module: the project file
// name is the text of PF_DataFileName, the dates are its two date fields,
// and the document's handlers of those three fields are wired to them for
// as long as the link lives.
#include <string>

#include "project/document/document_common.h"

namespace hqz {

class TCustomQKField;
class TDM_DatCommon;

class TCommonDataLink final : public IDocumentCommonData {
 public:
  explicit TCommonDataLink(TDM_DatCommon& common);
  ~TCommonDataLink();
  TCommonDataLink(const TCommonDataLink&) = delete;
  TCommonDataLink& operator=(const TCommonDataLink&) = delete;

  std::string DataFileName() const override;
  void SetDataFileName(const std::string& fileName) override;
  void SetCreationDateTime(double dateTime) override;
  void SetCalcDataTime(double dateTime) override;
  void ResetAutoSaveTicks() override;
  TCustomQKDBRecord* CommonRecord() override;

 private:
  TDM_DatCommon& common_;
};

// The handlers of the common data's fields: the two date texts
// (CreationDateTimeText and CalcDataTimeText of document_names.h) and the
// program-wide copy of the project name kept in step with PF_DataFileName.
void PF_CreationDateTimeGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);
void PF_CalcDataTimeGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);
void PF_DataFileNameChange(TCustomQKField& sender);

}  // namespace hqz
