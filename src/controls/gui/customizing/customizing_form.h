#pragma once
// The window in which the user customises the tool bars and menus while
// their manager is in its customising mode (TdxBarCustomizingForm): the
// tool bars (new user bars, rename, delete, reset, visibility), the
// commands by category with their description and shortcut, the user
// commands through the main window's handlers, the registered context
// menus edited by drag and drop, and the manager's options. It remembers its
// page, category rows and context menu in store 1.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/bars/bar_model.h"
#include "shell/gui/base_form.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMimeData;
class QPushButton;
class QToolButton;

namespace hqz {

class TCheckListBox;
class TCommands2ListBox;
class TCommandsListBox;
class TCommandsListBox0;
class TControlTimer;
class TImageList;
class TMenuListBox;
class TQKPageControl;
class TShortcutBox;
struct TShortcutKey;

// The settings section of the window and its help context.
inline constexpr const char* kCustomizingFormName = "dxBarCustomizingForm";
inline constexpr int32_t kCustomizingHelpContext = 62410;
inline constexpr int kCustomizingStore = 1;

// The page indexes.
inline constexpr int kPageBars = 0, kPageCommands = 1, kPageContextMenus = 2, kPageOptions = 3;

// The icon picker over the images of a list: the chosen image index, or -1.
// It may add pictures to the list. By default the program's icon picker;
// tests put their own in its place.
using TIconPicker = std::function<int(TImageList& images, int current, QWidget* parent)>;
TIconPicker& CustomizingIconPicker();

class TdxBarCustomizingForm : public TdxBar_Form, private IBarManagerListener {
  Q_OBJECT
 public:
  // ManagerForm: the window of the manager's bars, which it stays above.
  TdxBarCustomizingForm(TBarManager& manager, QWidget* managerForm);
  ~TdxBarCustomizingForm() override;

  TBarManager& Manager() const { return manager_; }
  // The item the lists chose, and the link of the last right click on the menu list.
  TBarItem* SelectedItem() const { return selected_; }
  TBarItemLink* CurrentLink() const { return currentLink_; }

  // ---- components ----
  TQKPageControl* PageControl() const { return pages_; }
  TCheckListBox* BarsListBox() const { return bars_; }
  QPushButton* BBarNew() const { return barNew_; }
  QPushButton* BBarRename() const { return barRename_; }
  QPushButton* BBarDelete() const { return barDelete_; }
  QPushButton* BBarReset() const { return barReset_; }
  // The commands and context menu pages (with the description panel) get
  // their controls when first shown or asked for.
  QListWidget* LCategories() const { return CommandPages().categories_; }
  TCommandsListBox* LCommands() const { return CommandPages().commands_; }
  QComboBox* CB_Categories() const { return CommandPages().categories2_; }
  TCommands2ListBox* LCommands2() const { return CommandPages().commands2_; }
  QComboBox* CB_Menu() const { return CommandPages().menuBox_; }
  TMenuListBox* LMenuCommands() const { return CommandPages().menuList_; }
  QWidget* Panel3() const { return CommandPages().panel3_; }
  QLabel* DescriptionLabel() const { return CommandPages().description_; }
  TShortcutBox* ED_Shortcut() const { return CommandPages().shortcut_; }
  QToolButton* SBtn_EditCommand() const { return CommandPages().editCommand_; }
  QToolButton* SBtn_AddCommand() const { return CommandPages().addCommand_; }
  QToolButton* SBtn_DeleteCommand() const { return CommandPages().deleteCommand_; }
  // The pop-up menus are made when first asked for.
  QMenu* PM_Commands() const {
    EnsurePopupMenus();
    return pmCommands_;
  }
  QMenu* PM_MenuCommnds() const {
    EnsurePopupMenus();
    return pmMenuCommands_;
  }
  QLineEdit* Btn_Name2() const {
    EnsurePopupMenus();
    return name2_;
  }
  QLineEdit* Btn_Hint2() const {
    EnsurePopupMenus();
    return hint2_;
  }
  QLineEdit* Btn_Name() const {
    EnsurePopupMenus();
    return linkName_;
  }
  // An action of the window's pop-up menus by its name ("Btn_Edit", "Btn_TextOnly", ...).
  QAction* MenuAction(const QString& name) const;
  // An option control by its name ("CBHint1Ex", "CBToolBarStyle", ...); the
  // options page gets its controls then if it has none yet.
  QWidget* Option(const QString& name) const;

  // ---- the tool bars ----
  void BarsListClick();
  void NewBar();
  void RenameBar();
  void DeleteBar();
  void ResetBar();

