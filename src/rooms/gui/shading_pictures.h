#pragma once
// The pictures of the shading dialog: a window shaded by a loggia, by a
// balcony above it, and by a neighbouring building, each drawn in section
// with the dimensions the dialog asks for.
#include <QWidget>
#include <cstdint>

namespace hqz {

enum class TShadingPicture : uint8_t { Logia, Balkon, Budynek };

class TShadingPictureView : public QWidget {
  Q_OBJECT
 public:
  TShadingPictureView(TShadingPicture picture, QWidget* parent = nullptr);
  TShadingPicture Picture() const { return picture_; }
  QSize sizeHint() const override { return {220, 170}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TShadingPicture picture_;
};

}  // namespace hqz
