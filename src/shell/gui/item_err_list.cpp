/*
 * Builds the tool window that shows the error module's item list and ties it to the toggle button
 * that opened it. The installed factory makes the window; its constructor links the list and loads
 * the saved placement, and its destructor stores the placement, tells the module and unchecks the
 * button. DM_Errors() may be none, so each use tests it.
 */
#include "shell/gui/item_err_list.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "shell/err_data.h"
#include "shell/gui/err_list.h"
#include "shell/shell_globals.h"

namespace hqz {

namespace {

// Under "ControlSize\" + the window's name in store 1.
constexpr int kPlacementStore = 1;

std::string PlacementName(const QWidget& window) { return FromQString(window.objectName()); }

class TItemErrListWindows final : public IItemErrListWindows {
 public:
  IItemErrListWindow* CreateItemErrList(void* owner, void* button) override {
    // The void pointers must have been made from exactly a QWidget* and a QAbstractButton*, as a
    // static_cast from void* adjusts nothing.
    return new TF_ItemErrList(static_cast<QWidget*>(owner), static_cast<QAbstractButton*>(button));
  }
};

}  // namespace

TF_ItemErrList::TF_ItemErrList(QWidget* owner, QAbstractButton* button)
    : TdxBar_Form(owner),
      errList_(new TErrList(this)),
      close_(new QPushButton(this)),
      help_(new QPushButton(this)),
      button_(button) {
  setObjectName(QStringLiteral("F_ItemErrList"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString("Diagnostyka bieżących danych"_cp));
  errList_->setObjectName(QStringLiteral("ErrList"));
  close_->setObjectName(QStringLiteral("Btn_Close"));
  close_->setText(ToQString("Zamknij"_cp));
  help_->setObjectName(QStringLiteral("Btn_Help"));
  help_->setText(ToQString("Pomo&c"_cp));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(errList_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close_);
  buttons->addWidget(help_);
  layout->addLayout(buttons);
  if (TDM_Errors* errors = DM_Errors()) errList_->SetErrListData(&errors->ItemErrListData());
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  connect(help_, &QPushButton::clicked, this, [] {
    if (const auto& show = ShellGlobals().ShowHelpContext) show(kItemErrListHelpContext);
  });
  // A button that cannot be checked is not watched, so its end leaves the item list as it is.
  if (button_ && button_->isCheckable()) connect(button_.data(), &QObject::destroyed, this, [this] { ButtonGone(); });
  setMinimumSize(145, 140);
  resize(437, 157);
  // Loaded after the default size is set, so that a stored placement wins over it.
  LoadFormPlacementNamed(*this, PlacementName(*this), true, kPlacementStore);
}

TF_ItemErrList::~TF_ItemErrList() {
  SaveFormPlacementNamed(*this, PlacementName(*this), kPlacementStore);
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrListGone(this);
  if (button_) {
    // Disconnected before setChecked, whose handlers could destroy the button and so call
    // ButtonGone on a half-destroyed window.
    disconnect(button_.data(), nullptr, this, nullptr);
    if (button_->isCheckable() && button_->isVisible()) button_->setChecked(false);
  }
}

void TF_ItemErrList::ButtonGone() {
  button_ = nullptr;
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().Clear();
}

void TF_ItemErrList::ShowInFront() {
  show();
  raise();
  activateWindow();
}

void TF_ItemErrList::Free() { delete this; }

void InstallItemErrListWindow() {
  // Static, so that the installed pointer stays valid after this function returns.
  static TItemErrListWindows windows;
  InstallItemErrListWindows(&windows);
}

}  // namespace hqz
