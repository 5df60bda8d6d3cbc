#pragma once
// The heat-gains frame of the certificate windows of the building and of
// the zones: the tabs "Dla funkcji mieszkalnej" and "Dla funkcji użytkowej"
// over the pages "Resid" and "NonResid", each with at most one editor made
// on demand. A part of one function shows only its editor, without tabs.
// The frame is the heat-gains module's window while it lives.
#include <cstdint>

#include "project/gains/dm_dat_heat_gains.h"
#include "shell/gui/base_form.h"

namespace hqz {

class TF_DatHeatGainsNonResid;
class TF_DatHeatGainsResid;
class TQKNotebook;
class TQKTabSetExt;

class TF_DatHeatGains : public TdxBar_Form, public IHeatGainsWindow {
  Q_OBJECT
 public:
  static constexpr int32_t kPageResid = 0, kPageNonResid = 1;

  explicit TF_DatHeatGains(TDM_DatHeatGains& module, QWidget* parent = nullptr);
  ~TF_DatHeatGains() override;

  TQKTabSetExt* TabSetExt;
  TQKNotebook* Notebook;
  // The editors made so far (at most one of each kind lives).
  TF_DatHeatGainsResid* ResidEditor() const { return resid_; }
  TF_DatHeatGainsNonResid* NonResidEditor() const { return nonResid_; }

  // The module's shown function := 1 for the first tab, else 2.
  void UpdateShownFunction();
  // The pages and editors for the certificate function of the current
  // gains' owner; the certificate windows call it after the part changed.
  void UpdatePages();
  void TabSetExtChange(int32_t tab);
  void NotebookPageChanged();

  void ShownGainsChanged() override { UpdatePages(); }

 private:
  void ShowResid();
  void ShowNonResid();

  TDM_DatHeatGains& module_;
  TF_DatHeatGainsResid* resid_ = nullptr;
  TF_DatHeatGainsNonResid* nonResid_ = nullptr;
  bool updating_ = false;
};

}  // namespace hqz
