#include "controls/gui/icons/bmp_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/gui/application_cache.h"
#include "controls/icons/bmp_view_options.h"
#include "controls/icons/picture_folder.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

// A row's decoded picture with the image it is painted from, converted once.
struct TRowPicture {
  TBitmap Picture;
  QImage Image;
};

namespace {

constexpr size_t kMaxShownTexts = 1024;

// Room beside a drawn name for glyphs that reach past its advance.
constexpr int kTextMargin = 2;

// The row names in one font, each drawn once on its row colour with its pen
// and pixel ratio: painted again, a name is a copy of its picture.
struct TShownTexts {
  using TKey = std::tuple<QString, QRgb, QRgb, qreal, int>;
  std::optional<QFont> Font;
  std::map<TKey, QImage> Texts;
};

// A file's bytes, one more than the bound at most (a file that grew beyond
// it reads longer).
void ReadPictureFile(int handle, std::string& data) {
  data.resize(kMaxListedPictureBytes + 1);
  size_t done = 0;
  while (done < data.size()) {
    const size_t wanted = data.size() - done;
    const ssize_t got = ::read(handle, data.data() + done, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
    // A listed file is a regular one: a short read is its end.
    if (static_cast<size_t>(got) < wanted) break;
  }
  data.resize(done);
}

// What tells one version of a file from another: any write changes its
// change time.
struct TFileStamp {
  dev_t Device = 0;
  ino_t Node = 0;
  off_t Size = 0;
  int64_t Modified = 0, Changed = 0;
  bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const struct stat& info) {
  auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
  return {info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

constexpr size_t kMaxDecodedFiles = 1024;

// The files' pictures as decoded (none for a file that does not decode or
// passes the bounds), for the application's run: a viewer opened again on a
// folder decodes only the files that changed.
struct TDecodedFiles {
  struct TDecoded {
    TFileStamp Stamp;
    std::shared_ptr<const TRowPicture> Shown;
  };
  std::map<QByteArray, TDecoded> Files;
};

std::shared_ptr<const TRowPicture> DecodeRowPicture(const std::string& data, TPictureKind kind) {
  if (data.size() > kMaxListedPictureBytes) return nullptr;
  auto shown = std::make_shared<TRowPicture>();
  if (!DecodePicture(data, kind, shown->Picture)) return nullptr;
  // A bitmap's bottom-left colour is transparent.
  const TBitmap& picture = shown->Picture;
  shown->Image = kind == TPictureKind::Bitmap ? ToQImage(picture, picture.Pixel(0, picture.Height() - 1))
                                              : ToQImage(picture, clNone);
  return shown;
}

}  // namespace

// A row whose file is read when its picture is first needed (painted or
// asked for), then kept: opening a folder reads no picture it does not show.
class TBmpRow : public QListWidgetItem {
 public:
  static constexpr int kType = QListWidgetItem::UserType + 1;

  TBmpRow(const QString& name, QString fullName, TPictureKind kind)
      : QListWidgetItem(name, nullptr, kType),
        name_(name),
        fullName_(std::move(fullName)),
        file_(QFile::encodeName(fullName_)),
        kind_(kind) {}

  const QString& Name() const { return name_; }
  const QString& FullName() const { return fullName_; }
  const QByteArray& File() const { return file_; }
  TPictureKind Kind() const { return kind_; }

  const TRowPicture* Shown() const {
    ReadOnce();
    return shown_.get();
  }
  // Reads the file unless it was read before: whether it opened now.
  bool ReadOnce() const {
    if (read_) return false;
    read_ = true;
    return Read();
  }

 private:
  bool Read() const {
    const int handle = ::open(file_.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return false;
    struct stat info {};
    const bool stamped = ::fstat(handle, &info) == 0;
    auto& files = ApplicationCache<TDecodedFiles>().Files;
    const auto known = stamped ? files.find(file_) : files.end();
    if (known != files.end() && known->second.Stamp == StampOf(info)) {
      shown_ = known->second.Shown;
    } else {
      std::string data;
      ReadPictureFile(handle, data);
      shown_ = DecodeRowPicture(data, kind_);
      if (stamped) {
        if (files.size() >= kMaxDecodedFiles) files.clear();
        files[file_] = {StampOf(info), shown_};
      }
    }
    ::close(handle);
    return true;
  }

  QString name_, fullName_;
  QByteArray file_;
  TPictureKind kind_;
  mutable bool read_ = false;
  mutable std::shared_ptr<const TRowPicture> shown_;
};

QString BmpListRowText(const QString& name, bool showExt, bool lowerCase) {
  QString text = name.left(12);
  if (lowerCase) text = text.toLower();
  if (!showExt) {
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0) text.truncate(dot);
  }
  return text;
}

TPoint BmpListPictureOffset(int pictureHeight, int rowHeight, int& side) {
  side = std::min(pictureHeight, rowHeight);
  const int y = (rowHeight - side) / 2;
  return y < 1 ? TPoint{0, 0} : TPoint{3, y};
}

class TBmpListDelegate : public QStyledItemDelegate {
 public:
  explicit TBmpListDelegate(TBmpList& list) : QStyledItemDelegate(&list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // A file read for this paint is there; any other is looked for.
    const TBmpRow* rowItem = list_.Row(index.row());
    if (!rowItem) return;
    const bool readNow = rowItem->ReadOnce();
    if (!readNow && ::access(rowItem->File().constData(), F_OK) != 0) return;
    const QRect row = option.rect;
    const int height = list_.rowHeight_;
    const TRowPicture* shown = rowItem->Shown();
    const TBitmap* picture = shown ? &shown->Picture : nullptr;
    int side = 0;
    const TPoint at = BmpListPictureOffset(picture ? picture->Height() : 0, height, side);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->setClipRect(row);
    const QBrush& background = selected ? palette.highlight() : palette.base();
    painter->fillRect(row, background);
    const TBmpViewOptions& options = list_.options_;
    if (options.ShowFileName()) {
      const QString text = BmpListRowText(rowItem->Name(), options.ShowFileExt(), options.LowerCase());
      const QColor pen = selected ? palette.highlightedText().color() : palette.text().color();
      // A name on a plain colour is drawn on it; on any other background it is laid over it.
      const bool plain = background.style() == Qt::SolidPattern && background.isOpaque();
      const int y = row.top() + std::max(0, (height - list_.TextHeight) / 2);
      // One line from its top.
      painter->drawImage(QPoint(row.left() + height + 3 - kTextMargin, y),
                         ShownText(*painter, text, pen, plain ? background.color() : QColor(Qt::transparent)));
    }
    if (picture) {
      const QPoint origin(row.left() + at.X, row.top() + at.Y);
      const QImage& image = shown->Image;
      if (rowItem->Kind() == TPictureKind::Bitmap)
        painter->drawImage(origin, image, QRect(0, 0, side, side));
      else
        painter->drawImage(origin, image);
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(std::max(1, list_.viewport()->width() / std::max(1, list_.columns_)), list_.rowHeight_);
  }

 private:
  // Each text is drawn once for all lists: a viewer opened again on a
  // folder finds its names drawn.
  static const QImage& ShownText(const QPainter& on, const QString& text, const QColor& pen, const QColor& background) {
    const QFont& font = on.font();
    const QPaintDevice& device = *on.device();
    TShownTexts& shown = ApplicationCache<TShownTexts>();
    if (shown.Font != font || shown.Texts.size() >= kMaxShownTexts) {
      shown.Font = font;
      shown.Texts.clear();
    }
    const qreal ratio = device.devicePixelRatio();
    const TShownTexts::TKey key{text, pen.rgba(), background.rgba(), ratio, device.logicalDpiY()};
    auto known = shown.Texts.find(key);
    if (known == shown.Texts.end()) {
      const QFontMetrics metrics(font, &device);
      QImage image(QSize(metrics.horizontalAdvance(text) + 2 * kTextMargin, metrics.height()) * ratio,
                   QImage::Format_ARGB32_Premultiplied);
      // Drawn in the font's size on the list.
      image.setDotsPerMeterX(qRound(device.logicalDpiX() / 0.0254));
      image.setDotsPerMeterY(qRound(device.logicalDpiY() / 0.0254));
      image.setDevicePixelRatio(ratio);
      image.fill(background);
      QPainter painter(&image);
      painter.setFont(font);
      painter.setPen(pen);
      painter.drawText(QPointF(kTextMargin, metrics.ascent()), text);
      painter.end();
      known = shown.Texts.emplace(key, std::move(image)).first;
    }
    return known->second;
  }

  TBmpList& list_;
};

TBmpList::TBmpList(const TBmpViewOptions& options, QWidget* parent) : QListWidget(parent), options_(options) {
  setObjectName(QStringLiteral("BmpList"));
  setItemDelegate(new TBmpListDelegate(*this));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SetLayout(columns_, rowHeight_);
}

void TBmpList::SetLayout(int columns, int rowHeight) {
  columns_ = std::max(1, columns);
  rowHeight_ = std::max(1, rowHeight);
  setGridSize(QSize(std::max(1, viewport()->width() / columns_), rowHeight_));
  doItemsLayout();
  viewport()->update();
}

void TBmpList::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  const QSize grid(std::max(1, viewport()->width() / columns_), rowHeight_);
  if (grid != gridSize()) setGridSize(grid);
}

void TBmpList::AddFile(const QDir& folder, const QString& name) {
  addItem(new TBmpRow(name, folder.filePath(name), PictureKindOfName(QFile::encodeName(name).toStdString())));
}

const TBmpRow* TBmpList::Row(int row) const {
  const QListWidgetItem* it = item(row);
  return it && it->type() == TBmpRow::kType ? static_cast<const TBmpRow*>(it) : nullptr;
}

QString TBmpList::FileName(int row) const {
  const TBmpRow* it = Row(row);
  return it ? it->Name() : QString();
}

QString TBmpList::FullName(int row) const {
  const TBmpRow* it = Row(row);
  return it ? it->FullName() : QString();
}

TPictureKind TBmpList::Kind(int row) const {
  const TBmpRow* it = Row(row);
  return it ? it->Kind() : TPictureKind::Icon;
}

const TBitmap* TBmpList::Picture(int row) const {
  const TBmpRow* it = Row(row);
  const TRowPicture* shown = it ? it->Shown() : nullptr;
  return shown ? &shown->Picture : nullptr;
}

}  // namespace hqz
