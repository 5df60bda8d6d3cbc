/*
 * Drives the customising window as a user would and checks both sides of it: what its lists,
 * buttons and boxes show, and what changes in the manager, its bars, links and commands. The
 * fixture supplies the data, and Open creates the window, so settings, registrations and handlers
 * that count on opening are set before it. Message boxes are recorded and answered through
 * boxes.Answer, while modal name dialogs are answered by a timer queued before the call that shows
 * them. Expected row numbers refer to the lists, which sort or leave out entries, and so often
 * differ from the manager's indexes.
 */
#include "controls/gui/customizing/customizing_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "controls/bars/bar_routines.h"
#include "controls/gui/base/control_timer.h"
#include "controls/gui/customizing/bar_name_dialog.h"
#include "controls/gui/customizing/command_list_boxes.h"
#include "controls/gui/customizing/shortcut_box.h"
#include "controls/gui/pages/page_control.h"
#include "controls/tabs/tab_row.h"
#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "customizing_fixture.h"

namespace hqz {
namespace {

using CustomizingFormTest = test::TCustomizingTest;

// Gives the captions as the list shows them, with the & marks kept, so an expected row reads
// "&Zachowaj dane".
QStringList Rows(const QListWidget& list) {
  QStringList rows;
  for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
  return rows;
}

QStringList Rows(const QComboBox& box) {
  QStringList rows;
  for (int i = 0; i < box.count(); ++i) rows << box.itemText(i);
  return rows;
}

// Answers the next name dialog with Name (OK), or cancels it.
void AnswerNameDialog(const QString& name, bool ok = true) {
  // The dialog blocks its caller, so the answer is queued first and runs inside the dialog's own
  // event loop. It must therefore be called before NewBar or RenameBar. The ASSERT leaves just
  // this lambda: without an active dialog the failure is recorded and the test goes on.
  QTimer::singleShot(0, [name, ok] {
    auto* dialog = qobject_cast<TBarNameDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->NameBox()->setText(name);
    if (ok)
      dialog->accept();
    else
      dialog->reject();
  });
}

// A drag that enters the widget, moves over At and is dropped there; the
// marker row the move left on a menu list, -1 for none.
int EnterAndDrop(QWidget* widget, const QMimeData& mime, QPoint at, Qt::DropAction action) {
  // The events go straight to the widget, without a real drag. Pass the viewport of a list, not
  // the list: the marker is looked up on the widget's parent. Whether the move was accepted is not
  // asked, so the drop is sent even after a refused move.
  QDragEnterEvent enter(at, action, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &enter);
  QDragMoveEvent move(at, action, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &move);
  auto* list = qobject_cast<TMenuListBox*>(widget->parentWidget());
  // Read between move and drop, while it still shows what the move alone did.
  const int marker = list ? list->MarkerRow() : -1;
  QDropEvent drop(at, action, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &drop);
  return marker;
}

QString ShotFile(const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return QString(HQZ_SHOT_DIR) + "/" + name + ".png";
}

TEST_F(CustomizingFormTest, OpensWithItsPagesAndHoldsTheFlagWhileShown) {
  EXPECT_FALSE(ControlsGlobals().CustomizingWindowOpen);
  TdxBarCustomizingForm& form = Open();
  EXPECT_TRUE(ControlsGlobals().CustomizingWindowOpen);
  EXPECT_TRUE(manager_.Customizing());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Dostosuj paski narzędzi"));
  TQKPageControl& pages = *form.PageControl();
  ASSERT_EQ(pages.count(), 4);
  const QStringList captions = {"Paski narzędzi", "Polecenia", "Podręczne menu", "Opcje"};
  // The object names do not follow the page order: the context menus at index 2 are TabSheet4, the
  // options at index 3 TabSheet3.
  const QStringList names = {"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet3"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pages.tabText(i), captions[i]);
    EXPECT_EQ(pages.widget(i)->objectName(), names[i]);
  }
  // Without a registered context menu their page is hidden.
  EXPECT_FALSE(pages.isTabVisible(kPageContextMenus));
  EXPECT_EQ(pages.currentIndex(), kPageBars);
  EXPECT_FALSE(form.Panel3()->isVisible());
  for (int i = 0; i < 4; ++i) {
    // The loop also makes the context menu page current, although its tab is hidden, so the panel
    // is checked for all four pages.
    pages.setCurrentIndex(i);
    EXPECT_EQ(form.Panel3()->isVisible(), i == kPageCommands || i == kPageContextMenus) << i;
    EXPECT_TRUE(form.grab().toImage().save(ShotFile(QString("customizing_form_%1").arg(i))));
  }
  form.close();
  EXPECT_FALSE(ControlsGlobals().CustomizingWindowOpen);
  // The window is unregistered at once when it closes, but the object itself lives until its
  // deferred deletion is sent below; after that the reference form must not be used.
  EXPECT_EQ(CustomizingForm(), nullptr);
  EXPECT_FALSE(manager_.Customizing());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Registered before the window is opened again, which then shows the tab and fills the menu box
  // and the rows of the first menu.
  RegisterContextMenu("Edycja"_cp, *popup_);
  TdxBarCustomizingForm& again = Open();
  EXPECT_TRUE(again.PageControl()->isTabVisible(kPageContextMenus));
  EXPECT_EQ(Rows(*again.CB_Menu()), QStringList{"Edycja"});
  EXPECT_EQ(Rows(*again.LMenuCommands()), (QStringList{"Kopiuj", "Wklej", "&Zachowaj dane"}));
}

TEST_F(CustomizingFormTest, ContextMenuNamesAreRegisteredOnce) {
  RegisterContextMenu("Edycja"_cp, *popup_);
  try {
    // Names are compared without regard to case, so "EDYCJA" clashes with "Edycja". The message
    // quotes the name as it was passed, not the one registered before.
    RegisterContextMenu("EDYCJA"_cp, *popup_);
    FAIL() << "registered twice";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), std::string("Podręczne menu o nazwie 'EDYCJA' jest już zarejestrowane."_cp));
  }
  // The refused call left the registry as it was.
  EXPECT_EQ(RegisteredContextMenus().size(), 1u);
}

