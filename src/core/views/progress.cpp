/*
 * Turns the percentages an operation reports into bar positions, labels and captions on whichever
 * controls are bound. SetDone and StepBy divide the work done by Total and end in SetPosition,
 * which maps the percentage into the stage's share of the bar and that result into the overall
 * bar's share. Start sets Total to 0 and the stage range to 0..100, so a caller sets Total and
 * calls SetOptions after Start, not before. The position line works separately, and both shared
 * objects are held in CoreGlobals.
 */
#include "core/views/progress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/messages/message_ids.h"
#include "core/text/string_table.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

bool Terminating() { return CoreGlobals().Terminating; }

// Rounded halves to even and kept inside the 32-bit range, so that an absurd
// amount cannot overflow the conversion.
int32_t RoundToInt(double x) {
  // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
  if (std::isnan(x)) return 0;
  const double r = RoundHalfEven(x);
  if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

double Limit100(double x) { return std::clamp(x, 0.0, 100.0); }

}  // namespace

std::string ProgressPercentText(double percent) { return FloatValueToStr(5, 1, percent) + "%"; }

// ---- progress ----

void TApplProgress::SetControls(IProgressControl* statusPanel, IProgressText* captionControl,
                                IProgressText* percentLabel, IProgressBar* bar, IProgressControl* progressPanel,
                                IProgressControl* positionPanel) {
  // Only the pointers are stored; the range and visibility of a newly bound bar are set by the
  // next Start.
  statusPanel_ = statusPanel;
  captionControl_ = captionControl;
  percentLabel_ = percentLabel;
  bar_ = bar;
  progressPanel_ = progressPanel;
  positionPanel_ = positionPanel;
}

void TApplProgress::SetOverallControls(IProgressBar* overallBar, IProgressText* overallLabel) {
  overallBar_ = overallBar;
  overallLabel_ = overallLabel;
}

void TApplProgress::SetOptions(uint8_t from, uint8_t to) {
  stageFrom_ = from;
  stageTo_ = to;
}

void TApplProgress::SetOptions2(uint8_t from, uint8_t to) {
  overallFrom_ = from;
  overallTo_ = to;
}

void TApplProgress::Start(const std::string& caption) {
  // The counters are reset even while terminating, as that touches no control.
  percent_ = 0;
  done_ = 0;
  Total = 0;
  if (Terminating()) return;
  stageFrom_ = 0;
  stageTo_ = 100;
  if (progressPanel_) {
    progressPanel_->SetVisible(true);
    progressPanel_->Repaint();
  }
  // Remembered before the panel is hidden, because Stop gives it back only when it was visible
  // here.
  positionPanelWasVisible_ = positionPanel_ && positionPanel_->IsVisible();
  if (positionPanel_) {
    positionPanel_->SetVisible(false);
    positionPanel_->Repaint();
  }
  if (captionControl_) {
    // A caption that is not a valid format (a lone "%", say) is shown as it is
    // instead of failing the operation that reports.
    std::string text;
    try {
      text = Format(caption, {""});
    } catch (const EConvertError&) {
      text = caption;
    }
    captionControl_->SetText(" " + text);
    captionControl_->Repaint();
  }
  if (bar_) {
    bar_->SetRange(0, 100);
    bar_->SetVisible(true);
    bar_->Repaint();
  }
  // Needs the stage range and the bar's range set above; with 0..100 in force it puts the bar at
  // 0.
  SetPosition(0);
  active_ = true;
}

void TApplProgress::StartId(uint32_t id) { Start(LoadStr(MessageStrId(id))); }

void TApplProgress::Stop() {
  if (Terminating()) return;
  if (progressPanel_) progressPanel_->SetVisible(false);
  if (captionControl_) captionControl_->SetText("");
  if (bar_) bar_->SetVisible(false);
  if (positionPanel_ && positionPanelWasVisible_) positionPanel_->SetVisible(true);
  // The percentage and the stage range are kept, so OverallPercent still answers for the last
  // position.
  done_ = 0;
  Total = 0;
  active_ = false;
}

