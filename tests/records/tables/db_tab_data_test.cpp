/*
 * Checks a table whose columns are the fields of a record and whose rows are objects supplied by
 * handlers. For a row the table asks for its object, links the fields to it and builds the line
 * from their texts; an edited cell goes back through its field into the same object. Which columns
 * show is decided by the fields and their view formats, so hiding a column changes the field and
 * not a mask of the table. Painting is checked on a canvas that records its calls, and a derived
 * fixture adds a lookup column.
 */
#include "records/tables/db_tab_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/testing/recording_canvas.h"
#include "core/text/text_utils.h"
#include "records/binding/field_fakes.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/binding/record_view_format.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_line_data.h"
#include "records/tables/tab_fakes.h"
#include "records/tables/tab_view_format.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::Cells;
using test::TFakeRoom;
using test::TFakeTextField;
using test::TRecordingTabView;

// A replacer catalogue that answers a fixed text for every typed text.
class TFixedReplacer : public TComponent, public IFieldReplacer {
 public:
  // May hold several values with tabs between them, one for each column starting at the edited
  // cell.
  std::string Answer;
  std::string ReplaceText(const std::string&) override { return Answer; }
};

// The in-place editor as help and pull-down reach it.
class TRecordingEditor : public ITabCellEditor {
 public:
  std::string Text;
  std::string GetText() const override { return Text; }
  void SetText(const std::string& text) override { Text = text; }
  // Appends, as if the caret were at the end of the text.
  void InsertText(const std::string& text) override { Text += text; }
};

// A table of rooms: A is the symbol (width 6, required), B the remarks
// (width 4, optional, units "m").
class DBTabDataTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    module.SetName("DM_Rooms");
    record = module.CreateComponent<TQKDBRecord>("R_Room");
    // The order of these calls sets the order of the columns: symbol is column 0 and remarks
    // column 1.
    symbol = AddField("PF_Symbol", "Symbol", "A", 6);
    symbol->SetRequired(true);
    remarks = AddField("PF_Remarks", "Remarks", "B", 4);
    remarks->SetUnits("m");
    remarks->SetRequired(false);
    table = module.CreateComponent<TDBTabData>("TD_Rooms");
    // The handlers read rooms when they are called, so rooms added after this point are counted
    // too.
    table->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = static_cast<int32_t>(rooms.size()); };
    table->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& obj) {
      // A row outside the list gives no object, and the table then shows blanks.
      obj = row >= 0 && row < static_cast<int32_t>(rooms.size()) ? rooms[static_cast<size_t>(row)].get() : nullptr;
    };
    table->SetQKDBRecord(record);
    rooms.push_back(std::make_unique<TFakeRoom>("P1"));
    // A symbol starting with "%", the character that also opens marks inside a line, to test the
    // escaping.
    rooms.push_back(std::make_unique<TFakeRoom>("%x"));
    rooms[0]->Remarks = "okno";
  }
  void TearDown() override {
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  // Creates a text field that reads and writes the named property of the row's object. The module
  // owns it; it joins the record last, when its caption and width are set.
  TFakeTextField* AddField(const std::string& name, const std::string& property, const std::string& caption,
                           int32_t width) {
    auto* f = module.CreateComponent<TFakeTextField>(name);
    f->ValueProperty.SetName(property);
    f->SetTabCaption(caption);
    f->SetTabDisplayLength(width);
    f->SetRecord(record);
    return f;
  }

  // The canvas records of painting line Row (a header line with kPaintHeader)
  // with characters 10 pixels wide and 20 high.
  std::vector<TCanvasRecord> PaintLine(int32_t row, uint16_t style) {
    TRecordingCanvas canvas;
    // The line is built by the table itself, as a header or a data line, and handed back for
    // painting in the same way as a view would do it.
    const std::string line = (style & kPaintHeader) ? table->GetHeaderLine(row) : table->GetLine(row);
    TPaintLineData ctx;
    ctx.Text = line;
    ctx.Row = row;
    ctx.CharWidth = 10;
    ctx.CharHeight = 20;
    ctx.Color = clWhite;
    table->DrawLine(row, canvas, style, TRect{0, 0, 400, 20}, &ctx);
    return canvas.Records;
  }
  // The texts painted, trimmed and in order of painting. Texts of blanks only are skipped, so
  // padding and empty cells do not count.
  static std::vector<std::string> Texts(const std::vector<TCanvasRecord>& records) {
    std::vector<std::string> texts;
    for (const TCanvasRecord& r : records)
      if ((r.Op == TCanvasOp::TextOut || r.Op == TCanvasOp::TextRect) && !TrimStr(r.Text).empty())
        texts.push_back(TrimStr(r.Text));
    return texts;
  }

  // Owns the record, the fields and the table; the pointers below only refer to them.
  TComponent module;
  TQKDBRecord* record = nullptr;
  TFakeTextField* symbol = nullptr;
  TFakeTextField* remarks = nullptr;
  TDBTabData* table = nullptr;
  std::vector<std::unique_ptr<TFakeRoom>> rooms;
};

