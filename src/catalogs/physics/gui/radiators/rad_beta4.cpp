/*
 * Lays out the cover-factor values as six lists of four entries, one list per variant, with the
 * gap labels at the left. Clicking an entry sends its text through LookUpList1SetText, which calls
 * the stored callback and closes the pull-down. The value table, the labels and the lists share
 * one row order, so a change of the gaps must be made in each.
 */
#include "catalogs/physics/gui/radiators/rad_beta4.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

// The outer index is the column: kBeta4Values[2][0], "1.30", stands in column 3 at the 50 mm row.
const std::array<std::array<const char*, 4>, 6> kBeta4Values = {{
    {"", "1.05", "1.05", "1.00"},
    {"", "1.10", "1.05", "1.00"},
    {"1.30", "1.25", "1.20", "1.10"},
    {"1.40", "1.35", "1.20", "1.10"},
    {"1.35", "1.30", "1.20", "1.10"},
    {"1.05", "1.05", "1.00", "1.00"},
}};

namespace {

constexpr int kRowHeight = 18;

struct TGapRow {
  const char* Caption;
  const char* Hint;
};

}  // namespace

TF_RadBeta4::TF_RadBeta4(QWidget* owner, TSetText setText) : TPullDownForm(owner), setText_(std::move(setText)) {
  setObjectName("F_RadBeta4");
  const TGapRow rows[] = {{"50", "|Szczelina 50 mm"},
                          {"70", "|Szczelina 70 mm"},
                          {"100", "|Szczelina 100 mm"},
                          {">=150", "|Szczelina 150 mm i większa"}};
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 6, 6);
  grid->setSpacing(2);
  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setMinimumHeight(60);
  grid->addWidget(picture, 0, 1, 1, 6);
  auto* units = new TQKLabel(this);
  units->setObjectName("L_Units");
  units->Caption = "[mm]";
  grid->addWidget(units, 1, 0);
  for (int r = 0; r < 4; ++r) {
    auto* label = new TQKLabel(this);
    label->setObjectName(QString("L_Gap%1").arg(r + 1));
    label->Caption = rows[r].Caption;
    label->setToolTip(ToQString(ToCp1250(rows[r].Hint)));
    label->setFixedHeight(kRowHeight);
    grid->addWidget(label, 2 + r, 0);
  }
  for (int column = 0; column < 6; ++column) {
    auto* caption = new TQKLabel(this);
    caption->Caption = std::to_string(column + 1);
    grid->addWidget(caption, 1, 1 + column);
    auto* list = new QListWidget(this);
    list->setObjectName(QString("LookUpList%1").arg(column + 1));
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < 4; ++r) {
      auto* entry = new QListWidgetItem(kBeta4Values[column][r], list);
      entry->setSizeHint(QSize(36, kRowHeight));
      entry->setToolTip(ToQString(ToCp1250(rows[r].Hint)));
      // A value the variant lacks keeps its row, so the entries below stay at their gaps, but the
      // entry is disabled.
      if (!*kBeta4Values[column][r]) entry->setFlags(Qt::NoItemFlags);
    }
    list->setFixedSize(40, 4 * kRowHeight + 2);
    QObject::connect(list, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* entry) { LookUpList1SetText(FromQString(entry->text())); });
    lists_[static_cast<size_t>(column)] = list;
    grid->addWidget(list, 2, 1 + column, 4, 1);
  }
  // Taken last, when sizeHint() counts the labels and lists already in the grid.
  SetDesignedSize(sizeHint().width(), sizeHint().height());
}

void TF_RadBeta4::LookUpList1SetText(const std::string& text) {
  if (text.empty()) return;
  // The callback runs before close(), while the pull-down is still open. Empty text has returned
  // above and leaves it open.
  if (setText_) setText_(text);
  close();
}

}  // namespace hqz
