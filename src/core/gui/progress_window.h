#pragma once
// The screen side of the program-wide progress reporter and position line:
// adaptors that let them drive Qt widgets, and the status-bar panel that
// shows a running operation (its caption, the bar and the percentage). A
// window binds its panel for as long as its status bar shows progress.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <memory>

#include "core/views/progress.h"

namespace hqz {

// Any widget as a control the progress shows, hides and repaints. A widget
// that is gone is left alone.
class TQtProgressControl : public IProgressControl {
 public:
  explicit TQtProgressControl(QWidget* widget) : widget_(widget) {}
  bool IsVisible() const override { return widget_ && !widget_->isHidden(); }
  void SetVisible(bool visible) override;
  void Repaint() override;

 private:
  QPointer<QWidget> widget_;
};

// A label showing a code-page-1250 text.
class TQtProgressText : public IProgressText {
 public:
  explicit TQtProgressText(QLabel* label) : label_(label) {}
  bool IsVisible() const override { return label_ && !label_->isHidden(); }
  void SetVisible(bool visible) override;
  void Repaint() override;
  void SetText(const std::string& text) override;

 private:
  QPointer<QLabel> label_;
};

class TQtProgressBar : public IProgressBar {
 public:
  explicit TQtProgressBar(QProgressBar* bar) : bar_(bar) {}
  bool IsVisible() const override { return bar_ && !bar_->isHidden(); }
  void SetVisible(bool visible) override;
  void Repaint() override;
  void SetRange(int32_t min, int32_t max) override;
  int32_t Position() const override { return bar_ ? bar_->value() : 0; }
  void SetPosition(int32_t position) override;

 private:
  QPointer<QProgressBar> bar_;
};

// The progress panel of a status bar: caption, bar and percentage, hidden
// while no operation runs.
class TProgressPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TProgressPanel(QWidget* parent = nullptr);
  // Unbinds the panel when it is still the one bound.
  ~TProgressPanel() override;

  QLabel* CaptionLabel() const { return caption_; }
  QProgressBar* Bar() const { return bar_; }
  QLabel* PercentLabel() const { return percent_; }

  // Makes ApplProgress() drive this panel and the status line's position
  // panel (which ApplPosLine() writes to as well); either panel may be null.
  void Bind(QLabel* positionPanel, QWidget* statusPanel = nullptr);
  // Hands the controls back when they are still this panel's.
  void Unbind();
  bool Bound() const;

 private:
  QLabel* caption_;
  QProgressBar* bar_;
  QLabel* percent_;
  TQtProgressControl panelControl_;
  TQtProgressText captionControl_;
  TQtProgressText percentControl_;
  TQtProgressBar barControl_;
  std::unique_ptr<TQtProgressText> positionControl_;
  std::unique_ptr<TQtProgressControl> statusControl_;
};

}  // namespace hqz
