#pragma once
// The section choices of the energy-characteristic and the
// certificate-details reports, kept with the results views of the project
// file. The two printouts that choose sections are not built yet: until they
// come each choice is the empty list, written as its count (0), and a list
// that is not empty cannot be read.
#include <cstdint>

namespace hqz {

class TObjectStream;

class TReportSectionChoices {
 public:
  virtual ~TReportSectionChoices() = default;
  // Both choices back to their defaults.
  virtual void Reset() {}
  virtual void Write(TObjectStream& stream) const;
  // Raises on damaged data, leaving the choices as they were.
  virtual void Read(TObjectStream& stream);
};

}  // namespace hqz
