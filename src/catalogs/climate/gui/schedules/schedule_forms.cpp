/*
 * Builds the windows in which a heating or cooling schedule is edited and connects them to the
 * schedule's data module. The controls are bound to the module's fields, while the module receives
 * two things back: the picture block to show the day in and a timer that triggers its delayed
 * calculation. Blocks belong to the picture window and timers to a pair of static slots, so the
 * module holds plain pointers that must be withdrawn before their owners go. Hooks supply and
 * paint the block, and the form factory picks the window by the module's kind.
 */
#include "catalogs/climate/gui/schedules/schedule_forms.h"

#include <QFrame>
#include <QPainter>
#include <QShowEvent>
#include <cmath>

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

TScheduleCalcTimer::TScheduleCalcTimer(TDM_CatSchedule& module) {
  // Starting a running QTimer restarts it, so a burst of Start() calls ends in one calculation,
  // kScheduleCalcDelayMs after the last of them.
  timer_.setSingleShot(true);
  timer_.setInterval(kScheduleCalcDelayMs);
  // The lambda keeps a reference to the module, so the module must outlive the timer or the timer
  // must be stopped first.
  QObject::connect(&timer_, &QTimer::timeout, [&module] { module.CalcTimerTimer(); });
}

TScheduleFormHooks& ScheduleFormHooks() {
  static TScheduleFormHooks hooks;
  return hooks;
}

// ---- the picture window ----

TSchedulePictureWindow::TSchedulePictureWindow(QWidget* parent, const char* blockName) : QWidget(parent) {
  setObjectName("PW_Schedule");
  // The hook is read once, here, so it has to be set before the window is made. Without it the
  // block stays null and both extents stay 0, which later makes ArrangeItemForm() hide the window.
  if (const auto& make = ScheduleFormHooks().MakeBlock) block_ = make(blockName, *this, extentWidth_, extentHeight_);
}

TSchedulePictureWindow::~TSchedulePictureWindow() = default;

void TSchedulePictureWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (block_ && ScheduleFormHooks().PaintBlock) ScheduleFormHooks().PaintBlock(*block_, *this, painter);
}

// ---- the item windows ----

namespace {

// One slot per kind of schedule, heating in 0 and cooling in 1. The slots own the timers; the
// modules get bare pointers.
std::unique_ptr<TScheduleCalcTimer>& TimerOf(bool heating) {
  static std::unique_ptr<TScheduleCalcTimer> timers[2];
  return timers[heating ? 0 : 1];
}

// A module edited in a window refreshes its computed values by its own timer.
void GiveCalcTimer(TDM_CatSchedule& module) {
  // A module that has a timer keeps it, so opening a second window does not drop a calculation
  // that is still pending.
  if (module.CalcTimer()) return;
  auto& timer = TimerOf(module.Heating());
  timer = std::make_unique<TScheduleCalcTimer>(module);
  module.SetCalcTimer(timer.get());
}

uint32_t ScheduleClass() { return TCatScheduleItem::StaticClass().GetRegistrationCode(); }

// The control keeps working on the field it is given, so the module that owns the field must
// outlive the window.
template <class T>
T* Bound(QWidget* parent, const char* name, TCustomQKField& field) {
  T* control = NewControl<T>(parent, name, field.GetHint());
  control->SetQKField(&field);
  return control;
}

}  // namespace

