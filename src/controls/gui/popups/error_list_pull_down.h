#pragma once
// The drop-down window under the diagnostics panel of the data windows: the
// error list of the error module in a frame with a shadow. Enter or Esc, and
// the list losing the focus, close it; closing frees it. It keeps the
// program-wide message-box switch as it was when it was made and puts it
// back when it is activated and when it goes.
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace hqz {

class TErrList;

// Its place for an owner control at Owner (screen coordinates) on a screen
// of Screen: at least a third of the screen wide, a third of the screen high
// less the owner's height; below the owner where it fits, else above; left
// edges aligned where it fits, else right edges, else centred.
QRect ErrorListPullDownRect(const QRect& owner, const QSize& screen);

class TF_ErrorListPullDown : public QWidget {
  Q_OBJECT
 public:
  explicit TF_ErrorListPullDown(QWidget* owner);
  ~TF_ErrorListPullDown() override;

  TErrList* ErrList() const { return list_; }
  bool RememberedMessageBoxes() const { return messageBoxes_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TErrList* list_;
  bool messageBoxes_;
};

}  // namespace hqz
