/*
 * Shows the images of a caller's image list as a grid of icons to choose from, and can extend that
 * list from picture files. images_ is a reference, so imports change the caller's list directly
 * and remain there even when the picker is cancelled. FillIcons rebuilds the lookup behind the
 * list box on showing and after an import, so that row, item and image index agree. chosenIndex_
 * carries the choice: Import and Choose write it, FillIcons turns it into the current row, and
 * SelectIconFromImageList hands it out only after OK.
 */
#include "controls/gui/icons/select_icon_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <filesystem>
#include <memory>

#include "controls/gui/icons/bmp_list.h"
#include "controls/gui/icons/bmp_view_window.h"
#include "controls/icons/image_list_import.h"
#include "controls/icons/picture_file.h"
#include "core/base/core_globals.h"
#include "core/drawing/image_list.h"
#include "core/gui/form_placement.h"
#include "core/messages/message_box.h"
#include "records/gui/controls/look_up_combo.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Also the number of rows that share the box's height, so a new value changes the item height
// along with the columns.
constexpr int kIconColumns = 10;
const QString kFileButtonsHint = QStringLiteral("Otwiera ikony zapisane w plikach bmp.");

}  // namespace

TF_SelectIcon::TF_SelectIcon(TImageList& images, QWidget* parent)
    : TModalBarForm(parent),
      images_(images),
      lookUp_(std::make_unique<TLookUp>()),
      listBox_(new TLookUpListBox(this)),
      btnOk_(new QPushButton(QStringLiteral("Wybierz"), this)),
      btnCancel_(new QPushButton(QStringLiteral("Anuluj"), this)),
      btnHelp_(new QPushButton(QStringLiteral("Pomo&c"), this)),
      btnOpen_(new QPushButton(QStringLiteral("Otwórz"), this)),
      btnDelete_(new QPushButton(QStringLiteral("Usuń"), this)) {
  setObjectName(QStringLiteral("F_SelectIcon"));
  setWindowTitle(QStringLiteral("Wybór ikony"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  HelpContext = 62090;
  setFixedSize(337, 442);

  lookUp_->SetName("LookUp");
  lookUp_->SetImages(&images_);
  listBox_->setObjectName(QStringLiteral("LookUpListBox"));
  listBox_->SetDisplayStyle(dsGlyph);
  listBox_->SetAlignment(laCenter);
  // The parent's colour.
  QPalette colours = listBox_->palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  listBox_->setPalette(colours);
  listBox_->setGeometry(8, 8, 321, 384);
  // Ten rows fill the box above its horizontal scroll bar.
  listBox_->ItemHeight = (listBox_->contentsRect().height() -
                          listBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, listBox_)) /
                         kIconColumns;
  listBox_->SetLookUp(lookUp_.get());
  listBox_->SetColumns(kIconColumns);
  connect(listBox_, &QListWidget::itemClicked, this, [this] { UpdateButtons(); });
  connect(listBox_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(listBox_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });

  btnOk_->setObjectName(QStringLiteral("Btn_Ok"));
  btnCancel_->setObjectName(QStringLiteral("Btn_Cancel"));
  btnHelp_->setObjectName(QStringLiteral("Btn_Help"));
  btnOpen_->setObjectName(QStringLiteral("Btn_Open"));
  btnDelete_->setObjectName(QStringLiteral("Btn_Delete"));
  btnOpen_->setToolTip(kFileButtonsHint);
  btnDelete_->setToolTip(kFileButtonsHint);
  btnOk_->setDefault(true);
  int left = 8;
  // Five buttons 61 wide start at 8, 73, 138, 203 and 268; the last one ends at 329, level with
  // the list box's right edge (8 + 321).
  for (QPushButton* button : {btnOpen_, btnDelete_, btnOk_, btnCancel_, btnHelp_}) {
    button->setGeometry(left, 404, 61, 25);
    left += 65;
  }
  connect(btnOk_, &QPushButton::clicked, this, [this] { Choose(); });
  connect(btnCancel_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
  connect(btnHelp_, &QPushButton::clicked, this, [this] { ShowHelp(); });
  connect(btnOpen_, &QPushButton::clicked, this, [this] { Import(); });
  // "Usuń" has no action: removing an image would renumber those other items use.

  RunViewer = [](TF_BMPViewAppl& viewer) { return viewer.ShowModal() == kModalOk; };
  LoadFormPosition(*this, kWindowPlacementStore);
  listBox_->setFocus();
}

// The list box goes before the lookup it shows, without emptying its rows
// first, and tells this window nothing on its way.
TF_SelectIcon::~TF_SelectIcon() {
  listBox_->disconnect(this);
  // The box is a child of this window, so left alone it would be deleted by the QWidget base,
  // after the member lookUp_ is already gone.
  delete listBox_;
}

void TF_SelectIcon::showEvent(QShowEvent* event) {
  TModalBarForm::showEvent(event);
  // Spontaneous events come from the window system, as when a minimised window is restored;
  // refilling then would throw the user's current row back to chosenIndex_.
  if (event->spontaneous()) return;
  FillIcons();
  listBox_->setFocus();
}

void TF_SelectIcon::FormClose() { SaveFormPosition(*this, kWindowPlacementStore); }

void TF_SelectIcon::FillIcons() {
  // The box lets go of the lookup first, so it is not attached to items that are being cleared and
  // replaced.
  listBox_->SetLookUp(nullptr);
  lookUp_->Clear();
  for (int i = 0; i < images_.Count(); ++i) {
    auto item = std::make_unique<TLookUpItem>(std::string(), i);
    item->SetImageIndex(i);
    lookUp_->GetItemList().Add(std::move(item));
  }
  listBox_->SetLookUp(lookUp_.get());
  listBox_->SetColumns(kIconColumns);
  const int rows = listBox_->count();
  // With 12 images, a chosenIndex_ of 11 selects row 11 and one of 12 falls back to row 0; an
  // empty list gets -1, no current row.
  listBox_->setCurrentRow(rows == 0 ? -1 : (chosenIndex_ >= 0 && chosenIndex_ < rows ? chosenIndex_ : 0));
  // Called directly because setCurrentRow emits no change signal when the row stays the same, as
  // with an empty list at -1.
  UpdateButtons();
}

void TF_SelectIcon::UpdateButtons() {
  const bool choosable = lookUp_->Count() > 0 && listBox_->currentRow() >= 0;
  btnOk_->setEnabled(choosable);
  btnDelete_->setEnabled(choosable);
}

void TF_SelectIcon::Choose() {
  const int row = listBox_->currentRow();
  // Covers the double click and the button alike: without a current row the window stays open and
  // chosenIndex_ keeps its value.
  if (row < 0 || row >= lookUp_->Count()) return;
  chosenIndex_ = lookUp_->Items(row)->GetImageIndex();
  CloseModal(kModalOk);
}

void TF_SelectIcon::Import() {
  auto viewer = std::make_unique<TF_BMPViewAppl>(this);
  if (!RunViewer(*viewer)) return;
  // The last index returned wins. If the third of three files raises EInvalidGraphic after the
  // first two gave 12 and 13, kept is 13 and that icon becomes the current one.
  int kept = -1;
  {
    TWaitCursorScope wait;
    const QDir folder(viewer->Folder());
    for (const QString& name : viewer->SelectedFiles()) {
      try {
        kept = AddPictureFileToImageList(std::filesystem::path(QFile::encodeName(folder.filePath(name)).toStdString()),
                                         0, images_, nullptr);
      } catch (const EInvalidGraphic& error) {
        // The images added before it stay.
        ShowError(error.Message());
        break;
      }
    }
  }
  if (kept >= 0) chosenIndex_ = kept;
  // Runs after a failed file too, since the images added before it need their rows.
  FillIcons();
}

bool SelectIconFromImageList(QWidget* owner, TImageList& images, int& index) {
  TF_SelectIcon picker(images, owner);
  if (picker.ShowModal() != kModalOk) return false;
  index = picker.ChosenIndex();
  return true;
}

int SelectIcon(QWidget* owner, TImageList& images) {
  int index = -1;
  return SelectIconFromImageList(owner, images, index) ? index : -1;
}

}  // namespace hqz
