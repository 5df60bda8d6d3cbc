/*
 * Builds the bridge item form in its constructor: two notebook pages under two tabs, with the
 * controls of the first page bound to fields of the module passed in. The notebook and the common
 * fields are then handed to the base form, and FormCreate comes last, when the controls exist.
 */
#include "catalogs/physics/gui/bridges/bridge_item_form.h"

#include "catalog/gui/forms/field_rows.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_picture_wnd.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

namespace {

constexpr int32_t kBridgeDocPage = 1;

// Creates a named control and ties it to its field in one step.
template <class T>
T* Bound(QWidget* parent, const char* name, TCustomQKField* field) {
  T* control = NewControl<T>(parent, name);
  control->SetQKField(field);
  return control;
}

}  // namespace

TF_CatThermalBridgeItem::TF_CatThermalBridgeItem(QWidget* parent, TCustomCat* cat, TDM_CatThermalBridge& module)
    : TF_CustomCatItem(parent, cat, kThermalBridgeItemFormName) {
  setWindowTitle(ToQString("Mostki cieplne"_cp));
  // The tabs stand in the same order as the pages added below, so one index serves both.
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Podstawowe dane"_cp, "Dokumentacja"_cp});
  PageBook = NewControl<TQKNotebook>(this, "PageBook");
  auto* basic = new QWidget(PageBook);
  basic->setObjectName("Page_Basic");
  PageBook->addWidget(basic);
  auto* documentation = new QWidget(PageBook);
  documentation->setObjectName("Page_Documentation");
  PageBook->addWidget(documentation);
  TFieldRows rows(*basic, 4, 80);
  CB_Typ = rows.AddLookUp(&module.PF_Typ(), 2);
  CB_Typ->setMaxVisibleItems(16);
  // The row helper returns just the input control, so its labels are looked up by object name
  // among the page's children.
  L_Typ = basic->findChild<TQKDBCaptionLabel*>("L_Typ");
  ED_PsiE = rows.Add(&module.PF_PsiE());
  L_PsiE = basic->findChild<TQKDBCaptionLabel*>("L_PsiE");
  U_PsiE = basic->findChild<TQKDBUnitsLabel*>("U_PsiE");
  PW_Picture = Bound<TQKDBPictureWnd>(basic, "PW_Picture", &module.PF_PictureSymbol());
  // Read after both rows are added, Top places the picture beneath them.
  PW_Picture->setGeometry(4, rows.Top(), 240, 180);
  MB_Description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bridge names no producer: those controls stay out of the window.
  for (QWidget* unused : std::initializer_list<QWidget*>{L_Producer, ED_Producer, SB_ProducerInfo}) unused->hide();
  // Page index 1 is the documentation page, the second one added.
  DocPage = kBridgeDocPage;
  SetNotebook(PageBook);
  LinkFields(&module.PF_Symbol(), &module.PF_Description(), nullptr);
  FormCreate();
}

}  // namespace hqz
