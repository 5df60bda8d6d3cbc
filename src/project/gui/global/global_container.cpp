/*
 * Holds the pages of the project's global data under one tab set and leads the user to the field
 * of a reported error. The energy and ventilation records are linked before the pages are made and
 * unlinked when the container goes. Five pages are added at once, though the energy page fills
 * itself later, and the certificate page is made when its tab is first current. An error item is
 * kept until the window is visible; ShowCurrentError then looks for its field in the record group,
 * among the pages' controls and finally through the outside locators. FormResize places the docked
 * notebook and the error and help panels.
 */
#include "project/gui/global/global_container.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/gui/forms/cat_item_bases.h"
#include "catalogs/physics/modules/bc_module.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_panels.h"
#include "controls/gui/fields/field_control_base.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/popups/error_list_pull_down.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/base/core_globals.h"
#include "core/checks/error_item.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"
#include "project/building/dm_dat_building.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_eo.h"
#include "project/gui/energy/dat_eo_window.h"
#include "project/gui/energy/field_controls_qt.h"
#include "project/gui/energy/global_ecer_window.h"
#include "project/gui/global/calc_param_page.h"
#include "project/gui/global/global_basic_page.h"
#include "project/gui/global/global_hqz_page.h"
#include "project/gui/global/global_page.h"
#include "project/gui/global/global_windows.h"
#include "project/gui/global/vent_page.h"
#include "project/stages/project_modules.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/binding/records_group.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/errors_module.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

// The certificate message of a heat-load norm other than EN 12831.
constexpr uint32_t kMsgNormWithoutCertificates = 1218;
constexpr int32_t kQNormEN12831Value = 1;
constexpr int kErrorRowTop = 4;
// The container's buttons keep this much from the bottom and from the notebook.
constexpr int kButtonMargin = 4, kButtonGap = 6;
// The pages' area as designed, and the rows of the tabs and the buttons around it.
constexpr int kPagesWidth = 675, kPagesHeight = 273, kTabRowHeight = 26, kButtonRowHeight = 33;

// The tabs: caption "|" hint.
constexpr TCpText kTabs[] = {
    "Budynek|Wprowadzanie danych dotyczących całego budynku."_cp,
    "Podstawowe dane|Wprowadzanie podstawowych danych dotyczących całego budynku."_cp,
    "Zużycie energii E|Dane dotyczące obliczania sezonowego zużycia energii"_cp,
    "Wentylacja|Dane dotyczące systemu wentylacji w budynku oraz wymagań higienicznych"_cp,
    "Parametry obliczeń|Zakładka służy do definiowania parametrów obliczeń cieplnych wykonywanych przez program."_cp,
    "Świadectwa|Dane ogólne do obliczeń świadectw energetycznych."_cp,
};

// The error types whose place is on the certificate page.
bool IsCertificatePageType(uint16_t type) { return type == 136 || type == 137 || type == 143 || type == 144; }

// The seasonal-energy window as a page of the container, made when the page
// is first shown or a field of it is looked for: it is the costliest of the
// pages to make.
class TEnergyPage : public TGlobalDataPage {
 public:
  explicit TEnergyPage(QWidget* parent) : TGlobalDataPage(parent, "F_DatEo") {}
  void EnsureContent() override {
    if (made_) return;
    // Set before the window is made, so a call coming back during the work cannot make a second
    // one. It also stays set when there is no energy module, and the page is then empty.
    made_ = true;
    if (TDM_DatEo* energy = DM_DatEo()) {
      auto* window = new TF_DatEo(*energy, Content());
      window->setObjectName(QStringLiteral("F_DatEoWindow"));
      window->adjustSize();
      window->show();
    }
    FitContent();
  }

 private:
  bool made_ = false;
};

// The field a control of the pages shows: the program's bound controls and
// those of the energy-need window.
const TCustomQKField* BoundFieldOf(QWidget& control) {
  // The two kinds of control share no field interface, so both casts are tried; a label or plain
  // container gives null, which FocusOwnControl skips.
  if (auto* bound = dynamic_cast<TFieldControlBase*>(&control)) return bound->BoundField();
  if (auto* binding = dynamic_cast<TFieldBinding*>(&control)) return binding->Field();
  return nullptr;
}

