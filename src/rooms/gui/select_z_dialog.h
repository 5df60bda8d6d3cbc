#pragma once
// The dialog of a window's shading factor ("Współczynnik zacienienia Z"):
// the three kinds of shading, the dimensions and the factor of the shading
// record R_Zac over a copy of the component's shading object, and the
// picture of the kind chosen.
#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

class QPushButton;

namespace hqz {

class TDatZac;
class TQKDBCheckBox;
class TQKDBEdit;
class TQKNotebook;
class TZacRecord;

class TF_SelectZ : public QDialog {
  Q_OBJECT
 public:
  // The picture pages.
  static constexpr int32_t kPageLogia = 0, kPageBalkon = 1, kPageBudynek = 2, kPageNone = 3;

  // Edits Zac (a copy the caller keeps) through Record.
  TF_SelectZ(QWidget* parent, const TZacRecord& record, TDatZac& zac);
  ~TF_SelectZ() override;

  TQKDBCheckBox *CB_Logia, *CB_Balkon, *CB_Budynek;
  TQKDBEdit *ED_L, *ED_L1, *ED_L2, *ED_L3, *ED_H, *ED_Alfa, *ED_Z;
  TQKNotebook* Notebook1;
  QPushButton *Btn_Ok, *Btn_Cancel;

  // The page of the current choice: loggia, balcony, neighbouring building, else none.
  int32_t ChoicePage() const;
  void CB_LogiaClick();
  void CB_BalkonClick();
  void CB_BudynekClick();
  // OK: every control of R_Zac accepts its text, the values are taken and
  // the dialog closes with OK; else it stays.
  void Btn_OkClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The read-only fields of R_Zac shown anew.
  void RefreshResults();
  // The page of a kind box after its click: Page when checked (Other
  // cleared first), else the page of the remaining choice.
  void KindClicked(bool checked, int32_t page, void (TDatZac::*clearOther)(bool));

  const TZacRecord& record_;
  TDatZac& zac_;
};

// The dialog over a copy of Zac placed next to Near; on OK the copy's
// values go to Zac and ForZ becomes ">" + Z + "<" (Z as its field shows
// it); false on Cancel.
bool SelectZ(QWidget* near, TDatZac& zac, std::string& forZ);

}  // namespace hqz
