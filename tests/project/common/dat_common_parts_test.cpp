// The common data's part of the project file: the record, the number of
// variables and the four catalogues behind their directory entries, the
// same layout both ways; the old form's variables parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "core/base/codepage.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/values/no_value.h"
#include "core/views/progress.h"
#include "project/common/common_messages.h"
#include "project/common/dat_common_fixture.h"
#include "project/stages/project_modules.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/sub_lookup.h"

namespace hqz::test {
namespace {

// The value is stored as given and is not worked out from the formula, so the caller has to pass a
// matching pair, such as "H*2" with 5.4 for an H of 2.7. The catalogue owns the item; the returned
// pointer is for access only.
TCatVarItem* AddVariable(TVarCat& cat, const std::string& symbol, const std::string& formula, double value) {
  auto item = std::make_unique<TCatVarItem>();
  item->SetSymbol(symbol);
  item->SetFormula(formula);
  item->SetValue(value);
  TCatVarItem* added = item.get();
  cat.InsertItem(std::move(item));
  return added;
}

// Keeps the catalogue's order and any repeated symbols, so a comparison with an expected list also
// finds wrong order and duplicates.
std::vector<std::string> Symbols(TVarCat& cat) {
  std::vector<std::string> symbols;
  for (int32_t i = 0; i < cat.GetCount(); ++i) symbols.push_back(cat.GetItemAt(i)->GetSymbol());
  return symbols;
}

// The positions recorded in parts count from the start of the returned bytes, so the two belong
// together: a reader has to get these bytes unchanged, along with the same directory.
std::string WritePart(TDM_DatCommon& module, TRecordingParts& parts) {
  auto stream = TObjectStream::CreateMemory();
  module.WritePart(*stream, parts);
  return stream->MemoryData();
}

using DatCommonPartsTest = TDatCommonTest;

// A saved new project with its name, place and designer passes the data check,
// before the first calculation and after it: the calculation date is the
// run's, the second name line, the address and the one-pipe share may stay
// blank. The radiator copies hold the fields' defaults.
TEST_F(DatCommonPartsTest, ANewProjectWithItsNamePlaceAndDesignerPassesItsCheck) {
  common->PF_ProjectName1->SetAsString("Dom");
  common->PF_Place1->SetAsString("Kraków");
  common->PF_Designer->SetAsString("Jan");
  common->PF_DataFileName->SetAsString("dom.hxd");  // the document names its file
  EXPECT_EQ(common->RadHasTV, 1);
  EXPECT_EQ(common->RadTs, 80);
  // The first pass has no calculation date, as before the first run; the second has an arbitrary
  // one. Both have to pass the same check.
  for (const double calcDate : {kNoValueFloat, 46000.5}) {
    SCOPED_TRACE(calcDate);
    common->PF_CalcDataTime->SetAsFloat(calcDate);
    EXPECT_EQ(common->PF_CalcDataTime->GetAsFloat(), calcDate);
    TErrorsWriter writer;
    bool ok = false;
    // The result of CheckData1 is carried out through ok, because the callback itself returns
    // nothing.
    writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter&) { ok = common->CheckData1(); }, nullptr);
    EXPECT_TRUE(ok);
    // Turns each reported error into a failure with its own text, so a broken default shows which
    // field was rejected and not just that the check failed.
    for (int32_t i = 0; i < writer.Count(); ++i) ADD_FAILURE() << writer.Item(i)->GetText();
  }
}

TEST_F(DatCommonPartsTest, ModuleTakesTheCommonSlotWhileItExists) {
  EXPECT_EQ(ProjectModules().Common, common.get());
  EXPECT_EQ(DM_DatCommon(), common.get());
  EXPECT_EQ(common->StageName(), "DM_DatCommon");
  // Kept for comparing addresses only; after the reset the object is gone and the pointer must not
  // be followed.
  const ICommonDataStages* const module = common.get();
  common.reset();
  EXPECT_NE(ProjectModules().Common, module);
  EXPECT_EQ(DM_DatCommon(), nullptr);
}

