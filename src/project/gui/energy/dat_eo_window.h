#pragma once
// The window of the energy-need options: the norm, the calculation variant,
// the stations with their map buttons and the options, over a panel that
// hosts the input window of the chosen norm (PN-B-02025 or the empty one of
// EN ISO 13790).
#include <QWidget>
#include <functional>
#include <string>

class QStackedWidget;
class QToolButton;

namespace hqz {

class TDM_DatEo;
class TFieldComboBox;

class TF_DatEo : public QWidget {
  Q_OBJECT
 public:
  explicit TF_DatEo(TDM_DatEo& module, QWidget* parent = nullptr);

  // The panel's pages: the PN-B-02025 inputs and the EN ISO 13790 ones.
  static constexpr int kPagePNB02025 = 0, kPage13790 = 1;
  QStackedWidget* Panel() const { return panel_; }
  // The page of the norm in force.
  void ShowNormPanel();
  // The station the map buttons look for: the new-data one while the new
  // data are in force (its field shows then), else the older one; resp. the
  // actinometric station.
  std::string MeteoStationName() const;
  std::string ActiStationName() const;

 private:
  QWidget* MakePNB02025Page();
  QToolButton* MapButton(const char* name, const QString& hint, std::function<void()> open);

  TDM_DatEo& module_;
  QStackedWidget* panel_ = nullptr;
  TFieldComboBox* norm_ = nullptr;
};

}  // namespace hqz