void TApplProgress::SetPosition(int32_t percent) {
  // Stored before the checks, so Percent and OverallPercent work without a bar as well.
  percent_ = percent;
  if (!bar_ || Terminating()) return;
  // With SetOptions(20, 60), 50 % of the stage gives 50 / 100 * 40 + 20 = 40 on the bar. The clamp
  // catches a percentage outside 0..100 that would leave the scale.
  const double x = Limit100(percent / 100.0 * (stageTo_ - stageFrom_) + stageFrom_);
  if (percentLabel_) {
    percentLabel_->SetText(ProgressPercentText(x));
    percentLabel_->Repaint();
  }
  bar_->SetPosition(RoundToInt(x));
  bar_->Repaint();
  if (overallBar_) {
    const double overall = OverallPercent();
    if (overallLabel_) {
      overallLabel_->SetText(ProgressPercentText(overall));
      overallLabel_->Repaint();
    }
    overallBar_->SetPosition(RoundToInt(overall));
    overallBar_->Repaint();
  }
}

void TApplProgress::SetPositionFloat(const TObjectCollection&, bool&, double percent) {
  SetPosition(RoundToInt(percent));
}

double TApplProgress::OverallPercent() const {
  const double stage = percent_ / 100.0 * (stageTo_ - stageFrom_) + stageFrom_;
  return Limit100(stage / 100.0 * (overallTo_ - overallFrom_) + overallFrom_);
}

int32_t TApplProgress::GetPosition() const {
  if (!bar_ || Terminating() || stageFrom_ >= stageTo_) return -1;
  // Reverses the mapping of SetPosition from the bar's whole number, so the answer can differ from
  // Percent: in a stage of 20..60, 34 % is 33.6, the bar holds 34, and 14 / 40 reads back as 35.
  return RoundToInt(static_cast<double>(bar_->Position() - stageFrom_) / (stageTo_ - stageFrom_) * 100.0);
}

void TApplProgress::SetCaption(const std::string& text) {
  if (!captionControl_ || Terminating()) return;
  captionControl_->SetText(text);
  captionControl_->Repaint();
}

void TApplProgress::SetCaptionFmt(std::string_view format, std::initializer_list<TFormatArg> args) {
  // Formatting comes before SetCaption's checks, and unlike in Start an EConvertError is passed on
  // to the caller.
  SetCaption(Format(format, args));
}

void TApplProgress::SetCaptionFmtId(uint32_t id, std::initializer_list<TFormatArg> args) {
  SetCaption(Format(LoadStr(MessageStrId(id)), args));
}

void TApplProgress::StepBy(double amount) {
  // Without a Total the amount is dropped and Done does not grow, whereas SetDone stores its
  // amount either way.
  if (Total > 0) SetDone(done_ + amount);
}

void TApplProgress::SetDone(double amount) {
  done_ = amount;
  // With a Total of 200, an amount of 50 gives 25 %. The cap is applied before rounding, so
  // overshooting the estimate leaves the stage at 100.
  if (Total > 0) SetPosition(RoundToInt(std::min(amount / Total * 100.0, 100.0)));
}

// ---- position line ----

void TApplPosLine::SetPanel(IProgressText* panel) { panel_ = panel; }

void TApplPosLine::SetText(const std::string& text) {
  // Kept even without a panel, so Text answers in any case; a panel bound later shows it at the
  // next SetText.
  text_ = text;
  if (!panel_ || Terminating()) return;
  panel_->SetText(text_);
  panel_->SetVisible(!text_.empty());
  panel_->Repaint();
}

void TApplPosLine::SetTextFmt(std::string_view format, std::initializer_list<TFormatArg> args) {
  SetText(Format(format, args));
}

// ---- program-wide objects ----

TApplProgress& ApplProgress() {
  auto& shared = CoreGlobals().SharedApplProgress;
  if (!shared) shared = std::make_shared<TApplProgress>();
  return *shared;
}

TApplPosLine& ApplPosLine() {
  auto& shared = CoreGlobals().SharedApplPosLine;
  if (!shared) shared = std::make_shared<TApplPosLine>();
  return *shared;
}

}  // namespace hqz
