#pragma once
// What the certificate windows of the building ask of modules and windows
// that come later: the operations of the global certificate module
// (pictures, the data the chosen variant needs, the standard designer
// data) and the page windows of the certificate systems, the calculation
// parameters, the remarks and the non-residential building. An empty
// operation does nothing; an empty page factory leaves its page empty.
#include <functional>

class QWidget;

namespace hqz {

class TCustomQKField;

struct TECerWindowSeams {
  // ---- the global certificate module ----
  // The fields the chosen certificate variant needs are shown.
  std::function<void()> UpdateDataNeeded;
  // A picture field is loaded from a file the user picks, or emptied.
  std::function<void(TCustomQKField& picture)> LoadPicture;
  std::function<void(TCustomQKField& picture)> ClearPicture;
  // Whether the picture field holds no picture; without an answer the
  // field's text decides.
  std::function<bool(TCustomQKField& picture)> IsPictureEmpty;
  // The designer fields from the stored standard designer data, and the
  // other way round.
  std::function<void()> OpenDesignerData;
  std::function<void()> SaveDesignerData;
  // The modal window of the envelope-area calculation ("Obliczanie A").
  std::function<void()> ShowEnvelopeAreaCalculation;

  // ---- the page windows, each made into its page (null: left empty) ----
  using TPageFactory = std::function<QWidget*(QWidget& page)>;
  TPageFactory CalcParamPage, HeatingPage, VentilationPage, HotWaterPage, ElectricPage, RemarksPage;
  // The window of a non-residential building.
  TPageFactory NonResidentialWindow;
};
TECerWindowSeams& ECerWindowSeams();
void ResetECerWindowSeams();

// The persons catalogue's symbol of the stored standard designer data.
inline constexpr char kStandardDesignerSymbol[] = "{CB858205-C00F-4D20-AAA9-0AE126C54A51}";

}  // namespace hqz
