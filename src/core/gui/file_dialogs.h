#pragma once
// The program's open and save dialogs: a folder name opens with a mask of the
// default extension, a folder that does not exist gives way to the dialog's
// default folder, and the chosen file goes to the top of the dialog's history.
#include <QFileDialog>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace hqz {

// A file dialog with the history of the files chosen in it (code page 1250,
// most recent first) and the help context it was last run with.
class TFileDialog : public QFileDialog {
 public:
  explicit TFileDialog(QWidget* parent = nullptr);

  std::vector<std::string> History;
  int HelpContext = 0;
};

// The filter in the system's form, description and masks alternating between
// "|" ("Texts (*.txt)|*.txt|All files|*.*"), as the dialog's name filters;
// masks are separated by ";" and "*.*" stands for every file.
QStringList FileDialogNameFilters(std::string_view filter);

// Runs the dialog for opening (or saving) a file and returns true when the
// user chose one, which then becomes fileName (code page 1250). The dialog
// starts at fileName, or, when fileName ends in a folder separator, at that
// folder with the mask "*." + defaultExt; in the folder of fileName, or in the
// dialog's default folder when that folder does not exist. Saving asks
// before overwriting a file.
bool OpenFileDialog(std::string& fileName, TFileDialog& dialog, int helpContext, std::string_view filter,
                    std::string_view defaultExt, std::string_view title);
bool SaveFileDialog(std::string& fileName, TFileDialog& dialog, int helpContext, std::string_view filter,
                    std::string_view defaultExt, std::string_view title);

}  // namespace hqz
