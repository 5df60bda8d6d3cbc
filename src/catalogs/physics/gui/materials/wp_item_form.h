#pragma once
// The form of the three built-in air layers: the symbol and description of
// the homogeneous catalogue's record above a read-only view of the
// document on air layers shipped in the catalogue folder.
#include <string>

#include "catalog/gui/forms/cat_item_bases.h"

class QTextBrowser;

namespace hqz {

class TDM_CatMatLam;

inline constexpr char kWPItemFormName[] = "F_CatWPItem";
// The document, below the catalogue folder.
inline constexpr char kWPDocumentFile[] = "Raporty/WP.html";

class TF_CatWPItem : public TF_CustomCatItem {
  Q_OBJECT
 public:
  TF_CatWPItem(QWidget* parent, TCustomCat* cat, TDM_CatMatLam& module);

  QTextBrowser* RV_Document = nullptr;

  // The document read into the view (each time the form shows); a missing
  // or unreadable one leaves it empty.
  void LoadDocument();
  // The full name of the document; empty while no catalogue folder is known.
  static std::string DocumentPath();
  void ArrangeItemForm() override;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace hqz
