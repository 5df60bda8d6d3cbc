#pragma once
// The window of a multilayer component's temperature and vapour-pressure
// diagram: a temperature page and a pressure page, each with the inputs of
// both sides (fields of the multilayer module, kept between openings) and
// its chart; the pressure page shows a message instead of its chart where
// it cannot be drawn. The charts print through the base's table, after a
// row naming the component.
#include <cstdint>
#include <memory>

#include "controls/gui/chart/custom_diagram.h"

class QFrame;
class QWidget;

namespace hqz {

class TBCTPDiagram;
class TCatBCMultylayerItem;
class TDM_CatBCMultyLayer;
class TLabelField;
class TPropertyStringField;
class TQKDBCaptionLabel;
class TQKDBCheckBox;
class TQKDBEdit;
class TQKDBGroupBox;
class TQKDBImage;
class TQKDBShape;
class TQKNotebook;
class TQKTabSetExt;

class TF_BCTPDiagram : public TF_CustomDiagram {
  Q_OBJECT
 public:
  static constexpr int32_t kHelpContext = 62080;
  TF_BCTPDiagram(QWidget* owner, TDM_CatBCMultyLayer& module);
  ~TF_BCTPDiagram() override;

  TQKTabSetExt* QKTabControl;
  TQKNotebook* Notebook;
  QFrame *BevelT, *BevelP;
  TQKChartView *ChartT, *ChartP;
  TQKDBGroupBox *GB_TAirLeft, *GB_TPAirLeft, *GB_TAirRight, *GB_TPAirRight;
  TQKDBEdit *ED_Tit, *ED_Fiit, *ED_Tet;
  TQKDBEdit *PF_Tip, *ED_Fiip, *ED_Tep, *ED_FieP;
  TQKDBCheckBox* CB_ShowTValuesT;
  TQKDBCheckBox *CB_ShowTValuesP, *CB_ShowPiValuesP, *CB_ShowPsValuesP;
  TQKDBCheckBox *CB_ShowTOnP, *CB_ShowPiOnP, *CB_ShowPsOnP, *CB_DrawInSd;
  TQKDBShape* S_TrWarrning;
  TQKDBImage* Img_TrWarrning;
  TQKDBCaptionLabel* L_TrWarrning;
  TQKDBCaptionLabel* L_Warning;
  // The component row of the table: "Symbol:", its symbol, "Opis:", its description.
  TQKDBRecord* R_Diagram0;
  TLabelField *L_symbol, *L_description;
  TPropertyStringField *PF_DisplaySymbol, *PF_Description;

  TBCTPDiagram& Diagram() const { return *diagram_; }
  TCatBCMultylayerItem* Component() const;

  // Keeps the component (not owned), links the component row to it and
  // draws the chart of the current page.
  void ShowComponent(TCatBCMultylayerItem* component);
  // The chart of the current page; nothing without a component.
  void Recalculate();
  void DrawTemperatureChart();
  void DrawPressureChart();
  // Every activation draws both charts, the temperature first.
  void FormActivate();
  // The notebook page and the current chart follow the tab.
  void QKTabControlChange(int32_t tab);

  int32_t DBTabDataGetCount() override;
  void DBTabDataGetRowRecordAndObject(int32_t row, TCustomQKDBRecord*& record, TStreamableObject*& object) override;
  int32_t DBTabDataGetRowPrnLinesNo(int32_t row) override;
  TQKChartView* ChartOfRow(int32_t row) const override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPageT(QWidget& page);
  void BuildPageP(QWidget& page);
  void BuildComponentRow();
  void FormResize();
  // The pressure page's chart or its message, as the last drawing left them.
  void ShowPressureState();

  TDM_CatBCMultyLayer& module_;
  std::unique_ptr<TBCTPDiagram> diagram_;
  QWidget *pageT_ = nullptr, *pageP_ = nullptr;
};

// Shows the diagram of Component (not owned) modally over Owner; the
// window's modal result (Cancel without the multilayer module).
int ShowBCTPDiagram(QWidget* owner, TCatBCMultylayerItem& component);

}  // namespace hqz
