/*
 * Builds the two material forms on one base: its constructor makes the header, the tab set and the
 * notebook, binding controls to fields that it finds by name in the module's record. A derived
 * constructor then calls BuildBasicPage with its own rows, picks its edits from the result by
 * position, and ends with FormCreate. That order matters, because FormCreate lays out the form
 * from measures that BuildBasicPage leaves behind. Later tab changes go through PWTabSetChange,
 * which switches the page, supplies the documents and arranges the form again.
 */
#include "catalogs/physics/gui/materials/mat_item_forms.h"

#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/cat_item.h"
#include "catalog/gui/forms/cat_item_bases.h"
#include "catalog/gui/forms/field_rows.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_picture_wnd.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_set_layout.h"
#include "controls/tabs/tabs.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

namespace {

constexpr int kStore = 1;
constexpr int kTabSetHeight = 22;
constexpr int kMatHelpContext = 64002;
constexpr int kMinimumWidth = 600;

// Makes a control and ties it to a field in one step. Several controls may share a field, as a
// caption and its edit do.
template <class T>
T* Bound(QWidget* parent, const char* name, TCustomQKField* field) {
  T* control = NewControl<T>(parent, name);
  control->SetQKField(field);
  return control;
}

// Reads the check state once, so it has to run again after each change.
void ColourBox(TQKDBCheckBox& box, TColor checkedColour) { box.SetColor(box.GetChecked() ? checkedColour : clBtnFace); }

std::string NameOf(const QWidget& form) { return FromQString(form.objectName()); }

}  // namespace

// ---- TF_CustomCatMatForm ----

