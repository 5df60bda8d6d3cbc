// The visibility-format module: which device columns show, the colours and
// glyphs its handlers give, the sort keys it lists for a table, and the one
// table-format window it holds.
#include "print/formats/visibility_format_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/trees/tree_list_data.h"
#include "core/base/codepage.h"
#include "core/drawing/image_list.h"
#include "core/settings/config_store.h"
#include "print/formats/format_node_images.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_globals.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/pull_down_action.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_test_table.h"
#include "records/tables/tab_view_format.h"
#include "records/views/view_format_images.h"
#include "shell/resource_modules.h"
#include "shell/shell_globals.h"
#include "shell/system_module.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// The colours of the program's style table for chosen and not chosen cells.
constexpr TColor kFormatSelected = 14286796;
constexpr TColor kFormatUnselected = 12566527;

// Every test gets a newly created module on top of empty global state, with its settings stored in
// a temporary directory.
class VisibilityFormatModuleTest : public test::TMessageTest {
 protected:
  // The globals are reset first, then the stores opened and the system module created, whose check
  // lookup the device fields use. The styles come before the visibility module because it receives
  // a pointer to them.
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    ResetLookUpGlobals();
    ResetShellGlobals();
    OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
    CreateSystemModule();
    styles = std::make_unique<TDM_Styles>(0x808080);
    module = &CreateVisibilityFormatModule(styles.get());
  }
  // Undoes SetUp in reverse, so the module goes before the styles it was given. Some tests free
  // the module themselves, which makes this call the second one.
  void TearDown() override {
    FreeVisibilityFormatModule();
    styles.reset();
    FreeSystemModule();
    CloseConfigStores();
    ResetShellGlobals();
    ResetLookUpGlobals();
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }

  test::TTempDir dir{"print_visibility_format"};
  std::unique_ptr<TDM_Styles> styles;
  // Not owned here; it must not be used once a test has called FreeVisibilityFormatModule.
  TDM_VisibilityFormat* module = nullptr;
};

constexpr TDisplayDevice kDevices[] = {iv_All, iv_No, iv_Screen, iv_Printer, iv_File, iv_Excel};

TEST_F(VisibilityFormatModuleTest, ShowsTheAskedDeviceColumnsAndTheExtraColumnBesideOneAtMost) {
  struct TCase {
    uint8_t Bits;
    bool Extra;
    std::vector<TDisplayDevice> Shown;
    bool ExtraShown;
    // The column of the page-format values afterwards.
    int32_t PageColumn;
  };
  const uint8_t printer = VisBit(iv_Printer);
  // The page values move to the first shown device column, counted in the root record: caption 0,
  // all 1, screen 2, printer 3, file 4, Excel 5. Screen with printer therefore gives 2, and all
  // six bits of 0x3F give 1. The rows must stay in this order, because the last one expects the 5
  // left by the Excel row before it.
  const TCase cases[] = {
      {printer, true, {iv_Printer}, true, 3},
      {printer, false, {iv_Printer}, false, 3},
      {static_cast<uint8_t>(VisBit(iv_Screen) | printer), true, {iv_Screen, iv_Printer}, false, 2},
      {0x3F, true, {iv_All, iv_No, iv_Screen, iv_Printer, iv_File, iv_Excel}, false, 1},
      {VisBit(iv_Excel), true, {iv_Excel}, true, 5},
      // No device column: the values stay where they were.
      {0, true, {}, true, 5},
  };
  for (const TCase& c : cases) {
    module->ShowVisibilityColumns(c.Bits, c.Extra);
    for (TDisplayDevice device : kDevices) {
      const bool shown = std::find(c.Shown.begin(), c.Shown.end(), device) != c.Shown.end();
      EXPECT_EQ(module->RootDeviceField(device).GetVisible(), shown) << int(c.Bits) << " device " << int(device);
      EXPECT_EQ(module->DeviceField(device).GetVisible(), shown) << int(c.Bits) << " device " << int(device);
    }
    // The extra column needs both the request and no more than one device column: it shows with
    // the printer alone, but not with screen and printer together.
    EXPECT_EQ(module->PF_RootIVAdd().GetVisible(), c.ExtraShown) << int(c.Bits);
    EXPECT_EQ(module->PF_PageLayout().GetIndex(), c.PageColumn) << int(c.Bits);
    // The margins follow the page layout to the same index, so the values stay under one column.
    for (size_t i = 0; i < TDM_VisibilityFormat::kMarginCount; ++i)
      EXPECT_EQ(module->MarginField(i).GetIndex(), c.PageColumn) << int(c.Bits) << " margin " << i;
  }
  EXPECT_EQ(module->R_PageLayout().GetFieldCount(), 9);
}