TF_CatScheduleItem::TF_CatScheduleItem(QWidget* parent, TCustomCat* cat, TDM_CatSchedule& module, const char* name)
    : TF_CustomSDCatItem(parent, cat, name), module_(module) {
  ED_Symbol->SetQKField(&module.PF_Symbol());
  L_Symbol->SetQKField(&module.PF_Symbol());
  MB_Description->SetQKField(&module.PF_Description());
  L_Description->SetQKField(&module.PF_Description());
  CB_psVisible->SetQKField(&module.PF_Visible());
  CB_psPredefinied->SetQKField(&module.PF_Predefinied());
  L_Typ = Bound<TQKDBCaptionLabel>(this, "L_Typ", module.PF_Typ());
  CB_Typ = Bound<TQKDBLookUpComboBox>(this, "CB_Typ", module.PF_Typ());
  L_Typ->setGeometry(290, 6, 30, 16);
  CB_Typ->setGeometry(325, 4, 150, 21);

  // The mode values in one row, the computed ones below them.
  const struct {
    // Edit points at the window's own member, which the loop below fills, so the order of the
    // entries decides the place on the form and not which member is set.
    TCustomQKField* Field;
    const char* Name;
    TQKDBEdit** Edit;
  } values[6] = {{&module.PF_WorkValue(), "WorkValue", &ED_WorkValue},
                 {&module.PF_LowValue(), "LowValue", &ED_LowValue},
                 {&module.PF_OffValue(), "OffValue", &ED_OffValue},
                 {&module.PF_AverValue(), "AverValue", &ED_AverValue},
                 {&module.PF_ReductionTimeMin(), "ReductionTimeMin", &ED_ReductionTimeMin},
                 {&module.PF_ReductionTimeMax(), "ReductionTimeMax", &ED_ReductionTimeMax}};
  for (int i = 0; i < 6; ++i) {
    const std::string n = values[i].Name;
    // Three entries to a row: i = 4 (ReductionTimeMin) is column 1 of row 1, so left = 4 + 158 =
    // 162 and top = 78 + 24 = 102. Its units label ends at 162 + 128 + 26 = 316, just before the
    // next column at 320.
    const int left = 4 + (i % 3) * 158, top = 78 + (i / 3) * 24;
    auto* caption = Bound<TQKDBCaptionLabel>(this, ("L_" + n).c_str(), *values[i].Field);
    auto* edit = *values[i].Edit = Bound<TQKDBEdit>(this, ("ED_" + n).c_str(), *values[i].Field);
    auto* units = Bound<TQKDBUnitsLabel>(this, ("U_" + n).c_str(), *values[i].Field);
    caption->setGeometry(left, top + 2, 40, 16);
    edit->setGeometry(left + 44, top, 80, 21);
    units->setGeometry(left + 128, top + 2, 26, 16);
  }

  const struct {
    TDataBooleanField* Field;
    const char* Name;
    TQKDBCheckBox** Box;
  } options[3] = {{&module.PF_ShowLabelsOnPicture(), "CB_ShowLabelsOnPicture", &CB_ShowLabelsOnPicture},
                  {&module.PF_ShowValuesOnPicture(), "CB_ShowValuesOnPicture", &CB_ShowValuesOnPicture},
                  {&module.PF_ShowLabelsOnTab(), "CB_ShowLabelsOnTab", &CB_ShowLabelsOnTab}};
  for (int i = 0; i < 3; ++i) {
    auto* box = *options[i].Box = Bound<TQKDBCheckBox>(this, options[i].Name, *options[i].Field);
    // The box shows the field's caption itself, as no separate caption label is made for the
    // options.
    box->SetCaption(options[i].Field->GetCaption());
    box->SetFieldDataAfterClick = true;
    box->setGeometry(4 + i * 200, 128, 196, 17);
  }

  PictureWindow = new TSchedulePictureWindow(this, module.PictureBlockName());
  Bevel = NewControl<QFrame>(this, "Bevel");
  Bevel->setFrameShape(QFrame::StyledPanel);
  Tab_Days = NewControl<TTab>(Bevel, "TD_Days");
  Tab_Days->SetTabData(&module.TD_Days());
  L_Day = Bound<TQKDBCaptionLabel>(this, "L_Day", module.PF_Day());
  // Hands over a pointer without ownership, null when there is no block. The module has one
  // picture, so a window opened later on the same module takes it over.
  module.SetPicture(PictureWindow->Block());
  GiveCalcTimer(module);
  resize(620, 420);
}

TF_CatScheduleItem::~TF_CatScheduleItem() {
  // Withdraws the picture only if it is still this window's own; a later window may have set
  // another. This runs before the QWidget base deletes the child widgets, so Block() can still be
  // asked.
  if (module_.Picture() && module_.Picture() == PictureWindow->Block()) module_.SetPicture(nullptr);
}