TF_CustomCatMatForm::TF_CustomCatMatForm(QWidget* parent, TCustomCat* cat, TDM_CatCustom& module,
                                         const std::string& name)
    : TCatItemForm(parent, cat), module_(module) {
  // The name is also the key of the stored tab layout, which FormCreate and the destructor read
  // back through NameOf, so it has to be set before either runs.
  setObjectName(ToQString(name));
  setWindowFlag(Qt::FramelessWindowHint);
  setProperty("HelpContext", kMatHelpContext);
  setMinimumWidth(kMinimumWidth);
  L_DataSource = Bound<TQKDBCaptionLabel>(this, "L_DataSource", Field("PF_DataSource"));
  CB_DataSource = Bound<TQKDBLookUpComboBox>(this, "CB_DataSource", Field("PF_DataSource"));
  L_Symbol = Bound<TQKDBCaptionLabel>(this, "L_Symbol", Field("PF_Symbol"));
  ED_Symbol = Bound<TQKDBEdit>(this, "ED_Symbol", Field("PF_Symbol"));
  ED_Symbol->SetFieldDataOnExit = true;
  L_Producer = Bound<TQKDBCaptionLabel>(this, "L_Producer", Field("PF_Producer"));
  ED_Producer = Bound<TQKDBEdit>(this, "ED_Producer", Field("PF_Producer"));
  ED_Producer->SetDisplayStyle(dsCaptionGlyph);
  ED_Producer->SetFieldDataOnExit = true;
  SB_ProducerInfo = NewControl<TQKSpeedButton>(this, "SB_ProducerInfo", "|Informacja o producencie."_cp);
  L_Description = Bound<TQKDBCaptionLabel>(this, "L_Description", Field("PF_Description"));
  ED_Description = Bound<TQKDBEdit>(this, "ED_Description", Field("PF_Description"));
  ED_Description->SetFieldDataOnExit = true;
  L_Typ = Bound<TQKDBCaptionLabel>(this, "L_Typ", Field("PF_Typ"));
  CB_Typ = Bound<TQKDBLookUpComboBox>(this, "CB_Typ", Field("PF_Typ"));
  CB_Typ->setMaxVisibleItems(16);
  L_CatSymbol = Bound<TQKDBCaptionLabel>(this, "L_CatSymbol", Field("PF_CatSymbol"));
  ED_CatSymbol = Bound<TQKDBEdit>(this, "ED_CatSymbol", Field("PF_CatSymbol"));
  ED_CatSymbol->SetFieldDataOnExit = true;
  CB_psNeedOrder = Bound<TQKDBCheckBox>(this, "CB_psNeedOrder", Field("PF_NeedOrder"));
  CB_psNeedOrder->SetCaption("Na zamówienie"_cp);
  CB_psRemoved = Bound<TQKDBCheckBox>(this, "CB_psRemoved", Field("PF_Removed"));
  CB_psRemoved->SetCaption("Wycofany z produkcji"_cp);
  CB_psVisible = Bound<TQKDBCheckBox>(this, "CB_psVisible", Field("PF_Visible"));
  CB_psVisible->SetCaption("Widoczny"_cp);
  CB_psPredefinied = Bound<TQKDBCheckBox>(this, "CB_psPredefinied", Field("PF_Predefinied"));
  CB_psPredefinied->SetCaption("Predefiniowany"_cp);
  for (TQKDBCheckBox* box : {CB_psNeedOrder, CB_psRemoved, CB_psVisible, CB_psPredefinied}) {
    box->SetFieldDataAfterClick = true;
    box->OnClick = [this] { ShowStateColours(); };
  }

  Notebook = NewControl<TQKNotebook>(this, "Notebook");
  PWTabSet = NewControl<TQKTabSetExt>(this, "PWTabSet");
  PWTabSet->SetTabPosition(TQKTabPosition::tpBottom);
  PWTabSet->AllowCustomizing = true;
  PWTabSet->SetStyle(TTabStyle::tsFlat);
  PWTabSet->SetUnselectedColor(cl3DLight);
  // The captions stand in the order of kMatBasicPage, kMatOpticalPage and kMatDocPage; a tab's
  // index is used directly as the index of its notebook page.
  PWTabSet->Tabs().LoadDesign(
      std::vector<std::string>{"Podstawowe dane"_cp, "Parametry optyczne"_cp, "Dokumentacja"_cp});
  Notebook->SetQKTabSet(PWTabSet);
  // Added in the same order as the tabs, so that widget(kMatBasicPage) and its fellows find the
  // right page.
  for (const char* page : {"Page_Basic", "Page_Optical", "Page_Documentation"}) {
    auto* widget = new QWidget(Notebook);
    widget->setObjectName(page);
    Notebook->addWidget(widget);
  }
  QWidget* basic = Notebook->widget(kMatBasicPage);
  PW_Picture = Bound<TQKDBPictureWnd>(basic, "PW_Picture", Field("PF_PictureSymbol"));
  MB_AddDescription = Bound<TQKDBMemo>(basic, "MB_AddDescription", Field("PF_AddDescription"));
  MB_AddDescription->SetFieldDataOnExit = true;

  TFieldRows optical(*Notebook->widget(kMatOpticalPage));
  optical.AddLookUp(Field("PF_Roughness"), 2);
  for (const char* field :
       {"PF_AbsS", "PF_AbsT", "PF_Trans", "PF_TransS", "PF_Ref", "PF_RefFactor", "PF_ShadingFactor"})
    optical.Add(Field(field));

  QObject::connect(ED_Producer, &QLineEdit::textChanged, this, [this] { ED_ProducerChange(); });
  QObject::connect(SB_ProducerInfo, &QToolButton::clicked, this, [this] { SB_ProducerInfoClick(); });
  PWTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { PWTabSetChange(tab); };

  L_Symbol->move(4, 6);
  ED_Symbol->setGeometry(80, 4, 120, 21);
  L_Producer->move(206, 6);
  ED_Producer->setGeometry(270, 4, 100, 21);
  SB_ProducerInfo->setGeometry(372, 4, 21, 21);
  L_CatSymbol->move(398, 6);
  ED_CatSymbol->setGeometry(512, 4, 84, 21);
  L_Description->move(4, 30);
  ED_Description->setGeometry(80, 28, 516, 21);
  int left = 4;
  // Each box is 140 wide with a step of 146: they start at 4, 150, 296 and 442, and the last ends
  // at 582, inside the minimum width of 600.
  for (TQKDBCheckBox* box : {CB_psNeedOrder, CB_psRemoved, CB_psVisible, CB_psPredefinied}) {
    box->setGeometry(left, 54, 140, 17);
    left += 146;
  }
  L_Typ->move(4, 78);
  CB_Typ->setGeometry(80, 76, 260, 21);
  L_DataSource->move(348, 78);
  CB_DataSource->setGeometry(440, 76, 156, 21);
  resize(kMinimumWidth, 400);
}

TF_CustomCatMatForm::~TF_CustomCatMatForm() {
  // If a derived constructor throws before FormCreate has set created_, this destructor still
  // runs; leaving here keeps the stored tab and layout from being overwritten by a half-built
  // form.
  if (!created_) return;
  WriteFormTabIndex(*this, PWTabSet->TabIndex());
  SaveTabSetLayout(*PWTabSet, NameOf(*this), kStore);
}

TCustomQKField* TF_CustomCatMatForm::Field(const char* name) const { return module_.R_CatItem().FindField(name); }