TEST_F(VisibilityFormatModuleTest, TheRecordsOfTheFormatTrees) {
  TQKDBRecord& root = module->R_RootItemVisility();
  // The order matters as well as the names: the column numbers expected in the previous test count
  // along this list.
  const std::vector<std::string> rootNames = {"PF_RootIVCaption", "PF_RootIVAll",  "PF_RootIVScreen",
                                              "PF_RootIVPrinter", "PF_RootIVFile", "PF_RootIVExcel",
                                              "PF_RootIVNo",      "PF_RootIVAdd",  "PF_RootIVReadOnly"};
  ASSERT_EQ(root.GetFieldCount(), 9);
  for (int32_t i = 0; i < root.GetFieldCount(); ++i) EXPECT_EQ(root.GetField(i)->Name(), rootNames[i]);
  TQKDBRecord& item = module->R_ItemVisility();
  const std::vector<std::string> itemNames = {"PF_IVCaption", "PF_IVAll",   "PF_IVScreen", "PF_IVPrinter",
                                              "PF_IVFile",    "PF_IVExcel", "PF_IVNo",     "PF_IVReadOnly"};
  ASSERT_EQ(item.GetFieldCount(), 8);
  for (int32_t i = 0; i < item.GetFieldCount(); ++i) EXPECT_EQ(item.GetField(i)->Name(), itemNames[i]);

  EXPECT_EQ(ToUtf8(module->PF_IVCaption().GetCaption()), "Opis");
  EXPECT_EQ(ToUtf8(module->PF_IVCaption().GetOwnHint()), "Opis elementu");
  // Compared by address, since all device fields of the rows share the system module's one lookup.
  const TLookUp* check = &DM_System()->LUp_Check();
  for (TDisplayDevice device : kDevices) {
    TCustomQKField& field = module->DeviceField(device);
    EXPECT_EQ(field.GetOwnHint(), module->RootDeviceField(device).GetOwnHint()) << int(device);
    EXPECT_EQ(field.GetLookUp(), check) << int(device);
    EXPECT_EQ(field.GetDisplayStyle(), dsGlyph) << int(device);
    EXPECT_EQ(field.GetAlignment(), taCenter) << int(device);
  }
  EXPECT_EQ(ToUtf8(module->DeviceField(iv_Printer).GetOwnHint()), "Element widoczny na wydruku.");
  EXPECT_FALSE(item.FindField("PF_IVReadOnly")->GetColumnVisible());
  EXPECT_FALSE(item.FindField("PF_IVReadOnly")->GetStoreEnabled());

  // The format nodes are edited with the module's records while it exists.
  TCustomItemViewVisibilityFormat node;
  TLabelViewFormat label;
  EXPECT_EQ(node.GetRecord(), &item);
  EXPECT_EQ(label.GetRecord(), &module->R_Label());
  // From here on item and module refer to freed objects, so only the node is asked. It must answer
  // null and not a remembered pointer.
  FreeVisibilityFormatModule();
  EXPECT_EQ(node.GetRecord(), nullptr);
}

