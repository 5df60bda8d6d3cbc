// The column record of the external-surface materials: the caption of the
// entry, its long-wave emissivity and its solar absorptance, read from the
// numbers in the entry's id text.
#include "catalogs/physics/modules/mat_lookups.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/text/cp1250_literal.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Every cell is parsed afresh from the look-up item its record is linked to; nothing is cached
// between cells. A record with no linked object, or one linked to something other than a look-up
// item, is treated as empty text, so the handlers below need no null check of their own.
TSurfaceValues ShownSurfaceValues(const TCustomQKField& sender) {
  const auto* item = dynamic_cast<const TCustomLookUpItem*>(sender.GetLinkedObject());
  return ParseSurfaceText(item ? item->GetIdStr() : std::string());
}

}  // namespace

// The caption is bound to a property of the linked item, while the two numbers have no property to
// bind to and are supplied by event handlers. externalSurface_ is dereferenced at the end, so it
// must exist before this runs.
void TDM_CatMat::BuildSurfaceColumns() {
  surfaceColumns_ = CreateComponent<TQKDBRecord>("R_ExternalSurfaceMatCollumns");
  auto& caption = *CreateComponent<TPropertyStringField>("PF_Caption");
  caption.SetCaption("Symbol");
  caption.SetValueProperty("Caption");
  caption.SetMaxLength(20);
  caption.SetRecord(surfaceColumns_);

  // Holds what the two number columns share. The three decimals set here also reach PF_EmisGetText
  // through GetNumFp, so both ends of a range are written with the same precision.
  const auto column = [this](const char* name, TCpText title, TCpText hint) -> TEventFloatField& {
    auto& f = *CreateComponent<TEventFloatField>(name);
    f.SetCaption(std::string(title));
    f.SetHint(std::string(hint));
    f.SetNumFp(3);
    f.SetAlignment(taCenter);
    f.SetRequired(false);
    f.SetRecord(surfaceColumns_);
    return f;
  };
  TEventFloatField& emis =
      column("PF_Emis", "Wsp. !P11¤!^e!=!p"_cp,
             "Współczynnik emisyjności promieniowania długofalowego z powierzchni zewnętrznej."_cp);
  emis.OnGetValue = [this](TCustomQKField& sender, double& value) { PF_EmisGetValue(sender, value); };
  emis.OnGetText = [this](TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
    PF_EmisGetText(sender, text, displayText, useDefaultProc);
  };
  // This column gets no text handler: its value is a single number, whereas the emissivity can
  // also be a range.
  TEventFloatField& solAbs =
      column("PF_SolAbs", "Wsp. !P11¤!^a!~!p!-S,c!="_cp,
             "Współczynnik absorpcji promieniowania słonecznego z nieprzezroczystej powierzchni zewnętrznej."_cp);
  solAbs.OnGetValue = [this](TCustomQKField& sender, double& value) { PF_SolAbsGetValue(sender, value); };
  externalSurface_->SetQKDBColumnsRecord(surfaceColumns_);
}

void TDM_CatMat::PF_EmisGetValue(TCustomQKField& sender, double& value) {
  value = ShownSurfaceValues(sender).Emissivity;
}

void TDM_CatMat::PF_EmisGetText(TCustomQKField& sender, std::string& text, bool, bool& useDefaultProc) {
  // Set before the early return below, so that a missing emissivity shows the cleared text instead
  // of the field's default text.
  useDefaultProc = false;
  const TSurfaceValues v = ShownSurfaceValues(sender);
  text.clear();
  if (IsNoValueFloat(v.EmissivityLow)) return;
  text = FloatValueToStr(0, sender.GetNumFp(), v.EmissivityLow);
  // The upper end is added only when there is one; a single emissivity stays a plain number
  // without " .. ".
  if (!IsNoValueFloat(v.EmissivityHigh)) text += " .. " + FloatValueToStr(0, sender.GetNumFp(), v.EmissivityHigh);
}

void TDM_CatMat::PF_SolAbsGetValue(TCustomQKField& sender, double& value) {
  value = ShownSurfaceValues(sender).SolarAbsorptance;
}

}  // namespace hqz