TEST_F(CustomizingFormTest, TheOtherBarWindowsAreDisabledWhileTheWindowIsShown) {
  TBarManager other("F_Other");
  QWidget otherWindow;
  otherWindow.show();
  RegisterBarManagerWindow(other, otherWindow);
  TdxBarCustomizingForm& form = Open();
  EXPECT_FALSE(otherWindow.isEnabled());
  EXPECT_TRUE(window_.isEnabled());
  form.close();
  EXPECT_TRUE(otherWindow.isEnabled());
  // Both objects are locals of this test and TearDown unregisters just the fixture's manager, so
  // this must be done before they are destroyed.
  UnregisterBarManagerWindow(other);
}

TEST_F(CustomizingFormTest, ATabSetThatAllowsCustomizingOnlyThenTakesADragWhileTheWindowIsOpen) {
  // Builds a new tab row on each call, so each run starts from A, B, C, D. The captions are
  // returned by value, as the row is gone when the lambda ends.
  auto drag = [] {
    test::TTabRow row;
    row.SetPaintStyle(TPaintStyle::psOwnerDraw);
    row.OnMeasureTab = [](TCustomQKTabSet0&, int32_t, int32_t& width) { width = 40; };
    row.Tabs().LoadDesign({"A", "B", "C", "D"});
    row.SetTabIndex(0);
    // With the general permission off, only the second flag can allow the drag, and it counts just
    // while the customising window is open.
    row.AllowCustomizing = false;
    row.AllowCustomizingOnCustomizing = true;
    row.show();
    const QPoint start(80, 10), end(180, 10);  // from tab 1 onto tab 3
    QTest::mousePress(&row, Qt::LeftButton, {}, start);
    QTest::mouseMove(&row, start + QPoint(3, 0));
    QTest::mouseMove(&row, end);
    QTest::mouseRelease(&row, Qt::LeftButton, {}, end);
    std::vector<std::string> captions;
    for (int32_t i = 0; i < row.Tabs().Count(); ++i) captions.push_back(row.Tabs().CaptionAt(i));
    return captions;
  };
  EXPECT_EQ(drag(), (std::vector<std::string>{"A", "B", "C", "D"}));
  TdxBarCustomizingForm& form = Open();
  // The dragged tab lands before the one it is dropped on: B dropped on D gives A, C, B, D.
  EXPECT_EQ(drag(), (std::vector<std::string>{"A", "C", "B", "D"}));
  form.close();
  EXPECT_EQ(drag(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(CustomizingFormTest, TheToolBarListAndItsButtons) {
  TBar& user = manager_.AddBar("TB_UserToolBar1");
  user.Caption = "Moje"_cp;
  // Set before Open, because the window picks the first visible bar as it opens: with Program
  // invisible that is row 1.
  manager_.Bar(0).Visible = false;
  TdxBarCustomizingForm& form = Open();
  TCheckListBox& bars = *form.BarsListBox();
  // The bar marked Hidden is left out, so the user's bar is row 2 here but index 3 in the manager.
  // Program stays listed although it is not visible: Visible and Hidden are separate things.
  EXPECT_EQ(Rows(bars), (QStringList{"Program", "Menu główne", "Moje"}));
  EXPECT_EQ(bars.currentRow(), 1);  // the first visible bar
  struct TCase {
    int Row;
    bool Rename, Delete, Reset;
  };
  // A designed bar can be reset but neither renamed nor deleted; for a bar of the user it is the
  // other way round.
  for (const TCase c : {TCase{0, false, false, true}, TCase{1, false, false, true}, TCase{2, true, true, false}}) {
    bars.setCurrentRow(c.Row);
    EXPECT_EQ(form.BBarRename()->isEnabled(), c.Rename) << c.Row;
    EXPECT_EQ(form.BBarDelete()->isEnabled(), c.Delete) << c.Row;
    EXPECT_EQ(form.BBarReset()->isEnabled(), c.Reset) << c.Row;
  }
}

TEST_F(CustomizingFormTest, NewToolBarsAreNumberedListedVisibleAndFloatBesideTheWindow) {
  TdxBarCustomizingForm& form = Open();
  for (int n = 1; n <= 2; ++n) {
    AnswerNameDialog(QString("Nowy pasek narzędzi %1").arg(n));
    form.NewBar();
  }
  // Three bars come from the fixture. The new ones take the indexes 3 and 4, hence Bar(2 + n)
  // below.
  ASSERT_EQ(manager_.BarCount(), 5);
  const QRect frame = form.frameGeometry();
  for (int n = 1; n <= 2; ++n) {
    const TBar& bar = manager_.Bar(2 + n);
    EXPECT_EQ(bar.Name, "TB_UserToolBar" + std::to_string(n));
    EXPECT_EQ(bar.Caption, Format(std::string("Nowy pasek narzędzi %d"_cp), {n}));
    EXPECT_TRUE(bar.Visible);
    EXPECT_FALSE(bar.Designed);
    EXPECT_TRUE(bar.Floating);
    EXPECT_EQ(bar.FloatLeft, frame.left() - 50);
    EXPECT_EQ(bar.FloatTop, frame.top());
  }
  // Skips Program and the main menu, which come first in the list.
  EXPECT_EQ(Rows(*form.BarsListBox()).mid(2), (QStringList{"Nowy pasek narzędzi 1", "Nowy pasek narzędzi 2"}));
  EXPECT_EQ(form.BarsListBox()->currentRow(), 3);

  // A caption another bar has is refused; a cancelled dialog adds nothing.
  AnswerNameDialog("Program");
  // The refused name leaves the dialog open, so NewBar would not return. This second timer fires
  // after the one that tried "Program" and cancels the dialog.
  QTimer::singleShot(10, [] {
    if (auto* dialog = qobject_cast<TBarNameDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  form.NewBar();
  EXPECT_EQ(boxes.LastText(), std::string("Pasek narzędzi o nazwie 'Program' już istnieje. Wprowadź inną nazwę."_cp));
  EXPECT_EQ(manager_.BarCount(), 5);

  // Rename and delete the selected user bar.
  AnswerNameDialog("Pomocniczy");
  // Row 3 is still selected, and that is Bar(4) in the manager, since the hidden bar at index 2
  // has no row.
  form.RenameBar();
  EXPECT_EQ(manager_.Bar(4).Caption, std::string("Pomocniczy"_cp));
  EXPECT_EQ(form.BarsListBox()->item(3)->text(), QStringLiteral("Pomocniczy"));
  boxes.Answer = idOK;
  form.DeleteBar();
  EXPECT_EQ(boxes.LastText(), std::string("Czy na pewno chcesz usunąć pasek narzędzi 'Pomocniczy'?"_cp));
  EXPECT_EQ(manager_.BarCount(), 4);
  EXPECT_EQ(manager_.FindBar("TB_UserToolBar2"), nullptr);
  // Four rows became three, so the selection moves from the deleted row 3 to the last one left,
  // row 2.
  EXPECT_EQ(form.BarsListBox()->currentRow(), 2);
}

TEST_F(CustomizingFormTest, ADesignedBarIsResetAfterTheQuestion) {
  // Must come before the change below: a reset goes back to the links recorded here. Program has
  // two links then, gets copy_ as a third, keeps all three after No and is back to two after Yes.
  manager_.RecordDesign();
  TBar& program = manager_.Bar(0);
  program.ItemLinks().Add(*copy_);
  TdxBarCustomizingForm& form = Open();
  form.BarsListBox()->setCurrentRow(0);
  ASSERT_TRUE(form.BBarReset()->isEnabled());
  boxes.Answer = idNo;
  form.ResetBar();
  EXPECT_EQ(boxes.LastText(),
            std::string("Czy na pewno chcesz przywrócić pasek narzędzi 'Program' do stanu początkowego?"_cp));
  EXPECT_EQ(program.ItemLinks().Count(), 3);
  boxes.Answer = idYes;
  form.ResetBar();
  ASSERT_EQ(program.ItemLinks().Count(), 2);
  EXPECT_EQ(&program.ItemLinks()[1].Item(), open_);
  // Without resetting allowed the button is not there.
  form.close();
  // Changed while the window is closed, so that the next Open takes it into account.
  manager_.AllowResetBars = false;
  EXPECT_TRUE(Open().BBarReset()->isHidden());
}

TEST_F(CustomizingFormTest, TheNameDialogNeedsAName) {
  // The first argument chooses the title: false for renaming, true for a new bar. The dialogs are
  // not executed; OK follows the text of the box as soon as it changes, so an emptied box disables
  // it without an attempt to accept.
  TBarNameDialog dialog(false, "Program", [](const QString&) { return false; });
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zmień nazwę paska narzędzi"));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  dialog.NameBox()->clear();
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  TBarNameDialog fresh(true, "", nullptr);
  EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Nowy pasek narzędzi "));
}

TEST_F(CustomizingFormTest, CategoriesAreSortedWithAllCommandsLast) {
  TdxBarCustomizingForm& form = Open();
  // Ukryta is missing because it is not visible, while Menu is listed although it has no commands.
  // Rows are therefore not category numbers: Plik is row 2 here but category 0.
  EXPECT_EQ(Rows(*form.LCategories()), (QStringList{"Edycja", "Menu", "Plik", "Wszystkie polecenia"}));
  EXPECT_EQ(Rows(*form.CB_Categories()), Rows(*form.LCategories()));
  form.LCategories()->setCurrentRow(2);
  EXPECT_EQ(Rows(*form.LCommands()), (QStringList{"&Zachowaj dane", "&Otwórz dane..."}));  // the manager's order
  // Choosing a category also selects its first command.
  EXPECT_EQ(form.SelectedItem(), save_);
  form.LCategories()->setCurrentRow(3);
  // Every command of a visible category, sorted by its caption as it is.
  EXPECT_EQ(Rows(*form.LCommands()), (QStringList{"&Otwórz dane...", "&Zachowaj dane", "Kopiuj", "Wklej"}));
  EXPECT_FALSE(form.SBtn_AddCommand()->isEnabled());
}

TEST_F(CustomizingFormTest, StoredIndexesApplyOnlyWithinTheRowsAndVisiblePages) {
  struct TCase {
    int TabIndex;
    int Category;
    int Page;
    int CategoryRow;
  };
  // The two values are judged separately. Page 2 falls back to 0 because no context menu is
  // registered and its tab is hidden, page 9 because it does not exist. With four category rows 3
  // is kept, while 9 and -1 give row 0.
  const TCase cases[] = {{1, 1, 1, 1}, {2, 9, 0, 0}, {9, 3, 0, 3}, {3, -1, 3, 0}};
  for (const TCase& c : cases) {
    // Written before Open, which reads them. Closing the window at the end of a pass writes them
    // again, so a pass has to set both values anew.
    ConfigWriteByte(static_cast<uint8_t>(c.TabIndex), kCustomizingFormName, "TabIndex", kCustomizingStore);
    ConfigWriteInteger(c.Category, kCustomizingFormName, "LB_CategoriesIndex", kCustomizingStore);
    TdxBarCustomizingForm& form = Open();
    EXPECT_EQ(form.PageControl()->currentIndex(), c.Page) << c.TabIndex;
    EXPECT_EQ(form.LCategories()->currentRow(), c.CategoryRow) << c.Category;
    ShowCustomizingForm(manager_, false);
  }
  // The page and rows are written as the window closes.
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageCommands);
  form.LCategories()->setCurrentRow(2);
  form.close();
  EXPECT_EQ(ConfigReadByte(kCustomizingFormName, "TabIndex", kCustomizingStore, 0), kPageCommands);
  EXPECT_EQ(ConfigReadInteger(kCustomizingFormName, "LB_CategoriesIndex", kCustomizingStore, 0), 2);
}

TEST_F(CustomizingFormTest, RowsArePutBackAlikeWhetherTheirPagesWereShownOrNot) {
  RegisterContextMenu("Edycja"_cp, *popup_);
  const char* const idents[] = {"LB_CategoriesIndex", "CB_CategoriesIndex", "CB_MenuIndex"};
  // Four category rows and one menu: a stored row past them gives the first.
  struct TCase {
    int Stored;
    int Category, Menu;
  };
  // The same number is stored for all three boxes. 3 is the last of the four category rows (0 to
  // 3) but lies past the single menu, so it gives 3, 3, 0; 4 and -1 lie outside both and give 0.
  for (const TCase& c : {TCase{3, 3, 0}, TCase{0, 0, 0}, TCase{4, 0, 0}, TCase{-1, 0, 0}}) {
    for (bool shown : {false, true}) {
      for (const char* ident : idents) ConfigWriteInteger(c.Stored, kCustomizingFormName, ident, kCustomizingStore);
      TdxBarCustomizingForm& form = Open();
      // The second run visits the context menu page before it goes back to the bars; both runs
      // must write the same rows, so putting them back cannot depend on a page having been shown.
      if (shown) form.PageControl()->setCurrentIndex(kPageContextMenus);
      form.PageControl()->setCurrentIndex(kPageBars);
      form.close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // In the order of idents: the two category boxes, then the menu box.
      const int written[] = {c.Category, c.Category, c.Menu};
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ConfigReadInteger(kCustomizingFormName, idents[i], kCustomizingStore, 9), written[i])
            << c.Stored << " " << shown << " " << idents[i];
    }
  }
}

TEST_F(CustomizingFormTest, TheDescriptionIsTheCommandsOrTheLongPartOfItsHint) {
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageCommands);
  form.LCategories()->setCurrentRow(0);  // Edycja
  form.LCommands()->setCurrentRow(0);
  // Calls the click handler directly after the row is set; the description and the shortcut are
  // checked after it. The first command has no description, so the part of its hint after the bar
  // is shown, without the blanks around it.
  form.LCommandsClick(*form.LCommands());
  EXPECT_EQ(form.DescriptionLabel()->text(), QStringLiteral("Kopiuje zaznaczenie do schowka"));
  EXPECT_EQ(form.ED_Shortcut()->text(), QStringLiteral("Ctrl+C"));
  form.LCommands()->setCurrentRow(1);
  form.LCommandsClick(*form.LCommands());
  EXPECT_EQ(form.DescriptionLabel()->text(), QStringLiteral("Wkleja ze schowka"));
  // Its ShortCut is 0, which is shown as an empty text.
  EXPECT_EQ(form.ED_Shortcut()->text(), QString());
}

TEST_F(CustomizingFormTest, TheShortcutBoxTakesKeysWithTheirModifiers) {
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageCommands);
  form.LCategories()->setCurrentRow(0);
  form.LCommandsClick(*form.LCommands());
  ASSERT_EQ(form.SelectedItem(), copy_);
  struct TCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    uint16_t ShortCut;  // of the command afterwards, from Ctrl+C
    // A nullptr means that the text is taken from ShortCutToText, whereas "" demands an empty box,
    // so the two must not be exchanged.
    const char* Text;
  };
  const uint16_t ctrlC = ShortCutOf('C', false, true, false);
  const TCase cases[] = {
      {"a plain letter", Qt::Key_A, Qt::NoModifier, ctrlC, "Ctrl+C"},
      {"a plain digit", Qt::Key_7, Qt::NoModifier, ctrlC, "Ctrl+C"},
      {"space", Qt::Key_Space, Qt::NoModifier, ctrlC, "Ctrl+C"},
      {"keypad 1 alone", Qt::Key_1, Qt::KeypadModifier, ctrlC, "Ctrl+C"},
      {"shift alone", Qt::Key_Shift, Qt::ShiftModifier, ctrlC, "Ctrl+C"},
      {"F5 alone", Qt::Key_F5, Qt::NoModifier, vkF5, "F5"},
      {"keypad 2 alone", Qt::Key_2, Qt::KeypadModifier, vkNumpad2, nullptr},
      {"Shift+A", Qt::Key_A, Qt::ShiftModifier, ShortCutOf('A', true, false, false), "Shift+A"},
      {"Alt+Ctrl+7", Qt::Key_7, Qt::AltModifier | Qt::ControlModifier, ShortCutOf('7', false, true, true), nullptr},
      {"backspace alone clears", Qt::Key_Backspace, Qt::NoModifier, 0, ""},
  };
  for (const TCase& c : cases) {
    // Command and box are put back to Ctrl+C before each key, so an ignored key is seen by both
    // staying as they were.
    copy_->ShortCut = ctrlC;
    form.ED_Shortcut()->setText("Ctrl+C");
    QTest::keyClick(form.ED_Shortcut(), c.Key, c.Modifiers);
    EXPECT_EQ(copy_->ShortCut, c.ShortCut) << c.Name;
    const QString text = c.Text ? QString::fromUtf8(c.Text) : ToQString(ShortCutToText(c.ShortCut));
    EXPECT_EQ(form.ED_Shortcut()->text(), text) << c.Name;
  }
  // None of these shortcuts belongs to another command, so no question was asked.
  EXPECT_TRUE(boxes.Calls.empty());
  // Asks the key function without the box: both codes are ignored, 256 even with a modifier set.
  EXPECT_EQ(ShortcutBoxKey(7, false, false, false).Action, TShortcutKeyAction::Ignore);
  EXPECT_EQ(ShortcutBoxKey(256, false, true, false).Action, TShortcutKeyAction::Ignore);
}

TEST_F(CustomizingFormTest, ATakenShortcutMovesOnlyWhenTheUserAgrees) {
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageCommands);
  form.LCategories()->setCurrentRow(0);
  form.LCommandsClick(*form.LCommands());
  const uint16_t ctrlS = ShortCutOf('S', false, true, false), ctrlC = ShortCutOf('C', false, true, false);
  // Set before the key press, because the question is asked and answered while keyClick runs. With
  // No both commands keep their shortcuts.
  boxes.Answer = idNo;
  QTest::keyClick(form.ED_Shortcut(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(),
            std::string("Skrót jest już powiązany z poleceniem '&Zachowaj dane' z kategorii 'Plik'. Czy chcesz "
                        "usunąć to powiązanie i przypisać skrót do polecenia 'Kopiuj'?"_cp));
  EXPECT_EQ(save_->ShortCut, ctrlS);
  EXPECT_EQ(copy_->ShortCut, ctrlC);
  boxes.Answer = idYes;
  QTest::keyClick(form.ED_Shortcut(), Qt::Key_S, Qt::ControlModifier);
  // With Yes the shortcut moves: the former owner is left with 0, so no two commands share it.
  EXPECT_EQ(save_->ShortCut, 0);
  EXPECT_EQ(copy_->ShortCut, ctrlS);
  EXPECT_EQ(form.ED_Shortcut()->text(), QStringLiteral("Ctrl+S"));
}

TEST_F(CustomizingFormTest, OnTheContextMenuPageKeysGoToTheCommandChosenThere) {
  RegisterContextMenu("Edycja"_cp, *popup_);
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageContextMenus);
  form.CB_Categories()->setCurrentIndex(2);  // Plik
  // This list sorts by caption even within one category, unlike LCommands, which shows Plik in the
  // manager's order. Row 0 is therefore open_ and not save_.
  EXPECT_EQ(Rows(*form.LCommands2()), (QStringList{"&Otwórz dane...", "&Zachowaj dane"}));
  form.LCommands2()->setCurrentRow(0);
  form.LCommandsClick(*form.LCommands2());
  ASSERT_EQ(form.SelectedItem(), open_);
  QTest::keyClick(form.ED_Shortcut(), Qt::Key_F5);
  // A second key follows without a new click. It reaches open_ only if the first assignment kept
  // the selection, so the command ends with F6, that is vkF5 + 1.
  QTest::keyClick(form.ED_Shortcut(), Qt::Key_F6);
  EXPECT_EQ(open_->ShortCut, vkF5 + 1);
  EXPECT_EQ(form.SelectedItem(), open_);
  EXPECT_EQ(form.LCommands2()->currentRow(), 0);
  // The keys must not reach a command of the other page's list.
  EXPECT_EQ(copy_->ShortCut, ShortCutOf('C', false, true, false));
}

