#pragma once
// The picture control of the catalogue windows: shows the block picture of
// the current item, drawn through the modules' block drawing
// (CatModuleHooks().DrawCatBlockListItem) until the drawing engine's
// picture window takes its place.
#include <QWidget>
#include <string>

namespace hqz {

class TCatItem;
class TCustomCat;

class TCatBlockPreview : public QWidget {
  Q_OBJECT
 public:
  explicit TCatBlockPreview(QWidget* parent = nullptr);

  // The block item shown, found again by its symbol (the item itself may
  // have gone since); none when nothing is shown.
  TCatItem* Block() const;
  // The catalogue and symbol of the picture shown; empty when none.
  TCustomCat* BlockCat() const { return cat_; }
  const std::string& BlockSymbol() const { return symbol_; }
  // The block picture of Item in its catalogue: shown when the item has
  // one, otherwise the control is hidden and cleared. Whether it shows.
  bool ShowItemPicture(TCatItem* item);
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TCustomCat* cat_ = nullptr;  // not owned
  std::string symbol_;
};

}  // namespace hqz