// Made before the catalogue modules, as the program makes it, the module's
// fields take those modules' lists once they exist, and none after they are
// freed.
TEST_F(DatCommonPartsTest, TheFieldsTakeTheListsOfTheCatalogueModulesMadeAfterIt) {
  // The fixture made the catalogue modules before the common module, so both are dropped and the
  // common module is made again alone to get the opposite order.
  common.reset();
  FreePhysicsModules();
  common = std::make_unique<TDM_DatCommon>();
  // The lambda reads the fields at each call, so the same four links can be compared before the
  // modules exist, after linking and after they are freed.
  const auto links = [this] {
    return std::vector<const TComponent*>{common->PF_ClimatZone->GetLookUp(), common->PF_RadDisplaySymbol->GetCat(),
                                          common->PF_RadBeta2->GetLookUp(), common->PF_RadConn->GetLookUp()};
  };
  const std::vector<const TComponent*> none(4, nullptr);
  EXPECT_EQ(links(), none);
  CreatePhysicsModules();
  // Called after the modules exist, as it is their lists that the fields are to take.
  common->LinkLookUps();
  EXPECT_EQ(links(), (std::vector<const TComponent*>{DM_CatBC()->SLUp_ClimatZone, &DM_CatRad()->Cat(),
                                                     &DM_CatRad()->LUp_Beta2(), &DM_CatRad()->LUp_ConnTypes()}));
  // Freeing the modules has to reset the links to null; a field that kept its list would point at
  // a destroyed object.
  FreePhysicsModules();
  EXPECT_EQ(links(), none);
  // Made again so that the fixture's TearDown finds the modules it frees.
  CreatePhysicsModules();
}

TEST_F(DatCommonPartsTest, PartRoundTripsTheRecordAndTheFourCatalogues) {
  common->PF_ProjectName1->SetAsString("Dom jednorodzinny");
  common->PF_Place1->SetAsString("Gdynia");
  common->PF_Designer->SetAsString("J. Kowalski");
  common->PF_ClimatZone->SetAsInteger(4);
  common->PF_RadTs->SetAsFloat(70);
  AddVariable(common->VarTemp(), "TW", "21", 21);
  AddVariable(common->VarDim(), "H", "2,7", 2.7);
  AddVariable(common->VarDim(), "L", "H*2", 5.4);
  AddVariable(common->VarGlobal(), "PROC", "12", 12);
  AddVariable(common->VarQpower(), "Q1", "1500", 1500);
  // Counted from the catalogues and not written as 5, because the temperatures also hold
  // predefined variables besides the one added here.
  const size_t variables = static_cast<size_t>(common->VarTemp().GetCount() + common->VarDim().GetCount() +
                                               common->VarGlobal().GetCount() + common->VarQpower().GetCount());

  TRecordingParts parts;
  const std::string bytes = WritePart(*common, parts);
  EXPECT_EQ(parts.Parts(), (std::vector<int32_t>{170, 180, 190, 200}));
  // Rising positions show that each catalogue was written after its own entry was recorded and
  // that none of them took up zero bytes before the next entry.
  for (size_t i = 1; i < parts.Entries.size(); ++i) EXPECT_GT(parts.Entries[i].second, parts.Entries[i - 1].second);
  EXPECT_DOUBLE_EQ(ApplProgress().Total, static_cast<double>(variables));

  // The record's values come first, then the number of variables; the
  // first directory entry follows right after it.
  auto values = TObjectStream::CreateMemory();
  common->R_Data().StoreValues(*values);
  const std::string record = values->MemoryData();
  // The 8 bytes are the number of variables, stored as a double, and the catalogues still have to
  // follow, hence strictly greater.
  ASSERT_GT(bytes.size(), record.size() + 8);
  EXPECT_EQ(bytes.substr(0, record.size()), record);
  auto in = TObjectStream::CreateMemory(bytes);
  in->SetPosition(static_cast<int64_t>(record.size()));
  EXPECT_DOUBLE_EQ(in->ReadDouble(), static_cast<double>(variables));
  EXPECT_EQ(parts.Entries[0].second, static_cast<int64_t>(record.size() + 8));

  TDM_DatCommon other;
  other.Clear();
  // Writing left the total at the same number, so without this reset the check after reading would
  // pass even if reading set nothing.
  ApplProgress().Total = 0;
  auto read = TObjectStream::CreateMemory(bytes);
  other.ReadPart(*read, parts);
  // Ending exactly at the last byte shows that the reader takes in as much as the writer put out,
  // with nothing left over.
  EXPECT_EQ(read->GetPosition(), static_cast<int64_t>(bytes.size()));
  EXPECT_DOUBLE_EQ(ApplProgress().Total, static_cast<double>(variables));
  EXPECT_EQ(other.PF_ProjectName1->GetAsString(), "Dom jednorodzinny");
  EXPECT_EQ(other.PF_Place1->GetAsString(), "Gdynia");
  EXPECT_EQ(other.PF_ClimatZone->GetAsInteger(), 4);
  EXPECT_DOUBLE_EQ(other.PF_RadTs->GetAsFloat(), 70);
  // The other module was cleared on its own and got its own creation date then, so equality means
  // that the date came from the file.
  EXPECT_DOUBLE_EQ(other.PF_CreationDateTime->GetAsFloat(), common->PF_CreationDateTime->GetAsFloat());
  // Equal lists mean that reading neither loses a predefined variable nor adds it a second time to
  // those the cleared module may already hold.
  EXPECT_EQ(Symbols(other.VarTemp()), Symbols(common->VarTemp()));
  EXPECT_EQ(Symbols(other.VarDim()), (std::vector<std::string>{"H", "L"}));
  EXPECT_EQ(Symbols(other.VarGlobal()), (std::vector<std::string>{"PROC"}));
  EXPECT_EQ(Symbols(other.VarQpower()), (std::vector<std::string>{"Q1"}));
  EXPECT_EQ(other.VarDim().VariableAt(1)->GetFormula(), "H*2");

  TRecordingParts again;
  // Writing the read module again has to give the same bytes and positions, which also covers the
  // fields and items not compared one by one above.
  EXPECT_EQ(WritePart(other, again), bytes);
  EXPECT_EQ(again.Entries, parts.Entries);
}