TEST_F(CustomizingFormTest, ContextMenusAreEditedByDragAndDrop) {
  RegisterContextMenu("Edycja"_cp, *popup_);
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageContextMenus);
  TMenuListBox& list = *form.LMenuCommands();
  TBarItemLinks& links = popup_->ItemLinks();
  // Reads the links of the menu itself and not the rows of the list, so the tests see the change
  // in the data.
  auto names = [&] {
    QStringList out;
    for (int i = 0; i < links.Count(); ++i) out << QString::fromStdString(links[i].Item().Name);
    return out;
  };
  // Onto the next row: nothing; two rows down: one down.
  form.MoveMenuRow(0, 1);
  EXPECT_EQ(names(), (QStringList{"act_EditCopy", "act_EditPaste", "act_FileSave"}));
  form.MoveMenuRow(0, 2);
  EXPECT_EQ(names(), (QStringList{"act_EditPaste", "act_EditCopy", "act_FileSave"}));
  EXPECT_EQ(list.currentRow(), 1);
  form.MoveMenuRow(2, 0);
  EXPECT_EQ(names(), (QStringList{"act_FileSave", "act_EditPaste", "act_EditCopy"}));

  // A command dropped below the last row is appended.
  QMimeData mime;
  // A command travels by its name, a menu row by its number written as text.
  mime.setData(kBarItemMimeType, "act_FileOpen");
  const QPoint below(20, list.viewport()->height() - 2);
  // The marker 3 equals the number of rows before the drop, which stands for the place after the
  // last one.
  EXPECT_EQ(EnterAndDrop(list.viewport(), mime, below, Qt::CopyAction), 3);
  EXPECT_EQ(names(), (QStringList{"act_FileSave", "act_EditPaste", "act_EditCopy", "act_FileOpen"}));
  EXPECT_EQ(Rows(list).last(), QStringLiteral("&Otwórz dane..."));
  EXPECT_EQ(list.currentRow(), 3);

  // A row dragged onto the next row shows no marker and stays.
  QMimeData own;
  own.setData(kMenuRowMimeType, "0");
  // Row 0 dropped on row 1 is the same case as MoveMenuRow(0, 1) above, and the missing marker
  // announces it during the move.
  EXPECT_EQ(EnterAndDrop(list.viewport(), own, list.visualItemRect(list.item(1)).center(), Qt::MoveAction), -1);
  EXPECT_EQ(names(), (QStringList{"act_FileSave", "act_EditPaste", "act_EditCopy", "act_FileOpen"}));

  // The button that opens this menu is refused.
  open_->DropDownMenu = popup_;
  // Put into the menu it opens, the command would lead back to that menu. It is refused with a
  // message, and the count of 4 stays.
  form.DropCommandOnMenu(*open_, 0);
  EXPECT_EQ(boxes.LastText(),
            std::string("Do podręcznego menu 'Edycja' nie można wstawić polecenia '&Otwórz dane...' ponieważ "
                        "służy ono do wywołania tego menu."_cp));
  EXPECT_EQ(links.Count(), 4);

  // A menu row dropped on the command list leaves the menu.
  QMimeData row;
  row.setData(kMenuRowMimeType, "1");
  // Row 1 is act_EditPaste at this point; dropping it outside the menu removes its link.
  EnterAndDrop(form.LCommands2()->viewport(), row, QPoint(10, 10), Qt::MoveAction);
  EXPECT_EQ(names(), (QStringList{"act_FileSave", "act_EditCopy", "act_FileOpen"}));
}

