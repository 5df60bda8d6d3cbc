#pragma once
// Message boxes: every message, question and help text the engine shows goes
// through the routines below, which load the text of a message id (or take a
// text), format it, turn "|" into line breaks and hand it to the one message
// window the program installs. While message boxes are switched off (batch
// runs, silent parsers) every box answers 1 at once.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/format.h"

namespace hqz {

// Box flags, in the Windows message-box layout: bits 0-3 the buttons, bits
// 4-7 the kind.
enum : uint32_t {
  mbOK = 0,
  mbOKCancel = 1,
  mbAbortRetryIgnore = 2,
  mbYesNoCancel = 3,
  mbYesNo = 4,
  mbRetryCancel = 5,
  // Yes, Yes to all, No, No to all, Cancel.
  mbYesYesToAllNoNoToAllCancel = 9,
  mbIconError = 16,
  mbIconQuestion = 32,
  mbIconWarning = 48,
  mbIconInformation = 64,
  mbIconSeriousWarning = 128,
  mbTaskModal = 0x2000,
  mbRtlReading = 0x100000,
};
// Box results: the pressed button (Esc gives idCancel).
enum : int {
  idOK = 1,
  idCancel = 2,
  idAbort = 3,
  idRetry = 4,
  idIgnore = 5,
  idYes = 6,
  idNo = 7,
  idNoToAll = 13,
  idYesToAll = 14,
};

// The program's message window. The gui implements it over its own window and
// installs it at start-up; it shows the text (code page 1250, with "!" markup,
// lines broken by CR LF) modally under the caption, gives the keyboard focus
// and the active window back afterwards, also when it fails, and answers the
// id of the pressed button.
class IMessageBoxes {
 public:
  virtual ~IMessageBoxes() = default;
  virtual int Show(const std::string& text, const std::string& caption, uint32_t flags) = 0;
};

// Installs the message window (not owned; none is allowed) and returns the previous one.
IMessageBoxes* InstallMessageBoxes(IMessageBoxes* boxes);
IMessageBoxes* InstalledMessageBoxes();

bool MessageBoxesEnabled();
void SetMessageBoxesEnabled(bool enabled);

// Switches message boxes on or off for its lifetime and restores the previous
// state when it ends, also when an exception passes.
class TMessageBoxesSwitch {
 public:
  explicit TMessageBoxesSwitch(bool enabled);
  ~TMessageBoxesSwitch();
  TMessageBoxesSwitch(const TMessageBoxesSwitch&) = delete;
  TMessageBoxesSwitch& operator=(const TMessageBoxesSwitch&) = delete;

 private:
  bool saved_;
};

// The string-table text of a message id (its low word) formatted with Args.
// When the text does not fit its arguments the text is given as stored, so a
// wrong format never stops a message from being shown.
std::string FormatMessageId(uint32_t msgId, std::initializer_list<TFormatArg> args);

// Loads the text of MsgId, formats it when arguments are given, then turns
// every "|" into a line break (so a "|" inside an argument breaks the line
// too) and shows it task-modal. Answers 1 at once while boxes are off.
int ShowMessageById(const std::string& caption, uint32_t msgId, uint32_t flags);
int ShowMessageById(const std::string& caption, uint32_t msgId, uint32_t flags, std::initializer_list<TFormatArg> args);
// The same for a text given directly; here "|" becomes a line break before the
// formatting, so a "|" inside an argument stays.
int ShowMessageFmt(const std::string& caption, std::string_view text, uint32_t flags);
int ShowMessageFmt(const std::string& caption, std::string_view text, uint32_t flags,
                   std::initializer_list<TFormatArg> args);
// Hands a finished text to the installed message window (adding the reading
// flag when the program reads right to left); 1 when none is installed.
int ShowMessageWindow(const std::string& text, const std::string& caption, uint32_t flags);

// The boxes of each kind, under the captions that InitMessageCaptions fills.
int ShowHelpId(uint32_t msgId);
int ShowHelpId(uint32_t msgId, std::initializer_list<TFormatArg> args);
int ShowHelp(std::string_view text);
int ShowInfoId(uint32_t msgId);
int ShowInfoId(uint32_t msgId, std::initializer_list<TFormatArg> args);
int ShowInfo(std::string_view text);
int ShowErrorId(uint32_t msgId);
int ShowErrorId(uint32_t msgId, std::initializer_list<TFormatArg> args);
int ShowErrorFmt(std::string_view text, std::initializer_list<TFormatArg> args);
int ShowError(std::string_view text);
int ConfirmWarning(std::string_view text);
int ConfirmSeriousWarning(std::string_view text);
int AskYesNoId(uint32_t msgId);
int AskYesNoId(uint32_t msgId, std::initializer_list<TFormatArg> args);
int AskYesNoStr(std::string_view text);
int AskYesNoCancelId(uint32_t msgId);
int AskYesNoCancelId(uint32_t msgId, std::initializer_list<TFormatArg> args);
// The question with Yes, Yes to all, No, No to all and Cancel.
int AskYesToAllNoToAllId(uint32_t msgId, std::initializer_list<TFormatArg> args);
int AskErrorYesNoId(uint32_t msgId, std::initializer_list<TFormatArg> args);
int AskErrorYesNoFmt(std::string_view text, std::initializer_list<TFormatArg> args);

// What the F1 help needs of a control; the gui adapts its widgets to it.
class IHelpControl {
 public:
  virtual ~IHelpControl() = default;
  // The hint: a short text, "|", and the long text that F1 shows.
  virtual std::string Hint() const = 0;
  virtual int HelpContext() const = 0;
  virtual void SetHelpContext(int context) = 0;
  // None at the top.
  virtual IHelpControl* Parent() const = 0;
  virtual bool IsWindowed() const = 0;
};

inline constexpr uint16_t kKeyF1 = 112;

// F1 on a control: shows the part of its hint after the first "|" (the whole
// hint without "|") in a help box and consumes the key (Key becomes 0); a
// blank text leaves the key alone. The nearest control up the parent chain
// with a help context (or the topmost) has its context set to -1 meanwhile, so
// that the standard help does not fire as well. Other keys do nothing.
// Answers the box result, else 1.
int ControlF1Hint(IHelpControl& control, uint16_t& key);
// Help for a control: F1 on a windowed control, the whole hint otherwise.
int ShowControlHelpHint(IHelpControl& control);

}  // namespace hqz
