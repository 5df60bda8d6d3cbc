/*
 * Puts messages, errors and questions on screen through the one installed IMessageBoxes and hands
 * back the button pressed. The functions for message ids and those for ready texts each add a
 * caption from the core globals and an icon, then meet in ById or ByText, which build the text and
 * pass it to ShowMessageWindow. The on/off switch and the installed boxes live in CoreGlobals(),
 * so a change to either affects the whole program. With the switch off or nothing installed, the
 * answer is idOK. The F1 functions at the end show a control's hint by the same route.
 */
#include "core/messages/message_box.h"

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/messages/message_ids.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

using TArgs = std::initializer_list<TFormatArg>;

// Text formatted with Args; the text as it stands when the two do not fit.
std::string FormatOrRaw(const std::string& text, TArgs args) {
  try {
    return Format(text, args);
  } catch (const EConvertError&) {
    return text;
  }
}

// Null Args skips Format, so a "%" in the string stays as it is; an empty list still goes through
// Format. BreakLines runs last here and so also works on the inserted arguments.
int ById(const std::string& caption, uint32_t msgId, uint32_t flags, const TArgs* args) {
  if (!MessageBoxesEnabled()) return idOK;
  std::string text = LoadStr(MessageStrId(msgId));
  if (args) text = FormatOrRaw(text, *args);
  return ShowMessageWindow(BreakLines(text), caption, flags | mbTaskModal);
}

int ByText(const std::string& caption, std::string_view text, uint32_t flags, const TArgs* args) {
  if (!MessageBoxesEnabled()) return idOK;
  // Unlike ById, lines are broken before formatting, so the arguments go in exactly as given.
  std::string shown = BreakLines(text);
  if (args) shown = FormatOrRaw(shown, *args);
  return ShowMessageWindow(shown, caption, flags | mbTaskModal);
}

const TCoreGlobals& G() { return CoreGlobals(); }

// Restores a control's help context when F1 handling ends.
class THelpContextGuard {
 public:
  explicit THelpContextGuard(IHelpControl& control) : control_(control), saved_(control.HelpContext()) {
    // The destructor puts the old context back even when showing the hint throws; the control must
    // outlive the guard.
    control_.SetHelpContext(-1);
  }
  ~THelpContextGuard() { control_.SetHelpContext(saved_); }
  THelpContextGuard(const THelpContextGuard&) = delete;
  THelpContextGuard& operator=(const THelpContextGuard&) = delete;

 private:
  IHelpControl& control_;
  int saved_;
};

}  // namespace

// The previous boxes are returned so that the caller can reinstall them. Nothing is deleted here,
// and null uninstalls.
IMessageBoxes* InstallMessageBoxes(IMessageBoxes* boxes) {
  IMessageBoxes* previous = CoreGlobals().MessageBoxes;
  CoreGlobals().MessageBoxes = boxes;
  return previous;
}

IMessageBoxes* InstalledMessageBoxes() { return CoreGlobals().MessageBoxes; }

bool MessageBoxesEnabled() { return CoreGlobals().MessageBoxesEnabled; }
void SetMessageBoxesEnabled(bool enabled) { CoreGlobals().MessageBoxesEnabled = enabled; }

// Switches nest: with an outer one off and an inner one on, boxes show until the inner one ends,
// then are off again.
TMessageBoxesSwitch::TMessageBoxesSwitch(bool enabled) : saved_(MessageBoxesEnabled()) {
  SetMessageBoxesEnabled(enabled);
}
TMessageBoxesSwitch::~TMessageBoxesSwitch() { SetMessageBoxesEnabled(saved_); }

// Does not look at the switch, so value entry can fill the check result's text while boxes are
// off.
std::string FormatMessageId(uint32_t msgId, TArgs args) { return FormatOrRaw(LoadStr(MessageStrId(msgId)), args); }

int ShowMessageById(const std::string& caption, uint32_t msgId, uint32_t flags) {
  return ById(caption, msgId, flags, nullptr);
}
int ShowMessageById(const std::string& caption, uint32_t msgId, uint32_t flags, TArgs args) {
  return ById(caption, msgId, flags, &args);
}
int ShowMessageFmt(const std::string& caption, std::string_view text, uint32_t flags) {
  return ByText(caption, text, flags, nullptr);
}
int ShowMessageFmt(const std::string& caption, std::string_view text, uint32_t flags, TArgs args) {
  return ByText(caption, text, flags, &args);
}

// The switch is tested in ById and ByText, not here, so a direct call shows its box even when
// messages are off.
int ShowMessageWindow(const std::string& text, const std::string& caption, uint32_t flags) {
  if (G().RightToLeftReading) flags |= mbRtlReading;
  IMessageBoxes* boxes = G().MessageBoxes;
  return boxes ? boxes->Show(text, caption, flags) : idOK;
}