void LinkPageRecords(bool link) {
  if (TDM_DatEo* energy = DM_DatEo()) {
    if (link) {
      energy->LinkToBuilding();
    } else {
      // Linking is one call on the module, but unlinking has to release both of its records.
      energy->R_Data2025().LinkObject(nullptr);
      energy->R_Data13790().LinkObject(nullptr);
    }
  }
  if (TDM_DatVent* vent = DM_DatVent()) {
    if (link)
      vent->LinkCurrentSystem();
    else
      vent->R_DataVent().LinkObject(nullptr);
  }
}

}  // namespace

TF_DatGlobalContainer::TF_DatGlobalContainer(QWidget* parent)
    : TF_CustomDataContainer(parent),
      notebook_(new TQKNotebook(this)),
      pError_(new TQKDBPanel(this)),
      sbtnErrList_(new TQKSpeedButton(pError_)),
      speedButton1_(new TQKSpeedButton(pError_)),
      pHelp_(new TQKPanel(this)),
      sbHelp_(new TQKSpeedButton(pHelp_)) {
  setObjectName(QStringLiteral("F_DatGlobalContainer"));
  setWindowTitle(ToQString(std::string("Dane - Ogólne"_cp)));
  setProperty("HelpContext", kHelpContext);
  setToolTip(ToQString(
      std::string("Okno dialogowe !BDane - Ogólne!b służy do wprowadzania ogólnych danych dotyczących projektu oraz "
                  "!LTerm_CalcPar¤podstawowych parametrów obliczeń cieplnych!l całego budynku."_cp)));
  notebook_->setObjectName(QStringLiteral("Notebook"));
  SetNotebook(notebook_);
  ++CatalogGlobals().UntypedItemsCount;
  // Done before the pages are added below, so their controls are made over linked records.
  LinkPageRecords(true);

  std::vector<std::string> tabs;
  // A caption's place in kTabs is its tab index, so that order must agree with the kTab constants
  // passed to AddWindow.
  for (const TCpText& tab : kTabs) tabs.emplace_back(tab);
  QKTabSet()->SetTabs(tabs);
  QKTabSet()->SetTabPosition(TQKTabPosition::tpTop);
  QKTabSet()->OnChange = [this](TCustomQKTabSet0&, int32_t newTab, bool& allow) { QKTabSetChange(newTab, allow); };
  // The click and the page change both try to make the certificate page, since it can be made only
  // once TabIndex() is kTabCertificate; after the first success the calls do nothing.
  QKTabSet()->OnClick = [this](TCustomQKTabSet0&) { EnsureCertificatePage(); };
  connect(notebook_, &QStackedWidget::currentChanged, this, [this](int) { EnsureCertificatePage(); });

  AddWindow(new TF_DatGlobalHQZ, kTabBuilding);
  AddWindow(new TF_DatGlobalHQZBasicData, kTabBasicData);
  AddWindow(new TEnergyPage(nullptr), kTabEnergy);
  AddWindow(new TF_DatVent, kTabVent);
  AddWindow(new TF_DatCalcParam, kTabCalcParam);

  const std::string diagnostics = "Diagnostyka bieżących danych."_cp;
  pError_->setObjectName(QStringLiteral("P_Error"));
  pError_->BevelOuter = bvLowered;
  pError_->SetFieldColor(true);
  if (TDM_Errors* errors = DM_Errors()) pError_->SetQKField(&errors->PF_ErrorLevel());
  pError_->hide();
  sbtnErrList_->setObjectName(QStringLiteral("Sbtn_ErrList"));
  sbtnErrList_->setCheckable(true);
  sbtnErrList_->setToolTip(ToQString(diagnostics));
  sbtnErrList_->setGeometry(1, 1, 16, 16);
  connect(sbtnErrList_, &QToolButton::clicked, this, [this] { Sbtn_ErrListClick(); });
  speedButton1_->setObjectName(QStringLiteral("QKSpeedButton1"));
  speedButton1_->setToolTip(ToQString(diagnostics));
  speedButton1_->setGeometry(18, 1, 16, 16);
  connect(speedButton1_, &QToolButton::clicked, this, [this] { P_ErrorClick(); });
  pHelp_->setObjectName(QStringLiteral("P_Help"));
  pHelp_->BevelOuter = bvLowered;
  pHelp_->resize(18, 18);
  pHelp_->hide();
  sbHelp_->setObjectName(QStringLiteral("SB_Help"));
  sbHelp_->setToolTip(QStringLiteral("Pomoc"));
  sbHelp_->setGeometry(1, 1, 16, 16);
  connect(sbHelp_, &QToolButton::clicked, this, [this] { SB_HelpClick(); });
  connect(Btn_Help(), &QPushButton::clicked, this, [this] { SB_HelpClick(); });

  setMinimumSize(555, 300);
  // Gives 675 by 332, the height being 273 for the pages, 26 for the tabs and 33 for the buttons.
  resize(kPagesWidth, kPagesHeight + kTabRowHeight + kButtonRowHeight);
  EnsureCertificatePage();
}

