/*
 * Drives the open and save dialogs without a user: a timer fires once the dialog's event loop
 * runs, notes the folder and name on show, then accepts or rejects. The file name goes in by
 * reference as the starting point and comes back as the result. WhenShown must be called before
 * the dialog function, which returns only after the dialog has closed.
 */
#include "core/gui/file_dialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"

namespace hqz {
namespace {

TEST(FileDialogFilters, SystemFormToNameFilters) {
  // Descriptions and masks alternate between the bars. A mask already written in the description
  // is not repeated, *.* becomes *, and semicolons between masks become spaces.
  EXPECT_EQ(FileDialogNameFilters(ToCp1250("Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki|*.*")),
            (QStringList{QString::fromUtf8("Pliki tekstowe (*.txt)"), QStringLiteral("Wszystkie pliki (*)")}));
  EXPECT_EQ(FileDialogNameFilters("Obrazy|*.bmp;*.png"), QStringList{QStringLiteral("Obrazy (*.bmp *.png)")});
  EXPECT_EQ(FileDialogNameFilters(""), QStringList());
  // A description without a mask gives no filter at all.
  EXPECT_EQ(FileDialogNameFilters("Bez maski"), QStringList());
}

class FileDialogTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without its folder or file.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path();
    QFile file(folder + QStringLiteral("/a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }

  // Runs what the user does once the dialog is up.
  void WhenShown(std::function<void()> user) {
    // The dialog is the timer's context object, so the call is dropped if the dialog is destroyed
    // first. When no line edit of that name is found, shownName stays empty.
    QTimer::singleShot(0, &dialog, [this, user] {
      shownFolder = dialog.directory().absolutePath();
      if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) shownName = edit->text();
      user();
    });
  }

  QTemporaryDir dir;
  QString folder;
  TFileDialog dialog;
  QString shownFolder;
  QString shownName;
};

TEST_F(FileDialogTest, ChosenFileBecomesTheNameAndTopsTheHistory) {
  const std::string path = FromQString(folder) + "/a.txt";
  // The second entry is the chosen path in another letter case. It must vanish when the path goes
  // to the front, so the history compares names without regard to case.
  dialog.History = {"/elsewhere/b.txt", FromQString(folder) + "/A.TXT"};
  std::string fileName = path;
  WhenShown([this, path] {
    dialog.selectFile(ToQString(path));
    // QFileDialog makes accept protected; the call through QDialog still reaches the override, as
    // it is virtual.
    static_cast<QDialog&>(dialog).accept();  // the OK button
  });
  EXPECT_TRUE(OpenFileDialog(fileName, dialog, 1234, "Teksty|*.txt", "txt", ToCp1250("Otwórz plik")));
  EXPECT_EQ(fileName, path);
  EXPECT_EQ(dialog.History, (std::vector<std::string>{path, "/elsewhere/b.txt"}));
  EXPECT_EQ(shownFolder, QDir(folder).absolutePath());
  EXPECT_EQ(dialog.HelpContext, 1234);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Otwórz plik"));
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
  // Qt's own history holds folders, so the folder of b.txt is expected there and not the file.
  EXPECT_TRUE(dialog.history().contains(QStringLiteral("/elsewhere")));
}

TEST_F(FileDialogTest, CancelledDialogLeavesTheNameAlone) {
  std::string fileName = FromQString(folder) + "/a.txt";
  const std::string before = fileName;
  int shown = 0;
  WhenShown([this, &shown] {
    ++shown;
    dialog.reject();
  });
  EXPECT_FALSE(OpenFileDialog(fileName, dialog, 0, "", "txt", "x"));
  EXPECT_EQ(fileName, before);
  EXPECT_EQ(shown, 1);  // the user saw it: no second run
  EXPECT_TRUE(dialog.History.empty());
}

TEST_F(FileDialogTest, FolderNameOpensWithTheMaskOfTheDefaultExtension) {
  // The closing slash leaves no file name to offer, so the name box shows the mask made from the
  // extension "hqz".
  std::string fileName = FromQString(folder) + "/";
  WhenShown([this] { dialog.reject(); });
  OpenFileDialog(fileName, dialog, 0, "Projekty|*.hqz", "hqz", "x");
  EXPECT_EQ(shownFolder, QDir(folder).absolutePath());
  EXPECT_EQ(shownName, QStringLiteral("*.hqz"));
}

TEST_F(FileDialogTest, MissingFolderOpensInTheDefaultFolder) {
  // A fresh dialog tells which folder is the default. Of the missing path only the last part,
  // a.txt, is kept.
  const QString standard = TFileDialog().directory().absolutePath();
  std::string fileName = FromQString(folder) + "/missing/inner/a.txt";
  WhenShown([this] { dialog.reject(); });
  OpenFileDialog(fileName, dialog, 0, "", "txt", "x");
  EXPECT_EQ(shownFolder, standard);
  EXPECT_EQ(shownName, QStringLiteral("a.txt"));
}

TEST_F(FileDialogTest, SaveAsksBeforeOverwritingAndAddsTheExtension) {
  std::string fileName = FromQString(folder) + "/new";
  WhenShown([this] {
    // Has to be checked while the dialog is up; the option being off means that Qt asks before
    // overwriting.
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    dialog.selectFile(folder + QStringLiteral("/new"));
    static_cast<QDialog&>(dialog).accept();  // the OK button
  });
  EXPECT_TRUE(SaveFileDialog(fileName, dialog, 0, "Projekty|*.hqz", "hqz", "x"));
  EXPECT_EQ(fileName, FromQString(folder) + "/new.hqz");
}

}  // namespace
}  // namespace hqz