int ShowHelpId(uint32_t msgId) { return ShowMessageById(G().HelpCaption, msgId, mbIconInformation); }
int ShowHelpId(uint32_t msgId, TArgs args) { return ShowMessageById(G().HelpCaption, msgId, mbIconInformation, args); }
int ShowHelp(std::string_view text) { return ShowMessageFmt(G().HelpCaption, text, mbIconInformation); }
int ShowInfoId(uint32_t msgId) { return ShowMessageById(G().ConfirmationCaption, msgId, mbIconInformation); }
int ShowInfoId(uint32_t msgId, TArgs args) {
  return ShowMessageById(G().ConfirmationCaption, msgId, mbIconInformation, args);
}
int ShowInfo(std::string_view text) { return ShowMessageFmt(G().ConfirmationCaption, text, mbIconInformation); }
int ShowErrorId(uint32_t msgId) { return ShowMessageById(G().ErrorCaption, msgId, mbIconError); }
int ShowErrorId(uint32_t msgId, TArgs args) { return ShowMessageById(G().ErrorCaption, msgId, mbIconError, args); }
int ShowErrorFmt(std::string_view text, TArgs args) {
  return ShowMessageFmt(G().ErrorCaption, text, mbIconError, args);
}
int ShowError(std::string_view text) { return ShowMessageFmt(G().ErrorCaption, text, mbIconError); }
// With boxes off this returns idOK, which counts as the user's consent.
int ConfirmWarning(std::string_view text) {
  return ShowMessageFmt(G().WarningCaption, text, mbIconWarning | mbOKCancel);
}
int ConfirmSeriousWarning(std::string_view text) {
  return ShowMessageFmt(G().SeriousWarningCaption, text, mbIconSeriousWarning | mbOKCancel);
}
// With boxes off the answer is idOK here too, so callers must allow for it besides the two
// buttons.
int AskYesNoId(uint32_t msgId) { return ShowMessageById(G().ConfirmationCaption, msgId, mbIconQuestion | mbYesNo); }
int AskYesNoId(uint32_t msgId, TArgs args) {
  return ShowMessageById(G().ConfirmationCaption, msgId, mbIconQuestion | mbYesNo, args);
}
int AskYesNoStr(std::string_view text) {
  return ShowMessageFmt(G().ConfirmationCaption, text, mbIconQuestion | mbYesNo);
}
int AskYesNoCancelId(uint32_t msgId) {
  return ShowMessageById(G().ConfirmationCaption, msgId, mbIconQuestion | mbYesNoCancel);
}
int AskYesNoCancelId(uint32_t msgId, TArgs args) {
  return ShowMessageById(G().ConfirmationCaption, msgId, mbIconQuestion | mbYesNoCancel, args);
}
int AskYesToAllNoToAllId(uint32_t msgId, TArgs args) {
  return ShowMessageById(G().ConfirmationCaption, msgId, mbIconQuestion | mbYesYesToAllNoNoToAllCancel, args);
}
int AskErrorYesNoId(uint32_t msgId, TArgs args) {
  return ShowMessageById(G().ConfirmationCaption, msgId, mbIconError | mbYesNo, args);
}
int AskErrorYesNoFmt(std::string_view text, TArgs args) {
  return ShowMessageFmt(G().ConfirmationCaption, text, mbIconError | mbYesNo, args);
}

int ControlF1Hint(IHelpControl& control, uint16_t& key) {
  if (key != kKeyF1) return idOK;
  const std::string hint = control.Hint();
  const size_t bar = hint.find('|');
  // "Name|Enter the name" shows "Enter the name"; a hint without a bar is shown whole.
  const std::string text = bar == std::string::npos ? hint : hint.substr(bar + 1);
  IHelpControl* owner = &control;
  while (owner->HelpContext() == 0 && owner->Parent()) owner = owner->Parent();
  // Owner is now the nearest control with a nonzero help context, or the topmost parent if none
  // has one.
  THelpContextGuard guard(*owner);
  // The key keeps its F1 value here, which tells the caller that no help was shown.
  if (IsBlankStr(text)) return idOK;
  // Marks the key as used before the box opens.
  key = 0;
  return ShowHelp(text);
}

int ShowControlHelpHint(IHelpControl& control) {
  if (!control.IsWindowed()) return ShowHelp(control.Hint());
  // A local F1 gets past the key test in ControlF1Hint; its clearing there reaches no caller.
  uint16_t key = kKeyF1;
  return ControlF1Hint(control, key);
}

}  // namespace hqz