  // ---- the commands ----
  void FillCategories();
  void LCategoriesClick();
  void CB_CategoriesChange();
  // The description and buttons from the chosen row of List.
  void LCommandsClick(TCommandsListBox0& list);
  void AddCommand();
  void EditCommand();
  void DeleteCommand();
  // The pop-up menu of a command row (after the row under the mouse was chosen).
  void CommandsRightClick(TCommandsListBox0& list, const QPoint& globalAt, bool popUp = true);
  void SetItemCaption(const QString& caption, bool committed);
  void SetItemHint(const QString& hint);
  void ChooseIcon();
  // A key of the shortcut box: clears or gives the selected command the shortcut.
  void ShortcutKey(const TShortcutKey& key);

  // ---- the context menus ----
  void CB_MenuChange();
  // The registered menu shown on page 2, or none.
  TBarPopupMenu* ShownMenu() const;
  // A command dropped at the menu list's row position (the row count: after the last).
  void DropCommandOnMenu(TBarItem& item, int row);
  // A menu row dragged to the row position Target.
  void MoveMenuRow(int from, int target);
  // A menu row dragged onto the command list.
  void RemoveMenuRow(int row);
  void MenuRightClick(const QPoint& globalAt, bool popUp = true);
  void ResetLink();
  void SetLinkPaintStyle(TBarItemPaintStyle style);
  void ToggleBeginGroup();
  void DeleteLink();
  void SetLinkCaption(const QString& caption, bool committed);

  // ---- the options ----
  void UpdateOptions();

  // ---- the manager's notices (the platform's calls) ----
  void CustomizingBarChanged(TBar& bar);
  void CustomizingItemsChanged();
  void CustomizingSelectItem(TBarItem& item, bool force);
  void CustomizingCategoriesChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BarsChanged() override;
  void BarChanged(TBar& bar) override { CustomizingBarChanged(bar); }
  void ItemsChanged() override;
  void LinksChanged(TBarItemLinks& links) override;
  void CategoriesChanged() override { CustomizingCategoriesChanged(); }
  void OptionsChanged() override { UpdateOptions(); }
  void ItemSelected(TBarItem& item) override { CustomizingSelectItem(item, false); }

  void MakePages();
  QWidget* MakeBarsPage();
  // The controls of both command pages and the panel, filled as the window
  // would have them (with the remembered rows once the settings are read).
  const TdxBarCustomizingForm& CommandPages() const;
  TdxBarCustomizingForm& CommandPages();
  void MakeCommandPages();
  void MakeCommandsPage(QWidget& page);
  void MakeContextMenusPage(QWidget& page);
  // The stored rows of the category list, category box and menu box.
  void ApplyStoredRows();
  void MakeOptionsPage();
  void EnsureOptionsPage() const;
  void MakePanel3();
  void MakePopupMenus();
  void EnsurePopupMenus() const;
  void FillBarsList();
  // The category list and box, without the command lists.
  void FillCategoryControls();
  void FillCommandList(TCommands2ListBox& list, int categoryRow, int categoryRows, const QString& categoryText,
                       bool sorted);
  void FillMenuList(int selectRow = -1);
  void PageChange(int page);
  void ReadSettings();
  void WriteSettings() const;
  void SetLooks();
  // The command list of the page shown (1 or 2) with its category control's text.
  TCommands2ListBox& PageCommands() const;
  void SelectCategoryByName(const std::string& name);
  void DragScrollTick();
  void ItemChanged(TBarItem& item);
  bool IsOwnChange() const { return ownChange_ > 0; }

  TBarManager& manager_;
  TBarItem* selected_ = nullptr;
  TBarItemLink* currentLink_ = nullptr;
  int ownChange_ = 0;
  bool settingsRead_ = false;

  TQKPageControl* pages_ = nullptr;
  TCheckListBox* bars_ = nullptr;
  QPushButton *barNew_ = nullptr, *barRename_ = nullptr, *barDelete_ = nullptr, *barReset_ = nullptr;
  QPushButton* storeGlyphs_ = nullptr;
  QListWidget* categories_ = nullptr;
  TCommandsListBox* commands_ = nullptr;
  QComboBox* categories2_ = nullptr;
  TCommands2ListBox* commands2_ = nullptr;
  QComboBox* menuBox_ = nullptr;
  TMenuListBox* menuList_ = nullptr;
  QWidget* panel3_ = nullptr;
  QLabel* description_ = nullptr;
  TShortcutBox* shortcut_ = nullptr;
  QToolButton *editCommand_ = nullptr, *addCommand_ = nullptr, *deleteCommand_ = nullptr;
  QMenu* pmCommands_ = nullptr;
  QMenu* pmMenuCommands_ = nullptr;
  QLineEdit *name2_ = nullptr, *hint2_ = nullptr, *linkName_ = nullptr;
  QActionGroup* paintStyles_ = nullptr;
  QWidget* optionsPage_ = nullptr;
  bool optionsMade_ = false;
  QWidget* commandsPage_ = nullptr;
  QWidget* menusPage_ = nullptr;
  bool commandPagesMade_ = false;
  int storedCategory_ = -1, storedCategory2_ = -1, storedMenu_ = -1;
  std::unique_ptr<TControlTimer> dragTimer_;
};

}  // namespace hqz