TF_DatGlobalContainer::~TF_DatGlobalContainer() {
  // Must run while the tab set still exists; showEvent of the next container reads the index back.
  WriteFormTabIndex(*this, QKTabSet()->TabIndex());
  CatalogGlobals().UntypedItemsCount = 0;
  // The records are released while the pages still exist; the pages are deleted at the end of this
  // destructor.
  LinkPageRecords(false);
  if (auto* building = dynamic_cast<TDM_DatBuilding*>(ProjectModules().Building)) building->PackBuilding();
  ++CoreGlobals().DataVersion;
  // The pages go with the container.
  for (int32_t i = 0; i < WindowCount(); ++i) delete WindowAt(i);
}

// Keeps a copy, so the caller's item need not outlive the call; null clears the kept one. If the
// window is hidden, showEvent shows the error later.
void TF_DatGlobalContainer::SetErrorItem(const TErrorItem* item) {
  errorItem_.reset();
  if (item) {
    errorItem_ = std::make_unique<TErrorItem>();
    item->CopyTo(*errorItem_);
  }
  if (errorItem_ && isVisible()) ShowCurrentError();
}

void TF_DatGlobalContainer::ShowCurrentError() {
  if (!errorItem_) return;
  TDM_Dat* document = DM_Dat();
  int32_t unused = 0;
  // The guard needs a counter to refer to, so without a document it counts in the local dummy.
  // That variable is declared first and therefore outlives the guard.
  TCounterRaise suspend(document ? document->CheckSuspendCount : unused);
  const TErrorItem& item = *errorItem_;
  TGlobalDataLocators& locators = GlobalDataLocators();
  // This type and the next are handled by their locators alone: the search ends here even when no
  // locator is set.
  if (item.ErrorType == 141) {
    if (locators.DefBridgeTable) locators.DefBridgeTable(*this, item);
    return;
  }
  if (item.ErrorType == 142) {
    if (locators.RoomTypeTable) locators.RoomTypeTable(item);
    return;
  }
  if (IsCertificatePageType(item.ErrorType)) {
    // Choosing the tab does not end the search. The page is made now so that its controls can be
    // found by the steps below.
    QKTabSet()->SetTabIndex(kTabCertificate);
    EnsureCertificatePage();
    if (certificate_) certificate_->update();
  }
  // Every page has its controls before one of them is looked for.
  for (int32_t i = 0; i < WindowCount(); ++i)
    if (auto* page = dynamic_cast<TGlobalDataPage*>(WindowAt(i))) page->EnsureContent();
  if (certificate_) certificate_->EnsureContent();
  const auto id = static_cast<uint32_t>(item.FieldId);
  // A field of the group whose control cannot take the focus itself (the
  // energy page's own controls) is looked for among the pages' controls.
  const bool held = document && document->RG_Data().FindFieldByGlobalId(id);
  // First choice: the record group focuses a control of the field itself.
  if (held && document->RG_Data().FocusFieldByGlobalId(id)) return;
  // A field held by the group ends the search here even if no control took the focus. A field that
  // is not held and has no control on the pages goes on to the certificate locator, and to the
  // heat-gains one if that returns false.
  if (FocusOwnControl(id) || held) return;
  if (locators.Certificate && locators.Certificate(item)) return;
  if (locators.HeatGains) locators.HeatGains(item);
}