TEST_F(VisibilityFormatModuleTest, DeviceCellsTakeTheColourOfTheirChoiceAndTheCaptionTheNodesGlyph) {
  TTabViewFormat format;
  TCustomItemViewVisibilityFormat& node = *format.GetLegendVisibility();
  node.SetVisibility(static_cast<uint8_t>(VisBit(iv_Printer) | VisBit(iv_Excel)));
  // The read-only mark is kept in the format-control bits, apart from the visibility bits set
  // above. The cast is needed because the bitwise operation yields an int.
  node.SetVisibilityInFormatControl(static_cast<uint16_t>(node.GetVisibilityInFormatControl() | VisBit(iv_ReadOnly)));
  struct TCase {
    TDisplayDevice Device;
    TColor Colour;
    std::string Text;
  };
  const TCase cases[] = {{iv_Screen, kFormatUnselected, ""},
                         {iv_Printer, kFormatSelected, "Tak"},
                         {iv_File, kFormatUnselected, ""},
                         {iv_Excel, kFormatSelected, "Tak"},
                         // iv_All and iv_No keep their own colour.
                         {iv_All, clNone, ""},
                         {iv_No, clNone, ""}};
  // The same node is shown through both records in turn, and both must give the same texts and
  // colours.
  for (TQKDBRecord* record : {&module->R_ItemVisility(), &module->R_RootItemVisility()}) {
    record->LinkObject(&node);
    for (const TCase& c : cases) {
      TCustomQKField& field =
          record == &module->R_ItemVisility() ? module->DeviceField(c.Device) : module->RootDeviceField(c.Device);
      // The text is read before the colour on purpose: reading the text is what brings the colour
      // up to date, so the two checks cannot change places.
      EXPECT_EQ(ToUtf8(field.GetText()), c.Text) << record->Name() << " " << int(c.Device);
      EXPECT_EQ(field.GetBackGroundColor(), c.Colour) << record->Name() << " " << int(c.Device);
    }
    EXPECT_TRUE(
        record->FindField(record == &module->R_ItemVisility() ? "PF_IVReadOnly" : "PF_RootIVReadOnly")->GetAsBoolean());
    // Unlinked before the next record takes the node, and before the local format that owns the
    // node goes out of scope.
    record->LinkObject(nullptr);
  }
  // A choice that changes changes the colour at the next read.
  module->R_ItemVisility().LinkObject(&node);
  node.SetVisibilityInFormatControl(static_cast<uint16_t>(node.GetVisibilityInFormatControl() & ~VisBit(iv_ReadOnly)));
  node.SetIVPrinter(false);
  // The returned text is not needed; without this read the cell would still report the colour of
  // the earlier choice.
  module->DeviceField(iv_Printer).GetText();
  EXPECT_EQ(module->DeviceField(iv_Printer).GetBackGroundColor(), kFormatUnselected);

  EXPECT_EQ(ToUtf8(module->PF_IVCaption().GetText()), "Legenda");
  // An address comparison: the caption shows the shared image for the node's index, not a copy of
  // it.
  EXPECT_EQ(module->PF_IVCaption().GetGlyph(), &FormatNodeImage(node.Index));
  EXPECT_EQ(module->PF_IVCaption().GetGlyphId(), node.Index);
  module->R_ItemVisility().LinkObject(nullptr);
  // Checked with the row record unlinked: the sort-key glyph comes from the module's image list
  // and does not depend on a node.
  EXPECT_EQ(module->PF_CompareKey().GetGlyph(), &module->ImageList().Image(kImageSortKey));
}

TEST_F(VisibilityFormatModuleTest, TheFormatTreeDataShowsTheRowRecordAtEveryDepth) {
  TQKTreeListData& data = module->TLD_Format();
  // The tree takes its columns from the row record, not from the root record, which has the extra
  // column as well.
  EXPECT_EQ(data.GetQKDBColumnsRecord(), &module->R_ItemVisility());
  EXPECT_TRUE(data.GetDataOwnsCollection());
  EXPECT_FALSE(data.GetShowUnits());
  EXPECT_FALSE(data.GetDragEnabled());
  EXPECT_EQ(data.GetMaxDisplayLevel(), 1000);
  // The row record's visible fields, the read-only flag's column hidden.
  EXPECT_EQ(data.GetColMask(), 0x7F);
}

