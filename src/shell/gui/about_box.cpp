/*
 * Lays out a frameless box of fixed size from labels at absolute pixel positions and paints its
 * background, logos and frame by hand. The constructor takes the texts and their visibility from
 * AboutTexts, and paintEvent later uses the logo flag stored there. Clicks on the link labels
 * reach eventFilter, which builds the address to open from the label's own text. The same class
 * serves as splash and as modal box; showEvent settles whether the OK button appears.
 */
#include "shell/gui/about_box.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/base/codepage.h"
#include "core/desktop/launcher.h"
#include "core/text/string_table.h"
#include "shell/about_texts.h"
#include "shell/program_constants.h"

namespace hqz {
namespace {

constexpr int kWidth = 640, kHeight = 430;
constexpr int kStrSupportPage = 2417;
const QColor kNavy(0, 0, 128);
// The maker's panel: colour 15657687 (red 215, green 235, blue 238).
const QColor kMakerPanel(215, 235, 238);

// Converts to UTF-8 first, as QString::fromStdString expects it; eventFilter goes the other way
// with ToCp1250.
QString Q(const std::string& text) { return QString::fromStdString(ToUtf8(text)); }

QLabel* AddLabel(QWidget* parent, const char* name, const std::string& text, QRect where, int pixels, bool bold,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, QColor color = Qt::black, bool underline = false) {
  auto* label = new QLabel(Q(text), parent);
  label->setObjectName(name);
  label->setGeometry(where);
  label->setAlignment(align);
  QFont font("Arial");
  // Sized in pixels like the geometry, so that the text keeps its proportion to the fixed
  // rectangles.
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setUnderline(underline);
  label->setFont(font);
  // A palette of its own only where the colour differs from the one it has.
  if (label->palette().color(QPalette::WindowText) != color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
  }
  return label;
}

// A link: bold underlined navy with the hand cursor.
QLabel* AddLink(QWidget* parent, const char* name, const std::string& text, QRect where) {
  QLabel* label = AddLabel(parent, name, text, where, 12, true, Qt::AlignLeft | Qt::AlignTop, kNavy, true);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// A name over its grey shadow one pixel to the right and below.
QLabel* AddShadowed(QWidget* parent, const char* name, const std::string& text, int top, int pixels) {
  // A sibling made later lies on top, so the shadow has to be made first. With top 150 and 27
  // pixels the shadow starts at (1, 151) and the name at (0, 150), both 39 pixels high.
  AddLabel(parent, "", text, {1, top + 1, kWidth, pixels + 12}, pixels, true, Qt::AlignHCenter, Qt::gray);
  return AddLabel(parent, name, text, {0, top, kWidth, pixels + 12}, pixels, true, Qt::AlignHCenter, kNavy);
}

}  // namespace

TF_About::TF_About(bool splash, QWidget* parent) : QDialog(parent), splash_(splash) {
  setObjectName("F_About");
  setWindowTitle("O programie");
  // Without a system frame the box has no border of its own; paintEvent draws one.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFixedSize(kWidth, kHeight);
  const TAboutTexts t = AboutTexts();
  L_FirmName = AddLabel(this, "L_FirmName", t.FirmName, {86, 20, 300, 18}, 13, true);
  L_FirmAddress = AddLabel(this, "L_FirmAddress", t.FirmAddress, {86, 40, 300, 34}, 12, false);
  L_FirmPhoneFax = AddLabel(this, "L_FirmPhoneFax", t.FirmPhoneFax, {86, 76, 300, 16}, 12, false);
  L_FirmWWW = AddLink(this, "L_FirmWWW", t.FirmWWW, {86, 94, 300, 16});
  L_FirmEmail = AddLink(this, "L_FirmEmail", t.FirmEmail, {86, 112, 300, 16});
  // The labels are made in any case and at most hidden, so their pointers can be used whichever
  // texts are shown.
  L_FirmName->setVisible(t.FirmNameVisible);
  L_FirmAddress->setVisible(t.FirmAddressVisible);
  L_FirmPhoneFax->setVisible(t.FirmPhoneFaxVisible);
  L_FirmWWW->setVisible(t.FirmWWWVisible);
  L_FirmEmail->setVisible(t.FirmEmailVisible);
  FirmLogoVisible = t.FirmLogoVisible();
  L_ApplName = AddShadowed(this, "L_ApplName", t.ApplName, 150, 27);
  L_ApplVersion = AddShadowed(this, "L_ApplVersion", t.ApplVersion, 190, 19);
  AddLabel(this, "L_VersionDateCaption", "Wersja z dnia:", {230, 226, 90, 16}, 12, false);
  L_ProgramVersionDate = AddLabel(this, "L_ProgramVersionDate", ProgramVersionDate(), {322, 226, 100, 16}, 12, true);
  L_Authors = AddLabel(this, "L_Authors", ToCp1250("Zespół twórców programu"), {20, 262, 250, 16}, 12, true);
  L_Authors->setCursor(Qt::PointingHandCursor);
  // The marks !B and !b would appear literally in the tool tip, so they are taken out.
  L_Authors->setToolTip(Q(t.AuthorsHint).replace("!B", "").replace("!b", ""));
  L_ZelmorName = AddLabel(this, "L_ZelmorName", t.ZelmorName, {96, 300, 300, 18}, 13, true);
  L_ZelmorAddress = AddLabel(this, "L_ZelmorAddress", t.ZelmorAddress, {96, 320, 300, 34}, 12, false);
  L_ZelmorPhoneFax = AddLabel(this, "L_ZelmorPhoneFax", t.ZelmorPhoneFax, {96, 356, 300, 16}, 12, false);
  L_ZelmorWWW = AddLink(this, "L_ZelmorWWW", t.ZelmorWWW, {400, 300, 220, 16});
  L_ZelmorEMail = AddLink(this, "L_ZelmorEMail", t.ZelmorEMail, {400, 320, 220, 16});
  L_ZelmorCopyRight = AddLabel(this, "L_ZelmorCopyRight", t.ZelmorCopyRight, {240, 404, 390, 16}, 11, false,
                               Qt::AlignRight | Qt::AlignTop);
  L_ZelmorCopyRight->setCursor(Qt::PointingHandCursor);
  Btn_Ok = new QPushButton("OK", this);
  Btn_Ok->setObjectName("Btn_Ok");
  Btn_Ok->setGeometry(540, 356, 80, 26);
  connect(Btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  // QLabel has no clicked signal, so the box watches the mouse events of these labels itself. A
  // new link needs an entry here as well as a branch in eventFilter, or it opens the support page.
  for (QLabel* link : {L_FirmWWW, L_FirmEmail, L_ZelmorWWW, L_ZelmorEMail, L_ZelmorCopyRight, L_Authors})
    link->installEventFilter(this);
  Btn_Ok->setVisible(!splash_);
}

// The constructor can't know yet whether the box will be modal, since exec sets that just before
// showing, so the button is decided again here.
void TF_About::showEvent(QShowEvent* event) {
  // The OK button only in the modal box.
  Btn_Ok->setVisible(!splash_ && isModal());
  QDialog::showEvent(event);
}

bool TF_About::eventFilter(QObject* watched, QEvent* event) {
  // A release of any mouse button counts as a click; other events take their normal way.
  if (event->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(watched, event);
  auto* label = qobject_cast<QLabel*>(watched);
  if (!label) return false;
  const std::string text = ToCp1250(label->text().toStdString());
  if (label == L_FirmWWW || label == L_ZelmorWWW)
    OpenUrl(text.rfind("http", 0) == 0 ? text : "https://" + text);
  else if (label == L_FirmEmail || label == L_ZelmorEMail)
    OpenUrl("mailto:" + text + "?subject=%20" + ProgramConstants().ProgramCaption + "&body=");
  else
    OpenUrl(LoadStr(kStrSupportPage));
  return true;
}

// The background: a soft blue gradient with a frame; the firm's logo top left
// and the maker's panel at the bottom.
void TF_About::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(250, 252, 255));
  sky.setColorAt(1, QColor(200, 218, 240));
  painter.fillRect(rect(), sky);
  painter.setPen(Qt::gray);
  painter.setBrush(kMakerPanel);
  // An outline reaches x plus width, so the right edge falls on column 629. That leaves ten pixels
  // free on both sides of the 640 pixel box.
  painter.drawRect(10, 290, kWidth - 21, 106);
  if (FirmLogoVisible) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(36, 206, 45));
    // Both circles are centred on (47, 49), the second drawn over the first.
    painter.drawEllipse(20, 22, 54, 54);
    painter.setBrush(QColor(63, 92, 160));
    painter.drawEllipse(32, 34, 30, 30);
  }
  // The maker's logo: three bars rising like a flame.
  painter.setPen(Qt::NoPen);
  const QColor flame[3] = {QColor(237, 28, 36), QColor(255, 128, 64), QColor(255, 201, 14)};
  // Each bar starts 18 pixels higher and is 18 pixels taller than the one before, so the tops 362,
  // 344 and 326 share the bottom 386.
  for (int i = 0; i < 3; ++i) painter.fillRect(24 + i * 20, 362 - i * 18, 14, 24 + i * 18, flame[i]);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  // Drawn last, so that nothing covers it, and one pixel short each way, because the outline would
  // otherwise fall outside the box.
  painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
}

}  // namespace hqz
