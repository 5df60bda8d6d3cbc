#pragma once
// The base of diagram windows: a list of charts of which one is current, the
// commands copy, save, print and close (buttons at the bottom left, keys and
// the charts' pop-up menu), and a table whose rows draw the charts, through
// which they are printed. A descendant puts its charts into ContentArea(),
// appends them to Charts() and then calls SelectStoredChart().
#include <QAction>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/gui/base_form.h"

class QMenu;
class QVBoxLayout;

namespace hqz {

class TCanvas;
class TComponent;
class TCustomQKDBRecord;
class TDBTabDataEx;
class TEventStringField;
class TQKChartView;
class TQKDBRecord;
class TStreamableObject;
struct TRect;

// How a diagram window asks for the picture file name; tests replace it.
// FileName comes preset and becomes the chosen name; false when cancelled.
struct TDiagramHooks {
  std::function<bool(QWidget* parent, std::string& fileName)> AskPictureFileName;
};
TDiagramHooks& DiagramHooks();

class TF_CustomDiagram : public TdxBar_Form {
  Q_OBJECT
 public:
  // Name is the window's name: its placement and chart index are stored under it.
  TF_CustomDiagram(QWidget* owner, const std::string& name);
  ~TF_CustomDiagram() override;

  // The charts in page order (not owned: they are the window's widgets).
  std::vector<TQKChartView*>& Charts() { return charts_; }
  // -1 while there is none.
  int ChartIndex() const { return chartIndex_; }
  TQKChartView* CurrentChart() const;
  // Takes i when it differs from the index and names a chart; the chart then
  // gets the window's pop-up menu.
  void SetCurrentChart(int i);
  // The index read from the settings ("Index" under the name + "\Chart").
  int StoredChartIndex() const { return storedIndex_; }
  // The stored index when it names a chart, else the first chart.
  void SelectStoredChart();

  // Where the descendant puts its content, above the buttons.
  QWidget* ContentArea() const { return content_; }

  QPushButton* BitBtn1() const { return bitBtn1_; }
  QPushButton* BitBtn2() const { return bitBtn2_; }
  QPushButton* BitBtn3() const { return bitBtn3_; }
  QPushButton* BitBtn4() const { return bitBtn4_; }
  QAction* act_Copy() const { return actCopy_; }
  QAction* act_Save() const { return actSave_; }
  QAction* act_Print() const { return actPrint_; }
  QAction* act_Close() const { return actClose_; }
  QMenu* dxBarPopupMenu() const { return popupMenu_; }

  TQKDBRecord& R_Diagram() const { return *rDiagram_; }
  TEventStringField& PF_Diagram() const { return *pfDiagram_; }
  TDBTabDataEx& DBTabData() const { return *dbTabData_; }
  // The owner of the window's records and fields, and the object of its chart rows.
  TComponent& DataOwner() const { return *data_; }

  // ---- handlers ----
  // Copy the current chart to the clipboard as SVG with a bitmap beside it.
  void act_CopyExecute();
  // Ask for a file name (SVG or BMP) and write the current chart to it.
  void act_SaveExecute();
  // The print preview of the table.
  void act_PrintExecute();
  void act_CloseExecute();
  // Copy, save and print are enabled while a current chart is visible.
  void act_CopyUpdate();

  // The table: one row per chart, of R_Diagram with DataOwner() as object,
  // 20 print lines each, drawn by drawing the chart into the cell. A
  // descendant that puts rows before the charts overrides these.
  virtual int32_t DBTabDataGetCount();
  virtual void DBTabDataGetRowRecordAndObject(int32_t row, TCustomQKDBRecord*& record, TStreamableObject*& object);
  virtual int32_t DBTabDataGetRowPrnLinesNo(int32_t row);
  // Chart Row into the rectangle; false (default drawing) for another row.
  virtual bool DBTabDataOwnerDrawCell(TCanvas& canvas, int32_t row, const TRect& rect);
  // The chart a table row draws, or none.
  virtual TQKChartView* ChartOfRow(int32_t row) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildActions();
  void BuildTable();
  void FormCreate();
  void FormDestroy();
  QSize PictureSize() const;

  std::string name_;
  std::vector<TQKChartView*> charts_;
  int chartIndex_ = -1;
  int storedIndex_ = 0;
  QWidget* content_ = nullptr;
  QPushButton* bitBtn1_ = nullptr;
  QPushButton* bitBtn2_ = nullptr;
  QPushButton* bitBtn3_ = nullptr;
  QPushButton* bitBtn4_ = nullptr;
  QAction* actCopy_ = nullptr;
  QAction* actSave_ = nullptr;
  QAction* actPrint_ = nullptr;
  QAction* actClose_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  std::unique_ptr<TComponent> data_;
  TQKDBRecord* rDiagram_ = nullptr;
  TEventStringField* pfDiagram_ = nullptr;
  TDBTabDataEx* dbTabData_ = nullptr;
};

}  // namespace hqz