TEST_F(DBTabDataTest, HeaderAndRowsComeFromTheRecord) {
  // Column B is optional and gets the mark "%G", which takes no room on the line: 6 + 1 separator
  // + 4 = 11.
  EXPECT_EQ(table->GetHeaderLine(0), Cells("A     ¦%GB   "));
  // The symbol has no units, so its cell in the units line is blank.
  EXPECT_EQ(table->GetHeaderLine(1), Cells("      ¦%Gm   "));
  table->Prepare();
  EXPECT_EQ(table->LineWidth, 11);
  EXPECT_EQ(TabLineWidth(table->GetHeaderLine(0)), 11);
  EXPECT_EQ(table->GetDataColCount(), 2);
  EXPECT_EQ(table->GetLine(0), Cells("P1    ¦okno"));
  // A cell text that begins with "%" is cut to its column and then escaped.
  EXPECT_EQ(table->GetLine(1), Cells("%%%x    ¦    "));
  // The two characters put before "%x" take no width, so the line still measures 11.
  EXPECT_EQ(TabLineWidth(table->GetLine(1)), 11);
  // The search line holds the texts without padding.
  EXPECT_EQ(table->GetSearchLine(0), Cells("P1¦okno"));
  EXPECT_EQ(table->GetLine(5), Cells("      ¦    "));  // no object: blanks in the columns

  // One line for captions and one for units; each switch below takes lines away.
  EXPECT_EQ(table->GetHeaderCount(), 2);
  table->SetShowUnits(false);
  EXPECT_EQ(table->GetHeaderCount(), 1);
  table->SetShowheader(false);
  EXPECT_EQ(table->GetHeaderCount(), 0);
}

TEST_F(DBTabDataTest, PublishedRecordReferencesRefuseAnObjectOfAnotherClass) {
  // The one rule of every published object reference: a wrong class raises
  // and the reference stays.
  auto* rowRecord = module.CreateComponent<TQKDBRecord>("R_Row");
  // Shows first that a record is accepted, so the refusal below is due to the class of the object.
  ASSERT_TRUE(SetPropValue(*table, "QKDBRowRecord", TPropValue(static_cast<TStreamableObject*>(rowRecord))));
  EXPECT_EQ(table->GetQKDBRowRecord(), rowRecord);
  for (const char* name : {"QKDBRecord", "QKDBRowRecord"}) {
    TStreamableObject* before = GetPropValue(*table, name).AsObject();
    EXPECT_THROW(SetPropValue(*table, name, TPropValue(static_cast<TStreamableObject*>(symbol))), EConvertError)
        << name;
    EXPECT_EQ(GetPropValue(*table, name).AsObject(), before) << name;
  }
  // Null is a valid value and clears the reference.
  EXPECT_TRUE(SetPropValue(*table, "QKDBRowRecord", TPropValue(static_cast<TStreamableObject*>(nullptr))));
  EXPECT_EQ(table->GetQKDBRowRecord(), nullptr);
  // The view formats are read-only references.
  table->SetHasViewFormat(true);
  EXPECT_EQ(GetPropValue(*table, "ViewFormat").AsObject(), table->GetViewFormat());
  // Writing a read-only property returns false; it does not raise as a wrong class does.
  EXPECT_FALSE(SetPropValue(*table, "ViewFormat", TPropValue(static_cast<TStreamableObject*>(nullptr))));
  EXPECT_EQ(GetPropValue(*record, "ViewFormat").AsObject(), record->GetViewFormat());
  EXPECT_FALSE(SetPropValue(*symbol, "ViewFormat", TPropValue(static_cast<TStreamableObject*>(nullptr))));
}

TEST_F(DBTabDataTest, ColumnsByPositionAndByGlobalId) {
  EXPECT_EQ(table->ColumnAtPos(5, "", true), 0);
  EXPECT_EQ(table->ColumnAtPos(6, "", true), 0);  // the separator closes column 0
  EXPECT_EQ(table->ColumnAtPos(7, "", true), 1);
  // A position beyond the last column gives the number of columns, here 2.
  EXPECT_EQ(table->ColumnAtPos(40, "", true), 2);
  // Six characters of column 0 and the separator come before it: 6 + 1 = 7.
  EXPECT_EQ(table->ColumnStartPos(1, "", true), 7);
  // A global id finds the column by its field, wherever that column stands.
  EXPECT_EQ(table->MapColumn(0, static_cast<int32_t>(remarks->GetGlobalId())), 1);
  remarks->SetVisible(false);
  // The visible lists are rebuilt before the lookup by id, so that the hidden field is out of
  // them.
  record->BuildVisibleLists();
  const auto id = static_cast<int32_t>(remarks->GetGlobalId());
  // For a field that is not visible the id itself comes back, but never less than 0.
  EXPECT_EQ(table->MapColumn(0, id), std::max(id, 0));
}

TEST_F(DBTabDataTest, EditingACellStoresThroughTheField) {
  TRecordingTabView view;
  table->AttachView(&view);
  // The text for editing comes without the padding of the column.
  EXPECT_EQ(table->GetCellEditText(0, 0), "P1");
  EXPECT_TRUE(table->ChangeCell(0, 0, "P2", "P2"));
  EXPECT_EQ(rooms[0]->Symbol, "P2");
  EXPECT_EQ(view.Calls.back(), "InvalidateCells 0,0-1,0");
  // The line is built again from the object, so it shows the new symbol without a refresh.
  EXPECT_EQ(table->GetLine(0), Cells("P2    ¦okno"));
}

TEST_F(DBTabDataTest, RefusedTextKeepsTheOldValueAndReportsTheCheck) {
  // Both check levels refuse the text. The object keeps its value, and the level can be read from
  // CheckResult() afterwards.
  for (uint8_t level : {uint8_t{8}, uint8_t{5}}) {
    symbol->CheckLevel = level;
    boxes.Clear();
    EXPECT_FALSE(table->ChangeCell(0, 0, "BAD", "bad")) << int(level);
    EXPECT_EQ(rooms[0]->Symbol, "P1");
    EXPECT_EQ(CheckResult().Level, level);
  }
  // A read-only field takes nothing and refuses nothing.
  symbol->SetReadOnly(true);
  EXPECT_TRUE(table->ChangeCell(0, 0, "P9", "P9"));
  EXPECT_EQ(rooms[0]->Symbol, "P1");
}

