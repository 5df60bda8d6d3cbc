// The program's base windows: Esc and the close query, the content of a
// result window while results come and go, the text it paints in their
// place, notices passed to the owning window, and windows owned by a
// component through its collection.
#include "shell/gui/base_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>
#include <QDir>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <memory>
#include <vector>

#include "core/drawing/colours.h"
#include "core/testing/recording_canvas.h"
#include "core/text/string_table.h"
#include "shell/gui/owned_forms.h"
#include "shell/shell_globals.h"
#include "shell/shell_messages.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// Counts how often it is asked to close and answers with Agree. It takes notice 7 as its own and
// leaves other values to the base class, so a test can follow how far a notice travels.
class TQueriedForm : public TdxBar_Form {
 public:
  TQueriedForm() { CloseOnEsc = true; }
  bool CloseQuery() override {
    ++Queries;
    return Agree;
  }
  bool PassToOwner(int32_t value) override { return value == 7 || TdxBar_Form::PassToOwner(value); }
  bool Agree = true;
  int Queries = 0;
};

// Records each call in place of showing or hiding anything, so both the order and any needless
// repeat can be seen.
class TResultWindow : public TCustomResForm {
 public:
  void SetContentVisible(bool visible) override { Calls.push_back(visible); }
  std::vector<bool> Calls;
};

class BaseFormTest : public TMessageTest {
 protected:
  void TearDown() override {
    // The results test sets ResultsExist, which would otherwise carry over into the tests after
    // it.
    ResetShellGlobals();
    TMessageTest::TearDown();
  }
};

TEST_F(BaseFormTest, EscClosesOnlyWhenTheCloseQueryAgrees) {
  struct TCase {
    bool CloseOnEsc;
    bool Agree;
    bool Closed;
  };
  for (const TCase c : {TCase{true, true, true}, TCase{true, false, false}, TCase{false, true, false}}) {
    // The trace number is 2 for CloseOnEsc plus 1 for Agree, so the cases read 3, 2 and 1.
    SCOPED_TRACE(c.CloseOnEsc * 2 + c.Agree);
    TQueriedForm form;
    form.CloseOnEsc = c.CloseOnEsc;
    form.Agree = c.Agree;
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.isVisible(), !c.Closed);
    // With CloseOnEsc off the query is not even asked, so the window stays open though Agree is
    // true.
    EXPECT_EQ(form.Queries, c.CloseOnEsc ? 1 : 0);
  }
}

TEST_F(BaseFormTest, EscClosesTheMdiFrameOfAnEmbeddedWindow) {
  QMdiArea area;
  // Allocated without a delete because addSubWindow reparents the form into the frame, which the
  // area owns and destroys with itself.
  auto* form = new TQueriedForm;
  QMdiSubWindow* frame = area.addSubWindow(form);
  area.show();
  frame->show();
  EXPECT_TRUE(form->IsInMDIChild());
  EXPECT_EQ(form->FrameWidget(), frame);
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_FALSE(frame->isVisible());
  // The key goes to the form but closes its frame, and the query is asked once, not once for each
  // of the two.
  EXPECT_EQ(form->Queries, 1);
  TQueriedForm alone;
  EXPECT_FALSE(alone.IsInMDIChild());
}