// The derived constructors rely on the order of the result: two edits for each row, then three
// single ones. Three rows give pairs at 0 to 5 and the single values at 6 to 8; two rows give
// pairs at 0 to 3 and single values at 4 to 6.
std::vector<TQKDBEdit*> TF_CustomCatMatForm::BuildBasicPage(std::span<const TConditionRow> rows) {
  TFieldRows values(*Notebook->widget(kMatBasicPage));
  values.AddColumnCaptions({"L_AverageHumidity", "L_WetConditions"},
                           {"Warunki średnio wilgotne"_cp, "Warunki wilgotne"_cp});
  std::vector<TQKDBEdit*> edits;
  for (const TConditionRow& r : rows)
    for (TQKDBEdit* edit : values.Add({Field(r.Average), Field(r.Wet)}, r.Caption, r.Label)) edits.push_back(edit);
  for (const char* field : {"PF_Ro", "PF_CW", "PF_D"}) edits.push_back(values.Add(Field(field)));
  pictureLeft_ = values.EditLeft(2);
  // ArrangeItemForm places the memo by this value and the picture by pictureLeft_; both are 0
  // until this method has run.
  valuesBottom_ = values.Top();
  return edits;
}

void TF_CustomCatMatForm::FormCreate() {
  TTabs& tabs = PWTabSet->Tabs();
  // Tabs can be reordered, so an index is turned into a position before the tab object is fetched.
  tabs.TabObjectAt(tabs.TabIndexToPosition(kMatOpticalPage)).SetVisible(false);
  // With the basic and documentation tabs both visible the count is 2, and the tab set stays.
  if (PWTabSet->VisibleTabCount() < 2) PWTabSet->hide();
  const int32_t stored = ReadFormTabIndex(*this);
  LoadTabSetLayout(*PWTabSet, NameOf(*this), kStore);
  // A stored tab that is gone or hidden gives the first tab.
  const int32_t position = tabs.TabIndexToPosition(stored);
  // The range is tested first, so VisibleAt is asked only about a position that exists.
  const bool usable = position >= 0 && position < tabs.Count() && tabs.VisibleAt(position);
  // Position 0 need not hold index 0: with documentation moved to the front, the fallback index is
  // 2.
  PWTabSet->SetTabIndex(usable ? stored : tabs.PositionToTabIndex(0));
  const int32_t shown = PWTabSet->TabIndex();
  if (shown >= 0 && shown < Notebook->count()) Notebook->setCurrentIndex(shown);
  SetDisplayMode(cdmViewItems);
  OnItemSelChange = [this](TComponent&, TCatItem*, bool) { ShowDocuments(); };
  created_ = true;
  // Switching the page above does not make the documents window, so a form that opens on
  // documentation goes through the tab handler too.
  if (shown == kMatDocPage) PWTabSetChange(shown);
  ED_ProducerChange();
  ShowStateColours();
  ArrangeItemForm();
}

// The arranging comes last, so that a documents window just made here gets its size and visibility
// at once.
void TF_CustomCatMatForm::PWTabSetChange(int32_t tab) {
  if (tab >= 0 && tab < Notebook->count()) Notebook->setCurrentIndex(tab);
  if (tab == kMatDocPage) {
    EnsureDocItemsWindow(Notebook->widget(kMatDocPage));
    ShowDocuments();
  }
  ArrangeItemForm();
}

void TF_CustomCatMatForm::ShowDocuments() {
  ICatDocItemsWindow* docs = DocItemsWindow();
  if (!docs) return;
  // While another page shows, a window that already has a parent is left as it is. Selecting other
  // items then costs no document work, and PWTabSetChange calls here again when the documentation
  // page opens.
  if (Notebook->currentIndex() != kMatDocPage && docs->Widget()->parentWidget()) return;
  const TCustomQKField* field = ED_Symbol->BoundField();
  const TCustomQKDBRecord* record = field ? field->Record() : nullptr;
  // Without a bound field, a record or a linked catalogue item, null is passed on, so the previous
  // item is not handed over again.
  GiveDocItems(record ? dynamic_cast<TCatItem*>(record->LinkedObject()) : nullptr);
}

// The text is trimmed first, so a producer made only of spaces leaves the button disabled.
void TF_CustomCatMatForm::ED_ProducerChange() { SB_ProducerInfo->setEnabled(!TrimStr(ED_Producer->Text()).empty()); }

void TF_CustomCatMatForm::SB_ProducerInfoClick() {
  // Without a handler set in the globals, the click does nothing.
  if (const auto& show = CatalogGlobals().ShowProducer) show(ED_Producer->Text(), nullptr);
}

// All four state boxes call this on a click, but only these two change colour.
void TF_CustomCatMatForm::ShowStateColours() {
  ColourBox(*CB_psNeedOrder, clFuchsia);
  ColourBox(*CB_psRemoved, clRed);
}