TEST_F(DBTabDataTest, OwnerCheckDecidesAndTheTableWrites) {
  std::vector<std::string> seen;
  // The handler gets the text in upper case and as typed. Its answer takes the place of the
  // field's check; the writing is left to the table.
  table->OnCheckCell = [&](TCustomTabData&, int32_t row, int32_t col, const std::string& upper, const std::string& text,
                           bool& isOk) {
    seen.push_back(std::to_string(row) + "," + std::to_string(col) + " " + upper + " " + text);
    isOk = text != "no";
  };
  EXPECT_FALSE(table->ChangeCell(1, 1, "NO", "no"));
  EXPECT_TRUE(table->ChangeCell(1, 1, "DRZWI", "drzwi"));
  // Five letters in a column 4 wide: the width limits what is shown, not what is stored.
  EXPECT_EQ(rooms[1]->Remarks, "drzwi");
  EXPECT_EQ(seen, (std::vector<std::string>{"1,1 NO no", "1,1 DRZWI drzwi"}));
}

TEST_F(DBTabDataTest, EditOptionsFollowTheField) {
  symbol->SetBtnStyle(btnsSpin);
  symbol->SetReadOnly(true);
  remarks->SetBtnStyle(btnsDots);
  remarks->SetTabEditStretch(true);
  struct TOptions {
    int32_t MaxLen = 0;
    uint16_t Style = 0;
    TBtnStyle Btn = btnsNo;
  };
  // Collects the output parameters of one cell in row 0, starting from neutral values.
  auto options = [&](int32_t col) {
    TOptions o;
    void* params = nullptr;
    table->GetCellEditOptions(0, col, o.MaxLen, o.Style, o.Btn, params);
    return o;
  };
  const TOptions a = options(0);
  // The field asks for a spin button, but a read-only field is offered none.
  EXPECT_EQ(a.Btn, btnsNo);
  EXPECT_EQ(a.Style, 0x100);
  EXPECT_EQ(a.MaxLen, 32768);
  const TOptions b = options(1);
  EXPECT_EQ(b.Btn, btnsDots);
  EXPECT_EQ(b.Style, 0x01 | 0x08);  // the button at the right edge of the last column
}

TEST_F(DBTabDataTest, HidingAColumnHidesItsField) {
  std::vector<int32_t> kinds;
  table->OnFormatChange = [&](TCompare&, bool, int32_t, int64_t, int32_t kind) { kinds.push_back(kind); };
  // The field is made invisible; the table's column mask stays at its default.
  table->HideColumn(0);
  EXPECT_EQ(table->GetDataColCount(), 1);
  EXPECT_EQ(table->GetLine(0), Cells("okno"));
  EXPECT_EQ(table->GetColMask(), kDefaultColMask);
  EXPECT_EQ(kinds, (std::vector<int32_t>{kFormatColMask}));
  // Row-mask and sort changes leave the columns alone.
  kinds.clear();
  table->FormatChanged(kFormatRowMask);
  table->FormatChanged(kFormatSortApplied);
  EXPECT_TRUE(kinds.empty());
}

TEST_F(DBTabDataTest, AColumnMaskIsPutBackWithOneFormatChange) {
  std::vector<int64_t> masks;
  table->OnFormatChange = [&](TCompare&, bool, int32_t, int64_t mask, int32_t kind) {
    EXPECT_EQ(kind, kFormatColMask);
    masks.push_back(mask);
  };
  // In a table of fields the mask cannot choose columns. The handler hears of the mask once, with
  // the default already back in place.
  table->SetColMask(1);
  EXPECT_EQ(masks, (std::vector<int64_t>{kDefaultColMask}));
  EXPECT_EQ(table->GetColMask(), kDefaultColMask);
  EXPECT_EQ(table->GetLine(0), Cells("P1    ¦okno")) << "the fields decide the columns";
}

TEST_F(DBTabDataTest, WithoutARecordOrHeaderLinesTheLineHasNoWidth) {
  auto* bare = module.CreateComponent<TDBTabData>("TD_Bare");
  // With neither a record nor header lines there is nothing to measure.
  bare->Prepare();
  EXPECT_EQ(bare->LineWidth, 0);
  TStringList header;
  header.Add(Cells("abc¦de"));
  bare->SetHeaderLines(header);
  bare->Prepare();
  // "abc", the separator and "de" make 3 + 1 + 2 = 6.
  EXPECT_EQ(bare->LineWidth, 6) << "header lines measure as in a plain table";
}

