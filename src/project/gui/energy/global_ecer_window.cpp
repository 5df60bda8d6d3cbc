/*
 * Builds the certificate form, a row of field-bound controls over a two-page notebook, and swaps
 * the window in the notebook after the building function. Construction links the certificate
 * records first, so that the controls bound afterwards have an object behind them, and picks the
 * page last, without refreshing views. A later choice in the function combo and the first show of
 * the form both go through ShowBuildingFunctionPage, which refreshes the building record's views
 * as well. At most one of resid_ and nonResid_ exists at a time.
 */
#include "project/gui/energy/global_ecer_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "core/desktop/launcher.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "energy/certificate/building_ecer.h"
#include "energy/records/energy_records.h"
#include "project/building/global_build_part.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/global/dat_global.h"
#include "project/gui/energy/building_resid_ecer_window.h"
#include "project/gui/energy/ecer_window_seams.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

QToolButton* MapButton(QWidget* parent, const char* name, TCpText hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setText(QStringLiteral("..."));
  button->setToolTip(ToQString(std::string(hint)));
  return button;
}

template <class T>
T* Bound(QWidget* parent, const char* name, TCustomQKField* field, bool bold = false) {
  // The field may be null, as for the station edit when DM_DatECer gives no module.
  auto* control = new T(parent);
  control->setObjectName(name);
  // Before the field fills the list: a later font change lays out every item again.
  if (bold) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
  }
  control->SetQKField(field);
  return control;
}

// The page window fills its page and follows the size of Form.
void Embed(QWidget& page, QWidget& window) {
  // A widget takes one layout only, so the page's own is reused; the constructor has already given
  // both pages an empty one.
  auto* layout = page.layout() ? page.layout() : new QVBoxLayout(&page);
  layout->setContentsMargins(0, 0, 0, 0);
  // Clears a minimum size the window may have set for itself, so that it can shrink with the page.
  window.setMinimumSize(0, 0);
  // This also makes the page the parent of the window, so the page deletes it in the end.
  layout->addWidget(&window);
}

// Until the global certificate module links its records to the current
// object, the certificate records show the building's certificate.
void LinkBuildingCertificate() {
  TEnergyRecords* records = EnergyRecords();
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  // A link that already exists wins: once R_BuildingData has an object, neither record is touched
  // here.
  if (!records || !global || !global->CurrentBuilding || records->R_BuildingData().LinkedObject()) return;
  // The cast gives null both for no current building and for a part of another type; either way no
  // link is made.
  const auto* building = dynamic_cast<TDatGlobalBuildPart*>(global->CurrentBuilding());
  TDatBuildingECer* ecer = building ? building->Certificate() : nullptr;
  if (!ecer) return;
  records->R_AllData().SetLinkedObject(ecer);
  records->R_BuildingData().SetLinkedObject(ecer);
  // Refreshed only after both records point to the same certificate.
  records->R_AllData().RefreshViews(-1, false);
}

}  // namespace

