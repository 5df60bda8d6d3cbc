/*
 * Builds a fixed set of controls in two groups, the header rows inside Panel2 and the type row
 * directly on the form, and binds them to a record on request. The constructor sets the initial
 * geometry, LinkFields connects the controls to data, and ArrangeItemForm stretches the
 * description and type controls whenever the width changes.
 */
#include "catalog/gui/forms/cat_mat_item.h"

#include <algorithm>

#include "catalog/gui/forms/cat_item_bases.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

TF_CatMatItem::TF_CatMatItem(QWidget* parent, TCustomCat* cat) : TCatItemForm(parent, cat) {
  setObjectName("F_CatMatItem");
  setWindowFlag(Qt::FramelessWindowHint);
  Panel2 = NewControl<TQKPanel>(this, "Panel2");
  Panel2->BevelOuter = bvNone;
  L_Symbol = NewControl<TQKDBCaptionLabel>(Panel2, "L_Symbol");
  ED_Symbol = NewControl<TQKDBEdit>(Panel2, "ED_Symbol", "Symbol|Symbol armatury."_cp);
  L_Producer = NewControl<TQKDBCaptionLabel>(Panel2, "L_Producer");
  ED_Producer =
      NewControl<TQKDBEdit>(Panel2, "ED_Producer", "Producent|Symbol producenta lub dystrybutora armatury."_cp);
  SB_ProducerInfo = NewControl<TQKSpeedButton>(Panel2, "SB_ProducerInfo");
  L_Description = NewControl<TQKDBCaptionLabel>(Panel2, "L_Description");
  MB_Description = NewControl<TQKDBDescriptionMemo>(Panel2, "MB_Description", "Opis|Opis armatury."_cp);
  L_Typ = NewControl<TQKDBCaptionLabel>(this, "L_Typ");
  CB_Typ = NewControl<TQKDBLookUpComboBox>(this, "CB_Typ", "Typ|Typ armatury."_cp);
  // The user can only pick a type from the list, not type one in.
  CB_Typ->setEditable(false);
  CB_Typ->setMaxVisibleItems(16);
  CB_Typ->SetFieldDataOnExit = true;
  CB_Typ->SetFieldDataOnSelChange = true;
  QObject::connect(SB_ProducerInfo, &QToolButton::clicked, this, [this] { ShowProducerOf(*ED_Producer); });
  // The order matters: PlaceItemHeader tells the controls apart only by their position in the
  // array.
  PlaceItemHeader({L_Symbol, ED_Symbol, L_Producer, ED_Producer, SB_ProducerInfo, L_Description, MB_Description});
  L_Typ->setGeometry(4, 62, 70, 16);
  CB_Typ->setGeometry(80, 60, 395, 21);
  resize(480, 90);
}

// Each label shares its field with the control beside it. The lookup goes by name, so a renamed
// record field would compile and simply lose its binding.
void TF_CatMatItem::LinkFields(TCustomQKDBRecord& record) {
  TCustomQKField* symbol = record.FindField("PF_Symbol");
  TCustomQKField* description = record.FindField("PF_Description");
  TCustomQKField* producer = record.FindField("PF_Producer");
  TCustomQKField* typ = record.FindField("PF_Typ");
  L_Symbol->SetQKField(symbol);
  ED_Symbol->SetQKField(symbol);
  L_Description->SetQKField(description);
  MB_Description->SetQKField(description);
  L_Producer->SetQKField(producer);
  ED_Producer->SetQKField(producer);
  L_Typ->SetQKField(typ);
  CB_Typ->SetQKField(typ);
}

void TF_CatMatItem::ArrangeItemForm() {
  // The panel ends at 54, above the type row that the constructor puts at 60.
  Panel2->setGeometry(0, 0, width(), 54);
  // Only widths change; positions and heights stay as first placed. CB_Typ starts at x 80, so a
  // form width of 480 gives it 396, and a width of 60 would give minus 24, which is raised to 0.
  for (QWidget* control : {static_cast<QWidget*>(MB_Description), static_cast<QWidget*>(CB_Typ)})
    control->resize(std::max(0, width() - 4 - control->x()), control->height());
}

}  // namespace hqz
