// What the rooms' radiator rows ask of the radiator module: a radiator by
// its symbol with the check result of a miss, the check of a fixed size,
// and the pull-downs of radiators and of fixed sizes.
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/modules/rad_module_seams.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/checks/check_result.h"
#include "core/messages/message_box.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/lookups/lookup_item.h"

namespace hqz {
namespace {

// A failure of the check result by a message of the program's own format
// (%S texts, %F numbers from their lists).
void FailWith(uint32_t msgId, const std::string& text, double number = kNoValueFloat) {
  // The level is taken from the message id itself, so a caller picks only the message and its
  // parameters.
  TCheckResult& result = CheckResult();
  result.SetId(static_cast<int32_t>(msgId));
  result.AddParamStr(text);
  // A message that takes only a text leaves number at its default, and no float parameter is then
  // added.
  if (!IsNoValueFloat(number)) result.AddFloatParam(number);
  result.Level = LevelOfMessageId(msgId);
}

// The constant false lets a check end in a single return statement. The check result must be
// filled before the call, since that is what gets shown.
bool Failed(bool show) {
  if (show) ShowCheckResult();
  return false;
}

}  // namespace

// Success clears the check result, so an earlier failure does not linger. With required false a
// blank symbol returns true with a null item, so such a caller has to test the item as well.
bool TDM_CatRad::FindItemChecked(const std::string& symbol, TCatItem*& item, bool required, bool show) {
  item = nullptr;
  if (TrimStr(symbol).empty()) {
    if (!required) {
      CheckResult().Clear();
      return true;
    }
    CheckResult().SetMessageId(0, kMsgRadSymbolRequired);
    return Failed(show);
  }
  if (FindItem(symbol, item)) {
    CheckResult().Clear();
    return true;
  }
  TCheckResult& result = CheckResult();
  result.SetId(ckNoCatalogueElement);
  result.EnteredText = AnsiUpperCase(TrimStr(symbol));
  result.CatalogueName = cat_->Caption;
  return Failed(show);
}

// The order of the checks decides the message: symbol, kind of item, series, then size. A bad
// symbol has already been reported by FindItemChecked, hence the plain return there. A series with
// x of 0 or less goes on to HasSize like any other radiator.
bool TDM_CatRad::CheckForcedSize(const std::string& symbol, bool show, double x) {
  TCatItem* item = nullptr;
  if (!FindItemChecked(symbol, item, true, show)) return false;
  const auto* rad = dynamic_cast<const TCatRadItem0*>(item);
  if (!rad) {
    FailWith(kMsgRadUnknownSymbol, TrimStr(symbol));
    return Failed(show);
  }
  if (rad->GetSeries() && x > 0) {
    FailWith(kMsgRadSeriesForcedSize, rad->GetDisplaySymbol());
    return Failed(show);
  }
  if (rad->HasSize(x)) return true;
  FailWith(rad->GetPrefL() ? kMsgRadWrongForcedLength : kMsgRadWrongForcedCount, rad->GetDisplaySymbol(), x);
  return Failed(show);
}

void TDM_CatRad::PullDownRadiator(void* control, int32_t lookUpId, const TQKFieldSetTextCallback& onSetText,
                                  const std::string& symbol) {
  // A selection that lists the type ends the call even when no DropDown hook is set. Otherwise the
  // dialog's answer is passed on only when it differs from the symbol, so keeping the old choice
  // causes no change.
  if (TCatLookUp* selection = FindSelection(lookUpId)) {
    if (const auto& dropDown = RadModuleSeams().DropDown) dropDown(control, *selection, onSetText);
    return;
  }
  const std::string chosen = SelectItem(symbol);
  if (chosen != symbol && onSetText) onSetText(nullptr, chosen, {});
}

void TDM_CatRad::PullDownForcedSize(void* control, bool withAutomatic, const std::string& symbol,
                                    const TQKFieldSetTextCallback& onSetText) {
  if (TrimStr(symbol).empty()) {
    ShowErrorId(kMsgRadNoSymbolYet);
    return;
  }
  TCatItem* item = nullptr;
  const auto* rad = FindItem(symbol, item) ? dynamic_cast<const TCatRadItem0*>(item) : nullptr;
  if (!rad) {
    ShowErrorId(kMsgRadUnknownSymbol, {TrimStr(symbol)});
    return;
  }
  if (rad->GetSeries()) {
    ShowErrorId(kMsgRadSeriesForcedSize, {rad->GetDisplaySymbol()});
    return;
  }
  // Series have returned above, so the item is taken as a single radiator type without another
  // test.
  const auto* type = static_cast<const TCatRadItem*>(rad);
  TLookUpItems& items = nl_->GetItemList();
  // The one list nl_ is refilled at each pull-down, so entries of the radiator asked for before
  // must go first.
  nl_->BeginUpdate();
  items.Clear();
  if (withAutomatic) items.Add(std::make_unique<TLookUpItem>(FormatMessageId(kMsgRadAutomaticSize, {}), 0));
  const bool prefL = type->GetPrefL();
  const std::string units = FormatMessageId(prefL ? kMsgUnitMetre : kMsgUnitElements, {});
  for (int32_t i = 0; i < type->SizeCount(); ++i) {
    const std::string value = prefL ? FloatValueToStr(0, 3, type->GetLength(i)) : IntValueToStr(type->Size(i).Nel, 0);
    const std::string caption = (prefL ? "L = " : "N = ") + value + " " + units;
    const std::string hint = FormatMessageId(kMsgRadForcedSizeHint, {}) + " " + caption + ".";
    // Id 0 belongs to the automatic entry, so sizes count from 1: the size at index 2 gets id 3,
    // whether or not the automatic entry is there.
    items.Add(std::make_unique<TLookUpItem>(caption, i + 1, value, hint));
  }
  nl_->EndUpdate();
  if (const auto& dropDown = RadModuleSeams().DropDown) dropDown(control, *nl_, onSetText);
}

// The position of an item in connTypes_ is its variant number. With all false and a null item,
// every variant is disabled.
void TDM_CatRad::UpdateConnTypes(const TCatRadItem0* item, bool all) {
  for (int32_t i = 0; i < connTypes_->Count(); ++i)
    connTypes_->Items(i)->SetEnabled(all || (item && item->HasConnVariant(i)));
}

}  // namespace hqz
