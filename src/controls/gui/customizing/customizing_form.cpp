/*
 * Builds and runs the window in which the user rearranges tool bars, commands, context menus and
 * display options of one bar manager. The bars page is built at once; the command pages, the
 * options page and the pop-up menus are built on first use by CommandPages, EnsureOptionsPage and
 * EnsurePopupMenus. A choice in a list ends in LCommandsClick, which sets selected_; the edit,
 * icon and shortcut actions then work on that item, while the link actions work on currentLink_,
 * set by MenuRightClick. The window edits the model directly and then notifies the manager,
 * holding a TOwnChange so that its own listener methods and row handlers stay quiet. Stored rows
 * and the page are read at the first show and written at close.
 */
#include "controls/gui/customizing/customizing_form.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>

#include "controls/bars/bar_routines.h"
#include "controls/bars/shortcut_word.h"
#include "controls/gui/bars/qt_bar_manager.h"
#include "controls/gui/base/control_timer.h"
#include "controls/gui/customizing/bar_name_dialog.h"
#include "controls/gui/customizing/command_list_boxes.h"
#include "controls/gui/customizing/customizing_registry.h"
#include "controls/gui/customizing/shortcut_box.h"
#include "controls/gui/icons/select_icon_window.h"
#include "controls/gui/pages/page_control.h"
#include "core/base/format.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "shell/gui/main_window.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

// Appended after the sorted category names. FillCommandList knows this row by its last position
// and not by its text, so nothing may be added behind it.
const char* const kAllCommands = "Wszystkie polecenia";
constexpr int kStrResetBarQuestion = 4731;
// The interval given to the timer that runs DragScrollTick while a row is dragged; a tick moves
// the menu list by at most one scroll step.
constexpr int kDragScrollInterval = 100;

// Marks the window's own changes of the model, whose notices it need not follow.
class TOwnChange {
 public:
  // A counter and not a flag, because guards nest: ResetLink holds one while FillMenuList takes
  // another. The depth goes 1, 2, 1, 0, and with a flag the inner guard's end would already open
  // the window to notices while the outer change is still running.
  explicit TOwnChange(int& depth) : depth_(depth) { ++depth_; }
  ~TOwnChange() { --depth_; }
  TOwnChange(const TOwnChange&) = delete;
  TOwnChange& operator=(const TOwnChange&) = delete;

 private:
  // Refers to the window's counter, so a guard has to end before the window does; all guards here
  // are locals of its methods.
  int& depth_;
};

// The object name is more than a label in this window: Option and UpdateOptions look controls up
// by it, so renaming one means changing the lookups too.
QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QToolButton* FlatButton(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setAutoRaise(true);
  return button;
}