TEST_F(DBTabDataTest, ColumnsHideAndShowThroughTheirFieldFormatsInTheTableFormat) {
  table->SetHasViewFormat(true);
  TColumnsLabelViewFormat* columns = table->GetViewFormat()->GetColumnsViewFormat();
  ASSERT_EQ(columns->GetChildCount(), 2);
  // The table's tree lists the fields' own format nodes, not copies, so a change in either place
  // is the same change.
  EXPECT_EQ(columns->GetChild(0), symbol->GetViewFormat());
  EXPECT_EQ(columns->GetChild(1), remarks->GetViewFormat());
  std::vector<int32_t> kinds;
  table->OnFormatChange = [&](TCompare&, bool, int32_t, int64_t, int32_t kind) { kinds.push_back(kind); };

  // Hidden on the table's device (the screen) only, though the field format
  // shows on every device (iv_All) before.
  table->HideColumn(0);
  EXPECT_EQ(table->GetLine(0), Cells("okno"));
  EXPECT_FALSE(symbol->IsVisibleOnDevice(iv_Screen));
  EXPECT_TRUE(symbol->IsVisibleOnDevice(iv_Printer));
  // The record still counts both fields for the printer, as only the screen flag was cleared.
  EXPECT_EQ(record->VisibleFieldCountOn(iv_Printer), 2);
  // The change of the field's format is reported first, then the change of columns that HideColumn
  // makes.
  EXPECT_EQ(kinds, (std::vector<int32_t>{kFormatDialogApplied, kFormatColMask}));
  // Rebuilding the table's nodes keeps the column hidden.
  table->GetViewFormat()->RebuildNodes();
  // One column shows, but the tree keeps two nodes: a hidden column must stay in it to be brought
  // back.
  EXPECT_EQ(table->GetDataColCount(), 1);
  EXPECT_EQ(columns->GetChildCount(), 2);

  // Visible column 0 is now B; the hidden A before it comes back.
  EXPECT_FALSE(table->CanShowColumnAfter(0));
  ASSERT_TRUE(table->CanShowColumnBefore(0));
  table->ShowColumnBefore(0);
  EXPECT_EQ(table->GetLine(0), Cells("P1    ¦okno"));
  EXPECT_FALSE(table->CanShowColumnBefore(0));

  // On the printer the screen stays as it is.
  table->GetViewFormat()->SetDevice(iv_Printer);
  // Both columns are visible on the printer, so column 1 is the remarks there.
  table->HideColumn(1);
  EXPECT_FALSE(remarks->IsVisibleOnDevice(iv_Printer));
  EXPECT_TRUE(remarks->IsVisibleOnDevice(iv_Screen));
  table->ShowColumnAfter(0);
  EXPECT_TRUE(remarks->IsVisibleOnDevice(iv_Printer));

  // The field formats only hang in the table's format.
  table->SetHasViewFormat(false);
  ASSERT_NE(symbol->GetViewFormat(), nullptr);
  // The node belongs to its field and outlives the table's tree; only its link to a parent is
  // cleared.
  EXPECT_EQ(symbol->GetViewFormat()->GetParent(), nullptr);
}

TEST_F(DBTabDataTest, AFieldsNodeStaysInItsRecordsTreeWhicheverTreeIsRebuilt) {
  // Tells whether the parent's list of children holds the node. This is separate from GetParent():
  // a node can be listed in two trees but has one parent.
  auto lists = [](const TCustomItemViewFormat& parent, const TCustomItemViewFormat* node) {
    for (int32_t i = 0; i < parent.GetChildCount(); ++i)
      if (parent.GetChild(i) == node) return true;
    return false;
  };
  record->SetHasViewFormat(true);
  table->SetHasViewFormat(true);
  TCustomItemViewFormat* recordTree = record->GetViewFormat();
  TColumnsLabelViewFormat* columns = table->GetViewFormat()->GetColumnsViewFormat();
  TCustomItemViewFormat* node = symbol->GetViewFormat();
  // The table's tree is rebuilt, then the record's, then the table's again, so that neither order
  // takes the node away from the record.
  for (int rebuilt : {0, 1, 0}) {
    if (rebuilt == 0)
      table->GetViewFormat()->RebuildNodes();
    else
      record->AttachFieldFormats();
    EXPECT_EQ(node->GetParent(), recordTree) << rebuilt;
    EXPECT_TRUE(lists(*recordTree, node)) << rebuilt;
    EXPECT_TRUE(lists(*columns, node)) << rebuilt;
    EXPECT_EQ(columns->GetChildCount(), 2);
  }
  // A column hidden in the table's tree is the field's own visibility.
  std::vector<int32_t> kinds;
  table->OnFormatChange = [&](TCompare&, bool, int32_t, int64_t, int32_t kind) { kinds.push_back(kind); };
  symbol->GetViewFormat()->SetIVPrinter(false);
  EXPECT_FALSE(symbol->IsVisibleOnDevice(iv_Printer));
  // The flag was set on the node and not through HideColumn, so there is no column-mask change
  // here.
  EXPECT_EQ(kinds, std::vector<int32_t>{kFormatDialogApplied});
  // The table's tree goes: the record's keeps the node.
  table->SetHasViewFormat(false);
  EXPECT_EQ(node->GetParent(), recordTree);
  EXPECT_TRUE(lists(*recordTree, node));
  // The node goes: the table's tree no longer lists it.
  table->SetHasViewFormat(true);
  // The tree was dropped and made again, so the columns node is fetched anew; the old pointer
  // belongs to the tree that is gone.
  columns = table->GetViewFormat()->GetColumnsViewFormat();
  ASSERT_TRUE(lists(*columns, remarks->GetViewFormat()));
  remarks->SetHasViewFormat(false);
  EXPECT_EQ(columns->GetChildCount(), 1);
  EXPECT_EQ(columns->GetChild(0), node);
}

