// The print format of an error list: its caption and hint, one node per
// message level that follows the levels look-up, and its stored settings.
#include "shell/err_list_view_format.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/tab_view_format.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"
#include "shell/err_test.h"

namespace hqz::test {
namespace {

// The caller keeps the look-up alive: the format refers to it without owning it, and loses its
// nodes when it goes.
std::unique_ptr<TLookUp> Levels(std::initializer_list<int32_t> ids) {
  auto lookUp = std::make_unique<TLookUp>();
  for (int32_t id : ids) lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Poziom " + std::to_string(id), id));
  return lookUp;
}

class ErrListViewFormatTest : public TErrTest {
 protected:
  void SetUp() override {
    TErrTest::SetUp();
    module.SetName("DM_Dat");
    // The module owns the component; listData is a plain pointer to it. The member data is
    // declared before module and so outlives the list that is linked to it.
    listData = module.CreateComponent<TErrListData>("ErrListData");
    listData->SetErrData(&data);
  }
  TErrListViewFormat& Format() {
    // Setting the switch again when it is on keeps the format there is, so the tests can call
    // Format() repeatedly without losing settings made earlier.
    listData->SetHasViewFormat(true);
    return *listData->GetViewFormat();
  }
  std::vector<std::string> LevelCaptions() {
    std::vector<std::string> out;
    TOwningLabelViewFormat& levels = *Format().GetLevelsViewFormat();
    for (int32_t i = 0; i < levels.GetChildCount(); ++i) out.push_back(levels.GetChild(i)->GetCaption());
    return out;
  }
  bool LevelsListed() { return Format().GetLevelsViewFormat()->IsVisibleInFormatControl(iv_Screen); }

