#pragma once
// The protocol every result data module follows. The results module calls
// it over all result modules in one fixed order (result_modules.h): each
// reads its section of the results file, clears its objects, runs its
// after-load step (visibility by the stored norm and the calculation
// options), and keeps its table views in part 120 of the project file.
#include <string>

namespace hqz {

class TObjectStream;

class IResultModule {
 public:
  virtual ~IResultModule() = default;
  // The module's name, which the message of a refused section names
  // ("DM_ResVent").
  virtual std::string ModuleName() const = 0;
  // Its section of the results file; stream.Version is the results version
  // (0 for "HQZ__RES4.70", -1 4.60, -2 4.50, -3 4.00).
  virtual void ReadResults(TObjectStream& /*stream*/) {}
  // Its objects freed; the next load starts from nothing.
  virtual void ClearResults() {}
  virtual void AfterLoad() {}
  // Its table views in the project file; stream.Version is the project
  // file's version.
  virtual void SaveView(TObjectStream& /*stream*/) {}
  virtual void LoadView(TObjectStream& /*stream*/) {}
};

// The two lists a calculation run fills and writes into the results file
// (the radiator bill, part 105; the product list, part 210): cleared and
// locked before the rooms add to them, unlocked after, then written.
class IResultListWriter {
 public:
  virtual ~IResultListWriter() = default;
  virtual void ClearAndLock() = 0;
  virtual void ClearAndUnlock() = 0;
  virtual void WriteResults(TObjectStream& stream) const = 0;
};

}  // namespace hqz
