/*
 * Runs the open and save dialogs on a TFileDialog that the caller supplies and that carries the
 * history of chosen files. The given name is split into a folder and a file to preselect, and the
 * filter text is turned into Qt's form. The dialog then runs, a second time without the name if it
 * closed before the user could work in it. An accepted file goes back through fileName and into
 * the history.
 */
#include "core/gui/file_dialogs.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "core/gui/qt_canvas.h"
#include "core/text/window_texts.h"

namespace hqz {

namespace {

// Notes that the user saw and worked in the dialog: the dialog was shown,
// or the selection, the folder or the file type changed.
class TWorkWatch : public QObject {
 public:
  // The watch lives for one round while the dialog lives on. Passing this as the context ends the
  // connections with the watch, so no later signal reaches a destroyed object.
  explicit TWorkWatch(QFileDialog& dialog) : dialog_(dialog) {
    dialog.installEventFilter(this);
    connect(&dialog, &QFileDialog::currentChanged, this, [this] { Worked = true; });
    connect(&dialog, &QFileDialog::directoryEntered, this, [this] { Worked = true; });
    connect(&dialog, &QFileDialog::filterSelected, this, [this] { Worked = true; });
  }
  ~TWorkWatch() override { dialog_.removeEventFilter(this); }

  bool Worked = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) Worked = true;
    // False lets the event go on to the dialog; the filter only observes.
    return false;
  }

 private:
  QFileDialog& dialog_;
};

size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

QString FolderPath(std::string_view folder) {
  QString path = ToQString(folder);
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return path;
}

void SetHistory(TFileDialog& dialog) {
  QStringList folders;
  for (const std::string& file : dialog.History) {
    const size_t slash = LastSeparator(file);
    // A bare file name has no folder to offer. The check for an empty folder below drops files
    // directly under the root, such as "/a.txt".
    if (slash == std::string::npos) continue;
    const QString folder = FolderPath(std::string_view(file).substr(0, slash));
    if (!folder.isEmpty() && !folders.contains(folder)) folders << folder;
  }
  dialog.setHistory(folders);
}

// fileName is both the suggestion and the result: it changes only when a file is accepted, so a
// cancelled dialog leaves it as it was.
bool RunFileDialog(bool save, std::string& fileName, TFileDialog& dialog, int helpContext, std::string_view filter,
                   std::string_view defaultExt, std::string_view title) {
  std::string name = fileName;
  if (!name.empty() && (name.back() == '\\' || name.back() == '/')) name += "*." + std::string(defaultExt);

  dialog.HelpContext = helpContext;
  dialog.setWindowTitle(ToQString(title));
  dialog.setDefaultSuffix(ToQString(defaultExt));
  dialog.setNameFilters(FileDialogNameFilters(filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setSizeGripEnabled(true);
  SetHistory(dialog);

  const size_t slash = LastSeparator(name);
  // A separator at position 0 is kept, so "/a.txt" gives the folder "/" and not an empty one,
  // which would mean no folder.
  std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash == 0 ? 1 : slash);
  std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  // A folder that does not exist is dropped but the file name stays, and the dialog keeps the
  // directory it already has.
  if (!folder.empty() && !QFileInfo(FolderPath(folder)).isDir()) folder.clear();

  for (int round = 0; round < 2; ++round) {
    // Made anew in each round, so Worked starts false and tells only of this run of the dialog.
    TWorkWatch watch(dialog);
    if (!folder.empty()) dialog.setDirectory(FolderPath(folder));
    dialog.selectFile(ToQString(file));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      fileName = FromQString(dialog.selectedFiles().first());
      MoveToFront(fileName, dialog.History);
      return true;
    }
    // A dialog that was shown was closed by the user, and that answer stands. Without this test a
    // cancelled dialog would open again.
    if (watch.Worked) return false;
    // The dialog could not show the name it was given: once more without it.
    folder.clear();
    file.clear();
  }
  return false;
}

}  // namespace

TFileDialog::TFileDialog(QWidget* parent) : QFileDialog(parent) {}

// Pairs of description and masks: "Text|*.txt;*.log" becomes "Text (*.txt *.log)". A last part
// without a partner is ignored, so an empty filter gives an empty list.
QStringList FileDialogNameFilters(std::string_view filter) {
  QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QStringList masks;
    for (QString mask : parts[i + 1].split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
      mask = mask.trimmed();
      // In Qt "*.*" would match only names with a dot; "*" takes every name.
      if (mask == QLatin1String("*.*")) mask = QStringLiteral("*");
      if (!mask.isEmpty()) masks << mask;
    }
    if (masks.isEmpty()) masks << QStringLiteral("*");
    const QString list = masks.join(QLatin1Char(' '));
    const QString suffix = QStringLiteral("(") + list + QStringLiteral(")");
    // A description that already ends with the same mask list does not get it twice: "Text
    // (*.txt)|*.txt" stays "Text (*.txt)". The outer trim removes the leading space left by an
    // empty description.
    out << (description.endsWith(suffix) ? description : description + QStringLiteral(" ") + suffix).trimmed();
  }
  return out;
}

bool OpenFileDialog(std::string& fileName, TFileDialog& dialog, int helpContext, std::string_view filter,
                    std::string_view defaultExt, std::string_view title) {
  return RunFileDialog(false, fileName, dialog, helpContext, filter, defaultExt, title);
}

bool SaveFileDialog(std::string& fileName, TFileDialog& dialog, int helpContext, std::string_view filter,
                    std::string_view defaultExt, std::string_view title) {
  return RunFileDialog(true, fileName, dialog, helpContext, filter, defaultExt, title);
}

}  // namespace hqz
