#pragma once
// The fixture of the project document's tests: the program-wide values
// reset, the texts loaded, recording message boxes, the stand-ins in every
// module slot, a document over them with a recording window side, and a
// folder of its own.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "core/stream/project_file_kinds.h"
#include "project/document/project_document.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "records/lookups/lookup_group.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {

// Answers the document's questions from its queues and records the rest.
class TRecordingDocumentUi : public IProjectDocumentUi {
 public:
  int AskSaveCurrent(const std::string& text) override {
    Questions.push_back(text);
    // A question asked again and again is a fault, not a wait for the user.
    if (Questions.size() > kMaxQuestions) {
      ADD_FAILURE() << "the save question was asked " << Questions.size() << " times";
      return idCancel;
    }
    if (SaveAnswers.empty()) return SaveAnswer;
    const int answer = SaveAnswers.front();
    SaveAnswers.pop_front();
    return answer;
  }
  bool SelectFile(const TDocumentFileDialog& dialog, std::string& fileName) override {
    Dialogs.push_back(dialog);
    StartNames.push_back(fileName);
    std::deque<std::string>& chosen = dialog.Save ? SaveAsFiles : ChosenFiles;
    if (chosen.empty()) return false;
    fileName = chosen.front();
    chosen.pop_front();
    return true;
  }
  bool EditOptions(TFontObject& /*font*/) override { return false; }
  void TableFontChanged() override {}
  void SetCaption(const std::string& caption) override { Caption = caption; }
  void AddRecentFile(const std::string& fileName) override { Recent.push_back("+" + fileName); }
  void RemoveRecentFile(const std::string& fileName) override { Recent.push_back("-" + fileName); }
  void CloseAllWindows() override { ++WindowsClosed; }
  void BeforeProjectWrite() override { ++WriteNotices; }
  void StopAutoSave() override { ++AutoSaveStops; }
  void StartAutoSave() override { ++AutoSaveStarts; }

  static constexpr size_t kMaxQuestions = 10;
  // The answers to the next questions, first in first out; then SaveAnswer.
  std::deque<int> SaveAnswers;
  int SaveAnswer = idNo;
  std::vector<std::string> Questions;
  std::vector<TDocumentFileDialog> Dialogs;
  std::vector<std::string> StartNames;
  // The files chosen in the next open dialogs and save dialogs; none: cancelled.
  std::deque<std::string> ChosenFiles;
  std::deque<std::string> SaveAsFiles;
  std::string Caption;
  std::vector<std::string> Recent;
  int WindowsClosed = 0, WriteNotices = 0, AutoSaveStops = 0, AutoSaveStarts = 0;
};

// A project catalogue kept as the program keeps its catalogues: a look-up
// group, never empty in the file, whose reader passes over damaged data
// without a word.
class TGroupCatalogue : public TProjectCatalogueStandIn {
 public:
  TGroupCatalogue(std::string name, bool withLayerParts) : TProjectCatalogueStandIn(std::move(name), withLayerParts) {}
  void WriteProjectCatalogue(TObjectStream& stream) override { group_.WriteToStream(stream); }
  void ReadProjectCatalogue(TObjectStream& stream) override { group_.ReadFromStream(stream); }

 private:
  TLookUpGroup group_;
};

class TDocumentTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetCatalogGlobals();
    InitProjectFileKinds();
    modules.CatMaterials = &materials;
    modules.CatComponents = &components;
    modules.CatRadiators = &radiators;
    InstallStageStandIns(modules);
    StageLog().Start();
    doc = std::make_unique<TDM_Dat>(modules);
    doc->SetUi(&ui);
    doc->CheckSuspendCount = 0;
  }
  void TearDown() override {
    doc.reset();
    ResetCatalogGlobals();
    TMessageTest::TearDown();
  }

  // A saved empty project named Name in the folder.
  std::string SavedEmptyProject(const std::string& name) {
    doc->New();
    doc->UpdateTitle(dir.File(name));
    doc->SaveToFile();
    return dir.File(name);
  }

  TTempDir dir{"project_document"};
  TGroupCatalogue materials{"DM_CatMat", true}, components{"DM_CatBC", false}, radiators{"DM_CatRad", false};
  TProjectModules modules;
  TRecordingDocumentUi ui;
  std::unique_ptr<TDM_Dat> doc;
};

}  // namespace hqz::test
