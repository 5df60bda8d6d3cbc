#include "shell/gui/main_window.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

#include "core/base/codepage.h"
#include "core/gui/progress_window.h"
#include "core/messages/program_ids.h"
#include "core/text/string_table.h"

namespace hqz {

std::string ProgramTitle() {
  return LoadStr(kStrFirmName) + " " + LoadStr(kStrProgramWord) + " " + LoadStr(kStrVersion) + " " +
         LoadStr(kStrEdition);
}

TF_Main::TF_Main(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setCentralWidget(mdi_);
  setWindowTitle(QString::fromStdString(ToUtf8(ProgramTitle())));
  // The status line: the staged progress of long work and the position panel.
  auto* progress = new TProgressPanel(this);
  auto* position = new QLabel(this);
  statusBar()->addWidget(progress, 1);
  statusBar()->addPermanentWidget(position);
  progress->Bind(position);
  resize(1024, 700);
}

}  // namespace hqz
