/*
 * Lets the user choose the column a table is sorted by and writes it into the view format as the
 * sort key. The constructor builds one lookup item per column with the column number as its id, so
 * Apply can turn the chosen row straight into a key. shownKey_ remembers the key last applied,
 * which keeps a repeated Apply from signalling the table again. PrepareTabViewFormat makes sure
 * there is a view format to write to, and does its setup just once for a table.
 */
#include "records/gui/tables/tab_sort_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/codepage.h"
#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"
#include "records/gui/controls/look_up_combo.h"
#include "records/gui/tables/sort_format_dialog.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/tab_data.h"
#include "records/tables/tab_view_format.h"

namespace hqz {
namespace {

constexpr uint16_t kDeviceBits = VisBit(iv_All) | VisBit(iv_No) | kAllDevices;

// The node keeps its flags and is offered on no device.
void NotOffered(TCustomItemViewFormat* node) {
  // The node may be null, for parts the format does not have. The device bits are cleared before
  // iv_No is set, so no earlier device choice survives beside it, while flags outside kDeviceBits
  // stay.
  if (node)
    node->SetVisibilityInFormatControl(
        static_cast<uint16_t>((node->GetVisibilityInFormatControl() & ~kDeviceBits) | VisBit(iv_No)));
}

}  // namespace

TTabViewFormat* PrepareTabViewFormat(TCustomTabData& table) {
  // A table that already has a view format gets it back unchanged, so visibility choices made
  // earlier are not reset.
  if (!table.GetHasViewFormat()) {
    // A new view format starts from the default format; the table's sort
    // key and masks stay what they were.
    const int32_t key = table.GetCompareKey();
    const int32_t rowMask = table.GetRowMask();
    const int64_t colMask = table.GetColMask();
    const bool firstLineOnly = table.GetFirstLineOnly();
    // The four values above have to be read before this call and written back after it. The masks
    // are set again only where they really differ, which spares the table needless changes.
    table.SetHasViewFormat(true);
    table.SetCompareKeyQuiet(key);
    if (table.GetRowMask() != rowMask) table.SetRowMask(rowMask);
    if (table.GetColMask() != colMask) table.SetColMask(colMask);
    if (table.GetFirstLineOnly() != firstLineOnly) table.SetFirstLineOnly(firstLineOnly);
    TTabViewFormat* format = table.GetViewFormat();
    if (TCustomItemViewFormat* body = format->GetBodyVisibility())
      body->SetVisibilityInFormatControl(body->GetVisibilityInFormatControl() | VisBit(iv_DontAddSelf));
    NotOffered(format->GetLegendVisibility());
    if (!table.SortEnabled) NotOffered(format->GetCompareVisibility());
    if (!table.GetShowheader()) NotOffered(format->GetHeaderVisibility());
    // The units line is reached through the header's node, so that node is tested for null first.
    if (!table.GetShowUnits() && format->GetHeaderVisibility())
      NotOffered(format->GetHeaderVisibility()->GetUnitsVisibility());
  }
  return table.GetViewFormat();
}

TF_TabSort::TF_TabSort(QWidget* owner, TTabViewFormat* viewFormat, TCustomTabData& table)
    : QDialog(owner),
      table_(table),
      viewFormat_(viewFormat ? viewFormat : PrepareTabViewFormat(table)),
      keys_(std::make_unique<TLookUp>()) {
  setObjectName("F_TabSort");
  setWindowTitle(QString::fromUtf8("Sortowanie tabeli") + ":  " + ToQString(MarkupToPlainText(table.GetCaption())));
  // The keys: the table's sort titles, or each column's sort title.
  const int32_t columns = table.GetColCount();
  // Items are added in column order and carry the column number as id. When the table's own list
  // of sort titles is shorter than the column count, the remaining items get an empty title
  // instead of an index past the end.
  for (int32_t col = 0; col < columns; ++col) {
    std::string title;
    if (table.SortColTitlesSource == cts_UseSortTitles)
      title = col < table.ColSortTitles.Count() ? table.ColSortTitles[col] : std::string();
    else
      title = table.GetColSortTitle(col);
    keys_->GetItemList().Add(std::make_unique<TLookUpItem>(title, col));
  }
  shownKey_ = viewFormat_->GetCompareKey();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("Sortuj wg kolumny:"), this));
  list_ = new TLookUpListBox(this);
  list_->SetDisplayStyle(dsCaptionGlyph);
  list_->SetLookUp(keys_.get());
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QString::fromUtf8("OK"), this);
  apply_ = new QPushButton(QString::fromUtf8("Sortuj"), this);
  auto* help = new QPushButton(QString::fromUtf8("Pomo&c"), this);
  auto* cancel = new QPushButton(QString::fromUtf8("Anuluj"), this);
  for (QPushButton* button : {ok, apply_, help, cancel}) buttons->addWidget(button);
  layout->addLayout(buttons);
  ok->setDefault(true);
  help->setEnabled(static_cast<bool>(HelpContextHandler()));
  connect(ok, &QPushButton::clicked, this, &TF_TabSort::accept);
  connect(apply_, &QPushButton::clicked, this, &TF_TabSort::Apply);
  connect(cancel, &QPushButton::clicked, this, &TF_TabSort::reject);
  connect(help, &QPushButton::clicked, this, [] {
    if (HelpContextHandler()) HelpContextHandler()(kHelpTabSort);
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, &TF_TabSort::accept);
  // The current key may have no item. Then no row is chosen here.
  const int32_t shown = keys_->IndexOfId(shownKey_);
  if (shown >= 0) list_->setCurrentRow(shown);
  LoadFormPlacementSized(*this, true, kWindowPlacementStore);
}

TF_TabSort::~TF_TabSort() {
  SaveFormPlacement(*this, kWindowPlacementStore);
  // The list box is a child widget and is deleted by the base class after keys_ has gone, so it
  // has to drop its pointer to the keys now.
  list_->SetLookUp(nullptr);
}

// Does nothing without a chosen row (currentRow is then -1). With shownKey_ 2 and column 0 chosen,
// the format gets key 0, the table is signalled and shownKey_ becomes 0.
void TF_TabSort::Apply() {
  const int row = list_->currentRow();
  if (row < 0 || row >= keys_->Count()) return;
  const int32_t key = keys_->Items(row)->GetId();
  viewFormat_->SetCompareKey(key);
  if (key != shownKey_) table_.FormatChanged(kFormatSortApplied);
  shownKey_ = key;
}

// Reached by OK and by a double click on a key. If "Sortuj" has already applied the same key,
// Apply finds it equal to shownKey_ and the table is not signalled a second time.
void TF_TabSort::accept() {
  Apply();
  QDialog::accept();
}

}  // namespace hqz