TEST_F(DBTabDataTest, ReplacedTextGoesToTheColumnsFromTheCell) {
  TFixedReplacer replacer;
  symbol->SetReplacerCat(&replacer);
  // Without a handler each value is checked by the field of its column and written.
  replacer.Answer = "P7\tsufit";
  // The typed "x" is replaced by two values: "P7" goes to column 0 and "sufit" to column 1.
  EXPECT_TRUE(table->ChangeCell(0, 0, "X", "x"));
  EXPECT_EQ(rooms[0]->Symbol, "P7");
  EXPECT_EQ(rooms[0]->Remarks, "sufit");
  // A refused value stops the walk; the values before it stay.
  replacer.Answer = "P8\tbad\tnone";
  EXPECT_FALSE(table->ChangeCell(0, 0, "X", "x"));
  // "P8" was written before "bad" was refused in column 1, and the third value is not reached.
  EXPECT_EQ(rooms[0]->Symbol, "P8");
  EXPECT_EQ(rooms[0]->Remarks, "sufit");

  // With a handler the handler alone decides, value by value, and nothing is written.
  std::vector<std::string> seen;
  table->OnCheckCell = [&](TCustomTabData&, int32_t, int32_t col, const std::string& upper, const std::string& text,
                           bool& isOk) {
    seen.push_back(std::to_string(col) + " " + upper + " " + text);
    isOk = text != "no";
  };
  replacer.Answer = "a\t\tc";
  EXPECT_TRUE(table->ChangeCell(0, 0, "X", "x"));
  // The handler is asked about column 2 as well, though the table has only two, and the empty
  // middle value reaches it as one blank.
  EXPECT_EQ(seen, (std::vector<std::string>{"0 A a", "1    ", "2 C c"}));
  EXPECT_EQ(rooms[0]->Symbol, "P8");
  seen.clear();
  replacer.Answer = "no\tb\tc";
  EXPECT_FALSE(table->ChangeCell(0, 0, "X", "x"));
  // The first refusal ends the walk, so "b" and "c" are not asked about.
  EXPECT_EQ(seen, (std::vector<std::string>{"0 NO no"}));

  // A replacer that goes away is forgotten.
  {
    // Lives only in this block: its destruction must clear the field's reference to it.
    TFixedReplacer gone;
    symbol->SetReplacerCat(&gone);
  }
  EXPECT_EQ(symbol->GetReplacerCat(), nullptr);
}

TEST_F(DBTabDataTest, HelpAndPullDownOfACellGoThroughItsField) {
  std::vector<std::string> calls;
  std::string pullDownExtra;
  // The handler does not touch the editor. It hands the chosen text to the callback, which puts it
  // there in the field's text mode.
  symbol->OnHelp = [&](TCustomQKField&, const TQKFieldSetTextCallback& put, const std::string& text) {
    calls.push_back("help " + text);
    put(nullptr, "P5", "");
  };
  remarks->OnPullDown = [&](TCustomQKField&, const TQKFieldSetTextCallback& put, const std::string& text, int32_t x,
                            int32_t y, int32_t w, int32_t h) {
    calls.push_back("pull-down " + text + " " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) +
                    "," + std::to_string(h));
    put(nullptr, " drzwi", pullDownExtra);
  };
  // Chosen text is added at the caret here; the symbol keeps its default mode, which replaces the
  // whole text.
  remarks->SetTextMode = stmInsert;
  TRecordingEditor editor;
  editor.Text = " P1 ";
  bool showDefault = true;
  table->Help(&editor, 0, 0, showDefault);
  EXPECT_FALSE(showDefault);  // the field gave help
  // The field received " P1 " trimmed, and its answer replaced everything in the editor.
  EXPECT_EQ(editor.Text, "P5");
  editor.Text = "okno ";
  table->CellPullDown(editor, 0, 1, editor.Text, 1, 2, 3, 4);
  EXPECT_EQ(editor.Text, "okno  drzwi");  // inserted at the caret
  EXPECT_EQ(calls, (std::vector<std::string>{"help P1", "pull-down okno 1,2,3,4"}));
  // A chosen symbol with a prefix the text does not hold: the prefix and the symbol.
  pullDownExtra = "=";
  editor.Text = "okno";
  table->CellPullDown(editor, 0, 1, editor.Text, 1, 2, 3, 4);
  // "okno" does not hold the prefix "=", so the old text is dropped, even in insert mode.
  EXPECT_EQ(editor.Text, "= drzwi");
  editor.Text = "=2*";
  table->CellPullDown(editor, 0, 1, editor.Text, 1, 2, 3, 4);
  EXPECT_EQ(editor.Text, "=2* drzwi") << "the prefix is there: only inserted";
  pullDownExtra.clear();

  // The table's own handlers can keep the field out.
  calls.clear();
  // Clearing the flag in the table's handler ends the request before it reaches the field.
  table->OnHelp = [](ITabCellEditor&, int32_t, int32_t, std::string&, TSetTextMode&, bool, bool& show) {
    show = false;
  };
  table->OnCellPullDown = [](ITabCellEditor&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const std::string&,
                             bool& show) { show = false; };
  showDefault = true;
  table->Help(&editor, 0, 0, showDefault);
  table->CellPullDown(editor, 0, 1, editor.Text, 1, 2, 3, 4);
  EXPECT_TRUE(calls.empty());
}

TEST_F(DBTabDataTest, DisplayValueOfAFloatCellIsScaled) {
  TDataFloatField number;
  number.SetRawValue(0.25);
  number.SetDisplayScale(100);
  TDBTabLineData line;
  // The cast relies on TDBTabLineData making cells of the type TDBTabCelData.
  auto& cell = static_cast<TDBTabCelData&>(*line.NewCell());
  cell.Field = &number;
  TPropValue value;
  cell.GetDisplayValue(value);
  // 0.25 x 100 = 25 is for display only; GetValue below still gives 0.25.
  EXPECT_DOUBLE_EQ(value.AsFloat(), 25.0);
  cell.GetValue(value);
  EXPECT_DOUBLE_EQ(value.AsFloat(), 0.25);
  // The no-value number must pass unscaled: multiplied by 100 it would no longer be recognised as
  // missing.
  number.SetRawValue(kNoValueFloat);
  cell.GetDisplayValue(value);
  EXPECT_TRUE(IsNoValueFloat(value.AsFloat()));
  // Other fields give their value as it is.
  cell.Field = symbol;
  // The text field reads from the object of the linked row, so the row is linked before the value
  // is asked for.
  table->LinkRow(0);
  cell.GetDisplayValue(value);
  EXPECT_EQ(value.AsString(), "P1");
}

