/*
 * Checks the list window, which offers the items of a catalogue chain for choosing: its layout
 * with and without tabs, the item counter, the filters and the modal results. Each test fills the
 * catalogues before it creates the window, then gives it a symbol or a whole request, and shows it
 * or runs it modally. The windows live on the stack, so leaving the scope is what closes them and
 * stores their state.
 */
#include "catalog/gui/windows/cat_list_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "cat_windows_fixture.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/lists/cat_list_box.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/edits/qk_memo.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {
namespace {

using CatListWindowTest = test::TCatWindowsTest;

// Tests the widget's own hidden flag. Unlike isVisible, it does not depend on whether the parents
// are on screen.
bool Shown(const QWidget* widget) { return !widget->isHidden(); }

TEST_F(CatListWindowTest, WithoutALinkedCatalogueTheControlsMoveUpByTheTabs) {
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  for (bool withLink : {false, true}) {
    SCOPED_TRACE(withLink);
    cat->SetLinkedCat(withLink ? linked : nullptr);
    TF_Cat window(nullptr, dialog);
    window.show();
    EXPECT_EQ(Shown(window.QKTabControl()), withLink);
    // The controls lie at 30 below the tabs; without tabs they move up by 26, to 4.
    EXPECT_EQ(window.TabsShift(), withLink ? 0 : 26);
    EXPECT_EQ(window.SymboleItems()->y(), withLink ? 30 : 4);
    EXPECT_EQ(window.Label1()->y(), withLink ? 30 : 4);
    test::TCatWindowsTest::Shot(window, withLink ? "cat_list_tabs" : "cat_list_no_tabs");
  }
}

TEST_F(CatListWindowTest, ASymbolOnlyTheSecondCatalogueHoldsOpensItsTab) {
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  Link();
  TF_Cat window(nullptr, dialog);
  window.SetSelectedSymbol("B");
  window.show();
  EXPECT_EQ(window.QKTabControl()->TabIndex(), 1);
  EXPECT_EQ(window.CurrentCat(), linked);
  // The list box has to follow the tab, or it would go on showing the first catalogue's items.
  EXPECT_EQ(window.LB_Items()->GetCat(), linked);
  EXPECT_EQ(cat->GetLinkedCat(), linked);
}

TEST_F(CatListWindowTest, SelectWithNothingFocusedEndsWithOkAndNoSymbol) {
  TF_Cat window(nullptr, dialog);
  // The catalogue is empty, so "X" has no entry. Selecting must return an empty symbol and not
  // hand the requested one back.
  window.SetSelectedSymbol("X");
  // The button is disabled without a focused entry; its menu entry is not.
  QTimer::singleShot(0, &window, [&window] {
    EXPECT_FALSE(window.Btn_Select()->isEnabled());
    window.M_Select()->trigger();
  });
  EXPECT_EQ(window.ShowModal(), kModalOk);
  EXPECT_EQ(window.SelectedSymbol(), "");
}

TEST_F(CatListWindowTest, TheCounterShowsThePositionAndTheCount) {
  Fill(*cat, Symbols(10));
  TF_Cat window(nullptr, dialog);
  window.SetSelectedSymbol("EL3");
  window.show();
  // The position counts from one: EL3 is the third of ten. Without a current row the text is the
  // count alone.
  EXPECT_EQ(window.L_ElNo()->text(), QStringLiteral("3 : 10"));
  EXPECT_EQ(window.Mem_Opis()->toPlainText(), QStringLiteral("Opis EL3"));
  EXPECT_TRUE(window.Btn_Select()->isEnabled());
  window.LB_Items()->setCurrentRow(-1);
  // Brings the counter, buttons and description in line with the cleared row before they are
  // checked.
  window.UpdateInfo();
  EXPECT_EQ(window.L_ElNo()->text(), QStringLiteral("10"));
  EXPECT_FALSE(window.Btn_Select()->isEnabled());
  EXPECT_FALSE(window.Btn_Info()->isEnabled());
  EXPECT_TRUE(window.Mem_Opis()->toPlainText().isEmpty());
}

TEST_F(CatListWindowTest, TheRequestDecidesTheButtonsAndFilters) {
  struct TCase {
    bool Info, Producer, SelProducer, SelTyp, Select, Cancel;
  };
  const TCase cases[] = {{true, true, true, true, true, true},
                         {false, false, false, false, false, false},
                         {true, false, true, false, true, false},
                         {false, true, false, true, false, true}};
  Fill(*cat, Symbols(3), 0, "PROD");
  int shot = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(shot);
    TCatWindowRequest request;
    request.Dialog = dialog;
    request.Cat = cat;
    // The blanks around the symbol are deliberate: the window must trim them and select EL2.
    request.Symbol = "  EL2 ";
    request.Caption = FromQString(QStringLiteral("Wybór elementu"));
    request.ListCaption = "&Elementy:";
    request.InfoButton = c.Info;
    request.Producer = c.Producer;
    request.SelectProducer = c.SelProducer;
    request.SelectType = c.SelTyp;
    request.SelectButton = c.Select;
    request.CancelButton = c.Cancel;
    TF_Cat window(nullptr, dialog);
    window.ApplyRequest(request);
    window.show();
    EXPECT_EQ(window.SelectedSymbol(), "EL2");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wybór elementu"));
    EXPECT_EQ(window.SymboleItems()->text(), QStringLiteral("&Elementy:"));
    EXPECT_FALSE(Shown(window.Btn_DKman()));
    EXPECT_EQ(Shown(window.Btn_Info()), c.Info);
    EXPECT_EQ(window.M_Characteristics()->isEnabled(), c.Info);
    EXPECT_EQ(Shown(window.ED_Producer()), c.Producer);
    EXPECT_EQ(Shown(window.L_Prod()), c.Producer);
    EXPECT_EQ(Shown(window.SB_ProdInfo()), c.Producer);
    EXPECT_EQ(Shown(window.CB_SelProducer()), c.SelProducer);
    EXPECT_EQ(Shown(window.L_SelProducer()), c.SelProducer);
    EXPECT_EQ(Shown(window.CB_SelTyp()), c.SelTyp);
    EXPECT_EQ(Shown(window.L_SelTyp()), c.SelTyp);
    EXPECT_EQ(Shown(window.Btn_Select()), c.Select);
    // The cancel button is never left out; without CancelButton it reads "&Zamknij" instead of
    // "Anuluj".
    EXPECT_EQ(window.Btn_Cancel()->text(), c.Cancel ? QStringLiteral("Anuluj") : QStringLiteral("&Zamknij"));
    test::TCatWindowsTest::Shot(window, QString("cat_list_request_%1").arg(shot++));
  }
}