TEST_F(DatCommonPartsTest, ReadingRunsNoChangeHandlersAndKeepsTheFileNameWritable) {
  int checks = 0;
  common->OnCheckAllData = [&checks] { ++checks; };
  common->PF_ClimatZone->SetAsInteger(kClimatZoneOther);
  common->PF_DataFileName->SetAsString("dom.hxd");
  // Setting the fields may itself have asked for checks, so the count starts again here. From this
  // point it covers writing, clearing and reading, and has to stay at 0.
  checks = 0;
  TRecordingParts parts;
  const std::string bytes = WritePart(*common, parts);
  common->Clear();
  auto in = TObjectStream::CreateMemory(bytes);
  common->ReadPart(*in, parts);
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(common->PF_DataFileName->GetAsString(), "dom.hxd");
  EXPECT_FALSE(common->PF_DataFileName->GetReadOnly());
}

TEST_F(DatCommonPartsTest, ThreeVariablesTeKeepOnlyTheFirst) {
  // Removes the predefined variables, so the list written holds exactly the four added below.
  common->VarTemp().Clear();
  AddVariable(common->VarTemp(), "TE", "-20", -20);
  AddVariable(common->VarTemp(), "TW", "20", 20);
  AddVariable(common->VarTemp(), "TE", "-16", -16);
  // This second repeat stands right behind the first one on purpose: a loop that removes an item
  // and then steps on would skip it and leave a TE in the list.
  AddVariable(common->VarTemp(), "TE", "-24", -24);
  TRecordingParts parts;
  const std::string bytes = WritePart(*common, parts);
  TDM_DatCommon other;
  auto in = TObjectStream::CreateMemory(bytes);
  other.ReadPart(*in, parts);
  EXPECT_EQ(Symbols(other.VarTemp()), (std::vector<std::string>{"TE", "TW"}));
  // The formula tells which TE survived: -20 is the first, while the removed ones had -16 and -24.
  EXPECT_EQ(other.VarTemp().VariableAt(0)->GetFormula(), "-20");
}

