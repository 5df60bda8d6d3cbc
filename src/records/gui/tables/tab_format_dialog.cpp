/*
 * Shows a table's view-format tree in an editor inside a dialog and passes changes made there on
 * to the table. RefreshTree is the hub: it settles which format is shown, swaps the editor when
 * the table has replaced its format, gathers the nodes as links and hands them to the editor as a
 * flat list with levels. Closing applies once more and then runs Finish, while Release runs Finish
 * without applying. After Finish, released_ keeps later calls away from the table and the editor.
 */
#include "records/gui/tables/tab_format_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"
#include "records/gui/controls/visibility_format.h"
#include "records/gui/tables/sort_format_dialog.h"
#include "records/gui/tables/tab_sort_dialog.h"
#include "records/tables/tab_data.h"
#include "records/tables/tab_format_form.h"
#include "records/tables/tab_view_format.h"
#include "records/views/view_format_link.h"

namespace hqz {
namespace {

constexpr int kFocusDelayMs = 200;

// Marks a node as not listing itself for the life of the guard; its former
// flags come back also when the walk raises.
class TNotListedSelf {
 public:
  // A null node is allowed and makes the guard do nothing at either end.
  explicit TNotListedSelf(TCustomItemViewFormat* node)
      : node_(node), before_(node ? node->GetVisibilityInFormatControl() : 0) {
    if (node_) node_->SetVisibilityInFormatControl(static_cast<uint16_t>(before_ | VisBit(iv_DontAddSelf)));
  }
  ~TNotListedSelf() {
    if (node_) node_->SetVisibilityInFormatControl(before_);
  }
  TNotListedSelf(const TNotListedSelf&) = delete;
  TNotListedSelf& operator=(const TNotListedSelf&) = delete;

