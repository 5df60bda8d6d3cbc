#pragma once
// What the project document reads and sets in the common project data: the
// project file name (the field PF_DataFileName), the creation and
// calculation dates, the autosave minute count, and the common data record
// of the project-wide records group. The common data module answers it;
// until one is installed the document keeps these values itself.
#include <string>

namespace hqz {

class TCustomQKDBRecord;

class IDocumentCommonData {
 public:
  virtual std::string DataFileName() const = 0;
  // The field's change handler keeps CoreGlobals().ProjectFileName in step.
  virtual void SetDataFileName(const std::string& fileName) = 0;
  // Days since 30 December 1899.
  virtual void SetCreationDateTime(double dateTime) = 0;
  virtual void SetCalcDataTime(double dateTime) = 0;
  virtual void ResetAutoSaveTicks() = 0;
  // R_Data of the common data; none without the module.
  virtual TCustomQKDBRecord* CommonRecord() = 0;

 protected:
  ~IDocumentCommonData() = default;
};

}  // namespace hqz