TEST_F(CatListWindowTest, CharacteristicsEndWithRetryAndTheFocusedSymbol) {
  Fill(*cat, Symbols(4));
  TF_Cat window(nullptr, dialog);
  window.SetSelectedSymbol("EL4");
  // The click is queued because ShowModal blocks. Characteristics end the dialog with kModalRetry,
  // which the caller can tell from a choice, and the focused symbol is still returned.
  QTimer::singleShot(0, &window, [&window] { window.Btn_Info()->click(); });
  EXPECT_EQ(window.ShowModal(), kModalRetry);
  EXPECT_EQ(window.SelectedSymbol(), "EL4");
}

TEST_F(CatListWindowTest, TheProducerPresetShowsWhenNoSymbolIsGiven) {
  Fill(*cat, {"A1", "A2"}, 0, "ALFA");
  Fill(*cat, {"B1"}, 0, "BETA");
  for (const std::string symbol : {"", "A1"}) {
    SCOPED_TRACE(symbol);
    TF_Cat window(nullptr, dialog);
    // The preset filters the list when no symbol is given, which leaves B1 alone. With "A1" given
    // it is dropped for "Wszyscy" and all three items show, since a BETA filter would hide the
    // requested item.
    window.ProducerPreset = "BETA";
    window.SetSelectedSymbol(symbol);
    window.show();
    const bool preset = symbol.empty();
    EXPECT_EQ(FromQString(window.CB_SelProducer()->currentText()), preset ? "BETA" : "Wszyscy");
    EXPECT_EQ(window.LB_Items()->count(), preset ? 1 : 3);
  }
}

TEST_F(CatListWindowTest, ClosingStoresTheTabAndClearsTheWindowOpenFlags) {
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  Link();
  {
    TF_Cat window(nullptr, dialog);
    window.show();
    // Set by hand after show, so that finding them false later proves closing cleared them, on
    // both catalogues of the chain and not just the current one.
    cat->DialogOpen = linked->DialogOpen = true;
    window.QKTabControl()->SetTabIndex(1);
    EXPECT_EQ(window.CurrentCat(), linked);
  }
  EXPECT_EQ(ConfigReadInteger(DialogKey(), "CatTabIndex", 1, -1), 1);
  EXPECT_FALSE(cat->DialogOpen);
  EXPECT_FALSE(linked->DialogOpen);
}

}  // namespace
}  // namespace hqz