void TF_CustomCatMatForm::ArrangeItemForm() {
  const int w = width();
  // isHidden tells whether the tab set was hidden explicitly. isVisible would also be false before
  // the form itself is shown, and this method already runs during construction.
  const int tabTop = PWTabSet->isHidden() ? height() : height() - kTabSetHeight;
  PWTabSet->setGeometry(0, height() - kTabSetHeight, w, kTabSetHeight);
  const int page = Notebook->currentIndex();
  if (page == kMatDocPage) {
    // The page takes the full height down to the tabs and covers the header fields, which were
    // created before the notebook and so lie beneath it.
    Notebook->setGeometry(0, 0, w, tabTop);
  } else {
    // Keeps a margin of 4 on the right: at width 600 and x 80 the edit is 516 wide, as the
    // constructor set it.
    ED_Description->resize(std::max(0, w - 4 - ED_Description->x()), ED_Description->height());
    // QRect's bottom() is the last row inside the rectangle, hence the 1: a combo at 76 with
    // height 21 has bottom 96, and the notebook starts at 97.
    const int top = CB_Typ->geometry().bottom() + 1;
    Notebook->setGeometry(0, top, w, std::max(0, tabTop - top));
    // The memo of the additional description follows the values.
    const int memoTop = valuesBottom_ + 4;
    // Held between 0 and 200. In a notebook 281 high with values ending at 150, the memo starts at
    // 154 and gets 281 - 154 - 4 = 123.
    const int memoHeight = std::max(0, std::min(200, Notebook->height() - memoTop - 4));
    MB_AddDescription->setGeometry(4, memoTop, std::max(0, w - 8), memoHeight);
    // Follows the right edge, at 500 for a width of 600, but never goes left of pictureLeft_, so a
    // narrow form does not push it over the values.
    PW_Picture->setGeometry(std::max(pictureLeft_, w - 100), 4, 96, 96);
  }
  // The window is null until something has made it, so the other pages must work without one.
  if (ICatDocItemsWindow* docs = DocItemsWindow()) {
    docs->Widget()->setGeometry(4, 2, std::max(0, Notebook->width() - 6), std::max(0, Notebook->height() - 6));
    docs->Widget()->setVisible(page == kMatDocPage);
  }
}

// ---- TF_CatMatLamItem ----

TF_CatMatLamItem::TF_CatMatLamItem(QWidget* parent, TCustomCat* cat, TDM_CatMatLam& module)
    : TF_CustomCatMatForm(parent, cat, module, kMatLamItemFormName) {
  setWindowTitle(ToQString("Charakterystyka materiału jednorodnego"_cp));
  // The row order fixes the indices used below; moving a row means moving its pair of edits as
  // well.
  const TConditionRow rows[] = {
      {"L_Lambda", "Współczynnik przewodzenia ciepła !^l"_cp, "PF_LamSW", "PF_LamW"},
      {"L_Delta", "Współczynnik dyfuzji pary wodnej !^d"_cp, "PF_DeltaSW", "PF_DeltaW"},
      {"L_Mi", "Współczynnik oporu dyfuzyjnego !^m"_cp, "PF_MiSW", "PF_MiW"},
  };
  const std::vector<TQKDBEdit*> edits = BuildBasicPage(rows);
  ED_LamSW = edits[0];
  ED_LamW = edits[1];
  ED_DeltaSW = edits[2];
  ED_DeltaW = edits[3];
  ED_MiSW = edits[4];
  ED_MiW = edits[5];
  ED_Ro = edits[6];
  ED_CW = edits[7];
  ED_D = edits[8];
  FormCreate();
}

// ---- TF_CatMatRItem ----

TF_CatMatRItem::TF_CatMatRItem(QWidget* parent, TCustomCat* cat, TDM_CatMatR& module)
    : TF_CustomCatMatForm(parent, cat, module, kMatRItemFormName) {
  setWindowTitle(ToQString("Charakterystyka warstwy o budowie niejednorodnej"_cp));
  const TConditionRow rows[] = {
      {"L_R", "Opór przewodzenia ciepła R"_cp, "PF_RSW", "PF_RW"},
      {"L_Z", "Opór dyfuzyjny pary wodnej Z"_cp, "PF_RpSW", "PF_RpW"},
  };
  // With two rows instead of three, the single values start at index 4 here.
  const std::vector<TQKDBEdit*> edits = BuildBasicPage(rows);
  ED_RSW = edits[0];
  ED_RW = edits[1];
  ED_RpSW = edits[2];
  ED_RpW = edits[3];
  ED_Ro = edits[4];
  ED_CW = edits[5];
  ED_D = edits[6];
  // Stays last: it arranges the form from the measures BuildBasicPage stored and sets created_,
  // which lets the destructor save.
  FormCreate();
}

}  // namespace hqz
