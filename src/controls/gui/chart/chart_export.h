#pragma once
// A chart as a picture: a bitmap (QImage) or SVG, on the clipboard and in a
// file. Linux has no metafile writer; SVG stands in for the enhanced and the
// Windows metafile.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <string>
#include <string_view>

#include "controls/chart/qk_chart.h"

namespace hqz {

// The chart drawn at the size (its logical layout at that size) on white.
QImage ChartImage(const TQKChart& chart, QSize size);
// The chart drawn at the size as an SVG document.
QByteArray ChartSvg(const TQKChart& chart, QSize size);
// A BMP file of the image.
QByteArray BmpBytes(const QImage& image);

// A name ending in ".bmp" (any case) is written as a bitmap, every other as SVG.
bool IsBitmapFileName(std::string_view fileName);

// Puts the chart on the clipboard as SVG and, in the same data, as a bitmap.
void CopyChartToClipboard(const TQKChart& chart, QSize size);

// Writes the chart to the file (code page 1250 name) safely: the old file is
// kept as its backup and replaced only by the complete new one. False after
// the error box that names the file; the old file is then left whole.
bool SaveChartToFile(const TQKChart& chart, QSize size, const std::string& fileName);

}  // namespace hqz
