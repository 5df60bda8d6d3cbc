#include "shell/gui/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

#include "core/base/codepage.h"
#include "core/gui/form_placement.h"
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
  setObjectName(QStringLiteral("F_Main"));
  resize(1024, 700);
  LoadFormPlacement(*this, kWindowPlacementStore);
}

void TF_Main::closeEvent(QCloseEvent* event) {
  SaveFormPlacement(*this, kWindowPlacementStore);
  QMainWindow::closeEvent(event);
}

}  // namespace hqz
