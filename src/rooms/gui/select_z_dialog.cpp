/*
 * Edits a shading object through a record that is shared with the module, so the object is linked
 * for the dialog's life and the former link comes back in the destructor. A click on a kind box or
 * a move of the focus changes the object or the picture and refreshes the computed fields. SelectZ
 * runs this over a copy and writes the result back after OK, which leaves the caller's object
 * untouched on Cancel.
 */
#include "rooms/gui/select_z_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalog/gui/forms/cat_item_form.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/pages/notebook.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/gui/controls/qk_controls.h"
#include "rooms/gui/shading_pictures.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/zac_record.h"
#include "rooms/placed/shading.h"

namespace hqz {

TF_SelectZ::TF_SelectZ(QWidget* parent, const TZacRecord& record, TDatZac& zac)
    : QDialog(parent), record_(record), zac_(zac) {
  setObjectName("TF_SelectZ");
  setWindowTitle(ToQString("Współczynnik zacienienia Z"_cp));
  TQKDBRecord& r = record.Record();
  // The push comes before the link: it keeps the object linked so far, which the destructor's pop
  // restores. Each push needs exactly one pop.
  r.PushLinkedObject();
  r.LinkObject(&zac);
  record.PF_LogiaChange();

  auto* kinds = new QVBoxLayout();
  auto box = [this, &r](const char* name, const char* field) {
    auto* control = NewControl<TQKDBCheckBox>(this, name);
    control->SetQKField(r.FindField(field));
    // The box writes its field at the click; the click handlers read the new state from the
    // object, not from the box.
    control->SetFieldDataAfterClick = true;
    control->setMinimumSize(160, 21);
    return control;
  };
  CB_Logia = box("CB_Logia", "PF_Logia");
  CB_Balkon = box("CB_Balkon", "PF_Balkon");
  CB_Budynek = box("CB_Budynek", "PF_Budynek");
  for (TQKDBCheckBox* control : {CB_Logia, CB_Balkon, CB_Budynek}) kinds->addWidget(control);

  auto* values = new QGridLayout();
  int row = 0;
  auto edit = [this, values, &row](const char* name, TCustomQKField& field) {
    auto* caption = new TQKDBCaptionLabel(this);
    // Skips the three characters of "ED_": "ED_L1" gives the caption name "L_L1".
    caption->setObjectName(QString("L_") + (name + 3));
    caption->SetQKField(&field);
    caption->setMinimumSize(40, 18);
    auto* control = NewControl<TQKDBEdit>(this, name);
    control->SetQKField(&field);
    control->SetFieldDataOnExit = true;
    control->setMinimumWidth(90);
    auto* units = new TQKDBUnitsLabel(this);
    units->SetQKField(&field);
    units->setMinimumSize(30, 18);
    values->addWidget(caption, row, 0);
    values->addWidget(control, row, 1);
    values->addWidget(units, row, 2);
    ++row;
    // The filter turns the pages by focus and handles the keys of ED_Z.
    control->installEventFilter(this);
    return control;
  };
  ED_L = edit("ED_L", record.PF_L());
  ED_L1 = edit("ED_L1", record.PF_L1());
  ED_L2 = edit("ED_L2", record.PF_L2());
  ED_L3 = edit("ED_L3", record.PF_L3());
  ED_H = edit("ED_H", record.PF_Hbud());
  ED_Alfa = edit("ED_Alfa", record.PF_Alfa());
  ED_Z = edit("ED_Z", record.PF_Z());

  // Pages are addressed by index, so the order of adding must match kPageLogia, kPageBalkon,
  // kPageBudynek and, for the blank page, kPageNone.
  Notebook1 = NewControl<TQKNotebook>(this, "Notebook1");
  for (TShadingPicture picture : {TShadingPicture::Logia, TShadingPicture::Balkon, TShadingPicture::Budynek})
    Notebook1->addWidget(new TShadingPictureView(picture, Notebook1));
  auto* none = new QWidget(Notebook1);
  none->setObjectName("TS_None");
  Notebook1->addWidget(none);
  Notebook1->setFixedSize(240, 180);

  Btn_Ok = NewControl<QPushButton>(this, "Btn_Ok");
  Btn_Ok->setText("OK");
  Btn_Ok->setDefault(true);
  Btn_Cancel = NewControl<QPushButton>(this, "Btn_Cancel");
  Btn_Cancel->setText("Anuluj");
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* left = new QVBoxLayout();
  left->addLayout(kinds);
  left->addLayout(values);
  left->addStretch();
  auto* body = new QHBoxLayout();
  body->addLayout(left);
  body->addWidget(Notebook1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(Btn_Ok);
  buttons->addWidget(Btn_Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);

  // Connected after the notebook and the edits exist, since the handlers turn the page and refresh
  // the record.
  CB_Logia->OnChange = [this](TQKCustomExtCheckBox&, bool) { CB_LogiaClick(); };
  CB_Balkon->OnChange = [this](TQKCustomExtCheckBox&, bool) { CB_BalkonClick(); };
  CB_Budynek->OnChange = [this](TQKCustomExtCheckBox&, bool) { CB_BudynekClick(); };
  Notebook1->setCurrentIndex(ChoicePage());
}

TF_SelectZ::~TF_SelectZ() { record_.Record().PopLinkedObject(); }

int32_t TF_SelectZ::ChoicePage() const {
  // Loggia comes first: with loggia and building both set the loggia page shows.
  if (zac_.GetLogia()) return kPageLogia;
  if (zac_.GetBalkon()) return kPageBalkon;
  if (zac_.GetBudynek()) return kPageBudynek;
  return kPageNone;
}

void TF_SelectZ::KindClicked(bool checked, int32_t page, void (TDatZac::*clearOther)(bool)) {
  // The other kind is cleared before the record is refreshed, so its box is redrawn from the new
  // state.
  if (checked && clearOther) (zac_.*clearOther)(false);
  record_.PF_LogiaChange();
  record_.Record().RefreshViews(-1, false);
  // A kind just ticked shows its own page even when another ranks higher: ticking the building
  // beside a loggia gives page 2, where ChoicePage() would give 0. Unticking the balcony with the
  // building still set also gives 2.
  Notebook1->setCurrentIndex(checked ? page : ChoicePage());
  RefreshResults();
}

// Loggia and balcony exclude each other, so ticking one clears the other; the building passes no
// setter and may stand beside either.
void TF_SelectZ::CB_LogiaClick() { KindClicked(zac_.GetLogia(), kPageLogia, &TDatZac::SetBalkon); }
void TF_SelectZ::CB_BalkonClick() { KindClicked(zac_.GetBalkon(), kPageBalkon, &TDatZac::SetLogia); }
void TF_SelectZ::CB_BudynekClick() { KindClicked(zac_.GetBudynek(), kPageBudynek, nullptr); }

void TF_SelectZ::RefreshResults() { record_.Record().RefreshReadOnlyFields(); }

void TF_SelectZ::Btn_OkClick() {
  TQKDBRecord& r = record_.Record();
  // The texts are tested before anything is posted; one refused text keeps the dialog open.
  if (!r.AllControlsAccept(true)) return;
  r.PostControlInputs();
  accept();
}

void TF_SelectZ::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Notebook1->setCurrentIndex(ChoicePage());
}

bool TF_SelectZ::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // ED_L serves both loggia and balcony. It shows the balcony when that is set without a loggia,
    // and the loggia page otherwise, even with no kind chosen.
    if (watched == ED_L)
      Notebook1->setCurrentIndex(zac_.GetBalkon() && !zac_.GetLogia() ? kPageBalkon : kPageLogia);
    else if (watched == ED_L1 || watched == ED_L2)
      Notebook1->setCurrentIndex(kPageBalkon);
    else if (watched == ED_L3 || watched == ED_H || watched == ED_Alfa)
      Notebook1->setCurrentIndex(kPageBudynek);
  } else if (event->type() == QEvent::FocusOut) {
    RefreshResults();
  } else if (event->type() == QEvent::KeyPress && watched == ED_Z) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      reject();
      // True keeps the key from the edit, as the dialog is already being closed.
      return true;
    }
    // F1 is swallowed only if the hint call returns true; otherwise it goes on to the usual
    // handling.
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && WidgetF1Hint(*ED_Z)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool SelectZ(QWidget* near, TDatZac& zac, std::string& forZ) {
  TDM_DatBC* module = DM_DatBC();
  if (!module) return false;
  std::unique_ptr<TStreamableObject> copy;
  // The copy is declared before the dialog and so destroyed after it: the record is unlinked from
  // the copy while the copy still exists.
  zac.GetCopy(copy);
  auto* edited = dynamic_cast<TDatZac*>(copy.get());
  if (!edited) return false;
  // Set by hand so that the copy refers to the same component as the object it stands for.
  edited->Component = zac.Component;
  TF_SelectZ dialog(near ? near->window() : QApplication::activeWindow(), module->ZacRecord(), *edited);
  PlaceWindowNearControl(dialog, near);
  if (dialog.exec() != QDialog::Accepted) return false;
  zac.SetLogia(edited->GetLogia());
  zac.SetBalkon(edited->GetBalkon());
  zac.SetBudynek(edited->GetBudynek());
  // The dimensions go back together with their For counterparts, so neither is left from before
  // the edit.
  zac.L = edited->L, zac.L1 = edited->L1, zac.L2 = edited->L2, zac.L3 = edited->L3, zac.H = edited->H;
  zac.ForL = edited->ForL, zac.ForL1 = edited->ForL1, zac.ForL2 = edited->ForL2, zac.ForL3 = edited->ForL3;
  zac.ForH = edited->ForH;
  // Read while the dialog still exists, because its destructor unlinks the copy from the record. A
  // display text of 0.85 gives ">0.85<", and the leading ">" is how CheckBCZ recognises a computed
  // factor.
  forZ = ">" + module->ZacRecord().PF_Z().GetDisplayText() + "<";
  return true;
}

}  // namespace hqz