TEST_F(VisibilityFormatModuleTest, TheImagesAndThePageLayouts) {
  const TImageList& images = module->ImageList();
  ASSERT_EQ(images.Count(), kFormatNodeImageCount);
  // The comparison starts at 3 because images 0 to 2 are the ones the three page layouts use, as
  // their image indexes below show.
  for (int32_t index = 3; index <= kImageDefaultNode; ++index)
    EXPECT_TRUE(images.Image(index) == FormatNodeImage(index)) << index;
  TLookUp& layouts = module->LUp_PageLayout();
  EXPECT_EQ(layouts.GetImages(), &images);
  const std::vector<std::string> captions = {"Domyslny", "Jak poprzedni", "Niestandardowy"};
  ASSERT_EQ(layouts.Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ToUtf8(layouts.Items(i)->GetCaption()), captions[i]);
    // Position, id and image index coincide for these entries, so inserting or reordering a layout
    // shifts all three.
    EXPECT_EQ(layouts.Items(i)->GetId(), i);
    EXPECT_EQ(layouts.Items(i)->GetImageIndex(), i);
  }
  EXPECT_EQ(ToUtf8(module->PF_PageLayout().GetCaption()), "Układ strony");
  EXPECT_EQ(ToUtf8(module->R_PageLayout().GetField(0)->GetCaption()), "Układ strony");
  // Margin 0 stands for the full set of editing limits: steps of 0.1 cm, two decimals and at most
  // 10 cm. For margin 4, the last one looked at, only the caption is compared.
  TCustomQKField& top = module->MarginField(0);
  EXPECT_EQ(ToUtf8(top.GetCaption()), "Górny margines");
  EXPECT_EQ(ToUtf8(top.GetOwnHint()), "¤SYSPIC.PageMargT¤Górny margines, [cm]");
  EXPECT_EQ(top.GetUnits(), "cm");
  EXPECT_DOUBLE_EQ(top.GetIncrement(), 0.1);
  EXPECT_EQ(top.GetNumFp(), 2);
  EXPECT_DOUBLE_EQ(top.GetMaxValue(), 10);
  EXPECT_EQ(ToUtf8(module->MarginField(4).GetCaption()), "Na oprawę");
}

// The items of a lookup: caption, hint as given (empty: none) and id.
struct TKeyItem {
  std::string Caption, Hint;
  int32_t Id;
  // Lets whole vectors of items be compared in one expectation.
  friend bool operator==(const TKeyItem&, const TKeyItem&) = default;
};

// GoogleTest finds this function by its name and argument type and uses it to print the items when
// a comparison fails.
void PrintTo(const TKeyItem& item, std::ostream* os) { *os << item.Caption << "|" << item.Hint << " " << item.Id; }

// Reads the hint as stored, so an item without one gives an empty string. The lookup must hold
// TLookUpItem entries, as the result of the cast is used directly.
std::vector<TKeyItem> KeyItems(const TLookUp& lookUp) {
  std::vector<TKeyItem> items;
  for (int32_t i = 0; i < lookUp.Count(); ++i) {
    const auto* item = dynamic_cast<const TLookUpItem*>(lookUp.Items(i));
    items.push_back({item->GetCaption(), item->StoredHint(), item->GetId()});
  }
  return items;
}

