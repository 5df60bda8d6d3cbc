#pragma once
// What the project document asks of the windows: the save question, the
// file dialogs, the options window, the main window's caption, its
// recent-files list, its close-all-windows action and its "about to write"
// notice, and the stop and start of the autosave timer. The shell
// implements it over its windows and installs it on the document; tests
// answer it. Without one, every question answers as cancelled and nothing
// is shown.
#include <cstdint>
#include <string>

namespace hqz {

class TFontObject;

// A file dialog of the document.
struct TDocumentFileDialog {
  bool Save = false;        // the save dialog, else the open dialog
  std::string Title;        // "Otwórz dane" or "Zachowaj dane"
  std::string Filter;       // "Pliki danych (*.hxd)|*.hxd|Wszystkie pliki (*.*)|*.*"
  std::string DefaultExt;   // "hxd"
  int32_t HelpContext = 0;  // 60000 (open) or 60010 (save)
};

class IProjectDocumentUi {
 public:
  // Text is the save question with the project's name; the answer is idYes,
  // idNo or idCancel (core/messages/message_box.h).
  virtual int AskSaveCurrent(const std::string& text) = 0;
  // FileName is the start name; true with the chosen file in it.
  virtual bool SelectFile(const TDocumentFileDialog& dialog, std::string& fileName) = 0;
  // The options window over the program options (its font choice offers
  // the fixed-pitch scalable fonts and starts from Font); true on OK with
  // the chosen font in Font.
  virtual bool EditOptions(TFontObject& font) = 0;
  // The main window's children are told that the table font changed.
  virtual void TableFontChanged() = 0;

  virtual void SetCaption(const std::string& caption) = 0;
  // The recent-files list: a name added at the top (an entry already there
  // moves to the top) or removed.
  virtual void AddRecentFile(const std::string& fileName) = 0;
  virtual void RemoveRecentFile(const std::string& fileName) = 0;
  // Every data window closes (before the project is cleared).
  virtual void CloseAllWindows() = 0;
  // The active data window finishes what it is editing before the project is written.
  virtual void BeforeProjectWrite() = 0;
  // The autosave timer (the common data counts its minutes).
  virtual void StopAutoSave() = 0;
  virtual void StartAutoSave() = 0;

 protected:
  ~IProjectDocumentUi() = default;
};

}  // namespace hqz
