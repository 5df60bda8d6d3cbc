/*
 * Renders a chart into a bitmap or an SVG document in memory and hands the result to the clipboard
 * or a file. Both renderers paint a resized copy, so the caller's chart keeps its own width and
 * height. Saving picks the format from the file name and finishes rendering before the write
 * begins.
 */
#include "controls/gui/chart/chart_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "core/base/exception.h"
#include "core/files/safe_file.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"

namespace hqz {

namespace {

TQKChart SizedCopy(const TQKChart& chart, QSize size) {
  TQKChart copy = chart;
  copy.Width = size.width();
  copy.Height = size.height();
  return copy;
}

}  // namespace

QImage ChartImage(const TQKChart& chart, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so any spot the chart leaves unpainted needs this fill.
  image.fill(Qt::white);
  TQKChart copy = SizedCopy(chart, size);
  {
    TQtCanvas canvas(&image);
    copy.Paint(canvas);
  }
  return image;
}

QByteArray ChartSvg(const TQKChart& chart, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  // With the view box equal to the size, one SVG unit is one chart pixel.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(96);
  TQKChart copy = SizedCopy(chart, size);
  {
    // QSvgGenerator completes its document when painting ends, so the canvas goes out of scope
    // before bytes is returned.
    TQtCanvas canvas(&generator);
    copy.Paint(canvas);
  }
  return bytes;
}

QByteArray BmpBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

bool IsBitmapFileName(std::string_view fileName) {
  // The length is tested first because size() - 4 would wrap around for a shorter name.
  return fileName.size() >= 4 && AnsiSameText(fileName.substr(fileName.size() - 4), ".bmp");
}

void CopyChartToClipboard(const TQKChart& chart, QSize size) {
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), ChartSvg(chart, size));
  data->setImageData(ChartImage(chart, size));
  // The clipboard takes ownership of data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

bool SaveChartToFile(const TQKChart& chart, QSize size, const std::string& fileName) {
  const QByteArray bytes = IsBitmapFileName(fileName) ? BmpBytes(ChartImage(chart, size)) : ChartSvg(chart, size);
  try {
    return SafeWriteFile(fileName, true, [&bytes](TObjectStream& stream) {
      stream.Write(bytes.constData(), static_cast<size_t>(bytes.size()));
    });
  } catch (const Exception& e) {
    ShowError(e.Message());
    return false;
  }
}

}  // namespace hqz
