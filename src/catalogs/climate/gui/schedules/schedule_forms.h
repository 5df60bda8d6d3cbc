#pragma once
// The item windows of the heating and cooling schedules: symbol, type and
// description, the three mode values with the computed mean and reduction
// times, the picture of the current day above the day table so that its
// bars stand over the 24 hour columns, and the display options.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "catalog/gui/forms/cat_item_bases.h"
#include "catalogs/climate/schedules/schedule_look.h"
#include "catalogs/climate/schedules/schedule_module.h"

class QFrame;

namespace hqz {

class TQKDBCaptionLabel;
class TQKDBCheckBox;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKLabel;
class TTab;

// The single-shot timer of a schedule module.
class TScheduleCalcTimer : public IScheduleCalcTimer {
 public:
  explicit TScheduleCalcTimer(TDM_CatSchedule& module);
  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  QTimer& Timer() { return timer_; }

 private:
  QTimer timer_;
};

// The window in which the picture of the day is painted. The block comes
// from the drawing engine's block catalogue (ScheduleFormHooks); without
// one the window stays empty.
class TSchedulePictureWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TSchedulePictureWindow(QWidget* parent, const char* blockName);
  ~TSchedulePictureWindow() override;
  IScheduleBlock* Block() const { return block_.get(); }
  // The block's extents (width, height) in its units; 0 without a block.
  double ExtentWidth() const { return extentWidth_; }
  double ExtentHeight() const { return extentHeight_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<IScheduleBlock> block_;
  double extentWidth_ = 0, extentHeight_ = 0;
};

struct TScheduleFormHooks {
  // The picture of the named system block for Window to paint; null while
  // the block catalogue has none. Extents: the picture's width and height.
  std::function<std::unique_ptr<IScheduleBlock>(const char* blockName, QWidget& window, double& extentWidth,
                                                double& extentHeight)>
      MakeBlock;
  // Paints the block into the window.
  std::function<void(IScheduleBlock& block, QWidget& window, QPainter& painter)> PaintBlock;
};
TScheduleFormHooks& ScheduleFormHooks();

class TF_CatScheduleItem : public TF_CustomSDCatItem {
  Q_OBJECT
 public:
  TF_CatScheduleItem(QWidget* parent, TCustomCat* cat, TDM_CatSchedule& module, const char* name);
  ~TF_CatScheduleItem() override;

  TDM_CatSchedule& Module() const { return module_; }

  TQKDBCaptionLabel* L_Typ;
  TQKDBLookUpComboBox* CB_Typ;
  TQKDBEdit* ED_WorkValue;
  TQKDBEdit* ED_LowValue;
  TQKDBEdit* ED_OffValue;
  TQKDBEdit* ED_AverValue;
  TQKDBEdit* ED_ReductionTimeMin;
  TQKDBEdit* ED_ReductionTimeMax;
  TQKDBCheckBox* CB_ShowLabelsOnPicture;
  TQKDBCheckBox* CB_ShowValuesOnPicture;
  TQKDBCheckBox* CB_ShowLabelsOnTab;
  TSchedulePictureWindow* PictureWindow;
  QFrame* Bevel;
  TTab* Tab_Days;
  TQKDBCaptionLabel* L_Day;

  // The picture over the hour columns, the bevel with the table below it,
  // the row-name label above the bevel.
  void ArrangeItemForm() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TDM_CatSchedule& module_;
};

class TF_CatScheduleHItem : public TF_CatScheduleItem {
  Q_OBJECT
 public:
  TF_CatScheduleHItem(QWidget* parent, TCustomCat* cat, TDM_CatSchedule& module);
};

class TF_CatScheduleCItem : public TF_CatScheduleItem {
  Q_OBJECT
 public:
  TF_CatScheduleCItem(QWidget* parent, TCustomCat* cat, TDM_CatSchedule& module);
};

// Registers the schedule item windows with the item forms' factory and
// gives both modules their timers; Stop undoes it.
void StartScheduleForms();
void StopScheduleForms();

}  // namespace hqz
