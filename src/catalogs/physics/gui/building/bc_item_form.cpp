/*
 * Common part of the component item windows: it binds the header and the data panel P_Data to the
 * fields of the kind module's shared component module. The constructor only builds controls;
 * FinishCreate then starts the form and hooks the selection change. From there, changes of the
 * item, the type or the area switch run through Relayout, which refreshes field visibility before
 * placing the panel.
 */
#include "catalogs/physics/gui/building/bc_item_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/modules/bc_kind_module.h"
#include "catalogs/physics/modules/bc_module.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

namespace {

constexpr int kTabSetHeight = 22;
// Below the symbol, description and state boxes of the header.
constexpr int kHeaderHeight = 76;
constexpr int kBCHelpContext = 60205;
constexpr int kCaptionWidth = 170, kUnitsWidth = 70, kEditWidth = 80, kLabelHeight = 18;

// Drops a leading PF_, so a field named PF_GlassShare gives GlassShare, and its controls become
// L_GlassShare, ED_GlassShare and U_GlassShare. Other names pass unchanged.
std::string FieldName(const TCustomQKField& field) {
  const std::string name = field.Name();
  return name.rfind("PF_", 0) == 0 ? name.substr(3) : name;
}

}  // namespace

TF_CustomCatBCItem::TF_CustomCatBCItem(QWidget* parent, TCustomCat* cat, TDM_CatBCKind& module, const std::string& name)
    : TF_CustomSDPTabCatItem(parent, cat, name), module_(module) {
  setProperty("HelpContext", kBCHelpContext);
  TDM_CatBC& bc = module.BC();
  L_Symbol->SetQKField(bc.PF_Symbol);
  ED_Symbol->SetQKField(bc.PF_Symbol);
  L_Description->SetQKField(bc.PF_Description);
  MB_Description->SetQKField(bc.PF_Description);
  L_Producer->SetQKField(bc.PF_Producer);
  ED_Producer->SetQKField(bc.PF_Producer);
  CB_psVisible->SetQKField(bc.PF_Visible);
  CB_psPredefinied->SetQKField(bc.PF_Predefinied);
  CB_psNeedOrder->SetQKField(bc.PF_NeedOrder);
  CB_psRemoved->SetQKField(bc.PF_Removed);
  CB_psNeedOrder->SetCaption("Na zamówienie"_cp);
  CB_psRemoved->SetCaption("Wycofana z produkcji"_cp);
  CB_psVisible->SetCaption("Widoczna"_cp);
  CB_psPredefinied->SetCaption("Predefiniowana"_cp);
  CB_psNeedOrder->OnClick = [this] { ShowStateColours(); };
  CB_psRemoved->OnClick = [this] { ShowStateColours(); };
  // Follows the text itself, so the button reacts while the user types and also when the field
  // fills the box.
  QObject::connect(ED_Producer, &QLineEdit::textChanged, this, [this] { ED_ProducerChange(); });

  P_Data = NewControl<QWidget>(this, "P_Data");
  Btn_WT2008 = NewControl<QPushButton>(P_Data, "Btn_WT2008", "Wytyczne techniczne 2008"_cp);
  Btn_WT2008->setText(ToQString("Wymagania WT2008"_cp));
  QObject::connect(Btn_WT2008, &QPushButton::clicked, this, [this] { Btn_WT2008Click(); });
  CB_Typ = NewControl<TQKDBLookUpComboBox>(P_Data, "CB_Typ");
  // The choice is written to the field on selection, not on leaving the box, which the Relayout
  // connected below relies on.
  CB_Typ->SetFieldDataOnSelChange = true;
  CB_Typ->setMaxVisibleItems(16);
  // The type chosen has reached the field (and the component) before the window follows it.
  QObject::connect(CB_Typ, &QComboBox::activated, this, [this] { Relayout(); });

  GB_Dimensions = Group(P_Data, "GB_Dimensions", bc.PFL_Dimensions->GetCaption());
  TQKDBCheckBox* fSet = AddBoundCheck(*GB_Dimensions, bc.PF_FSet);
  // The check box spans the caption, edit and units columns of row 0; the three edits follow in
  // rows 1 to 3.
  GridOf(*GB_Dimensions)->addWidget(fSet, 0, 0, 1, 3);
  fSet->OnChange = [this](TQKCustomExtCheckBox&, bool) { Relayout(); };
  AddBoundEdit(*GB_Dimensions, bc.PF_L, 1);
  AddBoundEdit(*GB_Dimensions, bc.PF_H, 2);
  AddBoundEdit(*GB_Dimensions, bc.PF_F, 3);

  GB_Glass = Group(P_Data, "GB_Glass", bc.PFL_Glass->GetCaption());
  // The row counter runs on through both loops: three edits take rows 0 to 2, two combo boxes rows
  // 3 and 4, and the last edit row 5.
  int row = 0;
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{bc.PF_GlassShare, bc.PF_FGlass, bc.PF_Ggl})
    AddBoundEdit(*GB_Glass, field, row++);
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{bc.PF_GlTyp, bc.PF_FshglTyp}) {
    auto* combo = NewControl<TQKDBLookUpComboBox>(GB_Glass, ("CB_" + FieldName(*field)).c_str());
    combo->SetQKField(field);
    combo->SetFieldDataOnSelChange = true;
    // A combo box has no caption or units label here, so it starts in the edit column and also
    // covers the units column.
    GridOf(*GB_Glass)->addWidget(combo, row++, 1, 1, 2);
  }
  AddBoundEdit(*GB_Glass, bc.PF_Fshgl, row);

  Tab_DefBridges = NewControl<TTab>(P_Data, "Tab_DefThernalBridge");
  Tab_DefBridges->SetTabData(&bc.TD_DefThernalBridge());
}