TEST_F(CustomizingFormTest, TheLinkMenuSetsCaptionStyleAndGroupStart) {
  RegisterContextMenu("Edycja"_cp, *popup_);
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageContextMenus);
  TMenuListBox& list = *form.LMenuCommands();
  TBarItemLinks& links = popup_->ItemLinks();
  list.setCurrentRow(2);
  // Makes the link of the current row the one the following calls work on, and loads its caption
  // and style into the pop-up menu.
  form.MenuRightClick({}, false);
  ASSERT_EQ(form.CurrentLink(), &links[2]);
  EXPECT_EQ(form.Btn_Name()->text(), QStringLiteral("&Zachowaj dane"));
  EXPECT_TRUE(form.MenuAction("Btn_DefaultStyle")->isChecked());
  form.ToggleBeginGroup();
  EXPECT_TRUE(links[2].BeginGroup);
  EXPECT_EQ(list.currentRow(), 2);
  // Lets the list lay out its rows again before one is measured: 29 is the height of a row that
  // starts a group, 22 without.
  QApplication::processEvents();
  EXPECT_EQ(list.visualItemRect(list.item(2)).height(), 29);
  form.MenuRightClick({}, false);
  form.SetLinkPaintStyle(psCaptionInMenu);
  EXPECT_EQ(links[2].PaintStyle(), psCaptionInMenu);
  // The caption belongs to the link: ResetLink below brings back the command's own "&Zachowaj
  // dane".
  form.SetLinkCaption("Zapisz", false);
  EXPECT_EQ(links[2].Caption(), "Zapisz");
  // An empty caption is refused with a message, and the link keeps "Zapisz".
  form.SetLinkCaption("", true);
  EXPECT_EQ(boxes.LastText(), std::string("Nazwa komendy (polecenie) nie może być pusta. Proszę wprowadzić nazwę."_cp));
  EXPECT_EQ(links[2].Caption(), "Zapisz");
  form.ResetLink();
  EXPECT_FALSE(links[2].BeginGroup);
  EXPECT_EQ(links[2].Caption(), std::string("&Zachowaj dane"_cp));
  EXPECT_EQ(links[2].PaintStyle(), psStandard);
  form.DeleteLink();
  EXPECT_EQ(links.Count(), 2);
  // The last row was deleted, so the selection goes to the new last one.
  EXPECT_EQ(list.currentRow(), 1);
}

