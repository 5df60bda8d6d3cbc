/*
 * Shows the residential or the non-residential heat-gains editor, whichever the certificate
 * function of the current gains' owner calls for. A chosen tab goes through TabSetExtChange to the
 * notebook, whose page change runs NotebookPageChanged; that stores the shown function in the
 * module and calls UpdatePages. UpdatePages picks the page, makes, refreshes or deletes the
 * editors and sets which tabs can be seen. While it works updating_ is true, so the page changes
 * it causes itself do not start it again.
 */
#include "project/gui/gains/heat_gains_window.h"

#include <QVBoxLayout>

#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "energy/certificate/custom0_ecer.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/heat_gains.h"
#include "project/gui/gains/heat_gains_editors.h"
#include "records/base/scope_guards.h"

namespace hqz {

namespace {

constexpr int kStore = 1;

// The certificate function of the gains' owner (1 residential, 2
// non-residential, 3 mixed); no value without gains, owner or certificate.
int32_t OwnerFunction(const TDatHeatGains* gains) {
  // A null at one step is passed on to the next, so callers need no checks of their own; a result
  // other than 1 and 2 takes the last branch of UpdatePages.
  TCustomDatBuildPart* owner = gains ? gains->OwnerPart() : nullptr;
  const TCustom0DatECer* ecer = owner ? owner->GetECer() : nullptr;
  return ecer ? ecer->ObjFunction() : kNoValueInt;
}

QWidget* Page(TQKNotebook& notebook, const char* name) {
  auto* page = new QWidget(&notebook);
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  notebook.addWidget(page);
  return page;
}

}  // namespace

TF_DatHeatGains::TF_DatHeatGains(TDM_DatHeatGains& module, QWidget* parent) : TdxBar_Form(parent), module_(module) {
  setObjectName("F_DatHeatGains");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  TabSetExt = new TQKTabSetExt(this);
  TabSetExt->setObjectName("TabSetExt");
  TabSetExt->setFixedHeight(24);
  TabSetExt->SetTabPosition(TQKTabPosition::tpTop);
  TabSetExt->Tabs().LoadDesign(std::vector<std::string>{"Dla funkcji mieszkalnej"_cp, "Dla funkcji użytkowej"_cp});
  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  Notebook->SetQKTabSet(TabSetExt);
  // The order of these two calls gives the pages their indexes, which must match kPageResid = 0
  // and kPageNonResid = 1 and the order of the tab captions.
  Page(*Notebook, "Resid");
  Page(*Notebook, "NonResid");
  layout->addWidget(TabSetExt);
  layout->addWidget(Notebook, 1);
  TabSetExt->SetTabIndex(kPageResid);
  Notebook->setCurrentIndex(kPageResid);
  // Connected after the first tab and page are set, so that choice runs no handler; the direct
  // calls below do the first update instead.
  TabSetExt->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { TabSetExtChange(tab); };
  connect(Notebook, &QStackedWidget::currentChanged, this, [this] { NotebookPageChanged(); });
  UpdateShownFunction();
  NotebookPageChanged();
  module_.Window = this;
  resize(660, 560);
}

TF_DatHeatGains::~TF_DatHeatGains() {
  // Another window may have registered itself since; its pointer must stay.
  if (module_.Window == this) module_.Window = nullptr;
  ConfigWriteInteger(TabSetExt->TabIndex(), objectName().toStdString(), "TabIndex", kStore);
}

void TF_DatHeatGains::UpdateShownFunction() { module_.SetShownFunction(TabSetExt->TabIndex() == kPageResid ? 1 : 2); }

void TF_DatHeatGains::TabSetExtChange(int32_t tab) {
  // Refusing the page already shown ends the circle in which a tab sets the page and the page sets
  // the tab.
  if (tab >= 0 && tab < Notebook->count() && tab != Notebook->currentIndex()) Notebook->setCurrentIndex(tab);
}

void TF_DatHeatGains::NotebookPageChanged() {
  const int32_t page = Notebook->currentIndex();
  if (page < 0 || updating_) return;
  TTabObject& tab = TabSetExt->Tabs().TabObjectAt(page);
  // A hidden tab cannot be selected, so it has to become visible before SetTabIndex.
  if (!tab.Visible()) tab.SetVisible(true);
  if (TabSetExt->TabIndex() != page) TabSetExt->SetTabIndex(page);
  UpdateShownFunction();
  UpdatePages();
}

void TF_DatHeatGains::ShowResid() {
  // The editor is made on the first need and kept; a later call just refreshes it for the gains
  // now current.
  if (!resid_) {
    resid_ = new TF_DatHeatGainsResid(module_, kHeatGainsResidDefaults, Notebook->widget(kPageResid));
    resid_->SetOwnerForm(this);
    Notebook->widget(kPageResid)->layout()->addWidget(resid_);
    resid_->show();
  }
  resid_->RefreshPages();
}

void TF_DatHeatGains::ShowNonResid() {
  if (!nonResid_) {
    nonResid_ = new TF_DatHeatGainsNonResid(module_, Notebook->widget(kPageNonResid));
    nonResid_->SetOwnerForm(this);
    Notebook->widget(kPageNonResid)->layout()->addWidget(nonResid_);
    nonResid_->show();
  }
  nonResid_->RefreshPages();
}

void TF_DatHeatGains::UpdatePages() {
  const TDatHeatGains* gains = module_.GetCurrentGains();
  if (!gains || updating_) return;
  const TScopedValue<bool> busy(updating_, true);
  const int32_t function = OwnerFunction(gains);
  // The tab set selects visible tabs only: the tabs hide after the choice.
  for (int32_t i = 0; i < 2; ++i) TabSetExt->Tabs().TabObjectAt(i).SetVisible(true);
  // Setting the page fires NotebookPageChanged, which returns at once because updating_ is true;
  // the branches below therefore call ShowResid or ShowNonResid themselves.
  const auto show = [this](int32_t page) {
    if (TabSetExt->TabIndex() != page) TabSetExt->SetTabIndex(page);
    Notebook->setCurrentIndex(page);
  };
  if (function == 1) {
    show(kPageResid);
    delete nonResid_;
    // The pointer must be cleared with the deletion, since ShowNonResid makes a new editor only
    // when it finds null.
    nonResid_ = nullptr;
    ShowResid();
    TabSetExt->hide();
  } else if (function == 2) {
    show(kPageNonResid);
    delete resid_;
    resid_ = nullptr;
    ShowNonResid();
    TabSetExt->hide();
  } else {
    TabSetExt->show();
    // With no single function fixed, the module's shown function decides: 1 gives page 0, anything
    // else page 1.
    if (module_.ShownFunction() == 1) {
      show(kPageResid);
      ShowResid();
    } else {
      show(kPageNonResid);
      ShowNonResid();
    }
  }
  for (int32_t i = 0; i < 2; ++i) TabSetExt->Tabs().TabObjectAt(i).SetVisible(function == 3);
  UpdateShownFunction();
}

}  // namespace hqz
