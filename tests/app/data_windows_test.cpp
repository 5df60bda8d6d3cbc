// The project's data windows in the started program: the rooms window
// refused while required global data are missing (the question lists them
// and Yes opens the global data), and a diagnostic chosen in the
// diagnostics window opening the window that fixes it in the data
// container.
#include "project/document/data_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "catalog/variables/var_select.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/checks/error_item.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_ids.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/global/dat_global.h"
#include "project/gui/global/global_container.h"
#include "project/gui/global/global_windows.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "shell/err_data.h"
#include "shell/err_file_data.h"
#include "shell/errors_module.h"
#include "shell/gui/actions.h"
#include "shell/gui/data_container.h"
#include "shell/gui/diagnostics_window.h"
#include "shell/gui/err_list.h"
#include "shell/gui/main_window.h"
#include "started_program.h"

namespace hqz {
namespace {

// The program's own windows throughout: the global data window, the
// rooms window, the schedules and the materials in the data container.
class DataWindows : public test::TStartedProgramTest {
 protected:
  DataWindows() : TStartedProgramTest("hqz_data_windows") {}
  void SetUp() override {
    TStartedProgramTest::SetUp();
    boxes_ = std::make_unique<TRecordingMessageBoxes>(idYes);
    window_ = CreateMainWindow();
    main_ = dynamic_cast<TF_Main*>(window_.get());
    ASSERT_NE(main_, nullptr);
    main_->resize(1000, 700);
    main_->show();
    // The first paint starts a new project and opens the global data.
    main_->FormPaint();
    QApplication::processEvents();
  }
  void TearDown() override {
    window_.reset();
    boxes_.reset();
    TStartedProgramTest::TearDown();
  }

  void Run(const char* command) {
    TActionBase* action = main_->Command(command);
    ASSERT_NE(action, nullptr) << command;
    action->ExecuteFor(nullptr);
    QApplication::processEvents();
  }

  int32_t ShownId() const { return main_->DataContainer() ? main_->DataContainer()->ShownId : -1; }

  // The global data window docked in the data container, or none.
  TF_DatGlobalContainer* DockedGlobalData() const {
    TF_DatGlobalContainer* window = GlobalDataWindow();
    const TF_MDIDataContainer* container = main_->DataContainer();
    return window && container && window->parentWidget() == container->Panel() ? window : nullptr;
  }

  // The item chosen in the diagnostics window (Enter on its row).
  void ChooseInDiagnostics(std::unique_ptr<TErrorItem> item) {
    TDM_Dat& doc = *DM_Dat();
    doc.ErrFileData().Clear();
    doc.ErrFileData().AddItem(std::move(item));
    doc.ErrFileData().NotifyChanged();
    TF_Diagnostics* diagnostics = ShowDiagnosticsWindow(doc.ErrListData(), main_->MdiArea());
    QApplication::processEvents();
    diagnostics->List()->GoToRow(0);
    diagnostics->List()->ShowCurrentError();
    QApplication::processEvents();
  }

  std::unique_ptr<TRecordingMessageBoxes> boxes_;
  std::unique_ptr<QWidget> window_;
  TF_Main* main_ = nullptr;
};

TEST_F(DataWindows, MissingGlobalDataRefuseTheRoomsWindowUntilTheyAreFilled) {
  // A new project with every global datum the rooms need but the two ground levels.
  TDM_DatGlobalHQZ& global = *DM_DatGlobalHQZ();
  global.PF_DefBuildingType->SetAsInteger(1);
  global.PF_DefConstrType->SetAsInteger(1);
  global.PF_DefTight->SetAsInteger(1);
  global.PF_DefN50->SetAsFloat(3);
  global.PF_ScreeningClass->SetAsInteger(1);
  global.PF_DefHeatImpairmentdT->SetAsFloat(3);
  global.PF_DefHeatingTime->SetAsFloat(2);
  TCustomQKField* missing[] = {global.PF_GroundLevel, global.PF_GroundWaterLevel};
  for (TCustomQKField* field : missing) field->SetText("");
  boxes_->Answer = idNo;
  Run("act_DataRoom");

  // The question: text 1159, a blank line, each missing field on a line of
  // its own after two blanks, a blank line and text 1160.
  ASSERT_EQ(boxes_->Calls.size(), 1u);
  const TErrData& items = DM_Errors()->ItemErrData();
  ASSERT_EQ(items.Count(), 2);
  EXPECT_EQ(boxes_->Calls[0].Text, LoadStr(1159) + "\r\n\r\n  " + items.GetItem(0)->GetText() + "\r\n  " +
                                       items.GetItem(1)->GetText() + "\r\n\r\n" + LoadStr(1160));
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(items.GetItem(i)->ErrorType, 130);
    EXPECT_EQ(items.GetItem(i)->FieldId, static_cast<int32_t>(missing[i]->GetGlobalId2()));
    EXPECT_EQ(items.GetItem(i)->GetText().rfind(
                  std::string("Dane ogólne, pole '!B"_cp) + missing[i]->GetCaptionForError() + "!b':", 0),
              0u)
        << items.GetItem(i)->GetText();
  }
  EXPECT_EQ(boxes_->Calls[0].Flags & 0xF, static_cast<uint32_t>(mbYesNo));
  // No: the rooms stay refused, the data container that was to hold them
  // is closed and nothing else opens.
  EXPECT_EQ(main_->DataContainer(), nullptr);
  EXPECT_EQ(GlobalDataWindow(), nullptr);