TEST_F(DBTabDataTest, RowsOfAPrintoutOfSeveralTables) {
  TQKDBRecord* captions = module.CreateComponent<TQKDBRecord>("R_Captions");
  TQKDBRecord* units = module.CreateComponent<TQKDBRecord>("R_Units");
  std::vector<TStreamableObject*> objects{rooms[0].get(), rooms[1].get()};
  TFakeRoom twin("twin");
  // Maps an object of the list to the one to be shown: the second room has a twin, the first has
  // none and gives null.
  auto twinOf = [&](TStreamableObject& object) -> TStreamableObject* {
    return &object == rooms[1].get() ? &twin : nullptr;
  };
  // One request and its expected outcome. IndexAfter is the line within the part that was found
  // or, when nothing is found, what is left for the next table.
  struct TCase {
    bool Units;
    int32_t Index;
    bool Found;
    int32_t IndexAfter;
    TCustomQKDBRecord* Record;
    TStreamableObject* Object;
  };
  // With units the table takes 4 lines: captions, units and two objects. Index 3 is the second
  // object, 3 - 2 = 1, and index 4 leaves 4 - 4 = 0. Without units it takes 3, so index 1 is the
  // first object and index 7 leaves 4. The first object counts as found though its twin is null.
  const TCase cases[] = {
      {true, 0, true, 0, captions, nullptr}, {true, 1, true, 1, units, nullptr},
      {true, 3, true, 1, record, &twin},     {true, 4, false, 0, nullptr, nullptr},
      {false, 1, true, 0, record, nullptr},  {false, 7, false, 4, nullptr, nullptr},
  };
  for (const TCase& c : cases) {
    table->SetShowUnits(c.Units);
    int32_t index = c.Index;
    TCustomQKDBRecord* found = nullptr;
    TStreamableObject* object = nullptr;
    EXPECT_EQ(table->LocateRowRecord(index, captions, units, objects, record, twinOf, found, object), c.Found)
        << c.Index;
    EXPECT_EQ(index, c.IndexAfter) << c.Index;
    EXPECT_EQ(found, c.Record) << c.Index;
    EXPECT_EQ(object, c.Object) << c.Index;
  }
  // A table that is not shown takes no lines.
  table->SetHasViewFormat(true);
  table->GetViewFormat()->SetIVScreen(false);
  int32_t index = 3;
  TCustomQKDBRecord* found = nullptr;
  TStreamableObject* object = nullptr;
  EXPECT_FALSE(table->LocateRowRecord(index, captions, units, objects, record, twinOf, found, object));
  // The index is left whole, so the next table starts from the same line.
  EXPECT_EQ(index, 3);
}

TEST_F(DBTabDataTest, LineDataForTheExport) {
  remarks->OnGetTabCellStyle = [](TCustomQKField&, char& style) { style = '-'; };
  // Throws on purpose: an error in a style handler must not stop the line from being built.
  symbol->OnGetTabCellStyle = [](TCustomQKField&, char&) { throw std::runtime_error("style"); };
  TCustomLineData* header = table->GetLineData(0, 8, true, 16, 10, 400);
  ASSERT_EQ(header->CellCount(), 2);
  EXPECT_EQ(header->Cells(0).GetKind(), ckHeader);
  EXPECT_EQ(header->Cells(0).GetBackgroundColor(), clSilver);
  EXPECT_EQ(header->Cells(0).GetFontColor(), clWindowText);
  // Green marks the optional column, as "%G" does in the header line.
  EXPECT_EQ(header->Cells(1).GetFontColor(), clGreen);
  EXPECT_EQ(header->Cells(0).GetDisplayText(), "A     ");
  EXPECT_EQ(header->Cells(1).GetAlignment(), caCenter);

  TCustomLineData* body = table->GetLineData(0, 8, false, 16, 10, 400);
  ASSERT_EQ(body->CellCount(), 2);
  EXPECT_EQ(body->Cells(0).GetKind(), ckBody);   // a failing style handler gives no style
  EXPECT_EQ(body->Cells(1).GetKind(), ckBlank);  // style "-": a hatched blank cell
  // The text comes without padding; the column width is given separately by GetDisplayLength.
  EXPECT_EQ(body->Cells(0).GetText(), "P1");
  EXPECT_EQ(body->Cells(0).GetDisplayLength(), 6);
  EXPECT_EQ(body->Cells(0).GetValueKind(), 1);
  TCelBorders borders;
  body->Cells(0).GetBorders(borders);
  EXPECT_TRUE(borders.AllBorders);
  EXPECT_EQ(body->Index, 0);
  EXPECT_EQ(body->IsHeader, 0);
}

TEST_F(DBTabDataTest, RecordRefreshesAndLeavesTheTable) {
  TRecordingTabView view;
  table->AttachView(&view);
  record->SetVisible(false);
  // The table takes over the record's visibility at this refresh and passes it on to its view.
  record->RefreshViews(-1, false);
  EXPECT_FALSE(table->GetVisible());
  EXPECT_FALSE(view.Visible);
  // Freeing the record clears the table's reference, and the columns go with it.
  module.FreeComponent(record);
  EXPECT_EQ(table->GetQKDBRecord(), nullptr);
  EXPECT_EQ(table->GetDataColCount(), 0);
}

