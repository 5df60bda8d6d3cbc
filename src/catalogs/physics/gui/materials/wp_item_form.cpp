/*
 * Shows an air layer's symbol and description, bound to the homogeneous materials' module, above
 * an HTML document read from disk. The constructor hides the base form's controls it has no use
 * for, then runs FormCreate and links the fields. The document is read again at each show event,
 * so a changed file appears the next time the form is shown.
 */
#include "catalogs/physics/gui/materials/wp_item_form.h"

#include <QShowEvent>
#include <QTextBrowser>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "catalog/base/catalogue_paths.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

TF_CatWPItem::TF_CatWPItem(QWidget* parent, TCustomCat* cat, TDM_CatMatLam& module)
    : TF_CustomCatItem(parent, cat, kWPItemFormName) {
  setWindowTitle(ToQString("Warstwa powietrzna"_cp));
  RV_Document = NewControl<QTextBrowser>(this, "RV_Document");
  // A click on a link must not replace the document in the view.
  RV_Document->setOpenLinks(false);
  MB_Description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (QWidget* unused : std::initializer_list<QWidget*>{L_Producer, ED_Producer, SB_ProducerInfo, QKTabSet})
    unused->hide();
  FormCreate();
  LinkFields(&module.PF_Symbol(), &module.PF_Description(), nullptr);
}

std::string TF_CatWPItem::DocumentPath() {
  const std::string folder = CatalogueFolderOf(TCatalogueFolder::Program);
  return folder.empty() ? std::string() : folder + kWPDocumentFile;
}

void TF_CatWPItem::LoadDocument() {
  // Cleared first, so each early return below leaves an empty view and not the previous text.
  RV_Document->clear();
  const std::string path = DocumentPath();
  if (path.empty()) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return;
  RV_Document->setHtml(QString::fromUtf8(text.str()));
}

void TF_CatWPItem::showEvent(QShowEvent* event) {
  TF_CustomCatItem::showEvent(event);
  LoadDocument();
}

void TF_CatWPItem::ArrangeItemForm() {
  TF_CustomCatItem::ArrangeItemForm();
  // The view is null until the constructor has made it; an arrangement before that does only the
  // base's part.
  if (!RV_Document) return;
  MB_Description->resize(std::max(0, width() - 4 - MB_Description->x()), MB_Description->height());
  // A memo whose last row is 48 puts the view at 52; the height below it is held at 0 or more.
  const int top = MB_Description->geometry().bottom() + 4;
  RV_Document->setGeometry(4, top, std::max(0, width() - 8), std::max(0, height() - top - 4));
}

}  // namespace hqz
