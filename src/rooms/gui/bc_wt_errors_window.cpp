/*
 * Lists a room's components that fail the WT2008 check in a modal window with two buttons.
 * ShowRoomBCWTErrors() builds the window on the stack and the constructor fills it once from the
 * failures passed in. The grid comes from the MakeBCWTErrorsTable place, else from a plain
 * two-column list made here. One button opens the requirements through the component module, the
 * other closes the window.
 */
#include "rooms/gui/bc_wt_errors_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/room/dat_room.h"

namespace hqz {
namespace {

// Without the table over TD_BCWTErrors (no rooms module): the failing components by
// symbol and description.
QWidget* PlainFailureList(QWidget* parent, const std::vector<TDatBCWTError*>& failures) {
  auto* table = new QTableWidget(static_cast<int>(failures.size()), 2, parent);
  table->setHorizontalHeaderLabels({"Symbol", "Opis"});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->hide();
  int row = 0;
  for (const TDatBCWTError* failure : failures) {
    // A null failure or one without a component still gets its row, with two empty cells, so the
    // rows keep step with the count given to the table: three failures, the second null, show a
    // blank middle row.
    const TCatBCItem* component = failure ? failure->Component : nullptr;
    table->setItem(row, 0, new QTableWidgetItem(component ? ToQString(component->GetDisplaySymbol()) : QString()));
    table->setItem(row, 1, new QTableWidgetItem(component ? ToQString(component->GetDescription()) : QString()));
    ++row;
  }
  return table;
}

}  // namespace

TF_DatRoomBCWTErrors::TF_DatRoomBCWTErrors(QWidget* parent, TDatRoom& room, const std::vector<TDatBCWTError*>& failures)
    : TdxBar_Form(parent) {
  setObjectName("TF_DatRoomBCWTErrors");
  setWindowTitle(ToQString("Przypadki niespełnienia wymagań WT2008 w pomieszczeniu"_cp) + " " +
                 ToQString(TrimStr(room.GetDisplaySymbol())));
  CloseOnEsc = true;
  StorePlacement = true;
  const auto& make = RoomWindowPlaces().MakeBCWTErrorsTable;
  Tab1 = make ? make(this, room, failures) : nullptr;
  // The fallback covers both an unset place and a place that returns null, so Tab1 is set before
  // it is named and put into the layout.
  if (!Tab1) Tab1 = PlainFailureList(this, failures);
  Tab1->setObjectName("Tab1");
  BT_WT = new QPushButton(ToQString("Wymagania WT2008"_cp), this);
  BT_WT->setObjectName("BT_WT");
  Btn_Close = new QPushButton(ToQString("Zamknij"_cp), this);
  Btn_Close->setObjectName("Btn_Close");
  connect(BT_WT, &QPushButton::clicked, this, [this] { BT_WTClick(); });
  connect(Btn_Close, &QPushButton::clicked, this, [this] { CloseModal(kModalOk); });
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(BT_WT);
  buttons->addStretch();
  buttons->addWidget(Btn_Close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Tab1, 1);
  layout->addLayout(buttons);
  resize(900, 360);
}

void TF_DatRoomBCWTErrors::BT_WTClick() {
  if (TDM_CatBC* module = DM_CatBC()) module->ShowBCWTRequirements();
}

void ShowRoomBCWTErrors(TDatRoom& room, const std::vector<TDatBCWTError*>& failures) {
  TF_DatRoomBCWTErrors window(QApplication::activeWindow(), room, failures);
  // With a parent given, this flag keeps the form a top-level window instead of a child drawn
  // inside the active one. Flag and modality are set before the window is shown, because Qt
  // applies a modality change only to a hidden window.
  window.setWindowFlag(Qt::Window);
  window.setWindowModality(Qt::ApplicationModal);
  window.ShowModal();
}

}  // namespace hqz