TEST_F(DBTabDataTest, TableOfRowsOfTwoRecords) {
  TQKDBRecord* other = module.CreateComponent<TQKDBRecord>("R_Other");
  auto* name = module.CreateComponent<TFakeTextField>("PF_Name");
  // Reads the same property as the remarks of the first record, so both rows can share one room
  // and differ only in their record.
  name->ValueProperty.SetName("Remarks");
  name->SetRecord(other);
  other->SetTag(3);
  auto* ex = module.CreateComponent<TDBTabDataEx>("TD_Mixed");
  ex->SetQKDBRecord(record);
  // Chooses the record together with the object for each row, so the rows may have different
  // columns.
  ex->OnGetRowRecordAndObject = [&](TDBTabDataEx&, int32_t row, TCustomQKDBRecord*& rec, TStreamableObject*& obj) {
    rec = row == 0 ? static_cast<TCustomQKDBRecord*>(record) : other;
    obj = rooms[0].get();
  };
  EXPECT_EQ(ex->GetLine(0), Cells("P1    ¦okno"));
  EXPECT_EQ(ex->GetLine(1), Cells("okno"));
  // A record's Tag is the number of lines kept together in print, with 1 as the least: Tag 0 gives
  // 1 and Tag 3 gives 3.
  EXPECT_EQ(ex->GetMinPrnLines(0), 1);  // Tag 0
  EXPECT_EQ(ex->GetMinPrnLines(1), 3);
}

TEST_F(DBTabDataTest, CellsArePaintedFromTheirFields) {
  symbol->SetCalculated(true);
  auto paint = [this](int32_t row, uint16_t style) { return PaintLine(row, style); };
  std::vector<TCanvasRecord> texts;
  TColor symbolBack = clNone;
  for (const TCanvasRecord& r : paint(0, kPaintScreen)) {
    if (r.Op == TCanvasOp::TextOut || r.Op == TCanvasOp::TextRect) texts.push_back(r);
    // The first fill at the left edge that is not white is the background of the symbol cell.
    if (r.Op == TCanvasOp::FillRect && r.Rect.Left == 0 && symbolBack == clNone && r.Brush.Color != clWhite)
      symbolBack = r.Brush.Color;
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(TrimStr(texts[0].Text), "P1");
  EXPECT_EQ(texts[0].Font.Color, RecordsGlobals().ValueStyles.CalculatedValueText);
  EXPECT_EQ(symbolBack, RecordsGlobals().ValueStyles.CalculatedValueBack);
  EXPECT_EQ(TrimStr(texts[1].Text), "okno");
  EXPECT_EQ(texts[1].Font.Color, RecordsGlobals().ValueStyles.NotRequiredValueText) << "an optional field";
  std::vector<std::string> header;
  for (const TCanvasRecord& r : paint(1, kPaintScreen | kPaintHeader))
    if ((r.Op == TCanvasOp::TextOut || r.Op == TCanvasOp::TextRect) && !TrimStr(r.Text).empty())
      header.push_back(r.Text);
  // The blank cell of the symbol is filtered out by the trimming above, which leaves the units
  // alone.
  EXPECT_EQ(header, (std::vector<std::string>{"m"})) << "the units line shows the units, the first cell none";
}

TEST_F(DBTabDataTest, TheFieldsDrawEventPaintsItsCellsOrLeavesThemToTheTable) {
  struct TCall {
    TRect Rect;
    uint16_t Style;
  };
  std::vector<TCall> calls;
  // Captured by reference, so the same handler can be switched between the two paintings.
  bool useDefault = false;
  remarks->OnDraw = [&](TCustomQKField& sender, TCanvas&, const TRect& rect, uint16_t style, bool& useDefaultProc) {
    EXPECT_EQ(&sender, remarks);
    EXPECT_FALSE(useDefaultProc) << "preset false";
    calls.push_back({rect, style});
    useDefaultProc = useDefault;
  };
  std::vector<std::string> texts = Texts(PaintLine(0, kPaintScreen));
  ASSERT_EQ(calls.size(), 1u);
  // Symbol takes 7 characters (70 pixels); the remarks cell 5, less the grid line's pixel.
  EXPECT_EQ(calls[0].Rect, (TRect{70, 0, 119, 20}));
  EXPECT_EQ(calls[0].Style & kPaintScreen, kPaintScreen);
  EXPECT_EQ(texts, (std::vector<std::string>{"P1"})) << "the handler painted the remarks";
  useDefault = true;
  texts = Texts(PaintLine(0, kPaintScreen));
  // With the flag set the table paints the cell as usual after the handler has run.
  EXPECT_EQ(texts, (std::vector<std::string>{"P1", "okno"}));
  calls.clear();
  texts = Texts(PaintLine(0, kPaintScreen | kPaintHeader));
  EXPECT_EQ(calls.size(), 1u) << "header cells too";
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "B"}));
}

