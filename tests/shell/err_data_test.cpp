// The error list: checks into its writer, the checked object, the views and
// the update lock, the published switches, and copying to the clipboard.
#include "shell/err_data.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/objects/dat_object.h"
#include "core/testing/recording_clipboard.h"
#include "shell/err_list_data.h"
#include "shell/err_test.h"
#include "shell/shell_globals.h"

namespace hqz::test {
namespace {

// A data object whose check posts one item per text.
class TCheckedObject : public TDatObject {
 public:
  int32_t AddErrors(TCustomErrorsWriter* writer) override {
    for (const std::string& text : Texts) writer->AddErrorItem(0, -1, 0, 0, TParamsObject::kTextParamId, {text});
    return 0;
  }
  std::vector<std::string> Texts;
};

class ErrDataTest : public TErrTest {
 protected:
  void SetUp() override {
    TErrTest::SetUp();
    view.SetListControl(&control);
    view.SetErrData(&data);
    // Linking the view to the list already rebuilds the control once, so the count is set back
    // here and each test sees just the rebuilds it causes itself.
    control.Rebuilds = 0;
  }
  void TearDown() override {
    // The control is declared after the view and so is destroyed before it; unlinking here keeps
    // the view from holding a pointer to a control that is gone.
    view.SetListControl(nullptr);
    TErrTest::TearDown();
  }

  TErrData data;
  TErrListData view;
  TCountingListControl control;
};

TEST_F(ErrDataTest, ACheckFillsTheListAndNamesTheObject) {
  TCheckedObject obj;
  obj.Texts = {"a", "b"};
  EXPECT_EQ(data.CheckObject(&obj, true), 0);  // the level of text id 12 is 0
  EXPECT_EQ(data.Count(), 2);
  EXPECT_EQ(data.GetItem(1)->GetText(), "b");
  EXPECT_EQ(data.GetItem(2), nullptr);
  EXPECT_EQ(data.GetItem(-1), nullptr);
  EXPECT_EQ(data.GetCheckedItem(), &obj);
  // One rebuild for two items: the views hear of a check once, not once per item.
  EXPECT_EQ(control.Rebuilds, 1);
  EXPECT_EQ(view.RowCount(), 2);

  // Without clearing the items add up; with it they start again.
  data.CheckObject(&obj, false);
  EXPECT_EQ(data.Count(), 4);
  data.CheckObject(&obj, true);
  EXPECT_EQ(data.Count(), 2);

  // An object without a data check leaves an emptied list.
  TStreamableObject plain;
  // The items and the checked object of the run before must both go, or the list would name an
  // object it holds no messages of.
  data.CheckObject(&plain, true);
  EXPECT_EQ(data.Count(), 0);
  EXPECT_EQ(data.GetCheckedItem(), nullptr);

  data.CheckObject(&obj, true);
  data.Clear();
  EXPECT_EQ(data.Count(), 0);
  EXPECT_EQ(data.GetCheckedItem(), nullptr);
  EXPECT_EQ(view.RowCount(), 0);
}

TEST_F(ErrDataTest, TheMaximumLevelIsTheWritersAnswer) {
  const uint8_t level = data.RunCheck(
      true,
      [](TStreamableObject*, TCustomErrorsWriter& w) {
        // The higher level is posted first, so an answer taken from the last item instead of the
        // highest would fail here.
        w.AddErrorItemId(static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1)));  // level 7
        w.AddErrorItemId(static_cast<int32_t>(MakeMessageId(kLevelCodeWarning, 1)));
      },
      nullptr);
  EXPECT_EQ(level, 7);
  EXPECT_EQ(data.Writer().GetMaxLevel(), 7);
  EXPECT_EQ(data.Count(), 2);
  EXPECT_EQ(control.Rebuilds, 1);
}

TEST_F(ErrDataTest, TheUpdateLockHoldsTheViewsBack) {
  int32_t& lock = ShellGlobals().ErrListUpdateLock;
  lock = 1;
  data.AddItem(TextItem("a"));
  data.NotifyChanged();
  // The value does change here, from true to false, so without the lock this call alone would
  // rebuild the control.
  data.SetShowHelpBtn(false);
  EXPECT_EQ(control.Rebuilds, 0);
  EXPECT_EQ(view.RowCount(), 0);
  EXPECT_EQ(lock, 1);

  // A negative lock is put right by the next notice.
  lock = -3;
  // The item added under the lock shows up now. The notices held back are not made up for: the
  // suppressed ones and this one give a single rebuild.
  data.NotifyChanged();
  EXPECT_EQ(lock, 0);
  EXPECT_EQ(control.Rebuilds, 1);
  EXPECT_EQ(view.RowCount(), 1);
}

TEST_F(ErrDataTest, ARowNeverShowsAnItemThatIsGone) {
  data.AddItem(TextItem("a"));
  data.AddItem(TextItem("b"));
  data.NotifyChanged();
  ShellGlobals().ErrListUpdateLock = 1;
  data.Clear();  // the rows stay while the lock holds the rebuild back
  // The view still has two rows but no items behind them, so code that uses a row has to test
  // RowItem for null even when the index is below RowCount.
  EXPECT_EQ(view.RowCount(), 2);
  EXPECT_EQ(view.RowItem(0), nullptr);
  EXPECT_EQ(view.GetLine(1), "");
}