TEST_F(VisibilityFormatModuleTest, SortKeysOfAPlainTableByItsSortTitlesOrItsColumns) {
  test::TTestTable table({4, 4, 4}, {{"a", "b", "c"}});
  // Switched on before the format is fetched, which is then linked as the object whose keys are
  // listed.
  table.Data.SetHasViewFormat(true);
  TTabViewFormat* format = table.Data.GetViewFormat();
  ASSERT_EQ(table.Data.GetColCount(), 3);
  struct TCase {
    TColTitlesSource Source;
    std::vector<std::string> Titles;
    std::vector<TKeyItem> Items;
  };
  // The text up to the first bar is the caption and all the rest is the hint: "a|b|c" gives "a"
  // and "b|c", and a leading bar gives an empty caption. Ids are positions. With three columns and
  // one hint, the second case still lists three items, the last two empty.
  const TCase cases[] = {
      // One item per sort title, however many columns there are.
      {cts_UseSortTitles,
       {"Moc|Moc grzejnika [W]", "Symbol", "|Tylko opis", "a|b|c"},
       {{"Moc", "Moc grzejnika [W]", 0}, {"Symbol", "", 1}, {"", "Tylko opis", 2}, {"a", "b|c", 3}}},
      // Otherwise one per column, with its sort title (here its hint).
      {cts_UseHints, {"Moc|Moc grzejnika"}, {{"Moc", "Moc grzejnika", 0}, {"", "", 1}, {"", "", 2}}},
  };
  for (const TCase& c : cases) {
    // Source and titles are set before linking, because linking the format is what fills the list
    // of keys.
    table.Data.SortColTitlesSource = c.Source;
    TStringList titles;
    for (const std::string& title : c.Titles) titles.Add(title);
    (c.Source == cts_UseSortTitles ? table.Data.ColSortTitles : table.Data.ColHints) = titles;
    module->R_CompareKey().LinkObject(format);
    EXPECT_EQ(KeyItems(module->LUp_TabColumns()), c.Items) << int(c.Source);
    // Unlinking empties the list, so each case starts without keys from the one before.
    module->R_CompareKey().LinkObject(nullptr);
    EXPECT_EQ(module->LUp_TabColumns().Count(), 0) << "nothing linked, no keys";
  }
}

TEST_F(VisibilityFormatModuleTest, SortKeysOfARecordBoundTableAreItsFieldsIds) {
  // Owns the record, the fields and the table made through it; the raw pointers below stay valid
  // as long as it does.
  TComponent owner;
  auto* record = owner.CreateComponent<TQKDBRecord>("R_Room");
  auto* symbol = owner.CreateComponent<TDataStringField>("PF_Symbol");
  auto* area = owner.CreateComponent<TDataStringField>("PF_Area");
  symbol->SetRecord(record);
  area->SetRecord(record);
  auto* table = owner.CreateComponent<TDBTabData>("TD_Rooms");
  table->SetQKDBRecord(record);
  table->SortColTitlesSource = cts_UseSortTitles;
  table->ColSortTitles.Add("Symbol|Symbol pomieszczenia");
  table->ColSortTitles.Add("Powierzchnia");
  // A third title for a record with two fields: with no field to take an id from, it gets its
  // position, 2, while the first two get the ids of their fields.
  table->ColSortTitles.Add("Bez pola");
  table->SetHasViewFormat(true);
  TTabViewFormat* format = table->GetViewFormat();
  // The key is a field's id here, not a position as in a plain table, which is why the field below
  // shows the caption of the second title.
  format->SetCompareKey(static_cast<int32_t>(area->GetId()));

  module->R_CompareKey().LinkObject(format);
  const std::vector<TKeyItem> expected = {{"Symbol", "Symbol pomieszczenia", static_cast<int32_t>(symbol->GetId())},
                                          {"Powierzchnia", "", static_cast<int32_t>(area->GetId())},
                                          {"Bez pola", "", 2}};
  EXPECT_EQ(KeyItems(module->LUp_TabColumns()), expected);
  // The field shows the table format's key by its caption and accepts any text.
  EXPECT_EQ(module->PF_CompareKey().GetText(), "Powierzchnia");
  // A result of 0 means the text is accepted, although it is none of the listed captions.
  EXPECT_EQ(module->PF_CompareKey().CheckText("cokolwiek", true, false), 0);
  module->R_CompareKey().LinkObject(nullptr);
}

// Pop-ups that record what they were asked to open.
class TRecordingPopUps : public IActionPopUps {
 public:
  // Opens nothing. It counts the entries at the moment of the call and keeps the callback, so that
  // the test can make the user's choice later.
  void PopUpAt(TCustomLookUp& lookUp, int32_t x, int32_t y, int32_t w, int32_t h, TReturnStr,
               TSetTextEvent onSetText) override {
    LookUp = &lookUp;
    Place = {x, y, w, h};
    Items = lookUp.Count();
    Choose = std::move(onSetText);
  }
  // Left empty: the test follows only the path through PopUpAt, and a call here would leave LookUp
  // null.
  void PopUpUnder(TCustomLookUp&, IPopUpControl&, TReturnStr, TSetTextEvent) override {}
  TCustomLookUp* LookUp = nullptr;
  std::vector<int32_t> Place;
  int32_t Items = 0;
  TSetTextEvent Choose;
};