TEST_F(DatCommonPartsTest, DamagedRecordFailsTheRead) {
  TRecordingParts parts;
  std::string bytes = WritePart(*common, parts);
  // Cuts the stream to a third of its length while the directory keeps its old positions, so
  // reading runs out of data and has to fail with the stream's own exception.
  bytes.resize(bytes.size() / 3);
  auto in = TObjectStream::CreateMemory(bytes);
  EXPECT_THROW(common->ReadPart(*in, parts), EStreamError);
}

// The old form: the variables parts of temperatures, dimensions and global
// variables as 16-bit collections behind their directory entries.
class DatCommonOldFormTest : public TDatCommonTest {
 protected:
  // Builds the bytes and the matching directory together: an entry with the current position goes
  // in just before each part. The integer in front keeps the first part from beginning at position
  // 0, so a reader that ignores the directory would go wrong.
  std::string OldFile(TRecordingParts& parts, bool damageGlobals) {
    auto s = TObjectStream::CreateMemory();
    s->WriteInteger(0);  // what stands before the parts
    TVarCat temp, dim, global;
    AddVariable(temp, "TW", "20", 20);
    AddVariable(dim, "H", "3", 3);
    AddVariable(global, "K", "7", 7);
    const std::pair<TVarCat*, int32_t> cats[] = {{&temp, 170}, {&dim, 180}, {&global, 190}};
    for (const auto& [cat, part] : cats) {
      parts.Entries.emplace_back(part, s->GetPosition());
      // The damage works because the global variables are the last part: the count promises one
      // item and the stream ends there. With another part behind it, the reader would take that
      // part's bytes for the item.
      if (damageGlobals && part == 190) {
        s->WriteInteger(1);  // a count with nothing behind it
        continue;
      }
      cat->StoreToStream16(*s);
    }
    return s->MemoryData();
  }
};

TEST_F(DatCommonOldFormTest, ReadsTheThreeVariablesParts) {
  TRecordingParts parts;
  const std::string bytes = OldFile(parts, false);
  auto in = TObjectStream::CreateMemory(bytes);
  common->ReadOldFormatPart(*in, parts);
  EXPECT_EQ(Symbols(common->VarTemp()), (std::vector<std::string>{"TW"}));
  EXPECT_EQ(Symbols(common->VarDim()), (std::vector<std::string>{"H"}));
  EXPECT_EQ(Symbols(common->VarGlobal()), (std::vector<std::string>{"K"}));
  // The old form has no part for this catalogue, so it has to be empty after the read.
  EXPECT_EQ(common->VarQpower().GetCount(), 0);
  // A readable old file is taken in without any message to the user.
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(DatCommonOldFormTest, UnreadablePartEmptiesTheModuleAndNamesThePart) {
  // Set beforehand so that the blank name checked below shows the module was emptied, and not
  // merely that the old form holds no name.
  common->PF_ProjectName1->SetAsString("Stary projekt");
  TRecordingParts parts;
  const std::string bytes = OldFile(parts, true);
  auto in = TObjectStream::CreateMemory(bytes);
  // The failure is reported in a message box and does not leave the method as an exception, so a
  // caller cannot learn of it from a catch.
  EXPECT_NO_THROW(common->ReadOldFormatPart(*in, parts));
  // The temperatures and dimensions were readable, but one bad part empties them too; no half-read
  // project remains.
  EXPECT_EQ(common->VarTemp().GetCount() + common->VarDim().GetCount() + common->VarGlobal().GetCount(), 0);
  EXPECT_EQ(common->PF_ProjectName1->GetAsString(), "");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  // Message texts are in code page 1250, so the Polish words searched for have to be converted
  // first. The number 190 is that of the damaged part, not of the first one read.
  EXPECT_NE(boxes.LastText().find(ToCp1250("(część 190 pliku)")), std::string::npos) << boxes.LastText();
}

}  // namespace
}  // namespace hqz::test
