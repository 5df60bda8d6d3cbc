#pragma once
// The table's sort dialog: its sort keys in a lookup list box; "Sortuj"
// sets the chosen key as the view format's (and so the table's) sort key.
#include <QDialog>
#include <cstdint>
#include <memory>

class QPushButton;

namespace hqz {

class TCustomTabData;
class TLookUp;
class TLookUpListBox;
class TTabViewFormat;

// The table's view format for its dialogs: a table without one gets one in
// which the body does not list itself, the legend is not offered, nor the
// sort key of a table that does not sort, nor the header and units lines
// the table does not show.
TTabViewFormat* PrepareTabViewFormat(TCustomTabData& table);

class TF_TabSort : public QDialog {
  Q_OBJECT
 public:
  // ViewFormat null: the table's own (prepared as above).
  TF_TabSort(QWidget* owner, TTabViewFormat* viewFormat, TCustomTabData& table);
  ~TF_TabSort() override;

  TLookUpListBox* LB_SortKey() const { return list_; }
  QPushButton* Btn_Applay() const { return apply_; }
  // One item per column: its sort title, the column number as the id.
  const TLookUp& SortKeys() const { return *keys_; }
  // Sets the chosen key; a key other than the one in force signals a sort change.
  void Apply();
  // OK applies once more.
  void accept() override;

 private:
  TCustomTabData& table_;
  TTabViewFormat* viewFormat_;  // not owned
  std::unique_ptr<TLookUp> keys_;
  int32_t shownKey_;
  TLookUpListBox* list_;
  QPushButton* apply_;
};

}  // namespace hqz