TEST_F(BaseFormTest, AResultWindowHidesItsContentWhileNoResultsExist) {
  TResultWindow window;
  EXPECT_TRUE(window.IsResultWindow());
  window.resize(300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The first paint hides the content and the second must not do so again, which is why Calls
  // holds a single false.
  window.repaint();
  window.repaint();
  EXPECT_TRUE(window.ContentHidden());
  EXPECT_EQ(window.Calls, std::vector<bool>{false});
  // Nothing tells the window of the change; it compares the flag with its own state at the next
  // paint.
  ShellGlobals().ResultsExist = true;
  window.repaint();
  window.repaint();
  EXPECT_FALSE(window.ContentHidden());
  EXPECT_EQ(window.Calls, (std::vector<bool>{false, true}));
  EXPECT_FALSE(TQueriedForm().IsResultWindow());
}

TEST_F(BaseFormTest, TheNoResultsTextIsBoldRedAndCentred) {
  TRecordingCanvas canvas;
  PaintNoResultsText(canvas, 400, 100);
  const auto runs = canvas.TextRuns();
  ASSERT_FALSE(runs.empty());
  // The text may be drawn in several runs, so it is joined before it is compared, while the font
  // and height are checked on each run.
  std::string text;
  for (const auto& run : runs) {
    text += run.Text;
    EXPECT_EQ(run.Font.Size, 12);
    EXPECT_EQ(run.Font.Style, fsBold);
    EXPECT_EQ(run.Font.Color, clRed);
    EXPECT_EQ(run.Brush.Color, clWindow);
    // One line of 21 characters of 14 pixels, centred between 4 and 396; 24 high in 100.
    EXPECT_EQ(run.Y, 38);
  }
  EXPECT_EQ(text, LoadStr(kStrNoResults));
  // 21 characters of 14 make 294, which leaves 98 of the 392, so the first run starts at 4 + 49 =
  // 53.
  EXPECT_EQ(runs.front().X, 4 + (392 - 21 * 14) / 2);
}

TEST_F(BaseFormTest, NoticesGoUpToTheOwningWindow) {
  TQueriedForm owner;
  TdxBar_Form child;
  // Without an owner the base class has nobody to ask and answers false, even for 7.
  EXPECT_FALSE(child.PassToOwner(7));
  child.SetOwnerForm(&owner);
  EXPECT_TRUE(child.PassToOwner(7));
  // The owner does not take 8 itself and has no owner of its own, so the answer at the end of the
  // chain is false.
  EXPECT_FALSE(child.PassToOwner(8));
}

// A component that keeps its windows, as catalogues do.
class TFormsOwner : public TOwnedFormsComponent {
 public:
  TFormsOwner() : forms(this) {}
  TOwnedFormsCollection* GetOwnedFormsCollection() override { return &forms; }
  TOwnedFormsCollection forms;
};

TEST_F(BaseFormTest, OwnedWindowsLiveInTheirOwnersCollection) {
  // Held by pointer so that this owner can be ended in the middle of the test, while second lives
  // on.
  auto first = std::make_unique<TFormsOwner>();
  TFormsOwner second;
  // A QPointer turns null when its form is deleted, so the test can tell which windows were freed
  // without touching a dead one.
  QPointer<TOwnedForm> a = new TOwnedForm(nullptr, 1, first.get());
  QPointer<TOwnedForm> b = new TOwnedForm(nullptr, 2, first.get());
  EXPECT_EQ(first->forms.Count(), 2);
  EXPECT_EQ(first->FindOwnedForm(2), b.data());
  EXPECT_EQ(first->FindOwnedForm(3), nullptr);
  // Moving to another owner leaves the first one's list.
  b->SetOwnerObject(&second);
  EXPECT_EQ(first->forms.Count(), 1);
  EXPECT_EQ(second.FindOwnedForm(2), b.data());
  // An owner that keeps no windows is refused and changes nothing.
  TComponent plain;
  EXPECT_THROW(b->SetOwnerObject(&plain), EFormOwnerError);
  EXPECT_EQ(b->OwnerObject(), &second);
  EXPECT_EQ(second.forms.Count(), 1);
  EXPECT_THROW(TOwnedForm(nullptr, 3, &plain), EFormOwnerError);
  EXPECT_THROW(TOwnedFormsCollection{&plain}, EFormOwnerError);
  // Removed, a window stays; freed, it leaves the list.
  second.forms.RemoveForm(b);
  EXPECT_EQ(b->OwnerObject(), nullptr);
  EXPECT_EQ(second.forms.Count(), 0);
  second.forms.AddForm(b);
  EXPECT_EQ(b->OwnerObject(), &second);
  // The form is deleted from outside, not through its owner, and must take itself off the list so
  // that no dead pointer stays there.
  delete a.data();
  EXPECT_EQ(first->forms.Count(), 0);
  // The owner's end frees its windows.
  QPointer<TOwnedForm> c = new TOwnedForm(nullptr, 4, first.get());
  // Only c still belongs to this owner. The window b moved to second earlier and survives until
  // FreeOwnedForms is called there.
  first.reset();
  EXPECT_TRUE(c.isNull());
  second.FreeOwnedForms();
  EXPECT_TRUE(b.isNull());
}

TEST(BaseFormDpiTest, SizeLimitsScaleAbove96Dpi) {
  struct TCase {
    int Limit, Dpi, Frame, Scaled;
  };
  // 400 at 120 dpi gives 400 * 120 / 96 = 500. A limit of 0 stays 0, and at 96 dpi or below
  // nothing shrinks. With a frame of 0 the result is 8 less than the 375 that scaling 300 gives;
  // 301 gives 376.25, of which 376 is kept.
  for (const TCase c : {TCase{400, 120, 4, 500}, TCase{0, 120, 4, 0}, TCase{400, 96, 4, 400}, TCase{400, 72, 4, 400},
                        TCase{400, 144, 4, 600}, TCase{300, 120, 0, 367}, TCase{301, 120, 4, 376}}) {
    SCOPED_TRACE(testing::Message() << c.Limit << " at " << c.Dpi);
    EXPECT_EQ(ScaledSizeLimit(c.Limit, c.Dpi, c.Frame), c.Scaled);
  }
  QWidget window;
  window.setMinimumSize(400, 0);
  window.setMaximumWidth(800);
  ScaleSizeLimits(window, 120, 4);
  EXPECT_EQ(window.minimumSize(), QSize(500, 0));
  // The maximum height was not set and stays at QWIDGETSIZE_MAX, Qt's value for no limit, while
  // the width of 800 grows to 1000.
  EXPECT_EQ(window.maximumSize(), QSize(1000, QWIDGETSIZE_MAX));
  // The offscreen screen has 96 dpi: a shown window keeps its limits.
  TQueriedForm form;
  form.setMinimumWidth(400);
  form.show();
  EXPECT_EQ(form.logicalDpiY(), 96);
  EXPECT_EQ(form.minimumWidth(), 400);
}

// Renders a menu as short texts: a separator becomes a bar and a disabled item gets a trailing
// minus, so one comparison covers order, wording and state.
QStringList MenuTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions())
    texts << (action->isSeparator() ? QStringLiteral("|") : action->text() + (action->isEnabled() ? "" : "-"));
  return texts;
}

