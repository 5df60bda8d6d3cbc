// The program's base windows: Esc and the close query, the content of a
// result window while results come and go, the text it paints in their
// place, notices passed to the owning window, and windows owned by a
// component through its collection.
#include "shell/gui/base_form.h"

#include <gtest/gtest.h>

#include <QApplication>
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

class TResultWindow : public TCustomResForm {
 public:
  void SetContentVisible(bool visible) override { Calls.push_back(visible); }
  std::vector<bool> Calls;
};

class BaseFormTest : public TMessageTest {
 protected:
  void TearDown() override {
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
    SCOPED_TRACE(c.CloseOnEsc * 2 + c.Agree);
    TQueriedForm form;
    form.CloseOnEsc = c.CloseOnEsc;
    form.Agree = c.Agree;
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.isVisible(), !c.Closed);
    EXPECT_EQ(form.Queries, c.CloseOnEsc ? 1 : 0);
  }
}

TEST_F(BaseFormTest, EscClosesTheMdiFrameOfAnEmbeddedWindow) {
  QMdiArea area;
  auto* form = new TQueriedForm;
  QMdiSubWindow* frame = area.addSubWindow(form);
  area.show();
  frame->show();
  EXPECT_TRUE(form->IsInMDIChild());
  EXPECT_EQ(form->FrameWidget(), frame);
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_FALSE(frame->isVisible());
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
  window.repaint();
  window.repaint();
  EXPECT_TRUE(window.ContentHidden());
  EXPECT_EQ(window.Calls, std::vector<bool>{false});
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
  EXPECT_EQ(runs.front().X, 4 + (392 - 21 * 14) / 2);
}

TEST_F(BaseFormTest, NoticesGoUpToTheOwningWindow) {
  TQueriedForm owner;
  TdxBar_Form child;
  EXPECT_FALSE(child.PassToOwner(7));
  child.SetOwnerForm(&owner);
  EXPECT_TRUE(child.PassToOwner(7));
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
  auto first = std::make_unique<TFormsOwner>();
  TFormsOwner second;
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
  delete a.data();
  EXPECT_EQ(first->forms.Count(), 0);
  // The owner's end frees its windows.
  QPointer<TOwnedForm> c = new TOwnedForm(nullptr, 4, first.get());
  first.reset();
  EXPECT_TRUE(c.isNull());
  second.FreeOwnedForms();
  EXPECT_TRUE(b.isNull());
}

}  // namespace
}  // namespace hqz::test