 private:
  TCustomItemViewFormat* node_;
  uint16_t before_;
};

// Walks the links depth first, a parent before its children, so the flat list keeps the tree's
// order. A link A holding B gives {0, A}, {1, B}. A link without a format adds no row, yet its
// children still count one level deeper.
void ListLinks(const TCustomTreeItem& parent, int32_t level, std::vector<TListedNode>& nodes) {
  for (int32_t i = 0; i < parent.GetChildCount(); ++i) {
    const auto* link = static_cast<const TViewFormatObjectLink*>(parent.Child(i));
    if (TCustomItemViewFormat* node = link->Format()) nodes.push_back({level, node});
    ListLinks(*link, level + 1, nodes);
  }
}

}  // namespace

TF_TabFormat* TF_TabFormat::Current() { return dynamic_cast<TF_TabFormat*>(TabFormatForms().Current()); }

TF_TabFormat::TF_TabFormat(QWidget* owner, TCustomItemViewFormat* viewFormat, TCustomTabData& table)
    : QDialog(owner), table_(table), givenFormat_(viewFormat) {
  setObjectName("F_TabFormat");
  setAttribute(Qt::WA_DeleteOnClose);

  viewFormat_ = givenFormat_ ? givenFormat_ : PrepareTabViewFormat(table);
  setWindowTitle(QString::fromUtf8("Format tabeli") + ":  " + ToQString(MarkupToPlainText(table.GetCaption())));

  auto* layout = new QVBoxLayout(this);
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel1");
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  close_ = new QPushButton(QString::fromUtf8("Zamknij"), this);
  auto* help = new QPushButton(QString::fromUtf8("Pomo&c"), this);
  buttons->addWidget(close_);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  help->setEnabled(static_cast<bool>(HelpContextHandler()));
  connect(help, &QPushButton::clicked, this, [] {
    if (HelpContextHandler()) HelpContextHandler()(kHelpTabFormat);
  });
  connect(close_, &QPushButton::clicked, this, &TF_TabFormat::close);

  focusTimer_.setInterval(kFocusDelayMs);
  // The timer repeats by itself, so the handler stops it to act once per activation. The editor is
  // looked up when the timer fires, as RefreshTree may have replaced it since.
  connect(&focusTimer_, &QTimer::timeout, this, [this] {
    focusTimer_.stop();
    if (editor_) editor_->TreeList()->setFocus();
  });

  // The editor has to exist before RefreshTree, which returns at once without one, and viewFormat_
  // has to be set before MakeEditor, which dereferences it.
  editor_ = MakeEditor(*panel);
  panelLayout->addWidget(editor_);
  RefreshTree();
  TabFormatForms().Set(this);

  resize(460, 520);
  LoadFormPlacementSized(*this, true, kWindowPlacementStore);
}

TF_TabFormat::~TF_TabFormat() { TabFormatForms().Gone(this); }

void TF_TabFormat::Apply() {
  if (!released_) table_.FormatChanged(kFormatDialogApplied);
}

TF_VisibilityFormat* TF_TabFormat::MakeEditor(QWidget& panel) {
  auto* editor = new TF_VisibilityFormat(&panel, *viewFormat_);
  editor->SetApplyCallback([this] { Apply(); });
  return editor;
}

// Both guards live to the end of the function, so the changed flags hold during AddVisibleLinks
// and are put back afterwards. A format that is no table format has no body, and its second guard
// gets null.
void TF_TabFormat::CollectNodes() {
  links_ = std::make_unique<TViewFormatObjectLink>();
  auto* tabFormat = dynamic_cast<TTabViewFormat*>(viewFormat_);
  TNotListedSelf root(viewFormat_);
  TNotListedSelf body(tabFormat ? tabFormat->GetBodyVisibility() : nullptr);
  viewFormat_->AddVisibleLinks(*links_, false, true);
}

void TF_TabFormat::RefreshTree() {
  if (released_ || !editor_) return;
  TCustomItemViewFormat* format = givenFormat_ ? givenFormat_ : table_.GetViewFormat();
  if (!format) {
    Release();
    return;
  }
  if (format != viewFormat_) {
    // The table replaced its format: an editor of the new tree. The old one
    // may be running the change that led here, so it goes later.
    editor_->Clear();
    // Set before MakeEditor, which builds the new editor on viewFormat_.
    viewFormat_ = format;
    TF_VisibilityFormat* old = editor_;
    editor_ = MakeEditor(*old->parentWidget());
    old->parentWidget()->layout()->replaceWidget(old, editor_);
    old->hide();
    old->deleteLater();
  }
  // The columns of the tree's device.
  editor_->ShowVisibilityColumns(static_cast<uint8_t>(VisBit(viewFormat_->GetDevice())), false);
  CollectNodes();
  std::vector<TListedNode> nodes;
  ListLinks(*links_, 0, nodes);
  editor_->SetNodes(nodes);
}

void TF_TabFormat::Finish() {
  // Set first, so that an apply raised while the editor is being cleared stops in Apply and does
  // not reach the table.
  released_ = true;
  TabFormatForms().Gone(this);
  focusTimer_.stop();
  editor_->Clear();
  links_.reset();
}

void TF_TabFormat::Release() {
  // Makes a second call harmless, including one that comes after closeEvent has already run
  // Finish.
  if (released_) return;
  Finish();
  hide();
  deleteLater();
}

void TF_TabFormat::closeEvent(QCloseEvent* event) {
  if (!released_) {
    // Has to come before Finish, which sets released_ and so turns Apply into a no-op.
    Apply();
    Finish();
    SaveFormPlacement(*this, kWindowPlacementStore);
  }
  // Not QDialog's, which would reject and so close again.
  QWidget::closeEvent(event);
}

void TF_TabFormat::changeEvent(QEvent* event) {
  // Qt sends this event on losing activation too, hence the isActiveWindow test. Starting a timer
  // that already runs restarts its delay.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !released_) focusTimer_.start();
  QDialog::changeEvent(event);
}

}  // namespace hqz