TF_DatGlobalECer::TF_DatGlobalECer(QWidget* parent) : TdxBar_Form(parent) {
  LinkBuildingCertificate();
  setObjectName("F_DatGlobalECer");
  setWindowTitle(ToQString(std::string("Dane do wyznaczania świadectw energetycznych"_cp)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* top = new QWidget(this);
  top->setObjectName("P_Top");
  auto* line = new QHBoxLayout(top);
  line->setContentsMargins(4, 4, 4, 2);

  CB_BuildingMakeECer =
      Bound<TQKDBLookUpComboBox>(top, "CB_BuildingMakeECer", GlobalECerField("PF_BuildingMakeECer"), true);
  CB_BuildingMakeECer->setToolTip(
      ToQString(std::string("Informacja o wariantach wyznaczania świadectw energetycznych."_cp)));
  CB_BuildingMakeECer->setPlaceholderText(ToQString(std::string("Nie wyznaczaj świadectw"_cp)));
  line->addWidget(CB_BuildingMakeECer, 2);

  TDM_DatECer* options = DM_DatECer();
  CB_MeteoStation = Bound<TQKDBEdit>(top, "CB_MeteoStation", options ? options->PF_MeteoStation : nullptr, true);
  line->addWidget(CB_MeteoStation, 2);
  SpeedButton1 = MapButton(top, "SpeedButton1", "Pokaż lokalizację na mapie serwisu internetowego"_cp);
  SpeedButton2 = MapButton(top, "SpeedButton2", "Pokaż lokalizację na mapie drugiego serwisu internetowego"_cp);
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { OpenMapSearch(MeteoStationName(), {}); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { OpenMapQuery(MeteoStationName(), {}); });
  line->addWidget(SpeedButton1);
  line->addWidget(SpeedButton2);

  CB_BuildingFunction = Bound<TQKDBLookUpComboBox>(top, "CB_BuildingFunction", GlobalECerField("PF_BuildingFunction"));
  CB_BuildingFunction->setToolTip(ToQString(std::string("Informacja o funkcji budynku"_cp)));
  // The page follows the function as soon as it is chosen.
  CB_BuildingFunction->SetFieldDataOnSelChange = true;
  line->addWidget(CB_BuildingFunction, 2);
  layout->addWidget(top);

  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  // The order must match kPageResid (0) and kPageNonResid (1), which ShowFunctionPage uses as page
  // indexes.
  for (const char* name : {"Block", "UsableBuilding"}) {
    auto* page = new QWidget(Notebook);
    page->setObjectName(name);
    new QVBoxLayout(page);
    Notebook->addWidget(page);
  }
  layout->addWidget(Notebook, 1);
  // After the combo wrote the chosen function into its field (it connected first).
  connect(CB_BuildingFunction, &QComboBox::activated, this, [this] { ShowBuildingFunctionPage(); });
  // Sized before the page is picked, because ShowFunctionPage gives the page window this width and
  // height.
  resize(792, 603);
  // ShowFunctionPage returns at once while loading_ is set, so the flag has to fall before the
  // call below.
  loading_ = false;
  // The controls just made show their fields: no views to refresh yet.
  ShowFunctionPage(false);
}

TF_DatGlobalECer::~TF_DatGlobalECer() = default;

std::string TF_DatGlobalECer::MeteoStationName() const {
  const TDM_DatECer* options = DM_DatECer();
  return options ? options->StationName() : std::string();
}

void TF_DatGlobalECer::ShowBuildingFunctionPage() { ShowFunctionPage(true); }

void TF_DatGlobalECer::ShowFunctionPage(bool refreshViews) {
  if (loading_) return;
  TCustomQKField* function = GlobalECerField("PF_BuildingFunction");
  // An empty function leaves the notebook and its windows as they are, but the views are still
  // refreshed below when the caller asks for it.
  if (function && !function->IsEmpty()) {
    QWidget* shown = nullptr;
    // Value 1 selects page 0 with the residential window; any other value that is not empty, say
    // 2, selects page 1.
    if (function->GetAsInteger() == kFunctionResidential) {
      Notebook->setCurrentIndex(kPageResid);
      delete nonResid_;
      // Set to null so that ResidWindow's counterpart never hands out the deleted window and a
      // return to this function makes a new one.
      nonResid_ = nullptr;
      if (!resid_) {
        resid_ = new TF_DatBuildingResidECer(Notebook->widget(kPageResid));
        resid_->SetOwnerForm(this);
        Embed(*Notebook->widget(kPageResid), *resid_);
      }
      // Runs on each call, for a window that was already there as well as for a new one.
      resid_->RefreshHeatGainsPages();
      shown = resid_;
    } else {
      Notebook->setCurrentIndex(kPageNonResid);
      delete resid_;
      resid_ = nullptr;
      const TECerWindowSeams::TPageFactory& make = ECerWindowSeams().NonResidentialWindow;
      // Without a factory, or when it returns null, page 1 stays empty; nonResid_ is then still
      // null, so the next call tries again.
      if (!nonResid_ && make) {
        nonResid_ = make(*Notebook->widget(kPageNonResid));
        if (nonResid_) Embed(*Notebook->widget(kPageNonResid), *nonResid_);
      }
      shown = nonResid_;
    }
    if (shown) shown->resize(width(), height());
  }
  if (!refreshViews) return;
  if (const TEnergyRecords* records = EnergyRecords()) records->R_BuildingData().RefreshViews(-1, false);
}

void TF_DatGlobalECer::RefreshCoolingPage() {
  // resid_ is null while the non-residential page is in use and before a function was chosen;
  // there is nothing to refresh then.
  if (resid_) resid_->RefreshCoolingTab();
}

void TF_DatGlobalECer::EnsureContent() {
  if (resid_) resid_->EnsureContent();
}

void TF_DatGlobalECer::showEvent(QShowEvent* event) {
  TdxBar_Form::showEvent(event);
  // Qt sends a show event each time the form appears, while the activation is wanted for the first
  // one only.
  if (!activated_) FormActivate();
}

void TF_DatGlobalECer::FormActivate() {
  // Set before the calls below, so that a show event they cause does not start a second
  // activation.
  activated_ = true;
  // The hook is optional and runs before the function field is read to choose the page.
  if (ECerWindowSeams().UpdateDataNeeded) ECerWindowSeams().UpdateDataNeeded();
  ShowBuildingFunctionPage();
}

}  // namespace hqz