TEST_F(CustomizingFormTest, UserCommandsGoThroughTheMainWindowsHandlers) {
  std::vector<int32_t> asked;
  // A handler gets the category number, may create the command, hands it back through item and
  // returns whether it did. It counts refused calls too, so the command made by the second call is
  // named M_UserCommand2.
  CustomizingHandlers().AddCommandHandler = [&](TBarManager& manager, int32_t& category, TBarItem*& item) {
    asked.push_back(category);
    if (category < 0) return false;
    item = &manager.AddItem(TBarItemKind::Button, "M_UserCommand" + std::to_string(asked.size()));
    item->Caption = "Nowe polecenie"_cp;
    item->Category = category;
    return true;
  };
  CustomizingHandlers().DeleteCommandHandler = [](TBarManager&, TBarItem&, bool&) { return true; };
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageCommands);
  EXPECT_TRUE(form.SBtn_AddCommand()->isVisible());
  EXPECT_FALSE(form.SBtn_EditCommand()->isVisible());  // no edit handler
  // "Wszystkie polecenia" passes no category, which the handler refuses.
  form.LCategories()->setCurrentRow(3);
  const int items = manager_.ItemCount();
  form.AddCommand();
  EXPECT_EQ(asked, std::vector<int32_t>{-1});
  EXPECT_EQ(manager_.ItemCount(), items);

  form.LCategories()->setCurrentRow(2);  // Plik
  form.AddCommand();
  ASSERT_EQ(asked.size(), 2u);
  // Row 2 of the sorted list is passed as category 0, its index in the manager.
  EXPECT_EQ(asked[1], 0);
  TBarItem* added = manager_.FindItem("M_UserCommand2");
  ASSERT_NE(added, nullptr);
  // The handler above does not set the tag; the window marks the command as one of the user's, and
  // later editing and deleting depend on that.
  EXPECT_EQ(added->Tag, kUserCommandTag);
  EXPECT_EQ(form.SelectedItem(), added);
  EXPECT_EQ(form.LCommands()->currentRow(), form.LCommands()->count() - 1);
  EXPECT_TRUE(form.SBtn_DeleteCommand()->isEnabled());

  // The pop-up menu edits only user commands.
  form.CommandsRightClick(*form.LCommands(), {}, false);
  EXPECT_TRUE(form.MenuAction("Btn_Icon")->isEnabled());
  form.SetItemCaption("Moje polecenie", false);
  EXPECT_EQ(added->Caption, "Moje polecenie");
  // Stands in for the icon dialog and takes the last image; the fixture has one, so the index is 1
  // - 1 = 0.
  CustomizingIconPicker() = [](TImageList& images, int, QWidget*) { return images.Count() - 1; };
  form.ChooseIcon();
  EXPECT_EQ(added->ImageIndex, 0);

  boxes.Answer = idNo;
  form.DeleteCommand();
  EXPECT_EQ(boxes.LastText(), std::string("Czy chcesz usunąć polecenie 'Moje polecenie'?"_cp));
  EXPECT_NE(manager_.FindItem("M_UserCommand2"), nullptr);
  boxes.Answer = idYes;
  form.DeleteCommand();
  // Looked up by name, because after the deletion the pointer added must not be used any more.
  EXPECT_EQ(manager_.FindItem("M_UserCommand2"), nullptr);
  EXPECT_EQ(Rows(*form.LCommands()), (QStringList{"&Zachowaj dane", "&Otwórz dane..."}));
  EXPECT_EQ(form.LCommands()->currentRow(), 1);

  // A command of the design is neither edited nor deleted.
  form.LCommands()->setCurrentRow(0);
  form.LCommandsClick(*form.LCommands());
  EXPECT_FALSE(form.SBtn_DeleteCommand()->isEnabled());
  form.CommandsRightClick(*form.LCommands(), {}, false);
  // The pop-up menu does open for a command of the design, but its name entry is disabled.
  EXPECT_FALSE(form.MenuAction("Btn_Name2")->isEnabled());
}