  // Yes opens the global data in the data container in place of the rooms.
  boxes_->Answer = idYes;
  boxes_->Clear();
  Run("act_DataRoom");
  EXPECT_EQ(boxes_->Calls.size(), 1u);
  EXPECT_NE(DockedGlobalData(), nullptr);
  EXPECT_EQ(ShownId(), kDataGlobal);
  EXPECT_TRUE(main_->Command("act_DataGlobal")->isChecked());

  // Filled, the rooms window opens in the data container.
  global.PF_GroundLevel->SetAsFloat(120);
  global.PF_GroundWaterLevel->SetAsFloat(115);
  boxes_->Clear();
  Run("act_DataRoom");
  EXPECT_TRUE(boxes_->Calls.empty()) << boxes_->LastText();
  EXPECT_EQ(ShownId(), kDataRooms);
  EXPECT_NE(main_->DataContainer()->GetContainedWindow(), nullptr) << "the rooms window is in the container";
  EXPECT_EQ(GlobalDataWindow(), nullptr);
  QApplication::processEvents();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(main_->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/data_windows_rooms.png"));
  EXPECT_TRUE(main_->Command("act_DataRoom")->isChecked());
}

TEST_F(DataWindows, AChosenDiagnosticOpensTheWindowThatFixesIt) {
  // 130: the global data window in the data container, the field on its page focused.
  Run("M_CatSchedule");
  ASSERT_EQ(ShownId(), kDataSchedules);
  TDM_DatGlobalHQZ& global = *DM_DatGlobalHQZ();
  const auto fieldId = static_cast<int32_t>(global.PF_GroundLevel->GetGlobalId2());
  ChooseInDiagnostics(TErrorItem::CreateFull(130, -1, 0, fieldId, static_cast<int32_t>(MakeMessageId(6, 1125))));
  EXPECT_EQ(ShownId(), kDataGlobal);
  TF_DatGlobalContainer* window = DockedGlobalData();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->QKTabSet()->TabIndex(), 1);
  EXPECT_EQ(window->focusWidget(), window->WindowAt(1)->findChild<TQKDBEdit*>("ED_GroundLevel"));
  EXPECT_TRUE(main_->Command("act_DataGlobal")->isChecked());
  const QImage global130 = main_->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(global130.save(QString(HQZ_SHOT_DIR) + "/data_windows_global_130.png"));

