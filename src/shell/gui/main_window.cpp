#include "shell/gui/main_window.h"

#include <QMdiArea>

#include "core/codepage.h"
#include "core/string_table.h"

namespace hqz {

std::string ProgramTitle() { return LoadStr(700) + " " + LoadStr(720) + " " + LoadStr(721) + " " + LoadStr(723); }

TF_Main::TF_Main(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setCentralWidget(mdi_);
  setWindowTitle(QString::fromStdString(ToUtf8(ProgramTitle())));
  resize(1024, 700);
}

}  // namespace hqz