TEST_F(CustomizingFormTest, AnItemPickedOnABarIsSelectedInItsCategory) {
  TdxBarCustomizingForm& form = Open();
  form.LCategories()->setCurrentRow(0);
  // open_ belongs to another category than the one shown, so the window has to change the category
  // first and then find the command's row in it.
  manager_.SelectItemForCustomizing(*open_);
  EXPECT_EQ(form.LCategories()->currentItem()->text(), QStringLiteral("Plik"));
  EXPECT_EQ(form.LCommands()->currentRow(), 1);
  EXPECT_EQ(form.SelectedItem(), open_);
}

TEST_F(CustomizingFormTest, TheOptionsShowAndSetTheManagersSettings) {
  TdxBarCustomizingForm& form = Open();
  auto* style = qobject_cast<QComboBox*>(form.Option("CBToolBarStyle"));
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->currentIndex(), bmsFlat);
  // isHidden asks for the widget's own state; isVisible would also be false just because the
  // options page is not the current one.
  EXPECT_TRUE(form.Option("CBLargeIconsEx")->isHidden());
  EXPECT_FALSE(form.Option("CBMenusShowRecentItemsFirst")->isHidden());
  style->setCurrentIndex(bmsStandard);
  // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
  // signal is sent by hand.
  emit style->activated(bmsStandard);
  EXPECT_EQ(manager_.Style, bmsStandard);
  // The style goes to the manager and to the shared BarsStyle, and the open window follows it: the
  // option for recent items is hidden and the command list changes its look.
  EXPECT_EQ(BarsStyle(), bmsStandard);
  EXPECT_TRUE(form.Option("CBMenusShowRecentItemsFirst")->isHidden());
  EXPECT_EQ(form.LCommands()->Look(), TRowLook::Standard);
  // The shared style was changed above, so it is set back to flat.
  SetBarsStyle(bmsFlat);
  auto* hints = qobject_cast<QCheckBox*>(form.Option("CBHint1Ex"));
  // click toggles the box and sends the signals of a real click. The second hint option depends on
  // the first and is disabled along with it.
  hints->click();
  EXPECT_FALSE(manager_.ShowHint);
  EXPECT_FALSE(form.Option("CBHint2Ex")->isEnabled());
}

