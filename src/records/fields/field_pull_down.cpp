#include "records/fields/field_pull_down.h"

#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_typed.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

IFieldPopUps*& PopUps() {
  static IFieldPopUps* popUps = nullptr;
  return popUps;
}

bool IsBooleanKind(const TCustomQKField& field) {
  return field.GetValueKind() == fvkBoolean || field.GetValueKind() == fvkBooleanExt;
}

// A catalogue that is not the variables catalogue.
bool HasItemCatalogue(const TCustomQKField& field) { return field.GetCat() && !GetVarCat(field); }

bool ShowHint(const TFieldPullDownRequest& request) {
  if (!request.Control || IsBlankStr(request.Control->Hint())) return false;
  ShowControlHelpHint(*request.Control);
  return true;
}

bool Open(TFieldPullDownKind kind, TCustomQKField& field, const TFieldPullDownRequest& request) {
  return PopUps() && PopUps()->Open(kind, field, request);
}

}  // namespace

IFieldPopUps* InstallFieldPopUps(IFieldPopUps* popUps) {
  IFieldPopUps* previous = PopUps();
  PopUps() = popUps;
  return previous;
}

bool UsesTreePullDown(const TCustomQKField& field) {
  const TCustomLookUp* lookUp = field.GetLookUp();
  return field.PullDownDisplayStyle == pdsTreeList ||
         (field.PullDownDisplayStyle == pdsTreeListIfManyItems && lookUp && lookUp->Count() > kTreePullDownItems);
}

bool HasPullDown(const TCustomQKField& field) {
  if (field.OnPullDown || !field.GetReadOnly()) return true;
  if (field.GetCat() || field.GetValueKind() == fvkString) return true;
  return !IsBlankStr(field.GetOwnHint());
}

TFieldPullDownKind PullDownKindOf(const TCustomQKField& field, bool hasCallback) {
  const bool readOnly = field.GetReadOnly();
  if (field.OnPullDown) return pdkEvent;
  if (field.GetLookUp() && !readOnly && !UsesTreePullDown(field)) return pdkLookUpList;
  if (HasItemCatalogue(field)) {
    if (readOnly) return pdkCatalogueItem;
    if (!hasCallback) return pdkNothing;
    return field.GetValueKind() == fvkLookUp && UsesTreePullDown(field) ? pdkCatalogueTree : pdkCatalogueDialog;
  }
  if (readOnly) {
    if (field.GetValueKind() == fvkString) return pdkTextEditorReadOnly;
    return IsBlankStr(field.GetOwnHint()) ? pdkNothing : pdkHelpHint;
  }
  if (GetVarCat(field)) return pdkVariables;
  if (IsBooleanKind(field)) return pdkBooleanList;
  if (field.GetValueKind() == fvkString) return pdkTextEditor;
  return pdkHelp;
}

TFieldPullDownKind HelpKindOf(const TCustomQKField& field, bool hasCallback) {
  if (field.OnHelp) return pdkEvent;
  if (HasItemCatalogue(field)) {
    if (field.GetReadOnly()) return pdkCatalogueItem;
    return hasCallback ? pdkCatalogueDialog : pdkNothing;
  }
  if (field.GetReadOnly()) return pdkHelpHint;
  if (GetVarCat(field)) return pdkVariables;
  if (field.GetLookUp()) return pdkLookUpList;
  if (IsBooleanKind(field)) return pdkBooleanList;
  return pdkHelpHint;
}

bool PullDown(TCustomQKField& field, const TFieldPullDownRequest& request) {
  if (field.OnBeforePullDown) field.OnBeforePullDown(field, request.Text);
  const TFieldPullDownKind kind = PullDownKindOf(field, static_cast<bool>(request.OnSetText));
  switch (kind) {
    case pdkNothing: return false;
    case pdkEvent:
      field.OnPullDown(field, request.OnSetText, request.Text, request.X, request.Y, request.W, request.H);
      return true;
    case pdkHelpHint: return ShowHint(request);
    case pdkHelp: return ShowHelp(field, request);
    default: return Open(kind, field, request);
  }
}

bool ShowHelp(TCustomQKField& field, const TFieldPullDownRequest& request) {
  if (field.OnBeforeHelp) field.OnBeforeHelp(field, request.Text);
  if (request.Control && request.Control->IsWindowed()) {
    IHelpControl* c = request.Control;
    while (c->HelpContext() == 0 && c->Parent()) c = c->Parent();
    c->SetHelpContext(0);
  }
  const TFieldPullDownKind kind = HelpKindOf(field, static_cast<bool>(request.OnSetText));
  bool given = false;
  switch (kind) {
    case pdkNothing: break;
    case pdkEvent:
      field.OnHelp(field, request.OnSetText, request.Text);
      given = true;
      break;
    case pdkHelpHint: given = ShowHint(request); break;
    default: given = Open(kind, field, request); break;
  }
  if (given && PopUps()) PopUps()->SwallowNextHelpKey();
  return given;
}

bool ShowFieldHelp(TCustomQKField& field, IHelpControl* control) {
  TFieldPullDownRequest request;
  request.Control = control;
  request.Text = field.GetText();
  request.Target = &field;
  request.OnSetText = [&field](TStreamableObject*, const std::string& text, const std::string& prefix) {
    field.SetTextFromPullDown(text, prefix);
  };
  return ShowHelp(field, request);
}

std::vector<std::string> PullDownEntries(const TCustomQKField& field) {
  std::vector<std::string> entries;
  if (const TCustomLookUp* lookUp = field.GetLookUp()) {
    for (int32_t i = 0; i < lookUp->Count(); ++i) {
      const TCustomLookUpItem* item = lookUp->Items(i);
      switch (field.LookUpReturnStr) {
        case rsHint: entries.push_back(item->GetHint()); break;
        case rsIdStr: entries.push_back(item->GetIdStr()); break;
        case rsId: entries.push_back(std::to_string(item->GetId())); break;
        case rsCaption:
        case rsNo: entries.push_back(item->GetCaption()); break;
      }
    }
  } else if (const auto* boolean = dynamic_cast<const TCustomBooleanField*>(&field)) {
    entries = {boolean->TrueText(), boolean->FalseText()};
  }
  return entries;
}

bool ChoosePullDownEntry(TCustomQKField& field, int32_t index, const std::string& extra) {
  const std::vector<std::string> entries = PullDownEntries(field);
  if (index < 0 || index >= static_cast<int32_t>(entries.size())) return false;
  field.SetTextFromPullDown(entries[static_cast<size_t>(index)], extra);
  return true;
}

void TCustomQKField::SetTextFromPullDown(const std::string& text, const std::string& extra) {
  SetTextValue(PrefixIfContained(extra, text));
}

}  // namespace hqz