  TErrData data;
  TComponent module;
  TErrListData* listData = nullptr;
};

TEST_F(ErrListViewFormatTest, TheFormatIsMadeAndFreedWithTheSwitch) {
  EXPECT_FALSE(listData->GetHasViewFormat());
  EXPECT_TRUE(SetPropValue(*listData, "HasViewFormat", TPropValue(true)));
  TErrListViewFormat* format = listData->GetViewFormat();
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(GetPropValue(*listData, "ViewFormat").AsObject(), format);
  EXPECT_TRUE(format->NewDataTypeBegin);
  EXPECT_TRUE(GetPropValue(*format, "NewDataTypeBegin").AsBoolean());
  ASSERT_EQ(format->GetChildCount(), 3);
  EXPECT_EQ(format->GetChild(0), format->GetErrNumberVisibilityFormat());
  EXPECT_EQ(format->GetChild(1), format->GetLevelsViewFormat());
  EXPECT_EQ(format->GetChild(2), format->GetLegendVisibilityFormat());
  EXPECT_EQ(format->GetErrNumberVisibilityFormat()->GetCaption(), "Numery");
  EXPECT_EQ(format->GetErrNumberVisibilityFormat()->GetHint(), ToCp1250("Widoczność numerów błędów."));
  EXPECT_EQ(format->GetLevelsViewFormat()->GetCaption(), ToCp1250("Poziomy błędów"));
  EXPECT_EQ(format->GetLevelsViewFormat()->GetHint(), ToCp1250("Widoczność poziomów błędów."));
  EXPECT_EQ(format->GetLegendVisibilityFormat()->GetCaption(), "Legenda");
  EXPECT_EQ(format->GetLegendVisibilityFormat()->GetHint(), ToCp1250("Widoczność legendy listy błędów."));
  // The local pointer format is invalid from here on, so the check below asks the list again.
  listData->SetHasViewFormat(false);
  EXPECT_EQ(listData->GetViewFormat(), nullptr);
}

TEST_F(ErrListViewFormatTest, CaptionAndHintComeFromTheList) {
  TErrListViewFormat& format = Format();
  EXPECT_EQ(format.GetCaption(), "Format listy diagnostyki");
  EXPECT_EQ(format.GetHint(), ToCp1250("Widoczność elementów listy diagnostyki"));
  data.SetCaption("!BDiagnostyka");
  // The texts follow the error list without a rebuild being asked for between SetCaption and here.
  // The hint is the caption as long as data has no hint of its own.
  EXPECT_EQ(format.GetCaption(), "!BDiagnostyka");
  EXPECT_EQ(format.GetHint(), "!BDiagnostyka");
  data.SetHint(ToCp1250("Lista błędów"));
  EXPECT_EQ(format.GetHint(), ToCp1250("Lista błędów"));
  listData->SetErrData(nullptr);
  EXPECT_EQ(format.GetCaption(), "Format listy diagnostyki");
}

TEST_F(ErrListViewFormatTest, OneNodePerLevelOfTheOwnOrTheDefaultLookUp) {
  EXPECT_TRUE(LevelCaptions().empty());
  EXPECT_FALSE(LevelsListed());  // no levels: not in the format editor

  auto defaults = Levels({4, 5});
  ShellGlobals().DefaultErrMsgLevels = defaults.get();
  // Makes the nodes from the shared default just set. An own look-up, set further down, needs no
  // such call.
  Format().RebuildLevels();
  EXPECT_EQ(Format().GetLevelsLookUp(), defaults.get());
  EXPECT_EQ(LevelCaptions(), (std::vector<std::string>{"Poziom 4", "Poziom 5"}));
  EXPECT_TRUE(LevelsListed());

  auto own = Levels({0, 7, 8});
  // An own look-up goes before the default: levels 4 and 5 give way to 0, 7 and 8, and come back
  // once the own one is set to null.
  EXPECT_TRUE(SetPropValue(Format(), "LevelsLookUp", TPropValue(static_cast<TStreamableObject*>(own.get()))));
  EXPECT_EQ(Format().OwnLevelsLookUp(), own.get());
  EXPECT_EQ(LevelCaptions(), (std::vector<std::string>{"Poziom 0", "Poziom 7", "Poziom 8"}));
  Format().SetLevelsLookUp(nullptr);
  EXPECT_EQ(LevelCaptions(), (std::vector<std::string>{"Poziom 4", "Poziom 5"}));
}

TEST_F(ErrListViewFormatTest, TheLevelNodesFollowTheirLookUp) {
  auto own = Levels({1, 2});
  Format().SetLevelsLookUp(own.get());
  auto* second = dynamic_cast<TCustomItemViewVisibilityFormat*>(Format().GetLevelsViewFormat()->GetChild(1));
  ASSERT_NE(second, nullptr);
  second->SetIVPrinter(false);

  // No call to the format here: adding to the look-up is enough to bring its nodes up to date.
  own->GetItemList().Add(std::make_unique<TLookUpItem>("Poziom 3", 3));
  EXPECT_EQ(LevelCaptions(), (std::vector<std::string>{"Poziom 1", "Poziom 2", "Poziom 3"}));
  // A level keeps what was set for it.
  second = dynamic_cast<TCustomItemViewVisibilityFormat*>(Format().GetLevelsViewFormat()->GetChild(1));
  // The node was fetched anew, so the check does not depend on the old one still existing. The
  // printer setting made for level 2 has to survive the added level, and the screen setting stays
  // on.
  EXPECT_FALSE(second->GetIVPrinter());
  EXPECT_TRUE(second->GetIVScreen());

  own->RemoveItemById(1);
  EXPECT_EQ(LevelCaptions(), (std::vector<std::string>{"Poziom 2", "Poziom 3"}));

  // The look-up going takes its nodes along.
  own.reset();
  // This test sets no default look-up, so with the own one gone there is nothing to fall back to,
  // and the empty levels node leaves the format editor.
  EXPECT_EQ(Format().OwnLevelsLookUp(), nullptr);
  EXPECT_TRUE(LevelCaptions().empty());
  EXPECT_FALSE(LevelsListed());
}

TEST_F(ErrListViewFormatTest, TheSettingsReadBackIntoAnotherList) {
  auto levels = Levels({4, 5});
  ShellGlobals().DefaultErrMsgLevels = levels.get();
  Format().RebuildLevels();
  // Each of the three nodes gets a different switch turned off, printer, file and all, so that a
  // setting read back into the wrong node or switch would show.
  Format().GetErrNumberVisibilityFormat()->SetIVPrinter(false);
  dynamic_cast<TCustomItemViewVisibilityFormat&>(*Format().GetLevelsViewFormat()->GetChild(1)).SetIVFile(false);
  Format().GetLegendVisibilityFormat()->SetIVAll(false);
  auto stream = TObjectStream::CreateMemory();
  listData->StoreFormat(*stream);

  // The same list data in a program started again: made when loading.
  module.FreeComponent(listData);
  // Made under the same module and with the same name as the list whose settings were stored, and
  // still without a format.
  listData = module.CreateComponent<TErrListData>("ErrListData");
  auto in = TObjectStream::CreateMemory(stream->MemoryData());
  listData->LoadFormat(*in);
  // Has to be asked before Format() is called, which would turn the switch on itself and hide a
  // load that made no format.
  ASSERT_TRUE(listData->GetHasViewFormat());
  TErrListViewFormat& format = Format();
  EXPECT_FALSE(format.GetErrNumberVisibilityFormat()->GetIVPrinter());
  EXPECT_TRUE(format.GetErrNumberVisibilityFormat()->GetIVScreen());
  auto& level5 = dynamic_cast<TCustomItemViewVisibilityFormat&>(*format.GetLevelsViewFormat()->GetChild(1));
  EXPECT_FALSE(level5.GetIVFile());
  EXPECT_TRUE(level5.GetIVPrinter());
  EXPECT_FALSE(format.GetLegendVisibilityFormat()->GetIVAll());
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz::test