TEST_F(VisibilityFormatModuleTest, PullDownAndHelpOpenTheSortKeysAsAList) {
  test::TTestTable table({4, 4}, {});
  table.Data.SortColTitlesSource = cts_UseSortTitles;
  table.Data.ColSortTitles.Add("Pierwsza");
  table.Data.ColSortTitles.Add("Druga");
  table.Data.SetHasViewFormat(true);
  TTabViewFormat* format = table.Data.GetViewFormat();
  TRecordingPopUps popUps;
  // The previous handler is kept and put back at the end, as popUps is a local object that must
  // not stay installed.
  IActionPopUps* before = InstallActionPopUps(&popUps);
  module->R_CompareKey().LinkObject(format);
  TCustomQKField& key = module->PF_CompareKey();
  std::string chosen;
  // The pull-down hands the choice to the caller's callback, so the test sees it in chosen and not
  // in the field.
  key.OnPullDown(
      key, [&](TStreamableObject*, const std::string& text, const std::string&) { chosen = text; }, "", 10, 20, 30, 40);
  EXPECT_EQ(popUps.LookUp, &module->LUp_TabColumnsPullDown());
  EXPECT_EQ(popUps.Place, (std::vector<int32_t>{10, 20, 30, 40}));
  EXPECT_EQ(popUps.Items, 2);
  popUps.Choose(nullptr, "Druga", "");
  EXPECT_EQ(chosen, "Druga");

  // Help without a control: the choice goes into the field, which sets the key.
  popUps.LookUp = nullptr;
  key.OnHelp(key, {}, "");
  EXPECT_EQ(popUps.LookUp, &module->LUp_TabColumnsPullDown());
  popUps.Choose(nullptr, "Druga", "");
  // "Druga" is the second title, and in a plain table the key is the position, hence 1.
  EXPECT_EQ(format->GetCompareKey(), 1);
  module->R_CompareKey().LinkObject(nullptr);
  InstallActionPopUps(before);
}

// A table-format window that counts how often it was freed.
class TCountedForm : public ITabFormatForm {
 public:
  // Only counts and deletes nothing, so the forms can live on the stack and be handed to the
  // module again.
  void FreeForm() override { ++Freed; }
  int Freed = 0;
};

TEST_F(VisibilityFormatModuleTest, OneTableFormatWindowAtATime) {
  TCountedForm first, second;
  module->SetTabFormatForm(&first);
  module->SetTabFormatForm(&second);
  EXPECT_EQ(first.Freed, 1) << "a second window frees the first";
  EXPECT_EQ(module->TabFormatForm(), &second);
  module->SetTabFormatForm(&second);
  EXPECT_EQ(second.Freed, 0) << "the same window again is kept";
  // This is the notice of a window that goes by itself. The module forgets the window only if it
  // is the one held, and does not free it.
  module->TabFormatFormGone(&first);
  EXPECT_EQ(module->TabFormatForm(), &second) << "another window's going changes nothing";
  module->ReleaseTabFormatForm();
  EXPECT_EQ(second.Freed, 1);
  EXPECT_EQ(module->TabFormatForm(), nullptr);
  // With nothing held, a second release does nothing, and the count stays at 1.
  module->ReleaseTabFormatForm();
  EXPECT_EQ(second.Freed, 1);

  module->SetTabFormatForm(&first);
  module->TabFormatFormGone(&first);
  EXPECT_EQ(module->TabFormatForm(), nullptr);
  module->SetTabFormatForm(&second);
  FreeVisibilityFormatModule();
  // The first form was freed once, when it was replaced; its own going added nothing. The second
  // was freed by the release and again by the module's end, which makes 2.
  EXPECT_EQ(first.Freed, 1);
  EXPECT_EQ(second.Freed, 2) << "the module frees the window it holds when it goes";
}

}  // namespace
}  // namespace hqz