TEST_F(BaseFormTest, AnMdiChildShowsTheProgramsWindowMenuForItsBorderIconsAndState) {
  QMdiArea area;
  area.resize(500, 400);
  auto* form = new TQueriedForm;
  // The flags leave out the minimize button, which is what keeps that item off the menu below.
  QMdiSubWindow* frame = area.addSubWindow(form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                     Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  frame->setWindowTitle("Okno");
  area.show();
  frame->show();
  QMenu* menu = frame->systemMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "PM_SysMenu");
  // Normal, without the minimize icon: no minimize, restore disabled.
  Q_EMIT menu->aboutToShow();
  EXPECT_EQ(MenuTexts(*menu).join(' '), "&Przywróć- Ma&ksymalizuj | &Zamknij | Nas&tępne");
  // One menu object serves the windows, so it has to remember the frame it was last prepared for;
  // its commands go there.
  EXPECT_EQ(SharedWindowMenu().Window(), reinterpret_cast<uintptr_t>(frame));
  frame->showMaximized();
  // The items are brought up to date on this signal, so emitting it by hand refreshes them without
  // opening the menu.
  Q_EMIT menu->aboutToShow();
  EXPECT_EQ(MenuTexts(*menu).join(' '), "&Przywróć Ma&ksymalizuj- | &Zamknij | Nas&tępne");
  // Separators count as actions too: restore is 0, maximize 1, the bar 2 and close 3.
  EXPECT_EQ(menu->actions()[3]->shortcut(), QKeySequence("Ctrl+F4"));
  // An item sends its command to the window.
  menu->actions()[0]->trigger();
  EXPECT_FALSE(frame->isMaximized());
  Q_EMIT menu->aboutToShow();
  menu->actions()[3]->trigger();
  // Closing from the menu passes through the form's close query like any other close.
  EXPECT_EQ(form->Queries, 1);
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(BaseFormTest, TheTitleBarOpensTheWindowMenu) {
  QMdiArea area;
  area.resize(500, 400);
  auto* form = new TQueriedForm;
  QMdiSubWindow* frame = area.addSubWindow(form);
  frame->setWindowTitle("Okno");
  frame->resize(300, 200);
  area.show();
  frame->show();
  frame->showSystemMenu();
  QMenu* menu = frame->systemMenu();
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(MenuTexts(*menu).join(' '), "&Przywróć- Mi&nimalizuj Ma&ksymalizuj | &Zamknij | Nas&tępne");
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(menu->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/window_menu.png"));
  // Closed so that the right click below has to open the menu anew.
  menu->close();
  // A right click on the title bar opens it at the mouse.
  QStringList shown;
  // Armed before the event is sent, because a menu opened by the click runs an event loop of its
  // own until it closes. The timer reads the texts and closes the menu from inside that loop.
  QTimer::singleShot(0, menu, [&] {
    shown = MenuTexts(*menu);
    menu->close();
  });
  // Half the distance from the frame's top edge to the form's top edge lies within the title bar;
  // a third of the width stays clear of its ends.
  const QPoint title(frame->width() / 3, form->mapTo(frame, QPoint(0, 0)).y() / 2);
  QContextMenuEvent click(QContextMenuEvent::Mouse, title, frame->mapToGlobal(title));
  QApplication::sendEvent(frame, &click);
  EXPECT_EQ(shown.join(' '), "&Przywróć- Mi&nimalizuj Ma&ksymalizuj | &Zamknij | Nas&tępne");
  Q_EMIT menu->aboutToShow();
  // Here index 1 is minimize; in the test before, where that item is absent, the same index is
  // maximize.
  menu->actions()[1]->trigger();
  EXPECT_TRUE(frame->isMinimized());
}

TEST_F(BaseFormTest, ADockableWindowKeepsItsCallbackAndControlAndAnswersNothing) {
  QWidget control;
  std::string chosen;
  TDockableForm form(nullptr, [&](TDockableForm&, const std::string& text) { chosen = text; }, &control);
  EXPECT_EQ(form.LinkedControl(), &control);
  // Called without an argument, SetTextCallback returns the stored callback, which is then run
  // with the form and the text.
  form.SetTextCallback()(form, "E1");
  EXPECT_EQ(chosen, "E1");
  // These calls are accepted without effect: the getters below still answer false after each
  // setter was given true.
  form.DockNotify(2);
  form.SetMultiSelect(true);
  form.SetHotTrackSelect(true);
  form.SetClickSelect(true);
  form.SetCloseHostOnSelect(true);
  form.LocateText("E1");
  EXPECT_FALSE(form.GetMultiSelect() || form.HasLocateText() || form.GetHotTrackSelect() || form.GetClickSelect() ||
               form.GetCloseHostOnSelect());
}

}  // namespace
}  // namespace hqz::test