// A third column of a lookup field whose items are drawn by the lookup.
class DBTabLookUpCellTest : public DBTabDataTest {
 protected:
  void SetUp() override {
    // The base fixture makes the record and the table, which the new field joins below.
    DBTabDataTest::SetUp();
    // Ids 7 and 9 differ from the indexes 0 and 1, so the tests can tell an id from an index.
    lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Okno", 7));
    lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Drzwi", 9));
    // Takes the place of the lookup's own drawing and notes what it was given. The control is null
    // because a table cell is not a lookup control.
    lookUp.OnDrawItem = [this](ILookUpItemControl* control, TCanvas&, TDisplayStyle style, int32_t index,
                               int32_t margin, const TRect& rect, TLookUpAlignment alignment, TOwnerDrawState state,
                               int32_t pictureWidth) {
      EXPECT_EQ(control, nullptr);
      drawn.push_back({style, index, margin, rect, alignment, state, pictureWidth});
    };
    kind = module.CreateComponent<TDataLookUpField>("PF_Kind");
    kind->SetLookUp(&lookUp);
    kind->SetTabCaption("C");
    kind->SetTabDisplayLength(5);
    kind->SetRecord(record);
    // Tells the table that its record has gained a field, so that the third column appears.
    table->ColumnsChanged();
  }
  // The arguments of one OnDrawItem call; the tests compare them with what the cell should pass
  // on.
  struct TDrawn {
    TDisplayStyle Style;
    int32_t Index;
    int32_t Margin;
    TRect Rect;
    TLookUpAlignment Alignment;
    TOwnerDrawState State;
    int32_t PictureWidth;
  };
  TLookUp lookUp;
  TDataLookUpField* kind = nullptr;
  std::vector<TDrawn> drawn;
};

TEST_F(DBTabLookUpCellTest, AValueIsDrawnAsItsItemByIdOrByIndex) {
  kind->SetAsInteger(9);
  kind->SetDisplayStyle(dsCaptionGlyph);
  kind->SetAlignment(taRightJustify);
  kind->SetTabPictureWidth(2);
  std::vector<std::string> texts = Texts(PaintLine(0, kPaintScreen | kPaintDisabled));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Index, 1) << "the item whose id is the value";
  EXPECT_EQ(drawn[0].Style, dsCaptionGlyph);
  EXPECT_EQ(drawn[0].PictureWidth, 0);
  // The cell from x 120, 6 characters, less its grid pixel, narrowed by 5
  // at the sides and Round(2.5) = 2 at the top and bottom.
  EXPECT_EQ(drawn[0].Rect, (TRect{125, 2, 174, 18}));
  EXPECT_EQ(drawn[0].Margin, 2);
  EXPECT_EQ(drawn[0].Alignment, laRightJustify);
  EXPECT_EQ(drawn[0].State, CellStyleToDrawOptions(kPaintScreen | kPaintDisabled)) << "grey for a disabled window";
  EXPECT_EQ(texts, (std::vector<std::string>{"P1", "okno"})) << "the lookup drew the third cell";

  drawn.clear();
  kind->SetValueMode(vmItemIndex);
  // No item has the id 0, so the item can be found only by its index.
  kind->SetAsInteger(0);
  PaintLine(0, kPaintScreen);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Index, 0) << "the value is the index";
  EXPECT_EQ(drawn[0].PictureWidth, 2 * 2 * 5) << "TabPictureWidth x 2 x dX2Char";
}

TEST_F(DBTabLookUpCellTest, AValueNamingNoItemOrATextHandlerLeavesTheCellToTheTable) {
  // Lets the field hold 12 although no item has that id.
  kind->AcceptNotLookUpValues = true;
  kind->SetAsInteger(12);
  std::vector<std::string> texts = Texts(PaintLine(0, kPaintScreen));
  EXPECT_TRUE(drawn.empty());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], "12") << "the table's own text of the cell";

  kind->SetAsInteger(7);
  // 7 does name an item, but the text handler goes first and the lookup is not asked to draw.
  kind->OnGetText = [](TCustomQKField&, std::string& text, bool, bool&) { text = "sie7"; };
  texts = Texts(PaintLine(0, kPaintScreen));
  EXPECT_TRUE(drawn.empty()) << "a field with OnGetText draws its own text";
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], "sie7");
}

TEST_F(DBTabDataTest, GlyphAndPictureStylesDrawTheFieldsPictureBesideTheText) {
  // Both handlers give out the address of this one bitmap, so it must live through all the
  // paintings below.
  TBitmap glyph(4, 4);
  remarks->OnGetGlyph = [&glyph](TCustomQKField&, bool, const TBitmap*& bitmap, int64_t&, bool&) { bitmap = &glyph; };
  remarks->OnGetPicture = [&glyph](TCustomQKField&, bool, TItemPicture& picture, int64_t&, bool&) {
    picture.Glyph = &glyph;
  };
  remarks->SetTabPictureWidth(1);
  // Text tells whether the style also shows the caption beside the picture.
  struct TCase {
    TDisplayStyle Style;
    bool Text;
  };
  for (const TCase c : {TCase{dsGlyph, false}, TCase{dsCaptionGlyph, true}, TCase{dsPicture, false},
                        TCase{dsCaptionPicture, true}}) {
    remarks->SetDisplayStyle(c.Style);
    const std::vector<TCanvasRecord> records = PaintLine(0, kPaintScreen);
    int pictures = 0;
    for (const TCanvasRecord& r : records)
      if ((r.Op == TCanvasOp::Draw || r.Op == TCanvasOp::StretchDraw) && r.Rect.Left >= 70) {
        // Only pictures from x 70 on are counted, which is where the remarks cell begins: 7
        // characters of 10 pixels come before it.
        ++pictures;
        EXPECT_GE(r.Rect.Left, 75) << "inside the narrowed cell, style " << int(c.Style);
        EXPECT_LE(r.Rect.Right, 75 + 2 + 10) << "the picture column of 1 x 2 x 5 after the margin";
      }
    // Exactly one picture in each style: the glyph and the picture handler must not both be drawn.
    EXPECT_EQ(pictures, 1) << "style " << int(c.Style);
    const std::vector<std::string> texts = Texts(records);
    EXPECT_EQ(texts, c.Text ? (std::vector<std::string>{"P1", "okno"}) : (std::vector<std::string>{"P1"}))
        << "style " << int(c.Style);
  }
}

}  // namespace
}  // namespace hqz
