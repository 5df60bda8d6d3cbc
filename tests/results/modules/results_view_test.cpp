// The results views in the project file: the view switches by name, then
// the two report section choices; a damaged choice is reset in place and the
// project keeps its catalogues, read through the directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "project/document/document_test.h"
#include "records/base/value_tags.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "results/modules/res_module.h"

namespace hqz::test {
namespace {

// ViewBytes writes the names in this order, so the order is part of the bytes the tests compare.
// The first entry is the one switch whose value ViewBytes varies.
const char* const kSwitches[] = {"PF_PrnResGlobal",    "PF_PrnResEoBal", "PF_PrnResEoLoss",   "PF_PrnResEoGain",
                                 "PF_PrnResBCSet",     "PF_PrnResBC",    "PF_PrnResRoomsSet", "PF_PrnResRooms",
                                 "PF_PrnResRadiators", "PF_PrnResForCO", "PF_PrnResErrList"};

// The switches by name with their values, then both choices empty.
std::string ViewBytes(bool firstSwitch) {
  auto stream = TObjectStream::CreateMemory();
  // The count must equal the number of names in kSwitches; a switch added there needs this number
  // raised too.
  stream->WriteInteger(11);
  for (const char* name : kSwitches) {
    stream->WriteStr(name);
    // Comparing pointers is enough here, because name is taken from kSwitches itself. With
    // firstSwitch false, PF_PrnResGlobal gets 0 and the other ten get 1; with true all eleven get
    // 1.
    WriteTaggedValue(*stream, {vtBoolean, int64_t{name != kSwitches[0] || firstSwitch}});
  }
  // Two zero counts of four bytes each end the views. The tests below rely on these last 8 bytes
  // when they cut the choices off or damage them.
  stream->WriteInteger(0);
  stream->WriteInteger(0);
  return stream->MemoryData();
}

std::string Saved(TDM_Res& res) {
  auto stream = TObjectStream::CreateMemory();
  res.SaveResultsView(*stream);
  return stream->MemoryData();
}

TEST(ResultsViewTest, TheSwitchesAreWrittenByNameThenTheEmptyChoices) {
  TDM_Res res;
  // This also pins the defaults: a new TDM_Res has every switch on and both choices empty.
  EXPECT_EQ(Saved(res), ViewBytes(true));
  res.PF_PrnResGlobal->SetAsBoolean(false);
  const std::string bytes = Saved(res);
  EXPECT_EQ(bytes, ViewBytes(false));
  TDM_Res other;
  auto stream = TObjectStream::CreateMemory(bytes);
  other.LoadResultsView(*stream);
  // Ending exactly at the end shows that the load consumed both choice counts as well as the
  // switches.
  EXPECT_EQ(stream->GetPosition(), stream->GetSize());
  EXPECT_FALSE(other.PF_PrnResGlobal->GetAsBoolean());
  EXPECT_TRUE(other.PF_PrnResErrList->GetAsBoolean());
  EXPECT_TRUE(other.ViewSettingsReadWhole());
}

// Files before 4.60 end the views before the choices.
TEST(ResultsViewTest, FilesBefore460HaveNoChoices) {
  TDM_Res res;
  const std::string bytes = Saved(res);
  for (const int version : {-2, -3, -4}) {
    SCOPED_TRACE(version);
    // Saved writes the choices too, so dropping the last 8 bytes leaves only the switches. The
    // version has to be set before the load, which would otherwise look for the two missing
    // counts.
    auto stream = TObjectStream::CreateMemory(bytes.substr(0, bytes.size() - 8));
    stream->Version = version;
    res.LoadResultsView(*stream);
    EXPECT_EQ(stream->GetPosition(), stream->GetSize());
    EXPECT_TRUE(res.ViewSettingsReadWhole());
  }
}

// A catalogue of names that the project keeps.
class TNamesCatalogue : public TProjectCatalogueStandIn {
 public:
  using TProjectCatalogueStandIn::TProjectCatalogueStandIn;
  void WriteProjectCatalogue(TObjectStream& stream) override {
    stream.WriteInteger(static_cast<int32_t>(Names.size()));
    for (const std::string& name : Names) stream.WriteStr(name);
  }
  void ReadProjectCatalogue(TObjectStream& stream) override {
    const int32_t count = stream.ReadInteger();
    // The count comes from the file, so it is checked before the loop runs on it. The names gather
    // in a local list and replace Names only after the last one is read, so a read that raises
    // leaves the earlier list.
    stream.CheckCount(count, 2);
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) names.push_back(stream.ReadStr());
    Names = names;
  }
  std::vector<std::string> Names;
};

class DamagedChoiceTest : public TDocumentTest {
 protected:
  // Calls TMessageTest::SetUp directly, not that of TDocumentTest, because the document is built
  // here over this fixture's own res and names. Their slots in modules must be filled before
  // TDM_Dat is constructed from it.
  void SetUp() override {
    TMessageTest::SetUp();
    ResetCatalogGlobals();
    InitProjectFileKinds();
    modules.CatMaterials = &names;
    modules.CatComponents = &components;
    modules.CatRadiators = &radiators;
    modules.Results = &res;
    InstallStageStandIns(modules);
    doc = std::make_unique<TDM_Dat>(modules);
    doc->SetUi(&ui);
    doc->CheckSuspendCount = 0;
  }

