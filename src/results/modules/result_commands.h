#pragma once
// The result commands' windows by their fixed tags, and what the results
// module leaves to the windows and printouts of later parts: finding an open
// window by its tag, opening one (the result tables, the certificate
// windows), the group print of all result tables and the text-input window
// the print engines ask through. Each is empty until its part comes; an
// empty seam opens and prints nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace hqz {

enum TResultWindowTag : int32_t {
  kTagGeneralResults = 200,
  kTagEoTable = 205,
  kTagECerHTable = 207,
  kTagECerCTable = 208,
  kTagECerTable = 209,
  kTagBCSummary = 210,
  kTagBCDetails = 215,
  kTagZonesSummary = 217,
  kTagRoomGroupsSummary = 218,
  kTagFloorsSummary = 219,
  kTagRoomsSummary = 220,
  kTagRoomResults = 225,
  kTagRadiators = 230,
  kTagDataForInstallation = 235,
  kTagErrList = 240,
  kTagRadiatorMaterialsSummary = 250,
  kTagRadiatorMaterials = 255,
  kTagProductsSummary = 260,
  kTagProducts = 265,
  kTagEnerCharTable = 266,
  kTagCertDetails = 267
};

struct TResultWindowSeams {
  // Brings the open window of the tag to the front; false when none is open.
  std::function<bool(int32_t tag)> ActivateByTag;
  // Opens the window of the tag (OpenResultTable, OpenResultTreeTable and
  // the certificate windows of later parts).
  std::function<void(int32_t tag)> OpenByTag;
  // Fills the group print with the printable result tables and the error
  // list; true when it holds something to print.
  std::function<bool()> FillGroupPrint;
  // The group's print, print-format dialog and preview.
  std::function<void()> PrintGroup, PrintFormatGroup, PreviewGroup;
  // The text-input window the print engines ask a text through (TF_InputString).
  std::function<bool(std::string& text)> InputString;
};

}  // namespace hqz
