/*
 * Runs the modal window in which the user picks picture files from a folder. The folder, the
 * layout and the display switches live in options_; the bound edits and check boxes write them,
 * and OptionChanged answers with a new layout or a repaint. A folder chosen in the tree, or typed
 * and confirmed with Enter, goes through TreeFolderChanged to ReadList, which refills the list and
 * starts the timer that drives WatchFolder. SelectionChanged then brings the previews and the OK
 * button into line with the list.
 */
#include "controls/gui/icons/bmp_view_window.h"

#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <cmath>
#include <filesystem>

#include "controls/gui/base/control_timer.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/icons/bmp_list.h"
#include "controls/icons/bmp_view_options.h"
#include "controls/icons/picture_folder.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/drawing/button_drawing.h"
#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"

namespace hqz {
namespace {

// Milliseconds between two looks at the folder. WatchFolder stops the timer while it works, so the
// pause counts from the end of one look to the start of the next.
constexpr int kWatchMs = 1000;

// Goes through Qt's file name encoding, so the path holds the same bytes that Qt uses for the
// folder.
std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// The glyph of a preview button: the picture with its bottom-left colour
// transparent, and its embossed disabled look.
QIcon PreviewIcon(const TBitmap& picture) {
  const TColor transparent = picture.Pixel(0, picture.Height() - 1);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(ToQImage(picture, transparent)), QIcon::Normal);
  QImage disabled(picture.Width(), picture.Height(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with undefined pixels; after this, whatever the embossed drawing leaves
  // untouched is transparent.
  disabled.fill(Qt::transparent);
  {
    TQtCanvas canvas(&disabled);
    DrawBitmapDisabled(canvas, 0, 0, picture);
  }
  icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
  return icon;
}

QToolButton* PreviewButton(QWidget* parent, const char* name, const QRect& place) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoRaise(true);
  button->setGeometry(place);
  // A click on a preview leaves the focus where it is, so it does not set off the focus handling
  // in eventFilter.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

// Members are initialised in the order the class declares them, and bmpList_ is given *options_,
// so options_ has to be declared before it.
TF_BMPViewAppl::TF_BMPViewAppl(QWidget* parent)
    : TModalBarForm(parent),
      options_(std::make_unique<TBmpViewOptions>()),
      timer_(std::make_unique<TControlTimer>()),
      edit1_(new TQKEdit(this)),
      panel1_(new QFrame(this)),
      label2_(new QLabel(QStringLiteral("??x??"), this)),
      sampleEnab_(PreviewButton(this, "btnBitBtnSampleEnab", QRect(300, 36, 50, 25))),
      sampleDisab_(PreviewButton(this, "btnBitBtnSampleDisab", QRect(356, 36, 50, 25))),
      bmpList_(new TBmpList(*options_, this)),
      columnsEdit_(new TQKDBEdit(this)),
      itemSizeEdit_(new TQKDBEdit(this)),
      checks_{new TQKDBCheckBox(this), new TQKDBCheckBox(this), new TQKDBCheckBox(this)},
      btnOk_(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel_(new QPushButton(QStringLiteral("Anuluj"), this)),
      btnHelp_(new QPushButton(QStringLiteral("Pomo&c"), this)) {
  setObjectName(QString::fromLatin1(kBmpViewWindowName));
  setWindowTitle(QStringLiteral("Otwórz ikony"));
  HelpContext = 62400;
  setFixedSize(499, 541);

  edit1_->setObjectName(QStringLiteral("Edit1"));
  edit1_->SetBtnStyle(btnsArrowDown);
  edit1_->setGeometry(8, 8, 483, 21);
  edit1_->OnPullDown = [this](QWidget*, const TSetTextEvent&, const std::string&, int32_t, int32_t, int32_t, int32_t) {
    DropDownTree();
  };
  edit1_->installEventFilter(this);

  panel1_->setObjectName(QStringLiteral("Panel1"));
  panel1_->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel1_->setLineWidth(1);
  panel1_->hide();

  auto label = [this](const QString& text, const char* name, const QRect& place) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    return l;
  };
  label(QStringLiteral("Rozmiar"), "Label3", QRect(8, 40, 50, 17));
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setGeometry(64, 40, 80, 17);
  label(QStringLiteral("Podgląd"), "Label1", QRect(240, 40, 56, 17));
  // Both preview buttons get the same icon; being disabled is what makes this one show the
  // embossed look.
  sampleDisab_->setEnabled(false);

  bmpList_->setGeometry(8, 68, 483, 372);
  bmpList_->TextHeight = QFontMetrics(font()).height();
  bmpList_->SetLayout(options_->Columns(), options_->ItemSize());
  // The preview follows the current row and the OK button the selection. With extended selection
  // one can change without the other, so both signals are heard.
  connect(bmpList_, &QListWidget::currentRowChanged, this, [this] { SelectionChanged(); });
  connect(bmpList_, &QListWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });

  struct TNumberPlace {
    TQKDBEdit* Edit;
    TCustomQKField* Field;
    const char* Name;
    int Left;
  };
  for (const TNumberPlace& place : {TNumberPlace{columnsEdit_, &options_->PF_Columns(), "QKDBEdit1", 8},
                                    TNumberPlace{itemSizeEdit_, &options_->PF_ItemSize(), "QKDBEdit2", 250}}) {
    auto* caption = new TQKDBCaptionLabel(this);
    // The caption is named after its edit: "QKDBEdit1" gives "QKDBCaptionLabel1".
    caption->setObjectName(
        QString::fromLatin1(place.Name).replace(QStringLiteral("Edit"), QStringLiteral("CaptionLabel")));
    caption->SetQKField(place.Field);
    caption->setGeometry(place.Left, 452, 140, 17);
    place.Edit->setObjectName(QString::fromLatin1(place.Name));
    place.Edit->SetQKField(place.Field);
    QFont bold = place.Edit->font();
    bold.setBold(true);
    place.Edit->setFont(bold);
    place.Edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place.Edit->setGeometry(place.Left + 150, 449, 60, 21);
    // The handler runs long after this loop, so it captures a copy of the pointer and not the
    // loop's place.
    TQKDBEdit* edit = place.Edit;
    // A spin click takes effect at once.
    edit->OnAfterUpDownClick = [edit](QWidget*) { edit->UpdateField(); };
  }
  TCustomQKField* const switches[] = {&options_->PF_ShowFileName(), &options_->PF_ShowFileExt(),
                                      &options_->PF_LowerCase()};
  for (int i = 0; i < 3; ++i) {
    checks_[i]->setObjectName(QStringLiteral("QKDBCheckBox%1").arg(i + 1));
    checks_[i]->SetQKField(switches[i]);
    checks_[i]->SetFieldDataAfterClick = true;
    constexpr int kLeft[] = {8, 170, 360};
    // Each box reaches to 4 pixels before the next one, the last to 4 before 491: the widths are
    // 170 - 8 - 4 = 158, then 186 and 127.
    checks_[i]->setGeometry(kLeft[i], 480, (i < 2 ? kLeft[i + 1] : 491) - kLeft[i] - 4, 17);
  }

  btnOk_->setObjectName(QStringLiteral("Btn_Ok"));
  btnCancel_->setObjectName(QStringLiteral("Btn_Cancel"));
  btnHelp_->setObjectName(QStringLiteral("Btn_Help"));
  btnOk_->setDefault(true);
  btnOk_->setEnabled(false);
  btnOk_->setGeometry(254, 508, 75, 25);
  btnCancel_->setGeometry(335, 508, 75, 25);
  btnHelp_->setGeometry(416, 508, 75, 25);
  connect(btnOk_, &QPushButton::clicked, this, [this] { CloseModal(kModalOk); });
  connect(btnCancel_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
  connect(btnHelp_, &QPushButton::clicked, this, [this] { ShowHelp(); });

  options_->OnOptionChange = [this](TCustomQKField& field) { OptionChanged(field); };
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Comes after the centring, so that a position saved by FormClose takes precedence over the
  // centre of the screen.
  LoadFormPosition(*this, kWindowPlacementStore);
}

// Both callbacks capture this, so they are cut off before the members they use are destroyed.
TF_BMPViewAppl::~TF_BMPViewAppl() {
  timer_->Stop();
  options_->OnOptionChange = nullptr;
}

void TF_BMPViewAppl::EnsureCompletion() {
  // The completer itself marks the work as done, so later focus events stop here.
  if (edit1_->completer()) return;
  // The completion of folder names as they are typed, made when the box
  // first takes the focus: its folder model watches the file system.
  auto* completion = new QFileSystemModel(edit1_);
  completion->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  completion->setRootPath(QString());
  edit1_->setCompleter(new QCompleter(completion, edit1_));
}

void TF_BMPViewAppl::EnsureTree() {
  // folders_ tells whether the tree exists; PrepareShow reads it too, so as not to build the tree
  // just for showing the window.
  if (folders_) return;
  // The tree of folders is built when it is first needed.
  shellTree1_ = new QTreeView(panel1_);
  shellTree1_->setObjectName(QStringLiteral("ShellTree1"));
  shellTree1_->setFrameShape(QFrame::NoFrame);
  shellTree1_->setHeaderHidden(true);
  shellTree1_->installEventFilter(this);
  folders_ = new QFileSystemModel(shellTree1_);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QString());
  shellTree1_->setModel(folders_);
  // Column 0 holds the folder names; the other columns have no place in a drop-down.
  for (int column = 1; column < folders_->columnCount(); ++column) shellTree1_->hideColumn(column);
  connect(shellTree1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // movingTree_ is set while the code brings the tree to the folder already chosen,
            // which must not read the list again. A move by the user, or by Enter in the edit,
            // finds it false and changes the folder.
            if (!movingTree_ && current.isValid()) TreeFolderChanged(folders_->filePath(current));
          });
}

void TF_BMPViewAppl::MoveTreeTo(const QString& path) {
  EnsureTree();
  const QModelIndex index = folders_->index(path);
  // A path the model does not know leaves the tree, and with it the chosen folder, as they were.
  if (!index.isValid()) return;
  shellTree1_->setCurrentIndex(index);
  shellTree1_->scrollTo(index);
  shellTree1_->expand(index);
}

QString TF_BMPViewAppl::Folder() const { return ToQString(options_->Folder()); }

void TF_BMPViewAppl::setVisible(bool visible) {
  // The list is read while it is hidden: it is painted once, with the window.
  if (visible && !isVisible()) PrepareShow();
  TModalBarForm::setVisible(visible);
}

void TF_BMPViewAppl::PrepareShow() {
  // Loaded first, because the layout, the folder and the list below are all taken from the
  // options.
  options_->LoadSettings();
  bmpList_->SetLayout(options_->Columns(), options_->ItemSize());
  if (IsFolder(Folder()) && folders_) {
    movingTree_ = true;
    MoveTreeTo(Folder());
    movingTree_ = false;
  }
  ShowShortFolder();
  ReadList();
}

void TF_BMPViewAppl::FormClose() {
  timer_->Stop();
  options_->SaveSettings();
  SaveFormPosition(*this, kWindowPlacementStore);
}

// The list and remembered_ are emptied and filled together, since WatchFolder compares the folder
// with remembered_ to find files the list lacks. Without a valid folder both stay empty and the
// timer is not started here.
void TF_BMPViewAppl::ReadList() {
  timer_->Stop();
  TWaitCursorScope wait;
  bmpList_->clear();
  remembered_.clear();
  const QString folder = Folder();
  if (!IsFolder(folder)) {
    btnOk_->setEnabled(false);
    SelectionChanged();
    return;
  }
  const QDir dir(folder);
  for (const TPictureFileEntry& entry :
       ListPictureFiles(FsPath(folder), options_->ShowBitMaps(), options_->ShowIcons())) {
    bmpList_->AddFile(dir, QString::fromStdString(entry.Name));
    remembered_.insert(entry.Remembered());
  }
  timer_->Start(kWatchMs, [this] { WatchFolder(); });
  // Laid out now rather than by the list's own timer, which would paint it again.
  bmpList_->doItemsLayout();
  if (bmpList_->count() > 0) {
    // The previews follow once, below.
    const QSignalBlocker quiet(bmpList_);
    bmpList_->setCurrentRow(0);
  }
  SelectionChanged();
}

void TF_BMPViewAppl::WatchFolder() {
  timer_->Stop();
  const QString folder = Folder();
  if (IsFolder(folder) &&
      HasNewPictureFile(FsPath(folder), options_->ShowBitMaps(), options_->ShowIcons(), remembered_)) {
    // ReadList makes row 0 current, so the row is noted before and set again after it. It is kept
    // by number, not by file: row 5 is restored when 9 files are listed, but with only 4 the list
    // stays on row 0.
    const int focused = bmpList_->currentRow();
    ReadList();
    if (focused >= 0 && focused < bmpList_->count()) bmpList_->setCurrentRow(focused);
    SelectionChanged();
  }
  // Keeps the watch going when nothing new was found, or when the folder is missing for the
  // moment; after a new reading it merely restarts the timer.
  timer_->Start(kWatchMs, [this] { WatchFolder(); });
}

void TF_BMPViewAppl::ClearPreview(const QString& size) {
  sampleEnab_->setIcon(QIcon());
  sampleDisab_->setIcon(QIcon());
  label2_->setText(size);
}

void TF_BMPViewAppl::SelectionChanged() {
  const int row = bmpList_->currentRow();
  // The file may have gone since the list was read, so it is looked for again; a negative row ends
  // the test before a name is asked for.
  if (row < 0 || !QFileInfo::exists(bmpList_->FullName(row))) {
    ClearPreview(QString());
  } else if (bmpList_->Kind(row) != TPictureKind::Bitmap) {
    ClearPreview(QStringLiteral("??x??"));
  } else if (const TBitmap* picture = bmpList_->Picture(row)) {
    const QIcon icon = PreviewIcon(*picture);
    for (QToolButton* button : {sampleEnab_, sampleDisab_}) {
      // The icon size follows the picture, as the style's default size would shrink a larger one.
      button->setIconSize(QSize(picture->Width(), picture->Height()));
      button->setIcon(icon);
    }
    // Each number is padded to three places, so a 16 by 16 picture reads " 16x 16".
    label2_->setText(QString::asprintf("%3dx%3d", picture->Width(), picture->Height()));
  } else {
    // A listed bitmap that does not decode shows its name only.
    ClearPreview(QStringLiteral("??x??"));
  }
  // A current row is not enough: a Ctrl click can deselect it and leave nothing to open.
  btnOk_->setEnabled(!bmpList_->selectedItems().isEmpty());
}

// Walks the rows so that the names come in list order, not in the order they were clicked. They
// carry no path; Folder() gives it.
QStringList TF_BMPViewAppl::SelectedFiles() const {
  QStringList files;
  for (int row = 0; row < bmpList_->count(); ++row)
    if (bmpList_->item(row)->isSelected()) files.append(bmpList_->FileName(row));
  return files;
}

void TF_BMPViewAppl::ShowShortFolder() {
  const QString folder = Folder();
  // The shortened text is for show only and may not be a valid path, so code that needs the folder
  // asks Folder(). At the edit's width of 483 the text gets 473 pixels.
  edit1_->setText(edit1_->fontMetrics().elidedText(folder, Qt::ElideMiddle, std::max(0, edit1_->width() - 10)));
  edit1_->setCursorPosition(0);
}

void TF_BMPViewAppl::DropDownTree() {
  EnsureTree();
  // bottomLeft() is the last pixel row inside the edit, 28 here, so the panel starts one below it
  // at 29.
  const QPoint corner = edit1_->geometry().bottomLeft() + QPoint(0, 1);
  const QScreen* screen = this->screen();
  const QRect desk = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  int height = static_cast<int>(std::lround(0.45 * desk.height()));
  const int screenTop = mapToGlobal(corner).y();
  // Takes off what would hang below the screen. On a screen 1080 high starting at 0 the height is
  // 486; from 700 down that ends 700 + 486 - 1079 - 1 = 106 too low, which leaves 380.
  height -= std::max(0, screenTop + height - desk.bottom() - 1);
  // At least 2 pixels high, so that the tree inside the one-pixel frame does not get a negative
  // height.
  panel1_->setGeometry(corner.x(), corner.y(), edit1_->width(), std::max(height, 2));
  shellTree1_->setGeometry(1, 1, panel1_->width() - 2, panel1_->height() - 2);
  if (IsFolder(Folder())) {
    movingTree_ = true;
    MoveTreeTo(Folder());
    movingTree_ = false;
  }
  // The list was created after the panel and would otherwise lie over it.
  panel1_->raise();
  panel1_->show();
  // Comes after the panel is shown: the edit's loss of focus then finds it visible and skips
  // reading the list. The tree needs the focus because losing it is what closes the panel.
  shellTree1_->setFocus();
}

void TF_BMPViewAppl::TreeFolderChanged(const QString& path) {
  // The path is written first, since the two calls below take the folder from the options.
  options_->PF_Path().SetAsString(FromQString(QDir::toNativeSeparators(path)));
  ShowShortFolder();
  ReadList();
}

// The refresh is queued with this window as its context, so it is dropped if the window goes
// first; until then options_ keeps the field it refers to alive.
void TF_BMPViewAppl::OptionChanged(TCustomQKField& field) {
  // A control that wrote the field shows it again once its write is over
  // (a cleared number shows its default).
  QMetaObject::invokeMethod(
      this, [&field] { field.RefreshControls(false, false); }, Qt::QueuedConnection);
  // These two change the grid, so the rows have to be laid out anew; for another option painting
  // them again is enough.
  if (&field == &options_->PF_Columns() || &field == &options_->PF_ItemSize())
    bmpList_->SetLayout(options_->Columns(), options_->ItemSize());
  else
    bmpList_->viewport()->update();
}

bool TF_BMPViewAppl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit1_) {
    switch (event->type()) {
      case QEvent::FocusIn:
        EnsureCompletion();
        // Replaces the shortened text with the full path, so that the user edits a real folder
        // name.
        edit1_->setText(Folder());
        edit1_->selectAll();
        break;
      case QEvent::FocusOut:
        // A typed folder counts only when Enter confirmed it.
        ShowShortFolder();
        if (!panel1_->isVisible()) ReadList();
        break;
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          const QString typed = edit1_->text();
          if (IsFolder(typed)) {
            // movingTree_ is false here, so the tree's change of folder runs TreeFolderChanged,
            // which stores the path and reads the list. Entering the folder that is already
            // current in the tree changes nothing.
            MoveTreeTo(QFileInfo(typed).absoluteFilePath());
            edit1_->setText(Folder());
            edit1_->selectAll();
          }
          // Consumed even when the folder does not exist, so that Enter in this box does not go on
          // to press the default OK button.
          return true;
        }
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
          edit1_->selectAll();
          return true;
        }
        break;
      }
      default: break;
    }
  } else if (watched == shellTree1_ && event->type() == QEvent::FocusOut) {
    panel1_->hide();
  }
  return TModalBarForm::eventFilter(watched, event);
}

}  // namespace hqz
