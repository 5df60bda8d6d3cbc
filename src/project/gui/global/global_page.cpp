/*
 * Lays out the global data pages: the page puts one content widget in a scroll area, and the
 * columns stack group boxes and plain strips on that content. A column opens a holder on demand,
 * fills it with rows, and closes it in EndGroup, which sizes it and moves the top position down
 * for the next one. Columns do not know of each other, so the caller picks their left edges.
 * FitContent then sizes the content around the closed holders.
 */
#include "project/gui/global/global_page.h"

#include <QScrollArea>
#include <algorithm>

#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/gui/forms/field_rows.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_text_label.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"
#include "records/fields/field_lookup.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {
namespace {

constexpr int kGroupTop = 18;
constexpr int kGroupGap = 6;
constexpr int kRowHeight = 21;

// The control's name is the field's with its PF_ prefix swapped: "CHB_" and PF_ShowAllSystemsData
// give CHB_ShowAllSystemsData. A name without PF_ is appended whole.
std::string ControlName(const char* prefix, const TCustomQKField& field) {
  const std::string& name = field.Name();
  return prefix + (name.rfind("PF_", 0) == 0 ? name.substr(3) : name);
}

}  // namespace

TGlobalDataPage::TGlobalDataPage(QWidget* parent, const char* name)
    : TdxBar_Form(parent), scroll_(new QScrollArea(this)), content_(new QWidget) {
  setObjectName(QString::fromLatin1(name));
  scroll_->setObjectName(QStringLiteral("SB_Page"));
  scroll_->setFrameShape(QFrame::NoFrame);
  content_->setObjectName(QStringLiteral("P_Content"));
  // The scroll area takes ownership of the content. It is not set to resize its widget, so the
  // content keeps the size FitContent gives it.
  scroll_->setWidget(content_);
}

void TGlobalDataPage::FitContent() {
  QRect bounds;
  // Direct children alone are measured, since deeper ones have coordinates relative to their
  // group. Without children the rectangle stays null, its right and bottom are -1, and the content
  // becomes 7 by 7.
  for (QWidget* child : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    bounds = bounds.united(child->geometry());
  content_->resize(bounds.right() + 8, bounds.bottom() + 8);
}

void TGlobalDataPage::showEvent(QShowEvent* event) {
  EnsureContent();
  TdxBar_Form::showEvent(event);
}

// The scroll area fills the page.
void TGlobalDataPage::resizeEvent(QResizeEvent* event) {
  TdxBar_Form::resizeEvent(event);
  scroll_->setGeometry(rect());
}

TPageColumn::TPageColumn(TGlobalDataPage& page, int left, int captionWidth, int editWidth, int unitsWidth)
    : page_(page), left_(left), captionWidth_(captionWidth), editWidth_(editWidth), unitsWidth_(unitsWidth) {}

// Closes a group left open, so that it still gets its size.
TPageColumn::~TPageColumn() { EndGroup(); }

// Gives the open group, or starts an unframed strip at the current top when none is open.
QWidget& TPageColumn::Holder() {
  if (!holder_) {
    holder_ = new QWidget(page_.Content());
    holder_->move(left_, top_);
    framed_ = false;
  }
  return *holder_;
}

// Made at the first row of a holder and dropped by EndGroup, so each holder counts its rows from
// its own top: 18 in a group box, below the caption, and 0 in a strip.
TFieldRows& TPageColumn::Rows() {
  if (!rows_)
    rows_ = std::make_unique<TFieldRows>(Holder(), framed_ ? kGroupTop : 0, captionWidth_, editWidth_, unitsWidth_);
  return *rows_;
}

TQKGroupBox* TPageColumn::Group(const char* name, const std::string& caption) {
  EndGroup();
  auto* group = NewControl<TQKGroupBox>(page_.Content(), name);
  group->Caption = caption;
  group->move(left_, top_);
  holder_ = group;
  framed_ = true;
  return group;
}

void TPageColumn::EndGroup() {
  if (!holder_) return;
  // A framed group whose rows reach 81 becomes 83 high and moves the top by 83 + 6 = 89; one
  // without rows is 18 + 2 = 20 high. A strip adds neither border nor gap.
  const int height = (rows_ ? rows_->Top() : (framed_ ? kGroupTop : 0)) + (framed_ ? 2 : 0);
  // The width comes from a temporary row set with the column's widths, so it does not need rows_
  // to exist.
  holder_->resize(TFieldRows(*holder_, 0, captionWidth_, editWidth_, unitsWidth_).EditLeft(1) + (framed_ ? 4 : 0),
                  height);
  top_ += height + (framed_ ? kGroupGap : 0);
  // The widget itself lives on as a child of the content; clearing the pointer makes the next row
  // or group open a new holder.
  holder_ = nullptr;
  rows_.reset();
}

void TPageColumn::Add(TCustomQKField* field) {
  if (!field) return;
  // A look-up field whose list comes later (the norms) is a choice all the same.
  if (field->GetLookUp() || dynamic_cast<TCustomLookUpField*>(field))
    Rows().AddLookUp(field);
  else
    Rows().Add(field);
}

TQKDBCheckBox* TPageColumn::Check(TCustomQKField* field) {
  if (!field) return nullptr;
  auto* box = NewControl<TQKDBCheckBox>(&Holder(), ControlName("CHB_", *field).c_str());
  box->SetQKField(field);
  box->SetFieldDataAfterClick = true;
  Wide(*box, kRowHeight);
  return box;
}

void TPageColumn::Text(TCustomQKField* field, int lines) {
  if (!field) return;
  auto* label = NewControl<TQKDBTextLabel>(&Holder(), ControlName("L_", *field).c_str());
  label->SetQKField(field);
  Wide(*label, lines * 16);
}

// Accepts a control made elsewhere and moves it to the holder first, as its position is relative
// to that parent. Holder may open a strip here, which Rows then uses.
void TPageColumn::Wide(QWidget& control, int height) {
  if (control.parentWidget() != &Holder()) control.setParent(&Holder());
  Rows().AddWide(control, 1, height);
}

}  // namespace hqz
