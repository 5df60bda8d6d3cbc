// The about box: its texts, the OK button only when modal, and a picture.
#include "shell/gui/about_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/base/codepage.h"
#include "core/messages/program_ids.h"
#include "core/text/string_table.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(AboutBox, ShowsTheProgramAndBothBlocks) {
  LoadDefaultStringTable();
  // True asks for the splash form; the default argument, used in the next test, gives the modal
  // box.
  TF_About box(true);
  EXPECT_EQ(box.size(), QSize(640, 430));
  EXPECT_EQ(box.windowTitle(), Q("O programie"));
  EXPECT_EQ(box.L_ApplName->text(), Q("Velto HQZ"));
  EXPECT_EQ(box.L_ApplVersion->text(), Q("wersja 4.7Pro"));
  EXPECT_EQ(box.L_FirmPhoneFax->text(), Q("tel. +48 22 000 00 00, fax +48 22 000 00 01"));
  EXPECT_EQ(box.L_ZelmorAddress->text(), Q("ul. Testowa 5\r\n30-001 Kraków"));
  EXPECT_TRUE(box.L_Authors->toolTip().startsWith(Q("Program został przygotowany")));
  EXPECT_TRUE(box.L_Authors->toolTip().contains(Q("Anna Nowak\r\nPiotr Kowalski")));
  // A child counts as visible only once its window is shown, so without this call the check on the
  // OK button would pass for the wrong reason.
  box.show();
  // The splash has no OK button.
  EXPECT_FALSE(box.Btn_Ok->isVisible());
  EXPECT_TRUE(box.L_FirmName->isVisible());
  const test::TTempDir dir("hqz_about");
  const QImage shot = box.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(640, 430));
  EXPECT_TRUE(shot.save(QString::fromStdString(dir.File("about_box.png"))));
}

TEST(AboutBox, TheModalBoxShowsItsOkButtonAndEscCloses) {
  LoadDefaultStringTable();
  TF_About box;
  bool okShown = false;
  // exec blocks until the dialog finishes, so the look at the button is queued beforehand. The
  // zero timer fires inside exec's own event loop, when the box is already shown, and reject ends
  // that loop; without it exec would not return.
  QTimer::singleShot(0, &box, [&] {
    okShown = box.Btn_Ok->isVisible();
    box.reject();
  });
  EXPECT_EQ(box.exec(), QDialog::Rejected);
  EXPECT_TRUE(okShown);
}

}  // namespace
}  // namespace hqz