void TF_CatScheduleItem::ArrangeItemForm() {
  const int unit = Tab_Days->CharWidth();
  int width = 1;
  // Sums the hour columns as the table lays them out, so that the picture spans the same width.
  // With 24 hours, display lengths of 3 and a character width of 7, it is 1 + 24 * 4 * 7 = 673.
  for (int32_t t = 0; t < kScheduleHours; ++t) width += (module_.HourField(t).GetDisplayLength() + 1) * unit;
  // Skips the day-name column: a display length of 10 at width 7 gives 11.5 * 7 = 80.5, rounded to
  // 81, plus 2 = 83.
  const int left = static_cast<int>(std::lround((module_.PF_Day().GetDisplayLength() + 1.5) * unit)) + 2;
  const double extentWidth = PictureWindow->ExtentWidth();
  // Keeps the block's proportions: extents of 1000 by 200 at width 673 give 134.6, rounded to 135,
  // plus 1 = 136. The test for 0 avoids a division by zero without a block, and the table then
  // moves up into the free space.
  const int height =
      extentWidth > 0 ? static_cast<int>(std::lround(width * PictureWindow->ExtentHeight() / extentWidth)) + 1 : 0;
  const int top = 150;
  PictureWindow->setGeometry(4 + left, top, width, height);
  PictureWindow->setVisible(height > 0);
  const int labelHeight = 16;
  const int bevelTop = top + height + labelHeight + 4;
  // With a picture height of 136 the bevel starts at 150 + 136 + 16 + 4 = 306. In a window too
  // small for it, its size stops at 0 instead of going negative.
  Bevel->setGeometry(4, bevelTop, std::max(0, this->width() - 8), std::max(0, this->height() - bevelTop - 4));
  // The table is a child of the bevel, so it takes the bevel's inner rectangle in the bevel's own
  // coordinates, after the bevel has been sized.
  Tab_Days->setGeometry(Bevel->contentsRect());
  L_Day->setGeometry(4, bevelTop - 2 - labelHeight, 200, labelHeight);
}

void TF_CatScheduleItem::showEvent(QShowEvent* event) {
  TF_CustomSDCatItem::showEvent(event);
  // The constructor gives the picture, bevel, table and day label no place; they get it here, at
  // each showing.
  ArrangeItemForm();
}

// Heating and cooling windows behave alike and differ in class and object name; what they show
// comes from the module passed in.
TF_CatScheduleHItem::TF_CatScheduleHItem(QWidget* parent, TCustomCat* cat, TDM_CatSchedule& module)
    : TF_CatScheduleItem(parent, cat, module, "F_CatScheduleHItem") {}

TF_CatScheduleCItem::TF_CatScheduleCItem(QWidget* parent, TCustomCat* cat, TDM_CatSchedule& module)
    : TF_CatScheduleItem(parent, cat, module, "F_CatScheduleCItem") {}

// ---- start and stop ----

void StartScheduleForms() {
  CatItemFormFactory().Register(ScheduleClass(),
                                [](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
                                  TDM_CatSchedule* module = cat ? TDM_CatSchedule::ModuleOf(*cat) : nullptr;
                                  // Falls back to the heating module when the catalogue is null or
                                  // has no schedule module. If that one is missing too, no window
                                  // is made, since the form needs a module to refer to.
                                  if (!module) module = DM_CatScheduleH();
                                  if (!module) return nullptr;
                                  if (module->Heating()) return new TF_CatScheduleHItem(parent, cat, *module);
                                  return new TF_CatScheduleCItem(parent, cat, *module);
                                });
  // Reaches the modules that exist at this moment. One created later gets its timer when its first
  // item window opens.
  for (TDM_CatSchedule* module :
       {static_cast<TDM_CatSchedule*>(DM_CatScheduleH()), static_cast<TDM_CatSchedule*>(DM_CatScheduleC())})
    if (module) GiveCalcTimer(*module);
}

void StopScheduleForms() {
  CatItemFormFactory().Register(ScheduleClass(), nullptr);
  // The modules let go of their timers before the slots destroy them; the other way round they
  // would hold dangling pointers.
  for (TDM_CatSchedule* module :
       {static_cast<TDM_CatSchedule*>(DM_CatScheduleH()), static_cast<TDM_CatSchedule*>(DM_CatScheduleC())})
    if (module) module->SetCalcTimer(nullptr);
  TimerOf(true).reset();
  TimerOf(false).reset();
}

}  // namespace hqz
