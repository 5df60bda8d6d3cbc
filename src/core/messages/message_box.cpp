#include "core/messages/message_box.h"

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/messages/message_ids.h"
#include "core/values/no_value.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

using TArgs = std::initializer_list<TFormatArg>;

// Text formatted with Args; the text as it stands when the two do not fit.
std::string FormatOrRaw(const std::string& Text, TArgs Args) {
  try {
    return Format(Text, Args);
  } catch (const EConvertError&) {
    return Text;
  }
}

int ById(const std::string& Caption, uint32_t MsgId, uint32_t Flags, const TArgs* Args) {
  if (!MessageBoxesEnabled()) return idOK;
  std::string text = LoadStr(MessageStrId(MsgId));
  if (Args) text = FormatOrRaw(text, *Args);
  return ShowMessageWindow(BreakLines(text), Caption, Flags | mbTaskModal);
}

int ByText(const std::string& Caption, std::string_view Text, uint32_t Flags, const TArgs* Args) {
  if (!MessageBoxesEnabled()) return idOK;
  std::string text = BreakLines(Text);
  if (Args) text = FormatOrRaw(text, *Args);
  return ShowMessageWindow(text, Caption, Flags | mbTaskModal);
}

const TCoreGlobals& G() { return CoreGlobals(); }

// Restores a control's help context when F1 handling ends.
class THelpContextGuard {
 public:
  explicit THelpContextGuard(IHelpControl& Control) : control_(Control), saved_(Control.HelpContext()) {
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

IMessageBoxes* InstallMessageBoxes(IMessageBoxes* Boxes) {
  IMessageBoxes* previous = CoreGlobals().MessageBoxes;
  CoreGlobals().MessageBoxes = Boxes;
  return previous;
}

IMessageBoxes* InstalledMessageBoxes() { return CoreGlobals().MessageBoxes; }

bool MessageBoxesEnabled() { return CoreGlobals().MessageBoxesEnabled; }
void SetMessageBoxesEnabled(bool Enabled) { CoreGlobals().MessageBoxesEnabled = Enabled; }

TMessageBoxesSwitch::TMessageBoxesSwitch(bool Enabled) : saved_(MessageBoxesEnabled()) {
  SetMessageBoxesEnabled(Enabled);
}
TMessageBoxesSwitch::~TMessageBoxesSwitch() { SetMessageBoxesEnabled(saved_); }

std::string FormatMessageId(uint32_t MsgId, TArgs Args) { return FormatOrRaw(LoadStr(MessageStrId(MsgId)), Args); }

int ShowMessageById(const std::string& Caption, uint32_t MsgId, uint32_t Flags) {
  return ById(Caption, MsgId, Flags, nullptr);
}
int ShowMessageById(const std::string& Caption, uint32_t MsgId, uint32_t Flags, TArgs Args) {
  return ById(Caption, MsgId, Flags, &Args);
}
int ShowMessageFmt(const std::string& Caption, std::string_view Text, uint32_t Flags) {
  return ByText(Caption, Text, Flags, nullptr);
}
int ShowMessageFmt(const std::string& Caption, std::string_view Text, uint32_t Flags, TArgs Args) {
  return ByText(Caption, Text, Flags, &Args);
}

int ShowMessageWindow(const std::string& Text, const std::string& Caption, uint32_t Flags) {
  if (G().RightToLeftReading) Flags |= mbRtlReading;
  IMessageBoxes* boxes = G().MessageBoxes;
  return boxes ? boxes->Show(Text, Caption, Flags) : idOK;
}

int ShowHelpId(uint32_t MsgId) { return ShowMessageById(G().HelpCaption, MsgId, mbIconInformation); }
int ShowHelpId(uint32_t MsgId, TArgs Args) {
  return ShowMessageById(G().HelpCaption, MsgId, mbIconInformation, Args);
}
int ShowHelp(std::string_view Text) { return ShowMessageFmt(G().HelpCaption, Text, mbIconInformation); }
int ShowInfoId(uint32_t MsgId) { return ShowMessageById(G().ConfirmationCaption, MsgId, mbIconInformation); }
int ShowInfoId(uint32_t MsgId, TArgs Args) {
  return ShowMessageById(G().ConfirmationCaption, MsgId, mbIconInformation, Args);
}
int ShowInfo(std::string_view Text) { return ShowMessageFmt(G().ConfirmationCaption, Text, mbIconInformation); }
int ShowErrorId(uint32_t MsgId) { return ShowMessageById(G().ErrorCaption, MsgId, mbIconError); }
int ShowErrorId(uint32_t MsgId, TArgs Args) { return ShowMessageById(G().ErrorCaption, MsgId, mbIconError, Args); }
int ShowErrorFmt(std::string_view Text, TArgs Args) {
  return ShowMessageFmt(G().ErrorCaption, Text, mbIconError, Args);
}
int ShowError(std::string_view Text) { return ShowMessageFmt(G().ErrorCaption, Text, mbIconError); }
int ConfirmWarning(std::string_view Text) {
  return ShowMessageFmt(G().WarningCaption, Text, mbIconWarning | mbOKCancel);
}
int ConfirmSeriousWarning(std::string_view Text) {
  return ShowMessageFmt(G().SeriousWarningCaption, Text, mbIconSeriousWarning | mbOKCancel);
}
int AskYesNoId(uint32_t MsgId) { return ShowMessageById(G().ConfirmationCaption, MsgId, mbIconQuestion | mbYesNo); }
int AskYesNoId(uint32_t MsgId, TArgs Args) {
  return ShowMessageById(G().ConfirmationCaption, MsgId, mbIconQuestion | mbYesNo, Args);
}
int AskYesNoStr(std::string_view Text) {
  return ShowMessageFmt(G().ConfirmationCaption, Text, mbIconQuestion | mbYesNo);
}
int AskYesNoCancelId(uint32_t MsgId) {
  return ShowMessageById(G().ConfirmationCaption, MsgId, mbIconQuestion | mbYesNoCancel);
}
int AskYesNoCancelId(uint32_t MsgId, TArgs Args) {
  return ShowMessageById(G().ConfirmationCaption, MsgId, mbIconQuestion | mbYesNoCancel, Args);
}
int AskErrorYesNoId(uint32_t MsgId, TArgs Args) {
  return ShowMessageById(G().ConfirmationCaption, MsgId, mbIconError | mbYesNo, Args);
}
int AskErrorYesNoFmt(std::string_view Text, TArgs Args) {
  return ShowMessageFmt(G().ConfirmationCaption, Text, mbIconError | mbYesNo, Args);
}

int ControlF1Hint(IHelpControl& Control, uint16_t& Key) {
  if (Key != KeyF1) return idOK;
  const std::string hint = Control.Hint();
  const size_t bar = hint.find('|');
  const std::string text = bar == std::string::npos ? hint : hint.substr(bar + 1);
  IHelpControl* owner = &Control;
  while (owner->HelpContext() == 0 && owner->Parent()) owner = owner->Parent();
  THelpContextGuard guard(*owner);
  if (IsBlankStr(text)) return idOK;
  Key = 0;
  return ShowHelp(text);
}

int ShowControlHelpHint(IHelpControl& Control) {
  if (!Control.IsWindowed()) return ShowHelp(Control.Hint());
  uint16_t key = KeyF1;
  return ControlF1Hint(Control, key);
}

}  // namespace hqz
