#pragma once
// The station map window: the map picture (the region's outline drawn
// through the map geometry) stretched over the panel, with the markers and
// labels of the stations painted over it. A click locates the nearest
// station in the open catalogue dialogs, a double click chooses the
// current station. The open map windows share one map state.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "catalogs/climate/map/station_map.h"
#include "controls/gui/fields/field_control_base.h"
#include "shell/gui/base_form.h"

namespace hqz {

class TDM_CatStMeteoNew;

// The size of the map picture in its own pixels.
inline constexpr int32_t kMapPictureWidth = 1000, kMapPictureHeight = 820;

// The paint box over the picture: paints the map and passes the mouse on.
// Bound to the station symbol field, it paints again when the field shows
// another station.
class TMapPaintBox : public QWidget, public TFieldControlBase {
  Q_OBJECT
 public:
  TMapPaintBox(QWidget* parent, TStationMap& map);
  void ShowFieldValue() override { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TStationMap& map_;
  // The highlight the pointer last moved away from, drawn yellow.
  std::optional<TMapRect> yellowed_;
};

class TF_CatStMeteoMap : public TdxBar_Form {
  Q_OBJECT
 public:
  TF_CatStMeteoMap(QWidget* parent, TDM_CatStMeteoNew& module);
  ~TF_CatStMeteoMap() override;

  QWidget* Panel_MAP;
  TMapPaintBox* PaintBox_MAP;

  TStationMap& Map() const { return *map_; }
  // The paint box centred in the panel.
  void CenterMap();
  void ChangeFontSize(int32_t width, int32_t height);
  // Panel_MAPResize: the map fitted, centred, the label font sized, fitted again.
  void FitToPanel();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::shared_ptr<TStationMap> map_;
};

}  // namespace hqz