  // 155: the schedules window in the data container under the schedules
  // button's caption and icon.
  ChooseInDiagnostics(TErrorItem::CreateFull(155, -1, 0, 0, static_cast<int32_t>(MakeMessageId(6, 1125))));
  ASSERT_NE(main_->DataContainer(), nullptr);
  EXPECT_EQ(ShownId(), kDataSchedules);
  EXPECT_EQ(GlobalDataWindow(), nullptr) << "the global data made room for the schedules";
  const QAction* button = main_->Command("M_CatSchedule");
  EXPECT_EQ(main_->DataContainer()->windowTitle(), button->text().remove('&'));
  EXPECT_EQ(main_->DataContainer()->windowIcon().cacheKey(), button->icon().cacheKey());
  EXPECT_NE(main_->DataContainer()->GetContainedWindow(), nullptr) << "the schedules are edited in the container";
  QApplication::processEvents();
  EXPECT_TRUE(main_->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/data_windows_schedules.png"));

  // The closing notes of a calculation lead nowhere.
  ChooseInDiagnostics(TErrorItem::CreateFull(130, -1, 0, 0, static_cast<int32_t>(MakeMessageId(1, 1657))));
  EXPECT_EQ(ShownId(), kDataSchedules);
  EXPECT_EQ(GlobalDataWindow(), nullptr);

  // 145: the materials in the data container under the materials button.
  ChooseInDiagnostics(TErrorItem::CreateFull(145, -1, 0, 0, static_cast<int32_t>(MakeMessageId(6, 1125))));
  EXPECT_EQ(ShownId(), kDataMaterials);
  EXPECT_EQ(main_->DataContainer()->windowTitle(), main_->Command("M_DataMat")->text().remove('&'));
  EXPECT_NE(main_->DataContainer()->GetContainedWindow(), nullptr);

  // 190 while the global data lack what the rooms need: refused, and No leaves nothing open.
  boxes_->Answer = idNo;
  ChooseInDiagnostics(TErrorItem::CreateFull(190, -1, 0, 0, static_cast<int32_t>(MakeMessageId(6, 1125))));
  EXPECT_EQ(boxes_->Calls.size(), 1u);
  EXPECT_EQ(boxes_->Calls.back().Text.rfind(LoadStr(1159), 0), 0u);
  EXPECT_EQ(main_->DataContainer(), nullptr);
}

TEST_F(DataWindows, TheClassicModeShowsTheGlobalDataOnTheirOwn) {
  main_->SetClassicMode(true);
  bool modal = false;
  int32_t tab = -1;
  // Looked at once the modal window runs, and closed.
  QTimer poll;
  poll.setInterval(5);
  int tries = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    TF_DatGlobalContainer* window = GlobalDataWindow();
    if (++tries > 2000) poll.stop();
    if (!window || !window->IsModalRunning()) return;
    poll.stop();
    modal = window->isWindow();
    tab = window->QKTabSet()->TabIndex();
    window->CloseModal(kModalCancel);
  });
  poll.start();
  ChooseInDiagnostics(TErrorItem::CreateFull(136, -1, 0, 0, static_cast<int32_t>(MakeMessageId(6, 1125))));
  EXPECT_TRUE(modal);
  EXPECT_EQ(tab, 5) << "certificate options show on the certificate tab";
  EXPECT_EQ(GlobalDataWindow(), nullptr) << "freed when closed";
  EXPECT_EQ(main_->DataContainer(), nullptr);
}

// The variables of types 105 to 120 open their catalogue's window on the item.
class TRecordingVarWindow : public ICatVarWindow {
 public:
  TCatVarWindowResult ShowCatVar(TDM_CatVar&, const TCatVarWindowRequest& request) override {
    Cats.push_back(request.Cat);
    Items.push_back(request.ErrorItem ? request.ErrorItem->ErrorType : 0);
    return {};
  }
  std::vector<const TVarCat*> Cats;
  std::vector<uint16_t> Items;
};

TEST_F(DataWindows, AVariableDiagnosticOpensItsVariablesWindow) {
  TRecordingVarWindow vars;
  ICatVarWindow* previous = InstallCatVarWindow(&vars);
  TDM_DatCommon& common = *DM_DatCommon();
  for (const uint16_t type : {105, 110, 115, 120})
    ChooseInDiagnostics(TErrorItem::CreateFull(type, -1, 0, 0, static_cast<int32_t>(MakeMessageId(6, 1125))));
  InstallCatVarWindow(previous);
  EXPECT_EQ(vars.Cats, (std::vector<const TVarCat*>{&common.VarTemp(), &common.VarDim(), &common.VarGlobal(),
                                                    &common.VarQpower()}));
  EXPECT_EQ(vars.Items, (std::vector<uint16_t>{105, 110, 115, 120}));
  EXPECT_EQ(ShownId(), kDataGlobal) << "the data container keeps what it showed";
}

}  // namespace
}  // namespace hqz