TEST_F(ErrDataTest, SwitchesTellTheViewsOnlyWhenTheyChange) {
  EXPECT_TRUE(data.GetShowCheckBox());
  EXPECT_TRUE(data.GetShowHelpBtn());
  EXPECT_TRUE(data.GetShowUnderline());
  EXPECT_TRUE(data.GetShowErrNumber());
  data.SetShowCheckBox(true);
  EXPECT_EQ(control.Rebuilds, 0);
  EXPECT_TRUE(SetPropValue(data, "ShowCheckBox", TPropValue(false)));
  EXPECT_TRUE(SetPropValue(data, "ShowHelpBtn", TPropValue(false)));
  EXPECT_TRUE(SetPropValue(data, "ShowUnderline", TPropValue(false)));
  EXPECT_TRUE(SetPropValue(data, "ShowErrNumber", TPropValue(false)));
  EXPECT_EQ(control.Rebuilds, 4);
  EXPECT_FALSE(data.GetShowCheckBox() || data.GetShowHelpBtn() || data.GetShowUnderline() || data.GetShowErrNumber());
}

TEST_F(ErrDataTest, AHintLikeTheCaptionIsNoHintOfItsOwn) {
  EXPECT_EQ(data.GetCaption(), "");
  data.SetCaption("!BDiagnostyka");
  EXPECT_EQ(data.GetHint(), "!BDiagnostyka");  // the base hint is the caption
  data.SetHint("Lista");
  EXPECT_EQ(data.GetHint(), "Lista");
  EXPECT_TRUE(data.IsHintStored());
  // A hint equal to the caption counts as no hint of its own, so there is nothing to store, while
  // GetHint gives the same text by way of the caption.
  data.SetHint("!BDiagnostyka");
  EXPECT_FALSE(data.IsHintStored());
  EXPECT_EQ(GetPropValue(data, "Hint").AsString(), "!BDiagnostyka");
}

TEST_F(ErrDataTest, ViewsAndListForgetEachOtherWhenOneGoes) {
  {
    TErrListData other;
    other.SetErrData(&data);
    EXPECT_EQ(data.Views().size(), 2u);
  }
  EXPECT_EQ(data.Views().size(), 1u);
  auto gone = std::make_unique<TErrData>();
  // Linking to another list also takes the view out of the views of the old one, without a
  // SetErrData(nullptr) in between.
  view.SetErrData(gone.get());
  EXPECT_TRUE(data.Views().empty());
  gone.reset();
  EXPECT_EQ(view.GetErrData(), nullptr);
  EXPECT_EQ(view.RowCount(), 0);
}

TEST_F(ErrDataTest, CopyingGivesOneNumberedLinePerItem) {
  TRecordingClipboard clipboard;
  data.AddItem(TextItem("!BPierwszy!b"));
  data.AddItem(TextItem("Drugi !!"));
  data.AddItem(TextItem("Trzeci", 1, 1));  // unnumbered items get their place in the list too
  ASSERT_TRUE(data.CopyToClipboard());
  // The markup !B and !b is left out and !! becomes one !. The lines have 12, 11 and 10 bytes with
  // tab and line end, 33 together, so ClipboardSize gives 34.
  const std::string expected = "1\tPierwszy\r\n2\tDrugi !\r\n3\tTrzeci\r\n";
  EXPECT_EQ(clipboard.Formats[TClipboardFormat::Text], expected);
  EXPECT_EQ(data.ClipboardSize(), static_cast<int64_t>(expected.size()) + 1);  // and the closing zero
}

TEST_F(ErrDataTest, NothingToCopyOrNoClipboardIsNoCopy) {
  TRecordingClipboard clipboard;
  EXPECT_FALSE(data.CopyToClipboard());
  EXPECT_EQ(clipboard.SetDataCalls, 0);
  data.AddItem(TextItem("a"));
  InstallClipboard(nullptr);
  EXPECT_FALSE(data.CopyToClipboard());
  EXPECT_EQ(clipboard.SetDataCalls, 0);
}

TEST_F(ErrDataTest, TheClipboardTakesAtMostOneGibibyte) {
  // The arguments are the size so far, the item's number and the length of its text. The 3 stands
  // for the tab, the carriage return and the line feed; 1234 adds 4 for its digits.
  EXPECT_EQ(ErrClipboardSizeWith(1, 1, 5), 1 + 1 + 5 + 3);
  EXPECT_EQ(ErrClipboardSizeWith(10, 1234, 0), 10 + 4 + 3);
  EXPECT_NO_THROW(CheckErrClipboardSize(0x40000000));
  try {
    // 1 + 1 + (0x40000000 - 4) + 3 is 0x40000001, one byte over the limit that the call above
    // still accepts.
    CheckErrClipboardSize(ErrClipboardSizeWith(1, 1, 0x40000000 - 4));
    FAIL() << "no error";
  } catch (const EErrListError& e) {
    EXPECT_EQ(e.Message(), ToCp1250("Zaznaczony fragment tabeli jest zbyt duży i nie mieści się w schowku."));
  }
}

}  // namespace
}  // namespace hqz::test
