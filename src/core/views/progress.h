#pragma once
// Progress of long operations (opening and saving projects, calculation,
// search, printing, loading catalogues) shown in the status bar of the window
// in front: a caption, a bar with its percentage and, optionally, a second
// bar for the whole run. A stage of an operation is mapped into a share of
// the bar, so nested work reports 0..100 % of its own while the bar moves
// through the stage's share. A second object shows a short position or status
// text in a status panel.
//
// The engine drives the controls through the small interfaces below, which
// the gui implements over its widgets; any control may be missing. While the
// program terminates (CoreGlobals().Terminating) no control is touched.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/base/format.h"

namespace hqz {

class TObjectCollection;

// A control the progress display shows, hides and repaints.
class IProgressControl {
 public:
  virtual ~IProgressControl() = default;
  // The control's own visibility flag (not whether its window is on screen).
  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // Paints the control at once.
  virtual void Repaint() = 0;
};

// A control that shows a code-page-1250 text.
class IProgressText : public IProgressControl {
 public:
  virtual void SetText(const std::string& text) = 0;
};

class IProgressBar : public IProgressControl {
 public:
  virtual void SetRange(int32_t min, int32_t max) = 0;
  virtual int32_t Position() const = 0;
  virtual void SetPosition(int32_t position) = 0;
};

class TApplProgress {
 public:
  // Binds the controls (none owned; any may be null). The status panel is
  // kept for windows that rebind the controls.
  void SetControls(IProgressControl* statusPanel, IProgressText* captionControl, IProgressText* percentLabel,
                   IProgressBar* bar, IProgressControl* progressPanel, IProgressControl* positionPanel);
  // The second bar of a whole run and its label (not owned; null unbinds).
  void SetOverallControls(IProgressBar* overallBar, IProgressText* overallLabel);

  // The share of the bar given to the running stage, in percent.
  void SetOptions(uint8_t from, uint8_t to);
  // The share of the overall bar given to the whole operation.
  void SetOptions2(uint8_t from, uint8_t to);

  // Starts (or restarts) a progress: the stage range becomes 0..100, the
  // progress panel replaces the position panel and the caption is shown after
  // a blank, a "%s" in it removed.
  void Start(const std::string& caption);
  // Start with the string-table text of a message id.
  void StartId(uint32_t id);
  // Hides the progress and gives the position panel back when it was shown.
  void Stop();
  // Percent (0..100 of the stage) moves the bar to its place in the stage range.
  void SetPosition(int32_t percent);
  // SetPosition of the rounded percent; fits OnProgress of object collections.
  // Cancel is left unchanged.
  void SetPositionFloat(const TObjectCollection& sender, bool& cancel, double percent);
  // The overall percentage of the last position, 0..100.
  double OverallPercent() const;
  // The bar's position as a percentage of the stage; -1 without a bar, while
  // terminating or with an empty stage range.
  int32_t GetPosition() const;
  void SetCaption(const std::string& text);
  void SetCaptionFmt(std::string_view format, std::initializer_list<TFormatArg> args);
  void SetCaptionFmtId(uint32_t id, std::initializer_list<TFormatArg> args);
  // With a known Total: SetDone(Done + Amount).
  void StepBy(double amount);
  // Done := Amount; with a known Total the position becomes Amount / Total (at most 100 %).
  void SetDone(double amount);

  // The amount of work of the running operation, set by the caller; 0 when not known.
  double Total = 0;
  double Done() const { return done_; }
  bool Active() const { return active_; }
  int32_t Percent() const { return percent_; }
  uint8_t StageFrom() const { return stageFrom_; }
  uint8_t StageTo() const { return stageTo_; }
  uint8_t OverallFrom() const { return overallFrom_; }
  uint8_t OverallTo() const { return overallTo_; }
  // The bound stage bar, so that a window can tell whether its controls are still the ones bound.
  IProgressBar* Bar() const { return bar_; }
  // The bound status panel, which the status-line option shows and hides.
  IProgressControl* StatusPanel() const { return statusPanel_; }

 private:
  IProgressControl* progressPanel_ = nullptr;
  IProgressControl* positionPanel_ = nullptr;
  IProgressControl* statusPanel_ = nullptr;
  IProgressText* captionControl_ = nullptr;
  IProgressBar* bar_ = nullptr;
  IProgressText* percentLabel_ = nullptr;
  double done_ = 0;
  uint8_t stageFrom_ = 0;
  uint8_t stageTo_ = 100;
  uint8_t overallFrom_ = 0;
  uint8_t overallTo_ = 0;
  bool positionPanelWasVisible_ = false;
  bool active_ = false;
  IProgressBar* overallBar_ = nullptr;
  IProgressText* overallLabel_ = nullptr;
  int32_t percent_ = 0;
};

// A short position or status text in a status panel.
class TApplPosLine {
 public:
  // The panel (not owned; null unbinds).
  void SetPanel(IProgressText* panel);
  // Stores the text; the panel shows it and is visible only while it is not empty.
  void SetText(const std::string& text);
  void SetTextFmt(std::string_view format, std::initializer_list<TFormatArg> args);
  const std::string& Text() const { return text_; }
  IProgressText* Panel() const { return panel_; }

 private:
  std::string text_;
  IProgressText* panel_ = nullptr;
};

// The program-wide reporter and position line, created on first use.
TApplProgress& ApplProgress();

// The program's progress started with a caption for the scope's lifetime;
// leaving it, also by an exception, gives the stage range back whole and
// stops the progress.
class TApplProgressScope {
 public:
  explicit TApplProgressScope(const std::string& caption) { ApplProgress().Start(caption); }
  ~TApplProgressScope() {
    ApplProgress().SetOptions(0, 100);
    ApplProgress().Stop();
  }
  TApplProgressScope(const TApplProgressScope&) = delete;
  TApplProgressScope& operator=(const TApplProgressScope&) = delete;
};
TApplPosLine& ApplPosLine();

// The percentage as the progress labels show it: width 5, one decimal, "%".
std::string ProgressPercentText(double percent);

}  // namespace hqz