TEST_F(CustomizingFormTest, WhileADragRunsTheMenuListScrollsTowardsTheCursorEvery100Ms) {
  // With the three links of the fixture this makes 30 rows, enough for the list to scroll.
  for (int i = 0; i < 27; ++i) popup_->ItemLinks().Add(*paste_);
  RegisterContextMenu("Edycja"_cp, *popup_);
  // Created before the window, so that its timers run on this clock and time passes only through
  // Advance.
  TTestControlClock clock;
  TdxBarCustomizingForm& form = Open();
  form.PageControl()->setCurrentIndex(kPageContextMenus);
  TMenuListBox& list = *form.LMenuCommands();
  QApplication::processEvents();
  QScrollBar* bar = list.verticalScrollBar();
  // The steps below need room to scroll down twice.
  ASSERT_GT(bar->maximum(), 2);
  const int below = list.viewport()->height() + 20;
  list.SetMarkerRow(2);
  form.LCommands2()->OnDragging(true);
  // The timer looks at the cursor's position on the screen, so the cursor is moved and no move
  // events are sent. 20 pixels below the viewport means scrolling down.
  QCursor::setPos(list.viewport()->mapToGlobal(QPoint(10, below)));
  // One millisecond short of the interval nothing happens; the next one completes the 100 and
  // scrolls by one step, which also removes the marker, since the rows have moved under it.
  clock.Advance(99);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(list.MarkerRow(), 2);
  clock.Advance(1);
  EXPECT_EQ(bar->value(), 1);
  EXPECT_EQ(list.MarkerRow(), -1);
  clock.Advance(100);
  EXPECT_EQ(bar->value(), 2);
  // Beside the list the marker goes and nothing scrolls; the drag's end stops the timer.
  list.SetMarkerRow(3);
  QCursor::setPos(list.viewport()->mapToGlobal(QPoint(-30, below)));
  clock.Advance(100);
  EXPECT_EQ(bar->value(), 2);
  EXPECT_EQ(list.MarkerRow(), -1);
  // Above the viewport the list scrolls back, from 2 to 1.
  QCursor::setPos(list.viewport()->mapToGlobal(QPoint(10, -20)));
  clock.Advance(100);
  EXPECT_EQ(bar->value(), 1);
  form.LCommands2()->OnDragging(false);
  // Five intervals pass after the end of the drag with the cursor still above the list, and the
  // value stays 1.
  clock.Advance(500);
  EXPECT_EQ(bar->value(), 1);
}

}  // namespace
}  // namespace hqz
