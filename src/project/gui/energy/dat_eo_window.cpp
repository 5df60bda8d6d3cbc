/*
 * Lays out the energy-need options as form rows bound to the fields of the TDM_DatEo module, above
 * a stack with one input page per norm. Each row with an OnShown handler sets its visibility from
 * its field, and the norm's handler also switches the stack. The map buttons read the station name
 * from the module when clicked, so they follow the current choice.
 */
#include "project/gui/energy/dat_eo_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/desktop/launcher.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "project/energy/dm_dat_eo.h"
#include "project/gui/energy/field_controls_qt.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

QString Caption(const TCustomQKField& field) { return ToQString(field.GetCaption()); }

// A row of the form: the field's caption and its control, shown while the
// field is.
template <class TControl>
TControl* AddRow(QFormLayout& form, TCustomQKField& field) {
  auto* control = new TControl(field);
  control->setObjectName(QString::fromStdString(field.Name()));
  form.addRow(Caption(field), control);
  // The handler keeps a reference to the form layout, so that layout must live as long as the
  // control can call it. It hides the whole row, caption included.
  control->OnShown = [&form, control] {
    if (control->Field()) form.setRowVisible(control, control->Field()->GetVisible());
  };
  // Applies the field's visibility at once instead of waiting for the first notification.
  control->OnShown();
  return control;
}

}  // namespace

TF_DatEo::TF_DatEo(TDM_DatEo& module, QWidget* parent) : QWidget(parent), module_(module) {
  setWindowTitle(ToQString(std::string("Zapotrzebowanie na energię"_cp)));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  norm_ = AddRow<TFieldComboBox>(*form, *module.PF_EoNorm);
  AddRow<TFieldComboBox>(*form, *module.PF_CalcMode);

  // Each station with its two map buttons.
  const auto stationRow = [&](TCustomQKField& field, const char* search, const char* query,
                              std::function<std::string()> name) {
    auto* row = new QHBoxLayout;
    auto* edit = new TFieldLineEdit(field);
    edit->setObjectName(QString::fromStdString(field.Name()));
    row->addWidget(edit, 1);
    row->addWidget(MapButton(search, ToQString(std::string("Pokaż lokalizację na mapie serwisu internetowego"_cp)),
                             [name] { OpenMapSearch(name(), {}); }));
    // The name function is called inside the click handler, not here, so a station changed after
    // the window was built is the one looked up.
    row->addWidget(MapButton(query,
                             ToQString(std::string("Pokaż lokalizację na mapie drugiego serwisu internetowego"_cp)),
                             [name] { OpenMapQuery(name(), {}); }));
    form->addRow(Caption(field), row);
    // The row is a layout, so hiding it takes the edit and both map buttons away together.
    edit->OnShown = [form, row, edit] {
      if (edit->Field()) form->setRowVisible(row, edit->Field()->GetVisible());
    };
    edit->OnShown();
  };
  const auto meteo = [this] { return MeteoStationName(); };
  stationRow(*module.PF_MeteoStation, "SBtn_MeteoSearch", "SBtn_MeteoQuery", meteo);
  AddRow<TFieldLineEdit>(*form, *module.PF_MeteoStationNew);
  stationRow(*module.PF_ActinometricalStation, "SBtn_ActiSearch", "SBtn_ActiQuery",
             [this] { return ActiStationName(); });
  // A check box gets a row without a separate caption.
  for (TCustomQKField* option : std::initializer_list<TCustomQKField*>{
           module.PF_Use2025NewMeteoData, module.PF_PhaseDifference_Calc, module.PF_CalcdUoinEo,
           module.PF_CalcdUoinE13790, module.PF_CalcEoOtherBuildingAsUnheated, module.PF_CalcNatInf12831}) {
    auto* box = new TFieldCheckBox(*option);
    box->setObjectName(QString::fromStdString(option->Name()));
    form->addRow(box);
  }
  AddRow<TFieldComboBox>(*form, *module.PF_VventCalcVariant);

  panel_ = new QStackedWidget;
  panel_->setObjectName("Panel");
  // The insert order must give the positions named by the page constants, 0 and then 1, because
  // ShowNormPanel selects by them.
  panel_->insertWidget(kPagePNB02025, MakePNB02025Page());
  auto* page13790 = new QWidget;
  page13790->setObjectName("Page13790");
  panel_->insertWidget(kPage13790, page13790);
  layout->addWidget(panel_, 1);
  // Keeps a copy of the handler AddRow installed and calls it first; replacing it outright would
  // stop the norm's row from following its field's visibility.
  norm_->OnShown = [this, showRow = norm_->OnShown] {
    showRow();
    ShowNormPanel();
  };
  ShowNormPanel();
}

QWidget* TF_DatEo::MakePNB02025Page() {
  auto* page = new QWidget;
  page->setObjectName("PagePNB02025");
  auto* form = new QFormLayout(page);
  TQKDBRecord& inputs = module_.R_Data2025();
  // The page is generated from the record, so its rows follow the record's fields and their order.
  // A field with a look-up gets a combo box, any other a line edit.
  for (int32_t i = 0; i < inputs.GetFieldCount(); ++i) {
    TCustomQKField& field = *inputs.GetField(i);
    if (field.GetLookUp())
      AddRow<TFieldComboBox>(*form, field);
    else
      AddRow<TFieldLineEdit>(*form, field);
  }
  return page;
}

QToolButton* TF_DatEo::MapButton(const char* name, const QString& hint, std::function<void()> open) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setText("...");
  button->setToolTip(hint);
  connect(button, &QToolButton::clicked, this, [open = std::move(open)] { open(); });
  return button;
}

void TF_DatEo::ShowNormPanel() {
  // Any norm value other than the monthly EN ISO 13790 one falls back to the PN-B-02025 page.
  panel_->setCurrentIndex(module_.PF_EoNorm->GetAsInteger() == kEoNorm13790Monthly ? kPage13790 : kPagePNB02025);
}

std::string TF_DatEo::MeteoStationName() const {
  return (module_.UseNewMeteoData() ? module_.PF_MeteoStationNew : module_.PF_MeteoStation)->GetAsString();
}

std::string TF_DatEo::ActiStationName() const { return module_.PF_ActinometricalStation->GetAsString(); }

}  // namespace hqz