TF_CustomCatBCItem::~TF_CustomCatBCItem() = default;

TDM_CatBC& TF_CustomCatBCItem::BC() const { return module_.BC(); }

TCatBCItem* TF_CustomCatBCItem::CurrentBCItem() const { return module_.CurrentBCItem(); }

// Constructing the layout with the box as parent installs it there and gives the box ownership of
// it.
QGroupBox* TF_CustomCatBCItem::Group(QWidget* parent, const char* name, const std::string& caption) {
  auto* box = NewControl<QGroupBox>(parent, name);
  box->setTitle(ToQString(caption));
  new QGridLayout(box);
  return box;
}

// The cast is unchecked, so it holds only for boxes whose layout is a QGridLayout, as Group makes
// them.
QGridLayout* TF_CustomCatBCItem::GridOf(QWidget& box) { return static_cast<QGridLayout*>(box.layout()); }

// Column counts groups of three grid columns, for caption, edit and units: column 0 uses grid
// columns 0 to 2, column 1 uses 3 to 5. Field must not be null, since its name is read at once.
TQKDBEdit* TF_CustomCatBCItem::AddBoundEdit(QWidget& box, TCustomQKField* field, int row, int column) {
  QGridLayout* grid = GridOf(box);
  const std::string name = FieldName(*field);
  auto* caption = NewControl<TQKDBCaptionLabel>(&box, ("L_" + name).c_str());
  caption->SetQKField(field);
  auto* edit = NewControl<TQKDBEdit>(&box, ("ED_" + name).c_str());
  edit->SetQKField(field);
  // The typed text goes to the field when the edit is left, not at each key.
  edit->SetFieldDataOnExit = true;
  auto* units = NewControl<TQKDBUnitsLabel>(&box, ("U_" + name).c_str());
  units->SetQKField(field);
  // The labels size themselves to their text, which a layout does not ask.
  caption->setMinimumSize(kCaptionWidth, kLabelHeight);
  units->setMinimumSize(kUnitsWidth, kLabelHeight);
  edit->setMinimumWidth(kEditWidth);
  grid->addWidget(caption, row, column * 3);
  grid->addWidget(edit, row, column * 3 + 1);
  grid->addWidget(units, row, column * 3 + 2);
  return edit;
}

// Creates the check box but does not place it; the caller puts it into the grid.
TQKDBCheckBox* TF_CustomCatBCItem::AddBoundCheck(QWidget& box, TCustomQKField* field) {
  auto* check = NewControl<TQKDBCheckBox>(&box, ("CB_" + FieldName(*field)).c_str());
  check->SetQKField(field);
  check->SetCaption(field->GetCaption());
  check->SetFieldDataAfterClick = true;
  return check;
}

// To be called once the window's controls exist. The flag is set before FormCreate, because
// ArrangeItemForm leaves P_Data alone until then.
void TF_CustomCatBCItem::FinishCreate() {
  created_ = true;
  FormCreate();
  OnItemSelChange = [this](TComponent&, TCatItem*, bool) {
    Relayout();
    // With the documentation page in front, a new item's documents must be given at once, as no
    // tab change will do it.
    if (QKTabSet->TabIndex() == DocTab()) GiveDocItems(CurrentItem());
  };
  Relayout();
}

// The producer button is enabled only for a name that is not blank; spaces alone leave it
// disabled.
void TF_CustomCatBCItem::ED_ProducerChange() { SB_ProducerInfo->setEnabled(!TrimStr(ED_Producer->Text()).empty()); }

void TF_CustomCatBCItem::Btn_WT2008Click() { BC().ShowBCWTRequirements(); }

// The order matters: field visibility is brought up to date for the current component first,
// because the bridge table's visibility is then read from a field. Without a current component the
// fields keep the visibility they had.
void TF_CustomCatBCItem::Relayout() {
  if (TCatBCItem* item = CurrentBCItem()) module_.UpdateFieldVisibility(*item);
  ShowStateColours();
  ED_ProducerChange();
  Tab_DefBridges->setVisible(BC().PF_DTB_Typ->GetVisible());
  ArrangeItemForm();
}

// The base class arranges its part first, then the data panel is fitted in. It is hidden while the
// documentation tab is in front.
void TF_CustomCatBCItem::ArrangeItemForm() {
  TF_CustomSDPTabCatItem::ArrangeItemForm();
  if (!created_) return;
  const int w = width();
  if (QKTabSet->TabIndex() == DocTab()) {
    P_Data->hide();
    return;
  }
  // The panel fills what the header and tab strip leave: a height of 600 gives 600 - 22 - 76 =
  // 502. A window lower than 98 gives 0 instead of a negative height.
  P_Data->setGeometry(0, kHeaderHeight, w, std::max(0, height() - kTabSetHeight - kHeaderHeight));
  P_Data->show();
}

}  // namespace hqz