QCheckBox* CheckBox(const char* name, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// MenuAction finds the entry by this name, and its callers use the result without a null test.
QAction* MenuItem(QMenu& menu, const char* name, const QString& caption) {
  QAction* action = menu.addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// An edit box with its caption as an item of a pop-up menu.
QLineEdit* MenuEdit(QMenu& menu, const char* name, const QString& caption) {
  // The edit and its action carry the same object name. MenuAction looks only through the actions
  // of the menus and so returns the QWidgetAction; the edit itself is reached through the returned
  // pointer. Enabling one does not stand for the other, which is why CommandsRightClick sets both.
  auto* holder = new QWidget(&menu);
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(4, 1, 4, 1);
  auto* label = new QLabel(caption, holder);
  auto* edit = new QLineEdit(holder);
  edit->setObjectName(QString::fromLatin1(name));
  label->setBuddy(edit);
  layout->addWidget(label);
  layout->addWidget(edit, 1);
  auto* action = new QWidgetAction(&menu);
  action->setObjectName(QString::fromLatin1(name));
  // The action takes ownership of the holder, and with it of the label and the edit.
  action->setDefaultWidget(holder);
  menu.addAction(action);
  return edit;
}

// The part of a hint after its first "|", trimmed; empty without one.
std::string LongHint(const std::string& hint) {
  // Only the first bar splits: "Open|Opens a file" gives "Opens a file", and "A|B|C" gives "B|C".
  // A bar at the very end gives an empty text, as substr may start at the length of the string.
  const size_t bar = hint.find('|');
  return bar == std::string::npos ? std::string() : TrimStr(hint.substr(bar + 1));
}

// Decides which items may carry a shortcut. LCommandsClick enables the shortcut box by it, and
// ShortcutKey tests it again before it changes an item.
bool IsButton(const TBarItem& item) {
  switch (item.Kind()) {
    case TBarItemKind::Button:
    case TBarItemKind::PullDownButton:
    case TBarItemKind::PullDown2Button: return true;
    default: return false;
  }
}

}  // namespace

// Returns a reference to the one picker, so a caller can replace it by assignment. The default
// ignores the current image index. ChooseIcon takes a negative result as "nothing chosen" and does
// nothing at all when the picker is empty.
TIconPicker& CustomizingIconPicker() {
  static TIconPicker picker = [](TImageList& images, int, QWidget* parent) { return SelectIcon(parent, images); };
  return picker;
}

// The order counts: the bars page must exist before FillBarsList fills it and before the first
// page is chosen, and the window registers as a listener last, so no notice reaches it half built.
TdxBarCustomizingForm::TdxBarCustomizingForm(TBarManager& manager, QWidget* managerForm)
    : TdxBar_Form(managerForm), manager_(manager), dragTimer_(std::make_unique<TControlTimer>()) {
  setObjectName(QString::fromLatin1(kCustomizingFormName));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Dostosuj paski narzędzi"));
  setContextMenuPolicy(Qt::PreventContextMenu);
  MakePages();
  auto* close = Button("BitBtn1", QStringLiteral("&Zamknij"), this);
  auto* help = Button("BitBtn2", QStringLiteral("Pomo&c"), this);
  // The "this->" is needed, since the plain name close means the local button inside this method.
  connect(close, &QPushButton::clicked, this, [this] { this->close(); });
  connect(help, &QPushButton::clicked, this, [] {
    if (ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(kCustomizingHelpContext);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  // The pages stand at index 0 of this layout and the buttons behind them. MakeCommandPages later
  // inserts the description panel at index 1, between the two.
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);
  resize(456, 382);
  // Centres the window by its size: 456 by 382 has its middle at (227, 190), so on a free area of
  // 1920 by 1040 at the origin, with its middle at (959, 519), the window goes to (732, 329). It
  // is a starting place; ReadSettings loads the stored position at the first show.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());

  barReset_->setVisible(manager_.AllowResetBars);
  FillBarsList();
  // The tab is hidden and not removed, because the page constants serve as tab indexes and a
  // removal would shift the options page.
  if (RegisteredContextMenus().empty()) pages_->setTabVisible(kPageContextMenus, false);
  UpdateOptions();
  pages_->setCurrentIndex(kPageBars);
  // Called by hand, as Qt sends no currentChanged when the chosen page is already the current one.
  PageChange(kPageBars);
  manager_.AddListener(*this);
}

TdxBarCustomizingForm::~TdxBarCustomizingForm() {
  // The timer's callback works on the menu list, so it is stopped before anything is taken apart.
  dragTimer_->Stop();
  // Covers a window destroyed while it is still the registered customising window, for instance
  // without having been closed; closeEvent ends the customising in the usual case.
  if (CustomizingForm() == this) EndCustomizing(manager_, TCustomizingEnd::WindowGone);
  manager_.RemoveListener(*this);
}

// Builds the pop-up menus if needed and searches the entries of both. An unknown name gives null.
QAction* TdxBarCustomizingForm::MenuAction(const QString& name) const {
  EnsurePopupMenus();
  for (QMenu* menu : {pmCommands_, pmMenuCommands_})
    for (QAction* action : menu->actions())
      if (action->objectName() == name) return action;
  return nullptr;
}

// Builds the options page first and then searches the whole window, so the names have to be unique
// across all pages and not just on the options page.
QWidget* TdxBarCustomizingForm::Option(const QString& name) const {
  EnsureOptionsPage();
  return findChild<QWidget*>(name);
}

// ---- building ----

void TdxBarCustomizingForm::MakePages() {
  pages_ = new TQKPageControl(this);
  pages_->setObjectName(QStringLiteral("PageControl"));
  pages_->SetTabHeight(22);
  pages_->addTab(MakeBarsPage(), QStringLiteral("Paski narzędzi"));
  // The command and menu pages are empty sheets here. They hold their place in the tab order, and
  // MakeCommandPages puts the controls into them later.
  commandsPage_ = new QWidget;
  commandsPage_->setObjectName(QStringLiteral("TabSheet2"));
  pages_->addTab(commandsPage_, QStringLiteral("Polecenia"));
  menusPage_ = new QWidget;
  menusPage_->setObjectName(QStringLiteral("TabSheet4"));
  pages_->addTab(menusPage_, QStringLiteral("Podręczne menu"));
  // The options page gets its controls when it is first shown.
  optionsPage_ = new QWidget;
  optionsPage_->setObjectName(QStringLiteral("TabSheet3"));
  pages_->addTab(optionsPage_, QStringLiteral("Opcje"));
  // Connected after the tabs are in, since adding the first one already changes the current page;
  // the constructor makes the first call of PageChange itself.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { PageChange(page); });
}

QWidget* TdxBarCustomizingForm::MakeBarsPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet1"));
  bars_ = new TCheckListBox(page);
  bars_->setObjectName(QStringLiteral("BarsListBox"));
  bars_->SetRowHeight(bars_->fontMetrics().height() + 2);
  // Mouse clicks and moves of the current row both lead to BarsListClick, which just sets button
  // states and may run twice. The list is still empty at this point, so no signal can arrive
  // before the buttons below exist.
  connect(bars_, &TCheckListBox::Clicked, this, [this] { BarsListClick(); });
  connect(bars_, &QListWidget::currentRowChanged, this, [this] { BarsListClick(); });
  barNew_ = Button("BBarNew", QStringLiteral("&Nowy..."), page);
  barRename_ = Button("BBarRename", QStringLiteral("&Zmień nazwę..."), page);
  barDelete_ = Button("BBarDelete", QStringLiteral("&Usuń"), page);
  barReset_ = Button("BBarReset", QStringLiteral("&Zresetuj..."), page);
  storeGlyphs_ = Button("Btn_StoreGlyphs", QStringLiteral("Zapisz ikony"), page);
  storeGlyphs_->setVisible(false);
  storeGlyphs_->setEnabled(false);
  connect(barNew_, &QPushButton::clicked, this, [this] { NewBar(); });
  connect(barRename_, &QPushButton::clicked, this, [this] { RenameBar(); });
  connect(barDelete_, &QPushButton::clicked, this, [this] { DeleteBar(); });
  connect(barReset_, &QPushButton::clicked, this, [this] { ResetBar(); });
  auto* label = new QLabel(QStringLiteral("Paski narzę&dzi:"), page);
  label->setBuddy(bars_);
  auto* column = new QVBoxLayout;
  for (QPushButton* button : {barNew_, barRename_, barDelete_, barReset_, storeGlyphs_}) column->addWidget(button);
  column->addStretch(1);
  auto* layout = new QGridLayout(page);
  layout->addWidget(label, 0, 0);
  layout->addWidget(bars_, 1, 0);
  layout->addLayout(column, 1, 1);
  return page;
}

// The cast picks the other overload, which may build the pages; without it this method would call
// itself for ever. The const methods that need the lists, such as ShownMenu and PageCommands, come
// through here.
const TdxBarCustomizingForm& TdxBarCustomizingForm::CommandPages() const {
  return const_cast<TdxBarCustomizingForm*>(this)->CommandPages();
}

// Every method that touches the lists or the description panel has to pass here first or test
// commandPagesMade_, as the pointers are not set up before. Returning the window allows calls such
// as CommandPages().menuBox_.
TdxBarCustomizingForm& TdxBarCustomizingForm::CommandPages() {
  if (!commandPagesMade_) MakeCommandPages();
  return *this;
}

void TdxBarCustomizingForm::MakeCommandPages() {
  // Set before the work starts, because the methods called below come back to CommandPages:
  // ApplyStoredRows calls LCategoriesClick, which does. With the flag still off they would build
  // the pages again without end, and SetLooks would return without doing anything.
  commandPagesMade_ = true;
  // The panel comes first, as a choice in the lists writes into its description and shortcut box.
  MakePanel3();
  if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->insertWidget(1, panel3_);
  MakeCommandsPage(*commandsPage_);
  MakeContextMenusPage(*menusPage_);
  {
    // Adding the first menu to an empty combo box makes it current and sends a signal; the guard
    // keeps that from running CB_MenuChange while the pages are still being built.
    TOwnChange own(ownChange_);
    for (const TRegisteredContextMenu& menu : RegisteredContextMenus()) menuBox_->addItem(ToQString(menu.Name));
    if (menuBox_->count() > 0) menuBox_->setCurrentIndex(0);
  }
  // Fills just the category names. The command lists wait for ApplyStoredRows, so they are not
  // filled first for row 0 and then again for the stored row.
  FillCategoryControls();
  SetLooks();
  addCommand_->setVisible(static_cast<bool>(CustomizingHandlers().AddCommandHandler));
  const int page = pages_->currentIndex();
  panel3_->setVisible(page == kPageCommands || page == kPageContextMenus);
  // A page already on screen shows its new controls at once.
  for (QWidget* sheet : {commandsPage_, menusPage_}) {
    // Qt leaves a child created under a visible parent hidden until it is shown. On a sheet that
    // is not on screen the children appear together with it and need no call.
    if (!sheet->isVisible()) continue;
    for (QWidget* child : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
    sheet->layout()->activate();
  }
  // The command and menu lists are filled with the rows the window
  // remembers once it has read them (when it is first shown).
  if (settingsRead_) ApplyStoredRows();
}

void TdxBarCustomizingForm::MakeCommandsPage(QWidget& sheet) {
  QWidget* page = &sheet;
  categories_ = new QListWidget(page);
  categories_->setObjectName(QStringLiteral("LCategories"));
  categories_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Tested so that rows set by the window itself do not refill the command list in the middle of a
  // change; the method that set the row refills it afterwards.
  connect(categories_, &QListWidget::currentRowChanged, this, [this] {
    if (!IsOwnChange()) LCategoriesClick();
  });
  // A right click chooses the row under the pointer. The row is set under a guard and the list
  // filled once by the call below; without the guard a new row would fill it twice, and without
  // the call a click on the current row would not fill it at all.
  connect(categories_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    categories_->setFocus(Qt::MouseFocusReason);
    if (QListWidgetItem* row = categories_->itemAt(at)) {
      TOwnChange own(ownChange_);
      categories_->setCurrentItem(row);
    }
    LCategoriesClick();
  });
  commands_ = new TCommandsListBox(page);
  commands_->setObjectName(QStringLiteral("aLCommands"));
  connect(commands_, &TCommandsListBox0::Clicked, this, [this] { LCommandsClick(*commands_); });
  connect(commands_, &TCommandsListBox0::RightClicked, this, [this](QPoint at) { CommandsRightClick(*commands_, at); });
  auto* categoriesLabel = new QLabel(QStringLiteral("Kat&egorie:"), page);
  categoriesLabel->setBuddy(categories_);
  auto* commandsLabel = new QLabel(QStringLiteral("Pol&ecenia:"), page);
  commandsLabel->setBuddy(commands_);
  auto* layout = new QGridLayout(page);
  layout->addWidget(categoriesLabel, 0, 0);
  layout->addWidget(commandsLabel, 0, 1);
  layout->addWidget(categories_, 1, 0);
  layout->addWidget(commands_, 1, 1);
  layout->setColumnStretch(0, 2);
  layout->setColumnStretch(1, 3);
}

void TdxBarCustomizingForm::MakeContextMenusPage(QWidget& sheet) {
  QWidget* page = &sheet;
  categories2_ = new QComboBox(page);
  categories2_->setObjectName(QStringLiteral("CB_Categories"));
  connect(categories2_, &QComboBox::currentIndexChanged, this, [this] {
    if (!IsOwnChange()) CB_CategoriesChange();
  });
  commands2_ = new TCommands2ListBox(page);
  commands2_->setObjectName(QStringLiteral("aLCommands2"));
  connect(commands2_, &TCommandsListBox0::Clicked, this, [this] { LCommandsClick(*commands2_); });
  connect(commands2_, &TCommandsListBox0::RightClicked, this,
          [this](QPoint at) { CommandsRightClick(*commands2_, at); });
  // Dragging a row of the menu over to the command list takes its link out of the menu; the
  // command itself stays in the manager.
  commands2_->OnMenuRowDropped = [this](int row) { RemoveMenuRow(row); };
  menuBox_ = new QComboBox(page);
  menuBox_->setObjectName(QStringLiteral("CB_Menu"));
  connect(menuBox_, &QComboBox::currentIndexChanged, this, [this] {
    if (!IsOwnChange()) CB_MenuChange();
  });
  menuList_ = new TMenuListBox(page);
  menuList_->setObjectName(QStringLiteral("LMenuCommands"));
  connect(menuList_, &TCommandsListBox0::Clicked, this, [this] { LCommandsClick(*menuList_); });
  connect(menuList_, &TCommandsListBox0::RightClicked, this, [this](QPoint at) { MenuRightClick(at); });
  // Two kinds of data can land here: a row number when a row moves inside the menu, and an item's
  // name when a command comes from the list. The item is looked up by that name at the drop
  // instead of being carried as a pointer, and one that is not found is ignored.
  menuList_->OnDrop = [this](const QMimeData& mime, int row) {
    if (mime.hasFormat(kMenuRowMimeType)) return MoveMenuRow(mime.data(kMenuRowMimeType).toInt(), row);
    if (TBarItem* item = manager_.FindItem(FromQString(QString::fromUtf8(mime.data(kBarItemMimeType)))))
      DropCommandOnMenu(*item, row);
  };
  // Shared by both lists, as a drag can start in either. The end of a drag stops the timer and
  // removes the marker, so none is left behind when the drop happened elsewhere or was cancelled.
  auto dragging = [this](bool on) {
    if (on)
      dragTimer_->Start(kDragScrollInterval, [this] { DragScrollTick(); });
    else {
      dragTimer_->Stop();
      menuList_->SetMarkerRow(-1);
    }
  };
  commands2_->OnDragging = dragging;
  menuList_->OnDragging = dragging;
  auto* layout = new QGridLayout(page);
  layout->addWidget(categories2_, 0, 0);
  layout->addWidget(menuBox_, 0, 1);
  layout->addWidget(commands2_, 1, 0);
  layout->addWidget(menuList_, 1, 1);
}

void TdxBarCustomizingForm::EnsureOptionsPage() const {
  if (!optionsMade_) const_cast<TdxBarCustomizingForm*>(this)->MakeOptionsPage();
}

void TdxBarCustomizingForm::MakeOptionsPage() {
  // Set first: UpdateOptions at the end returns early without it, and its call of Option would
  // otherwise lead back into this method.
  optionsMade_ = true;
  QWidget* page = optionsPage_;
  auto* group = new QGroupBox(QStringLiteral("Ustawienia menu i pasków narzędzi "), page);
  auto* quick = CheckBox("CBAllowQuickCustomizing",
                         QStringLiteral("Pozwalaj na szybkie dostosowywanie menu i pasków narzędzi"), group);
  auto* hint1 = CheckBox("CBHint1Ex", QStringLiteral("Pokazuj &podpowiedzi w paskach narzędzi"), group);
  auto* hint2 = CheckBox("CBHint2Ex", QStringLiteral("Pokazuj klawisze skrótów w podpowiedziach"), group);
  auto* animations = new QComboBox(group);
  animations->setObjectName(QStringLiteral("ComboBoxMenuAnimationsEx"));
  animations->addItems(
      {QStringLiteral("(Brak)"), QStringLiteral("Losowo"), QStringLiteral("Rozwijanie"), QStringLiteral("Wysuwanie")});
  auto* animationsLabel = new QLabel(QStringLiteral("&Animacje menu"), group);
  animationsLabel->setBuddy(animations);
  auto* style = new QComboBox(group);
  style->setObjectName(QStringLiteral("CBToolBarStyle"));
  style->addItems({QStringLiteral("Standardowe"), QStringLiteral("Rozszerzone"), QStringLiteral("Płaskie")});
  auto* styleLabel = new QLabel(QStringLiteral("&Styl pasków narzędzi"), group);
  styleLabel->setBuddy(style);
  auto* recent = CheckBox("CBMenusShowRecentItemsFirst",
                          QStringLiteral("Pokazuj w menu jako pierwsze ostatnio użyte polecenia"), group);
  auto* full = CheckBox("CBShowFullMenusAfterDelay", QStringLiteral("Pokazuj całe menu po krótkiej chwili"), group);
  auto* reset = Button("BResetUsageData", QStringLiteral("Z&resetuj historię wywoływanych poleceń"), group);
  // The bars keep no history of the commands used: nothing to reset.
  reset->setEnabled(false);
  auto* large = CheckBox("CBLargeIconsEx", QStringLiteral("&Duże ikony"), group);
  large->setVisible(false);
  large->setEnabled(false);

  // Wraps the reaction to an option: skipped during the window's own changes, else the model is
  // changed first and the notice sent after it, so listeners read the new value. No TOwnChange is
  // held here, so the notice is not marked as the window's own.
  auto own = [this](auto&& change) {
    return [this, change](auto&&... args) {
      if (IsOwnChange()) return;
      change(args...);
      manager_.NotifyOptionsChanged();
    };
  };
  // The boxes use clicked and the combo boxes activated, which Qt sends for the user's actions and
  // not for setChecked or setCurrentIndex. UpdateOptions can therefore fill the controls without
  // writing back. This setting is kept in each bar, so it is written to all of them; UpdateOptions
  // reads it from the first.
  connect(quick, &QCheckBox::clicked, this, own([this](bool on) {
            for (int i = 0; i < manager_.BarCount(); ++i) manager_.Bar(i).AllowQuickCustomizing = on;
          }));
  connect(hint1, &QCheckBox::clicked, this, own([this](bool on) { manager_.ShowHint = on; }));
  connect(hint2, &QCheckBox::clicked, this, own([this](bool on) { manager_.ShowShortCutInHint = on; }));
  connect(recent, &QCheckBox::clicked, this, own([this](bool on) { manager_.MenusShowRecentItemsFirst = on; }));
  connect(full, &QCheckBox::clicked, this, own([this](bool on) { manager_.ShowFullMenusAfterDelay = on; }));
  connect(large, &QCheckBox::clicked, this, own([this](bool on) { manager_.LargeIcons = on; }));
  // The row is cast straight to the enumeration, so the order of the texts above must follow its
  // values: the third row is stored as 2. The same holds for the three styles below.
  connect(animations, &QComboBox::activated, this, own([this](int index) {
            manager_.MenuAnimations = static_cast<TBarMenuAnimations>(std::clamp(index, 0, 3));
          }));
  connect(style, &QComboBox::activated, this, own([this](int index) {
            manager_.Style = static_cast<TBarManagerStyle>(std::clamp(index, 0, 2));
            // The bars get their new style before the notice goes out, as the wrapper sends it
            // after this function returns.
            SetBarsStyle(manager_.Style);
          }));

  auto* grid = new QGridLayout(group);
  // Counts the grid rows. A label takes the row without advancing it and its combo box then does,
  // so both share a line: the animations are in row 3, the style in row 4, and the stretch ends up
  // in row 9.
  int row = 0;
  grid->addWidget(quick, row++, 0, 1, 2);
  grid->addWidget(hint1, row++, 0, 1, 2);
  grid->addWidget(hint2, row++, 0, 1, 2);
  grid->addWidget(animationsLabel, row, 0);
  grid->addWidget(animations, row++, 1);
  grid->addWidget(styleLabel, row, 0);
  grid->addWidget(style, row++, 1);
  grid->addWidget(recent, row++, 0, 1, 2);
  grid->addWidget(full, row++, 0, 1, 2);
  grid->addWidget(reset, row++, 0, 1, 2);
  grid->addWidget(large, row++, 0, 1, 2);
  grid->setRowStretch(row, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  UpdateOptions();
  // Needed when the page is already on screen while its controls are made. The large icons box
  // stays out of sight, as it was hidden explicitly.
  if (page->isVisible()) group->show();
}

void TdxBarCustomizingForm::MakePanel3() {
  // Belongs to the window and not to a page, because the commands page and the context menu page
  // share it; PageChange shows it for these two.
  panel3_ = new QWidget(this);
  panel3_->setObjectName(QStringLiteral("Panel3"));
  auto* group = new QGroupBox(QStringLiteral("Opis polecenia "), panel3_);
  description_ = new QLabel(group);
  description_->setObjectName(QStringLiteral("DescriptionLabel"));
  description_->setWordWrap(true);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(description_);
  auto* label = new QLabel(QStringLiteral("Skrót:"), panel3_);
  shortcut_ = new TShortcutBox(panel3_);
  shortcut_->setObjectName(QStringLiteral("ED_Shortcut"));
  shortcut_->OnShortcutKey = [this](const TShortcutKey& key) { ShortcutKey(key); };
  label->setBuddy(shortcut_);
  editCommand_ = FlatButton("SBtn_EditCommand", QStringLiteral("Edytuj"), panel3_);
  addCommand_ = FlatButton("SBtn_AddCommand", QStringLiteral("Dodaj"), panel3_);
  deleteCommand_ = FlatButton("SBtn_DeleteCommand", QStringLiteral("Usuń"), panel3_);
  connect(editCommand_, &QToolButton::clicked, this, [this] { EditCommand(); });
  connect(addCommand_, &QToolButton::clicked, this, [this] { AddCommand(); });
  connect(deleteCommand_, &QToolButton::clicked, this, [this] { DeleteCommand(); });
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(shortcut_, 1);
  row->addWidget(editCommand_);
  row->addWidget(addCommand_);
  row->addWidget(deleteCommand_);
  auto* layout = new QVBoxLayout(panel3_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(group);
  layout->addLayout(row);
}

void TdxBarCustomizingForm::EnsurePopupMenus() const {
  // pmCommands_ stands for both menus, which are made together.
  if (!pmCommands_) const_cast<TdxBarCustomizingForm*>(this)->MakePopupMenus();
}

void TdxBarCustomizingForm::MakePopupMenus() {
  pmCommands_ = new QMenu(this);
  pmCommands_->setObjectName(QStringLiteral("PM_Commands"));
  connect(MenuItem(*pmCommands_, "Btn_Edit", QStringLiteral("&Edytuj...")), &QAction::triggered, this,
          [this] { EditCommand(); });
  connect(MenuItem(*pmCommands_, "Btn_Add", QStringLiteral("&Dodaj...")), &QAction::triggered, this,
          [this] { AddCommand(); });
  connect(MenuItem(*pmCommands_, "Btn_Delete2", QStringLiteral("&Usuń")), &QAction::triggered, this,
          [this] { DeleteCommand(); });
  pmCommands_->addSeparator();
  name2_ = MenuEdit(*pmCommands_, "Btn_Name2", QStringLiteral("&Nazwa:"));
  hint2_ = MenuEdit(*pmCommands_, "Btn_Hint2", QStringLiteral("&Opis:"));
  // textEdited reports typing alone, so the setText calls of CommandsRightClick do not come back
  // as changes. Typing is applied letter by letter; the end of the editing is passed on as well,
  // chiefly to report a name left empty.
  connect(name2_, &QLineEdit::textEdited, this, [this](const QString& text) { SetItemCaption(text, false); });
  connect(name2_, &QLineEdit::editingFinished, this, [this] { SetItemCaption(name2_->text(), true); });
  connect(hint2_, &QLineEdit::textEdited, this, [this](const QString& text) { SetItemHint(text); });
  connect(MenuItem(*pmCommands_, "Btn_Icon", QStringLiteral("&Ikona")), &QAction::triggered, this,
          [this] { ChooseIcon(); });

  pmMenuCommands_ = new QMenu(this);
  pmMenuCommands_->setObjectName(QStringLiteral("PM_MenuCommnds"));
  connect(MenuItem(*pmMenuCommands_, "Btn_Reset", QStringLiteral("&Zresetuj")), &QAction::triggered, this,
          [this] { ResetLink(); });
  connect(MenuItem(*pmMenuCommands_, "Btn_Delete", QStringLiteral("&Usuń")), &QAction::triggered, this,
          [this] { DeleteLink(); });
  pmMenuCommands_->addSeparator();
  linkName_ = MenuEdit(*pmMenuCommands_, "Btn_Name", QStringLiteral("&Nazwa:"));
  connect(linkName_, &QLineEdit::textEdited, this, [this](const QString& text) { SetLinkCaption(text, false); });
  connect(linkName_, &QLineEdit::editingFinished, this, [this] { SetLinkCaption(linkName_->text(), true); });
  pmMenuCommands_->addSeparator();
  paintStyles_ = new QActionGroup(pmMenuCommands_);
  // The position in this table is the paint style's value. The loop casts it to
  // TBarItemPaintStyle, and MenuRightClick uses PaintStyle() as an index into the group's actions,
  // so reordering or inserting entries breaks both.
  const std::pair<const char*, QString> styles[] = {{"Btn_DefaultStyle", QStringLiteral("&Domyślny styl")},
                                                    {"Btn_TextOnly", QStringLiteral("&Tylko tekst (zawsze)")},
                                                    {"Btn_TextOnlyInMenu", QStringLiteral("Tylko tekst (w &menu)")},
                                                    {"Btn_IconAndText", QStringLiteral("Ikona &i tekst")}};
  for (int i = 0; i < 4; ++i) {
    QAction* action = MenuItem(*pmMenuCommands_, styles[i].first, styles[i].second);
    action->setCheckable(true);
    // The action group is exclusive by default, so checking one style clears the others.
    paintStyles_->addAction(action);
    const auto style = static_cast<TBarItemPaintStyle>(i);
    connect(action, &QAction::triggered, this, [this, style] { SetLinkPaintStyle(style); });
  }
  pmMenuCommands_->addSeparator();
  QAction* group = MenuItem(*pmMenuCommands_, "Btn_BeginGroup", QStringLiteral("Początek &grupy"));
  group->setCheckable(true);
  connect(group, &QAction::triggered, this, [this] { ToggleBeginGroup(); });
}

// ---- the tool bars ----

void TdxBarCustomizingForm::FillBarsList() {
  // Keeps row handlers quiet while the list is rebuilt. BarsListClick does not test the guard and
  // may still run through the row signal, which is harmless, as it works out the button states
  // afresh.
  TOwnChange own(ownChange_);
  bars_->clear();
  // The row of the first visible bar, taken before that bar is added. Hidden bars get no row, so
  // rows and bar indexes differ: with a hidden bar, an invisible one and a visible one, the last
  // has index 2 but row 1. Code that needs the bar of a row asks BarAt.
  int first = -1;
  for (int i = 0; i < manager_.BarCount(); ++i) {
    TBar& bar = manager_.Bar(i);
    if (bar.Hidden) continue;
    if (first < 0 && bar.Visible) first = bars_->count();
    bars_->AddBar(bar);
  }
  if (first >= 0) bars_->setCurrentRow(first);
  BarsListClick();
}

void TdxBarCustomizingForm::BarsListClick() {
  const TBar* bar = bars_->BarAt(bars_->currentRow());
  // A designed bar can only be reset, and a bar of the user only be renamed or deleted. Without a
  // chosen bar all three buttons are off. RenameBar, DeleteBar and ResetBar repeat these
  // conditions themselves.
  const bool rename = bar && !bar->Designed;
  barRename_->setEnabled(rename);
  barDelete_->setEnabled(rename && bar->CanClose());
  barReset_->setEnabled(bar && bar->Designed && bar->AllowReset);
}

void TdxBarCustomizingForm::NewBar() {
  int n = 1;
  auto defaultName = [](int number) { return Format("Nowy pasek narzędzi %d"_cp, {number}); };
  while (manager_.FindBar(defaultName(n))) ++n;
  QString caption = ToQString(defaultName(n));
  // Compares with the captions of all bars of the manager, including hidden ones that have no row
  // in the list. The comparison is exact, so case matters.
  auto taken = [this](const QString& name) {
    const std::string text = FromQString(name);
    for (int i = 0; i < manager_.BarCount(); ++i)
      if (manager_.Bar(i).Caption == text) return true;
    return false;
  };
  if (!EditBarName(true, caption, taken, this)) return;
  TBar* bar;
  {
    // Stops BarsChanged from refilling the list on the notices below; the new row is added by hand
    // afterwards and becomes the current one.
    TOwnChange own(ownChange_);
    bar = &manager_.AddBar(UniqueBarName(manager_, "TB_UserToolBar"));
    bar->Caption = FromQString(caption);
    bar->Designed = false;
    bar->Floating = true;
    const QRect frame = frameGeometry();
    const QRect work = screen() ? screen()->availableGeometry() : frame;
    // The bar goes 50 pixels to the left of the window if that is still inside the work area, else
    // 10 pixels past its right edge. A window at 400 puts it at 350; a 456 wide one at 30 would
    // need -20, so its right edge 485 gives 496. The extra 1 is there because QRect::right is the
    // last pixel inside the rectangle.
    bar->FloatLeft = frame.left() - 50 < work.left() ? frame.right() + 1 + 10 : frame.left() - 50;
    bar->FloatTop = frame.top() < work.top() ? work.top() + 10 : frame.top();
    bar->Visible = true;
    // Sent after caption, place and visibility are set, so that listeners meet a finished bar.
    manager_.NotifyBarsChanged();
    manager_.NotifyBarChanged(*bar);
  }
  bars_->AddBar(*bar);
  bars_->setCurrentRow(bars_->count() - 1);
  BarsListClick();
}

void TdxBarCustomizingForm::RenameBar() {
  const int row = bars_->currentRow();
  TBar* bar = bars_->BarAt(row);
  if (!bar || bar->Designed) return;
  QString caption = ToQString(bar->Caption);
  // The bar itself is left out, so confirming its present name is accepted.
  auto taken = [this, bar](const QString& name) {
    const std::string text = FromQString(name);
    for (int i = 0; i < manager_.BarCount(); ++i)
      if (&manager_.Bar(i) != bar && manager_.Bar(i).Caption == text) return true;
    return false;
  };
  if (!EditBarName(false, caption, taken, this)) return;
  TOwnChange own(ownChange_);
  bar->Caption = FromQString(caption);
  bars_->item(row)->setText(caption);
  manager_.NotifyBarChanged(*bar);
}

void TdxBarCustomizingForm::DeleteBar() {
  const int row = bars_->currentRow();
  TBar* bar = bars_->BarAt(row);
  if (!bar || bar->Designed || !bar->CanClose()) return;
  if (ShowMessageWindow(Format("Czy na pewno chcesz usunąć pasek narzędzi '%s'?"_cp, {bar->Caption}), ProgramTitle(),
                        mbIconWarning | mbOKCancel) != idOK)
    return;
  {
    TOwnChange own(ownChange_);
    // The row goes first, since it refers to the bar that is about to be deleted. takeItem hands
    // the row over to the caller, hence the delete.
    delete bars_->takeItem(row);
    manager_.MoveBar(*bar, manager_.BarCount() - 1);
    manager_.DeleteBar(*bar);
  }
  // The row that moved up becomes current, or the new last one: deleting row 3 of 4 gives min(3,
  // 2) = 2. An emptied list gives -1, which chooses nothing.
  bars_->setCurrentRow(std::min(row, bars_->count() - 1));
  BarsListClick();
}

void TdxBarCustomizingForm::ResetBar() {
  TBar* bar = bars_->BarAt(bars_->currentRow());
  if (!bar || !bar->Designed || !bar->AllowReset) return;
  if (AskYesNoId(kStrResetBarQuestion, {bar->Caption}) != idYes) return;
  // No guard is held here, unlike in the other bar actions: this method updates no row itself and
  // leaves that to the notices of the reset.
  manager_.ResetBar(*bar);
}

// Brings the row of a bar up to date after a change made elsewhere. The buttons are worked out
// again too, because they depend on properties of the bar.
void TdxBarCustomizingForm::CustomizingBarChanged(TBar& bar) {
  for (int row = 0; row < bars_->count(); ++row) {
    if (bars_->BarAt(row) != &bar) continue;
    if (bars_->item(row)->text() != ToQString(bar.Caption)) bars_->item(row)->setText(ToQString(bar.Caption));
    bars_->viewport()->update(bars_->visualItemRect(bars_->item(row)));
  }
  BarsListClick();
}

void TdxBarCustomizingForm::BarsChanged() {
  if (!IsOwnChange()) FillBarsList();
}

// ---- the commands ----

void TdxBarCustomizingForm::FillCategories() {
  CommandPages();
  FillCategoryControls();
  // The second fill comes last and so leaves selected_ on a command of the context menu page.
  // AddCommand and EditCommand choose their row again after this call for that reason.
  LCategoriesClick();
  CB_CategoriesChange();
}

void TdxBarCustomizingForm::FillCategoryControls() {
  // The choice is kept by row number and not by name: a new category sorted in front shifts what
  // the number means, so callers that need a certain category use SelectCategoryByName afterwards.
  // A number past the new end falls back to 0, as row 4 does when only 4 rows are left.
  const int row1 = std::max(0, categories_->currentRow()), row2 = std::max(0, categories2_->currentIndex());
  {
    TOwnChange own(ownChange_);
    categories_->clear();
    categories2_->clear();
    std::vector<std::string> names;
    for (const TBarCategory& category : manager_.Categories)
      if (category.Visible) names.push_back(category.Name);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
    for (const std::string& name : names) {
      categories_->addItem(ToQString(name));
      categories2_->addItem(ToQString(name));
    }
    // Added after sorting to stay at the end, and left out when no category is visible.
    if (!names.empty()) {
      categories_->addItem(QString::fromUtf8(kAllCommands));
      categories2_->addItem(QString::fromUtf8(kAllCommands));
    }
    categories_->setCurrentRow(row1 < categories_->count() ? row1 : 0);
    categories2_->setCurrentIndex(row2 < categories2_->count() ? row2 : 0);
  }
}

// Fills one command list from the manager for a row of its category control. It sets row 0 under
// the guard but does not touch selected_, so callers have to run LCommandsClick afterwards.
void TdxBarCustomizingForm::FillCommandList(TCommands2ListBox& list, int categoryRow, int categoryRows,
                                            const QString& categoryText, bool sorted) {
  TOwnChange own(ownChange_);
  list.ClearRows();
  std::vector<TBarItem*> items;
  // The last row means all commands: with 5 visible categories there are 6 rows, and row 5 is this
  // one. The other rows are sorted by name and say nothing about the index in the model, so the
  // category is found by its text.
  const bool all = categoryRows > 0 && categoryRow == categoryRows - 1;
  const int category = all ? -1 : manager_.IndexOfCategory(FromQString(categoryText));
  for (int i = 0; i < manager_.ItemCount(); ++i) {
    TBarItem& item = manager_.Item(i);
    if (!item.VisibleForCustomizing) continue;
    // For all commands, items whose category is hidden or whose index is out of range are left
    // out; for one category the index has to match. An unknown category text gives an empty list.
    if (all ? item.Category >= 0 && item.Category < static_cast<int>(manager_.Categories.size()) &&
                  manager_.Categories[item.Category].Visible
            : category >= 0 && item.Category == category)
      items.push_back(&item);
  }
  // The commands page shows one category in the manager's order, the context menu page sorts it
  // too. All commands are sorted on both pages; the stable sort keeps the manager's order among
  // equal captions.
  if (all || sorted)
    std::stable_sort(items.begin(), items.end(),
                     [](const TBarItem* a, const TBarItem* b) { return AnsiCompareText(a->Caption, b->Caption) < 0; });
  for (TBarItem* item : items) list.AddItem(*item);
  if (list.count() > 0) list.setCurrentRow(0);
  // A new command needs a category to go into, which the row of all commands does not give.
  if (&list == commands_) addCommand_->setEnabled(!all);
}

void TdxBarCustomizingForm::LCategoriesClick() {
  CommandPages();
  description_->clear();
  const int row = categories_->currentRow();
  FillCommandList(*commands_, row, categories_->count(), row >= 0 ? categories_->item(row)->text() : QString(), false);
  LCommandsClick(*commands_);
}

void TdxBarCustomizingForm::CB_CategoriesChange() {
  CommandPages();
  description_->clear();
  FillCommandList(*commands2_, categories2_->currentIndex(), categories2_->count(), categories2_->currentText(), true);
  LCommandsClick(*commands2_);
}

// The one place that makes a row the chosen command: it sets selected_ and brings description,
// shortcut box and buttons into line with it. It must run after each refill, as selected_ could
// otherwise point to an item that has been deleted. A list other than the menu list is taken to be
// a TCommands2ListBox.
void TdxBarCustomizingForm::LCommandsClick(TCommandsListBox0& list) {
  CommandPages();
  const int row = list.currentRow();
  if (&list == menuList_) {
    const TBarItemLink* link = menuList_->LinkAt(row);
    selected_ = link ? &link->Item() : nullptr;
  } else {
    selected_ = static_cast<TCommands2ListBox&>(list).ItemAt(row);
  }
  const bool button = selected_ && IsButton(*selected_);
  // An item without a description shows the long part of its hint.
  description_->setText(
      selected_ ? ToQString(selected_->Description.empty() ? LongHint(selected_->Hint) : selected_->Description)
                : QString());
  shortcut_->setText(selected_ ? ToQString(ShortCutToText(selected_->ShortCut)) : QString());
  shortcut_->setEnabled(button);
  // The box is coloured like the button face when the item cannot have a shortcut, so that it also
  // looks disabled.
  QPalette palette = shortcut_->palette();
  palette.setColor(QPalette::Base, ToQColor(button ? clWindow : clBtnFace));
  shortcut_->setPalette(palette);
  const TCustomizingHandlers& handlers = CustomizingHandlers();
  // The command buttons appear only when the program has registered a handler for adding, and not
  // for rows of the menu list. Editing needs a handler of its own as well. Edit and delete are
  // then enabled for the user's commands alone.
  const bool add = &list != menuList_ && handlers.AddCommandHandler;
  const bool user = selected_ && selected_->IsUserCommand();
  addCommand_->setVisible(add);
  editCommand_->setVisible(add && handlers.EditCommandHandler);
  deleteCommand_->setVisible(add);
  editCommand_->setEnabled(user);
  deleteCommand_->setEnabled(user);
}

// The commands page's list is also the answer while the bars or options page is showing.
TCommands2ListBox& TdxBarCustomizingForm::PageCommands() const {
  const TdxBarCustomizingForm& pages = CommandPages();
  return pages_->currentIndex() == kPageContextMenus ? *pages.commands2_ : *pages.commands_;
}

// Sets the category on the current page alone and without filling its list; the caller does that
// next. A name without a row, such as a hidden category, leaves the choice as it was.
void TdxBarCustomizingForm::SelectCategoryByName(const std::string& name) {
  CommandPages();
  const QString text = ToQString(name);
  TOwnChange own(ownChange_);
  if (pages_->currentIndex() == kPageContextMenus) {
    if (const int row = categories2_->findText(text, Qt::MatchExactly); row >= 0) categories2_->setCurrentIndex(row);
  } else if (const auto rows = categories_->findItems(text, Qt::MatchExactly); !rows.isEmpty()) {
    categories_->setCurrentItem(rows.first());
  }
}

void TdxBarCustomizingForm::AddCommand() {
  const TCustomizingHandlers& handlers = CustomizingHandlers();
  if (!handlers.AddCommandHandler) return;
  CommandPages();
  const bool page2 = pages_->currentIndex() == kPageContextMenus;
  const QString categoryText = page2 ? categories2_->currentText()
                                     : (categories_->currentItem() ? categories_->currentItem()->text() : QString());
  int32_t category = manager_.IndexOfCategory(FromQString(categoryText));
  TBarItem* item = nullptr;
  {
    TOwnChange own(ownChange_);
    // The handler makes the item; a false result or a null item ends the action with the lists
    // untouched.
    if (!handlers.AddCommandHandler(manager_, category, item) || !item) return;
    // Marks the command as the user's before the notice, so listeners already see it marked.
    item->Tag = kUserCommandTag;
    manager_.NotifyItemsChanged();
  }
  // The categories are filled anew too, as the handler works on the whole manager and may have
  // added one.
  FillCategories();
  SelectCategoryByName(manager_.CategoryName(category));
  TCommands2ListBox& list = PageCommands();
  if (page2)
    CB_CategoriesChange();
  else
    LCategoriesClick();
  if (list.count() > 0) list.setCurrentRow(list.count() - 1);
  LCommandsClick(list);
}

void TdxBarCustomizingForm::EditCommand() {
  const TCustomizingHandlers& handlers = CustomizingHandlers();
  // Kept in a local, because FillCategories below runs LCommandsClick and moves selected_ to
  // another command.
  TBarItem* item = selected_;
  if (!item || !handlers.EditCommandHandler) return;
  {
    TOwnChange own(ownChange_);
    if (!handlers.EditCommandHandler(manager_, item) || !item) return;
    manager_.NotifyItemsChanged();
  }
  FillCategories();
  SelectCategoryByName(manager_.CategoryName(item->Category));
  const bool page2 = pages_->currentIndex() == kPageContextMenus;
  if (page2)
    CB_CategoriesChange();
  else
    LCategoriesClick();
  TCommands2ListBox& list = PageCommands();
  // Looked up again, since editing may have changed the caption, and with it the sorted position,
  // or the category. If the item has no row, the first row stays chosen.
  if (const int row = list.RowOf(*item); row >= 0) list.setCurrentRow(row);
  LCommandsClick(list);
  if (page2) menuList_->viewport()->update();
}

void TdxBarCustomizingForm::DeleteCommand() {
  TBarItem* item = selected_;
  if (!item) return;
  CommandPages();
  const TCustomizingHandlers& handlers = CustomizingHandlers();
  // A handler can refuse the deletion by returning false. The question is asked as long as ask is
  // still true, so without a handler it always comes.
  bool ask = true;
  if (handlers.DeleteCommandHandler && !handlers.DeleteCommandHandler(manager_, *item, ask)) return;
  if (ask && AskYesNoStr(Format("Czy chcesz usunąć polecenie '%S'?"_cp, {item->Caption})) != idYes) return;
  TCommands2ListBox& list = PageCommands();
  const int row = list.currentRow();
  {
    // No row may show the item once it is gone.
    TOwnChange own(ownChange_);
    // Runs backwards, as taking a row out moves the later ones up.
    for (TCommands2ListBox* commands : {static_cast<TCommands2ListBox*>(commands_), commands2_})
      for (int i = commands->count() - 1; i >= 0; --i)
        if (commands->ItemAt(i) == item) delete commands->takeItem(i);
    // The menu's rows refer to links, and links to the item may vanish with it. All rows go now
    // and come back through FillMenuList at the end; selected_ and currentLink_ are cleared for
    // the same reason before the item is deleted.
    menuList_->ClearRows();
    selected_ = nullptr;
    currentLink_ = nullptr;
    manager_.DeleteItem(*item);
  }
  const bool page2 = pages_->currentIndex() == kPageContextMenus;
  if (page2)
    CB_CategoriesChange();
  else
    LCategoriesClick();
  if (list.count() > 0) list.setCurrentRow(std::min(row, list.count() - 1));
  LCommandsClick(list);
  FillMenuList();
}

// Prepares the pop-up menu for the current row and opens it if popUp is set, so it can also be
// brought up to date without showing. Without a handler for adding commands there is no menu.
void TdxBarCustomizingForm::CommandsRightClick(TCommandsListBox0& list, const QPoint& globalAt, bool popUp) {
  if (!CustomizingHandlers().AddCommandHandler) return;
  auto& commands = static_cast<TCommands2ListBox&>(list);
  TBarItem* item = commands.ItemAt(commands.currentRow());
  const bool user = item && item->IsUserCommand();
  if (item) selected_ = item;
  // The first call of MenuAction builds the menus, so name2_ and hint2_ are valid below. The entry
  // for adding is not in the list: it does not depend on the chosen command.
  for (const char* name : {"Btn_Name2", "Btn_Hint2", "Btn_Edit", "Btn_Delete2", "Btn_Icon"})
    MenuAction(QString::fromLatin1(name))->setEnabled(user);
  name2_->setEnabled(user);
  hint2_->setEnabled(user);
  name2_->setText(item ? ToQString(item->Caption) : QString());
  hint2_->setText(item ? ToQString(item->Hint) : QString());
  QAction* icon = MenuAction(QStringLiteral("Btn_Icon"));
  icon->setIcon(item ? GetBarButtonIcon(*item, nullptr) : QIcon());
  if (popUp) pmCommands_->popup(globalAt);
}

// Runs for each typed letter and once more at the end. An empty text is passed over while typing,
// so a name can be cleared and retyped, and is reported at the end. The item keeps its last
// non-empty caption: deleting "Open" from the end leaves "O".
void TdxBarCustomizingForm::SetItemCaption(const QString& caption, bool committed) {
  if (!selected_ || !selected_->IsUserCommand()) return;
  if (caption.isEmpty()) {
    if (committed) ShowError("Nazwa komendy (polecenie) nie może być pusta. Proszę wprowadzić nazwę."_cp);
    return;
  }
  const std::string text = FromQString(caption);
  // The end of the editing brings the text already applied by typing; this saves a second notice.
  if (selected_->Caption == text) return;
  selected_->Caption = text;
  ItemChanged(*selected_);
}

// Unlike the caption, a hint may be empty.
void TdxBarCustomizingForm::SetItemHint(const QString& hint) {
  if (!selected_ || !selected_->IsUserCommand()) return;
  selected_->Hint = FromQString(hint);
  ItemChanged(*selected_);
}

void TdxBarCustomizingForm::ChooseIcon() {
  TBarItem* item = selected_;
  const TIconPicker& picker = CustomizingIconPicker();
  // The picker chooses from the manager's image list, and the result is an index into it, so
  // without that list there is nothing to choose.
  if (!item || !item->IsUserCommand() || !picker || !manager_.Images) return;
  const int index = picker(*manager_.Images, item->ImageIndex, this);
  if (index < 0) return;
  item->ImageIndex = index;
  ItemChanged(*item);
}

void TdxBarCustomizingForm::ShortcutKey(const TShortcutKey& key) {
  TBarItem* item = selected_;
  if (!item || !IsButton(*item)) return;
  CommandPages();
  if (key.Action == TShortcutKeyAction::Clear) {
    // Zero stands for "no shortcut".
    item->ShortCut = 0;
  } else {
    // A shortcut belongs to one command, so all items of the manager are searched, also those not
    // listed in the window. Each other owner is asked about by name and category; a "no" leaves
    // before the chosen item is changed.
    for (int i = 0; i < manager_.ItemCount(); ++i) {
      TBarItem& other = manager_.Item(i);
      if (&other == item || other.ShortCut != key.ShortCut) continue;
      if (AskYesNoStr(Format("Skrót jest już powiązany z poleceniem '%S' z kategorii '%S'. Czy chcesz usunąć to "
                             "powiązanie i przypisać skrót do polecenia '%S'?"_cp,
                             {other.Caption, manager_.CategoryName(other.Category), item->Caption})) != idYes)
        return;
      other.ShortCut = 0;
    }
    item->ShortCut = key.ShortCut;
  }
  ItemChanged(*item);
  // Written back here, because ItemChanged renews the lists and not the shortcut box.
  shortcut_->setText(ToQString(ShortCutToText(item->ShortCut)));
}

// The window's own change of an item: the bars follow the notice, the lists
// keep their rows and show the item anew.
void TdxBarCustomizingForm::ItemChanged(TBarItem& item) {
  {
    // Without the guard ItemsChanged would refill the lists at each typed letter, and the chosen
    // row and currentLink_ would be lost.
    TOwnChange own(ownChange_);
    manager_.NotifyItemsChanged();
  }
  if (!commandPagesMade_) return;
  for (TCommands2ListBox* list : {static_cast<TCommands2ListBox*>(commands_), commands2_})
    if (const int row = list->RowOf(item); row >= 0) list->item(row)->setText(ToQString(item.Caption));
  // A menu can hold several links to one item, so all rows are looked at. The text comes from the
  // link, which may have a caption of its own.
  for (int row = 0; row < menuList_->count(); ++row)
    if (const TBarItemLink* link = menuList_->LinkAt(row); link && &link->Item() == &item)
      menuList_->item(row)->setText(ToQString(link->Caption()));
  for (QListWidget* list : {static_cast<QListWidget*>(commands_), static_cast<QListWidget*>(commands2_),
                            static_cast<QListWidget*>(menuList_)})
    list->viewport()->update();
}

void TdxBarCustomizingForm::CustomizingItemsChanged() {
  // Lists not made yet are filled when they are.
  if (!commandPagesMade_) return;
  // The lists are filled anew: a row must never show an item that is gone.
  const int row1 = commands_->currentRow(), row2 = commands2_->currentRow();
  FillCommandList(*commands_, categories_->currentRow(), categories_->count(),
                  categories_->currentItem() ? categories_->currentItem()->text() : QString(), false);
  FillCommandList(*commands2_, categories2_->currentIndex(), categories2_->count(), categories2_->currentText(), true);
  {
    TOwnChange own(ownChange_);
    if (row1 >= 0 && row1 < commands_->count()) commands_->setCurrentRow(row1);
    if (row2 >= 0 && row2 < commands2_->count()) commands2_->setCurrentRow(row2);
  }
  // The current row is read before FillMenuList clears the list, as the argument is evaluated
  // first.
  FillMenuList(menuList_->currentRow());
  // Renews selected_, which may still point to a deleted item. On the context menu page it moves
  // to the command list's row, even if a menu row was chosen before.
  LCommandsClick(PageCommands());
}

void TdxBarCustomizingForm::ItemsChanged() {
  if (!IsOwnChange()) CustomizingItemsChanged();
}

// Shows the given item on the commands page. The list is refilled only if another category is
// showing or force asks for it. While all commands are shown the texts differ, so the view changes
// to the item's own category.
void TdxBarCustomizingForm::CustomizingSelectItem(TBarItem& item, bool force) {
  CommandPages();
  const QString category = ToQString(manager_.CategoryName(item.Category));
  const QListWidgetItem* current = categories_->currentItem();
  if (force || !current || current->text() != category) {
    if (const auto rows = categories_->findItems(category, Qt::MatchExactly); !rows.isEmpty()) {
      TOwnChange own(ownChange_);
      categories_->setCurrentItem(rows.first());
    }
    LCategoriesClick();
  }
  // An item of no listed category leaves nothing chosen: no other command
  // may take the shortcut meant for it.
  commands_->setCurrentRow(commands_->RowOf(item));
  LCommandsClick(*commands_);
}

void TdxBarCustomizingForm::CustomizingCategoriesChanged() {
  if (!commandPagesMade_) return;
  const int row = commands_->currentRow();
  LCategoriesClick();
  // LCategoriesClick leaves the first row chosen; this returns to the old one, or to the last row
  // if the list became shorter. The clamp turns -1 into 0.
  if (commands_->count() > 0) commands_->setCurrentRow(std::clamp(row, 0, commands_->count() - 1));
  LCommandsClick(*commands_);
}

// ---- the context menus ----

TBarPopupMenu* TdxBarCustomizingForm::ShownMenu() const {
  // The combo box was filled in the order of the registered menus, so its row is an index into
  // them. That holds as long as the registry keeps its order while the window exists. The range
  // test gives null when no menu is chosen.
  const auto& menus = RegisteredContextMenus();
  const int row = CommandPages().menuBox_->currentIndex();
  return row >= 0 && row < static_cast<int>(menus.size()) ? menus[row].Menu : nullptr;
}

void TdxBarCustomizingForm::CB_MenuChange() {
  CommandPages();
  if (menuBox_->currentIndex() < 0 && menuBox_->count() > 0) {
    TOwnChange own(ownChange_);
    menuBox_->setCurrentIndex(0);
  }
  FillMenuList();
}

// Rebuilds the menu's rows and drops currentLink_, as its link may be gone; the link actions then
// do nothing until the next right click. A selectRow past the end chooses the last row, and a
// negative one makes no choice.
void TdxBarCustomizingForm::FillMenuList(int selectRow) {
  TOwnChange own(ownChange_);
  menuList_->ClearRows();
  currentLink_ = nullptr;
  if (TBarPopupMenu* menu = ShownMenu())
    for (int i = 0; i < menu->ItemLinks().Count(); ++i) menuList_->AddLink(menu->ItemLinks()[i]);
  if (selectRow >= 0 && menuList_->count() > 0) menuList_->setCurrentRow(std::min(selectRow, menuList_->count() - 1));
}

void TdxBarCustomizingForm::DropCommandOnMenu(TBarItem& item, int row) {
  CommandPages();
  TBarPopupMenu* menu = ShownMenu();
  if (!menu) return;
  // A command that opens this very menu must not become an entry of it.
  if (item.DropDownMenu == menu) {
    ShowErrorFmt(
        "Do podręcznego menu '%S' nie można wstawić polecenia '%S' ponieważ służy ono do wywołania tego menu."_cp,
        {RegisteredContextMenus()[menuBox_->currentIndex()].Name, item.Caption});
    return;
  }
  // A position equal to the count appends the command.
  const int position = std::clamp(row, 0, menu->ItemLinks().Count());
  {
    TOwnChange own(ownChange_);
    menu->ItemLinks().Insert(position, item);
  }
  FillMenuList(position);
}

// The target is the gap the marker shows, counted with the moved row still in place. Moving row 1
// to gap 4 therefore ends at 3, since taking it out shifts the later rows; row 3 to gap 1 ends at
// 1. The gaps just above and below the row itself change nothing.
void TdxBarCustomizingForm::MoveMenuRow(int from, int target) {
  CommandPages();
  TBarPopupMenu* menu = ShownMenu();
  if (!menu || from < 0 || from >= menu->ItemLinks().Count() || target == from || target == from + 1) return;
  const int to = target > from ? target - 1 : target;
  {
    TOwnChange own(ownChange_);
    menu->ItemLinks().Move(from, to);
  }
  FillMenuList(to);
}

void TdxBarCustomizingForm::RemoveMenuRow(int row) {
  CommandPages();
  TBarPopupMenu* menu = ShownMenu();
  if (!menu || row < 0 || row >= menu->ItemLinks().Count()) return;
  {
    TOwnChange own(ownChange_);
    menu->ItemLinks().Delete(row);
  }
  FillMenuList();
}

void TdxBarCustomizingForm::MenuRightClick(const QPoint& globalAt, bool popUp) {
  EnsurePopupMenus();
  CommandPages();
  // The link actions work on this pointer and not on the current row, so it is set before the menu
  // opens. With no link there is no menu.
  currentLink_ = menuList_->LinkAt(menuList_->currentRow());
  if (!currentLink_) return;
  linkName_->setText(ToQString(currentLink_->Caption()));
  paintStyles_->actions()[currentLink_->PaintStyle()]->setChecked(true);
  MenuAction(QStringLiteral("Btn_BeginGroup"))->setChecked(currentLink_->BeginGroup);
  if (popUp) pmMenuCommands_->popup(globalAt);
}

void TdxBarCustomizingForm::ResetLink() {
  if (!currentLink_) return;
  currentLink_->ResetUserSettings();
  TOwnChange own(ownChange_);
  // ShownMenu() needs no null test in the link actions: currentLink_ comes from a row of the shown
  // menu, and changing the menu runs FillMenuList, which clears it.
  ShownMenu()->ItemLinks().Changed();
  const int row = menuList_->currentRow();
  FillMenuList(row);
}

void TdxBarCustomizingForm::SetLinkPaintStyle(TBarItemPaintStyle style) {
  if (!currentLink_) return;
  currentLink_->UserPaintStyle = style;
  TOwnChange own(ownChange_);
  ShownMenu()->ItemLinks().Changed();
  // A repaint is enough here. It also keeps currentLink_, which a refill would clear.
  menuList_->viewport()->update();
}

void TdxBarCustomizingForm::ToggleBeginGroup() {
  if (!currentLink_) return;
  // The flag in the model is flipped, whatever the entry's check mark shows; MenuRightClick sets
  // the mark from it. A group start makes the row 29 pixels high instead of 22, so the list is
  // refilled and not just repainted.
  currentLink_->BeginGroup = !currentLink_->BeginGroup;
  const int row = menuList_->currentRow();
  {
    TOwnChange own(ownChange_);
    ShownMenu()->ItemLinks().Changed();
  }
  FillMenuList(row);
}

// The link that follows takes over the row number and becomes current, and LCommandsClick moves
// selected_ to its item.
void TdxBarCustomizingForm::DeleteLink() {
  CommandPages();
  const int row = menuList_->currentRow();
  TBarPopupMenu* menu = ShownMenu();
  if (!menu || row < 0 || row >= menu->ItemLinks().Count()) return;
  {
    TOwnChange own(ownChange_);
    menu->ItemLinks().Delete(row);
  }
  FillMenuList(row);
  LCommandsClick(*menuList_);
}

void TdxBarCustomizingForm::SetLinkCaption(const QString& caption, bool committed) {
  if (!currentLink_) return;
  if (caption.isEmpty()) {
    if (committed) ShowError("Nazwa komendy (polecenie) nie może być pusta. Proszę wprowadzić nazwę."_cp);
    return;
  }
  const std::string text = FromQString(caption);
  // Equal text alone is not enough to stop: as long as the link has no caption of its own, the
  // item's caption typed in is stored as the link's.
  if (currentLink_->Caption() == text && currentLink_->UserCaption) return;
  currentLink_->UserCaption = text;
  TOwnChange own(ownChange_);
  ShownMenu()->ItemLinks().Changed();
  // The row's text is set directly, because a refill would clear currentLink_ and the next typed
  // letter would go nowhere.
  if (const int row = menuList_->currentRow(); row >= 0) menuList_->item(row)->setText(caption);
  menuList_->viewport()->update();
}

// Refills the list when the shown menu is changed from elsewhere. commandPagesMade_ is tested
// first, as ShownMenu would otherwise build the pages just for a notice. Links that belong to no
// menu are passed over.
void TdxBarCustomizingForm::LinksChanged(TBarItemLinks& links) {
  if (commandPagesMade_ && !IsOwnChange() && links.Menu() && links.Menu() == ShownMenu())
    FillMenuList(menuList_->currentRow());
}

// Scrolls the menu list while a drag is held above or below it. The pointer's position is asked
// for at each tick, since the list gets no move events once the pointer has left it. In a list 200
// pixels high, y = -3 scrolls one step up and y = 205 one step down; inside the list nothing
// happens, and beside it just the marker goes.
void TdxBarCustomizingForm::DragScrollTick() {
  const QPoint at = menuList_->viewport()->mapFromGlobal(QCursor::pos());
  const QRect area = menuList_->viewport()->rect();
  if (at.x() < area.left() || at.x() > area.right()) {
    menuList_->SetMarkerRow(-1);
    return;
  }
  if (at.y() >= area.top() && at.y() <= area.bottom()) return;
  menuList_->SetMarkerRow(-1);
  QScrollBar* bar = menuList_->verticalScrollBar();
  // The scroll bar limits the value to its range, so the ends need no test.
  bar->setValue(bar->value() + (at.y() < area.top() ? -1 : 1));
}

// ---- the options ----

void TdxBarCustomizingForm::UpdateOptions() {
  // Done before the test below, because the look of the command lists follows the bars' style even
  // when the options page has not been made.
  SetLooks();
  if (!optionsMade_) return;
  TOwnChange own(ownChange_);
  auto* quick = findChild<QCheckBox*>(QStringLiteral("CBAllowQuickCustomizing"));
  quick->setEnabled(manager_.BarCount() > 0);
  // The first bar stands for all of them, as the box writes the same value to each; the count is
  // tested first because there may be no bar.
  quick->setChecked(manager_.BarCount() > 0 && manager_.Bar(0).AllowQuickCustomizing);
  findChild<QCheckBox*>(QStringLiteral("CBHint1Ex"))->setChecked(manager_.ShowHint);
  auto* hint2 = findChild<QCheckBox*>(QStringLiteral("CBHint2Ex"));
  hint2->setChecked(manager_.ShowShortCutInHint);
  // Shortcuts in hints depend on hints being shown, and the full menu after a delay on recent
  // commands coming first, so the dependent box is disabled with its master.
  hint2->setEnabled(manager_.ShowHint);
  findChild<QComboBox*>(QStringLiteral("ComboBoxMenuAnimationsEx"))->setCurrentIndex(manager_.MenuAnimations);
  findChild<QComboBox*>(QStringLiteral("CBToolBarStyle"))->setCurrentIndex(manager_.Style);
  auto* recent = findChild<QCheckBox*>(QStringLiteral("CBMenusShowRecentItemsFirst"));
  auto* full = findChild<QCheckBox*>(QStringLiteral("CBShowFullMenusAfterDelay"));
  recent->setChecked(manager_.MenusShowRecentItemsFirst);
  full->setChecked(manager_.ShowFullMenusAfterDelay);
  full->setEnabled(manager_.MenusShowRecentItemsFirst);
  findChild<QCheckBox*>(QStringLiteral("CBLargeIconsEx"))->setChecked(manager_.LargeIcons);
  // In the standard style the three controls for recently used commands are hidden.
  const bool standard = manager_.Style == bmsStandard;
  for (QWidget* option :
       {static_cast<QWidget*>(recent), static_cast<QWidget*>(full), Option(QStringLiteral("BResetUsageData"))})
    option->setVisible(!standard);
}

void TdxBarCustomizingForm::SetLooks() {
  // Called too early it may return: MakeCommandPages calls it again once the lists exist.
  if (!commandPagesMade_) return;
  const TRowLook look = RowLookOf(manager_);
  for (TCommandsListBox0* list :
       {static_cast<TCommandsListBox0*>(commands_), static_cast<TCommandsListBox0*>(commands2_),
        static_cast<TCommandsListBox0*>(menuList_)})
    list->SetLook(look);
}

// ---- showing and closing ----

void TdxBarCustomizingForm::PageChange(int page) {
  // Builds what the page needs before the test of commandPagesMade_, so the first visit to a
  // command page goes on to the lines below. It may run twice for one page, from the signal and
  // from a direct call, because it only brings controls up to date.
  if (page == kPageOptions) EnsureOptionsPage();
  if (page == kPageBars) BarsListClick();
  if (page == kPageCommands || page == kPageContextMenus) CommandPages();
  if (!commandPagesMade_) return;
  panel3_->setVisible(page == kPageCommands || page == kPageContextMenus);
  if (page == kPageCommands) LCommandsClick(*commands_);
  if (page == kPageContextMenus) LCommandsClick(*commands2_);
}

// The settings are read when the window first shows, not at every
// activation: the page kept at the last close would otherwise come back
// each time a dialog of the window closes.
void TdxBarCustomizingForm::ReadSettings() {
  const std::string section = kCustomizingFormName;
  LoadFormPosition(*this, kCustomizingStore);
  // A value of -1 means that nothing was stored; ApplyStoredRows then leaves the row as it is. All
  // three are read before the page is set, because showing a command page may build the lists,
  // which take these rows at once.
  storedCategory_ = ConfigReadInteger(section, "LB_CategoriesIndex", kCustomizingStore, -1);
  storedCategory2_ = ConfigReadInteger(section, "CB_CategoriesIndex", kCustomizingStore, -1);
  storedMenu_ = ConfigReadInteger(section, "CB_MenuIndex", kCustomizingStore, -1);
  if (commandPagesMade_) ApplyStoredRows();
  // A stored page that is missing or hidden gives the first page.
  const int page = ConfigReadByte(section, "TabIndex", kCustomizingStore, 0);
  pages_->setCurrentIndex(page < pages_->count() && pages_->isTabVisible(page) ? page : kPageBars);
  // Called directly as well, since no signal comes when the stored page is already current.
  PageChange(pages_->currentIndex());
}

// Each stored row is set under a guard and its list filled by the call after it, so it is filled
// once. A row outside the control's present range is ignored, but the list is still filled for the
// current one.
void TdxBarCustomizingForm::ApplyStoredRows() {
  if (storedCategory_ >= 0 && storedCategory_ < categories_->count()) {
    TOwnChange own(ownChange_);
    categories_->setCurrentRow(storedCategory_);
  }
  LCategoriesClick();
  if (storedCategory2_ >= 0 && storedCategory2_ < categories2_->count()) {
    TOwnChange own(ownChange_);
    categories2_->setCurrentIndex(storedCategory2_);
  }
  CB_CategoriesChange();
  if (storedMenu_ >= 0 && storedMenu_ < menuBox_->count()) {
    TOwnChange own(ownChange_);
    menuBox_->setCurrentIndex(storedMenu_);
  }
  CB_MenuChange();
}

void TdxBarCustomizingForm::WriteSettings() const {
  const std::string section = kCustomizingFormName;
  SaveFormPosition(*this, kCustomizingStore);
  // The page is stored as a byte, and the clamp turns a missing current page of -1 into 0.
  ConfigWriteByte(static_cast<uint8_t>(std::clamp(pages_->currentIndex(), 0, 255)), section, "TabIndex",
                  kCustomizingStore);
  int category = -1, category2 = -1, menu = -1;
  // Closing must not build the pages just to read their rows, so without them the rows are worked
  // out from the stored ones.
  if (commandPagesMade_) {
    category = categories_->currentRow();
    category2 = categories2_->currentIndex();
    menu = menuBox_->currentIndex();
  } else {
    // The rows the pages would show had they been made.
    int categories = 0;
    for (const TBarCategory& c : manager_.Categories) categories += c.Visible ? 1 : 0;
    // Counts the rows as FillCategoryControls would add them: 4 visible categories give 5 rows,
    // none gives 0.
    if (categories > 0) ++categories;  // "all commands"
    // Keeps a stored row that still exists, else takes the first, or -1 if there are none. A
    // stored 7 with 5 rows gives 0.
    const auto shown = [](int stored, int rows) { return stored >= 0 && stored < rows ? stored : (rows > 0 ? 0 : -1); };
    category = shown(storedCategory_, categories);
    category2 = shown(storedCategory2_, categories);
    menu = shown(storedMenu_, static_cast<int>(RegisteredContextMenus().size()));
  }
  ConfigWriteInteger(category, section, "LB_CategoriesIndex", kCustomizingStore);
  ConfigWriteInteger(category2, section, "CB_CategoriesIndex", kCustomizingStore);
  ConfigWriteInteger(menu, section, "CB_MenuIndex", kCustomizingStore);
}

void TdxBarCustomizingForm::showEvent(QShowEvent* event) {
  TdxBar_Form::showEvent(event);
  if (settingsRead_) return;
  // Set before the reading, as ReadSettings may open a command page and MakeCommandPages applies
  // the stored rows only when this flag is on.
  settingsRead_ = true;
  ReadSettings();
}

void TdxBarCustomizingForm::closeEvent(QCloseEvent* event) {
  dragTimer_->Stop();
  // Written before the base class handles the event, while the pages and lists still hold what the
  // user left.
  WriteSettings();
  TdxBar_Form::closeEvent(event);
  // Customising ends only if the close was accepted. The window is still running its own event
  // handler and must not be destroyed inside it, so it asks to be freed later.
  if (event->isAccepted() && CustomizingForm() == this) EndCustomizing(manager_, TCustomizingEnd::FreeWindowLater);
}

// Accepted so that the event does not travel on to the parent and open a menu there.
void TdxBarCustomizingForm::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace hqz