// Goes through the pages in index order and through the nested widgets of each. A control that
// refuses the focus does not end the search, so another control of the same field gets its turn.
bool TF_DatGlobalContainer::FocusOwnControl(uint32_t fieldId) {
  for (int32_t i = 0; i < WindowCount(); ++i) {
    TdxBar_Form* page = WindowAt(i);
    // A place in the list may have no window, so null is passed over.
    if (!page) continue;
    for (QWidget* control : page->findChildren<QWidget*>()) {
      const TCustomQKField* field = BoundFieldOf(*control);
      if (!field || field->GetGlobalId() != fieldId || control->focusPolicy() == Qt::NoFocus) continue;
      if (TrySetFocus(control)) return true;
    }
  }
  return false;
}

TF_DatGlobalECer* TF_DatGlobalContainer::CertificatePage() const { return certificate_; }

void TF_DatGlobalContainer::EnsureCertificatePage() {
  if (certificate_ || QKTabSet()->TabIndex() != kTabCertificate) return;
  // The member is set before AddWindow, so that a page change fired by adding the window finds it
  // and does not make a second page. FormResize then gives the new page its room.
  certificate_ = new TF_DatGlobalECer;
  AddWindow(certificate_, kTabCertificate);
  FormResize();
}

void TF_DatGlobalContainer::QKTabSetChange(int32_t newTab, bool& allowChange) {
  EnsureCertificatePage();
  if (newTab == kTabCertificate && certificate_) certificate_->RefreshCoolingPage();
  if (newTab == kTabVent) {
    TDM_DatCommon* common = DM_DatCommon();
    // The ventilation page may be opened only while the text of PF_TeUser passes its check;
    // without the module or the field there is nothing to check.
    if (common && common->PF_TeUser && !common->PF_TeUser->CheckCurrentText(false)) {
      allowChange = false;
      // The field's page comes forward; the tab set ends on its tab.
      common->PF_TeUser->FocusFirstControl();
      // The index is read after FocusFirstControl, which may have changed the page; read earlier,
      // it could name the page just left.
      throw ESetTabError(notebook_->currentIndex());
    }
  }
  if (newTab != kTabCertificate) {
    TF_CustomDataContainer::QKTabSetChange(newTab, allowChange);
    return;
  }
  TDM_CatBC* bc = DM_CatBC();
  // Without the BC module this is false, but the test after the base call returns for a null
  // module as well, so bc is not used below.
  const bool en12831 = bc && bc->QNorm() == kQNormEN12831Value;
  TF_CustomDataContainer::QKTabSetChange(newTab, allowChange);
  // The base class has handled the change by now, so the message does not hold it up. It is left
  // out while Loading, when the tab is not chosen by the user.
  if (en12831 || Loading || !bc) return;
  ShowInfoId(kMsgNormWithoutCertificates, {bc->PF_QNorm->GetDisplayText()});
  if (certificate_ && certificate_->CB_BuildingMakeECer) TrySetFocus(certificate_->CB_BuildingMakeECer);
}

