/*
 * Offers a list of symbols and hands back the one picked. SelectRoomOrSpace collects the choices
 * and the start row, runs the dialog modally and reads the current row once it is accepted.
 */
#include "rooms/gui/select_room_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"

namespace hqz {

TF_SelectRoomOrSpace::TF_SelectRoomOrSpace(QWidget* parent, const std::vector<TRoomOrSpaceChoice>& choices,
                                           int32_t start)
    : QDialog(parent) {
  setObjectName("TF_SelectRoomOrSpace");
  setWindowTitle(ToQString("Symbole pomieszczeń"_cp));
  LB_Items = new QTreeWidget(this);
  LB_Items->setObjectName("LB_Items");
  LB_Items->setRootIsDecorated(false);
  LB_Items->setColumnCount(2);
  LB_Items->setHeaderLabels({ToQString("Symbol"_cp), ToQString("Opis"_cp)});
  for (const TRoomOrSpaceChoice& choice : choices)
    LB_Items->addTopLevelItem(new QTreeWidgetItem({ToQString(choice.Symbol), ToQString(choice.Description)}));
  LB_Items->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // A start outside the list falls back to row 0: with three rows 2 selects the last, while -1 and
  // 3 select the first. An empty list keeps no current row.
  if (LB_Items->topLevelItemCount() > 0)
    LB_Items->setCurrentItem(LB_Items->topLevelItem(start >= 0 && start < LB_Items->topLevelItemCount() ? start : 0));
  Btn_Ok = new QPushButton(QStringLiteral("OK"), this);
  Btn_Ok->setObjectName("Btn_Ok");
  Btn_Ok->setDefault(true);
  Btn_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  Btn_Cancel->setObjectName("Btn_Cancel");
  connect(Btn_Ok, &QPushButton::clicked, this, [this] {
    // A missing row and a row with an empty symbol count alike as no choice, and the dialog stays
    // open.
    if (!Chosen().empty()) accept();
  });
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The double click goes through the button, so the test for an empty symbol holds for it too.
  connect(LB_Items, &QTreeWidget::itemDoubleClicked, this, [this] { Btn_Ok->click(); });
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(Btn_Ok);
  buttons->addWidget(Btn_Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LB_Items, 1);
  layout->addLayout(buttons);
  resize(420, 360);
}

std::string TF_SelectRoomOrSpace::Chosen() const {
  const QTreeWidgetItem* item = LB_Items->currentItem();
  return item ? FromQString(item->text(0)) : std::string();
}

bool SelectRoomOrSpace(QWidget* parent, TDM_DatRoom& module, const std::string& text, std::string& chosen) {
  const std::vector<TRoomOrSpaceChoice> choices = OfferedRoomsOrSpaces(module);
  TF_SelectRoomOrSpace dialog(parent ? parent->window() : QApplication::activeWindow(), choices,
                              RoomOrSpaceStart(module, choices, text));
  // On Cancel chosen keeps the value the caller gave it.
  if (dialog.exec() != QDialog::Accepted) return false;
  chosen = dialog.Chosen();
  return true;
}

}  // namespace hqz