  static std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  TDM_Res res;
  TNamesCatalogue names{"DM_CatMat", true};
};

// A damaged choice is reset without a word; damaged views before it cost the
// settings (told) but never the catalogues, which the directory finds. Saved
// again, the file is whole.
TEST_F(DamagedChoiceTest, DamagedResultsViewsKeepTheCatalogues) {
  struct TCase {
    const char* Name;
    size_t Offset;  // from the start of the results views
    bool SettingsLost;
  };
  // The document's res has its defaults when the project is saved, so these bytes occur in the
  // file and serve to locate the views.
  const std::string view = ViewBytes(true);
  // Each offset picks one byte of a four-byte count, stored low byte first. At size - 8 or size -
  // 4 a zero count becomes 5; at 2 the switch count 11 becomes 11 + 5 * 65536 = 327691.
  const TCase cases[] = {{"the first choice holds sections", view.size() - 8, false},
                         {"the second choice holds sections", view.size() - 4, false},
                         {"more switches than the file holds", 2, true}};
  const std::vector<std::string> kept = {"Cegła pełna", "Beton"};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    names.Names = kept;
    const std::string file = SavedEmptyProject("dom.hxd");
    std::string bytes = Bytes(file);
    const size_t at = bytes.find(view);
    ASSERT_NE(at, std::string::npos);
    // One byte is overwritten and none added, so the catalogues stay at the positions the
    // directory gives.
    bytes[at + c.Offset] = 5;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    // Emptied so that the names found after opening can only have come from the file.
    names.Names.clear();
    boxes.Clear();
    doc->OpenFile(file, true);
    EXPECT_TRUE(doc->Loaded);
    EXPECT_EQ(names.Names, kept);
    if (c.SettingsLost) {
      ASSERT_EQ(boxes.Calls.size(), 1u);
      // rfind with position 0 matches only at the start, so the message has to begin with this
      // text.
      EXPECT_EQ(boxes.LastText().rfind(ToCp1250("Ustawienia pliku danych"), 0), 0u) << boxes.LastText();
    } else {
      EXPECT_FALSE(res.ViewSettingsReadWhole());
      EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
    }

    boxes.Clear();
    doc->SaveToFile();
    // Finding the whole block again shows that the reset left every switch on and both choices
    // empty, also when the settings were lost.
    EXPECT_NE(Bytes(file).find(view), std::string::npos);
    names.Names.clear();
    doc->OpenFile(file, true);
    EXPECT_TRUE(res.ViewSettingsReadWhole());
    EXPECT_EQ(names.Names, kept);
    EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
  }
}

}  // namespace
}  // namespace hqz::test