void TF_DatGlobalContainer::SetParent(QWidget* parent) {
  if (parent != parentWidget()) setParent(parent);
  // The docking steps run once: a repeated call would otherwise take the button strip off the
  // minimum height again.
  if (parent && !docked_) {
    docked_ = true;
    // The strip below the notebook: the buttons, their margin and their gap.
    const int strip = Btn_Ok()->height() + kButtonMargin + kButtonGap;
    // With buttons 25 high the strip is 25 + 4 + 6 = 35, and a minimum of 300 becomes 265; a
    // minimum of 0 means none and stays.
    if (minimumHeight() > 0) setMinimumHeight(std::max(0, minimumHeight() - strip));
    // The data container has buttons of its own.
    for (QPushButton* button : {Btn_Ok(), Btn_Cancel(), Btn_Help()}) button->hide();
    // Takes over from Btn_Help, which has just been hidden; both lead to SB_HelpClick.
    pHelp_->show();
  }
  if (parent) FormResize();
}

void TF_DatGlobalContainer::showEvent(QShowEvent* event) {
  TF_CustomDataContainer::showEvent(event);
  // The stored tab goes to the tab set alone: it limits the index and skips
  // tabs that cannot be chosen, and its change shows the matching page.
  if (!tabRestored_) {
    // Restored at the first showing only, so hiding and showing the window again keeps the tab the
    // user has chosen.
    tabRestored_ = true;
    QKTabSet()->SetTabIndex(ReadFormTabIndex(*this));
  }
  // Comes after the stored tab is restored; the other way round, the restored tab would cover the
  // page of the faulty field.
  ShowCurrentError();
}

void TF_DatGlobalContainer::resizeEvent(QResizeEvent* event) {
  TF_CustomDataContainer::resizeEvent(event);
  FormResize();
}

void TF_DatGlobalContainer::FormResize() {
  // Docked, the notebook takes everything below the tabs, as the buttons are hidden; otherwise its
  // place is left to the base class.
  if (docked_) {
    const int top = QKTabSet()->y() + QKTabSet()->height();
    notebook_->setGeometry(0, top, width(), std::max(0, height() - top));
  }
  notebook_->RealignPages();
  // The panel takes the tab row's room right of the tabs.
  TQKTabSetExt& tabs = *QKTabSet();
  // The sum counts visible tabs only. With a start margin of 2, a margin of 5 and tabs 60 and 80
  // wide, the standard style ends at 2 + 5 + 65 + 85 = 157, another style at 167.
  const int32_t gap = tabs.Style() == TTabStyle::tsStandard ? tabs.Margin() : 2 * tabs.Margin();
  int32_t tabsRight = tabs.StartMargin() + tabs.Margin();
  for (int32_t i = 0; i < tabs.TabList().Count(); ++i)
    if (tabs.TabList().VisibleAt(i)) tabsRight += tabs.TabWidth(i) + gap;
  const int left = tabs.x() + tabsRight;
  // Asks whether the panel would show within the container, so the answer is right even while the
  // container itself is still hidden.
  const bool help = pHelp_->isVisibleTo(this);
  // At a width of 675, left at 400 and a help panel 18 wide, the error panel gets 675 - 400 - 4 -
  // 18 = 253. The help panel then starts at 653 and ends 4 before the right edge. In a narrow
  // window the width stops at 0.
  pError_->setGeometry(left, kErrorRowTop, std::max(0, width() - left - kErrorRowTop - (help ? pHelp_->width() : 0)),
                       18);
  if (help) pHelp_->move(pError_->x() + pError_->width(), kErrorRowTop);
}

void TF_DatGlobalContainer::Sbtn_ErrListClick() {
  TDM_Errors* errors = DM_Errors();
  if (!errors) return;
  // Qt toggles a checkable button before it sends clicked, so this is already the new state:
  // pressed opens the list, released closes it.
  if (sbtnErrList_->isChecked())
    errors->ShowItemErrList(nullptr, static_cast<QAbstractButton*>(sbtnErrList_));
  else
    errors->CloseItemErrList();
}

void TF_DatGlobalContainer::P_ErrorClick() {
  auto* list = new TF_ErrorListPullDown(pError_);
  list->show();
  list->raise();
}

void TF_DatGlobalContainer::SB_HelpClick() {
  // The shell supplies this handler; while none is set, the click does nothing.
  if (const auto& show = ShellGlobals().ShowHelpContext) show(kHelpContext);
}

}  // namespace hqz
