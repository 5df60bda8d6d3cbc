#pragma once
// The main window: the MDI frame of the program.
#include <QMainWindow>
#include <string>

class QMdiArea;

namespace hqz {

// It comes back where it was closed (its placement is stored as "F_Main").
class TF_Main : public QMainWindow {
  Q_OBJECT
 public:
  explicit TF_Main(QWidget* parent = nullptr);
  QMdiArea* MdiArea() const { return mdi_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QMdiArea* mdi_;
};

// The program's title: the firm, the program and its edition ("Velto HQZ 4.7 Pro").
std::string ProgramTitle();

}  // namespace hqz
