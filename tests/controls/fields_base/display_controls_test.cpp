// The bound controls that only follow their field: which of them follow the
// visibility rule, the enabled state, the caption and the colours, and what
// each does without a field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QToolTip>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_misc.h"
#include "controls/gui/fields/db_panels.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "fields_base_support.h"

namespace hqz {
namespace {

using test::Shown;

// One display control of each class, made under a parent.
struct TKind {
  const char* Name;
  // Returns a new widget that is a child of the given parent. The tests hold it in a unique_ptr;
  // deleting a child takes it off its parent's list, so the parent does not delete it again.
  std::function<QWidget*(QWidget*)> Make;
  // False means that the control stays enabled while its field is disabled.
  bool FollowsEnabled;
  // What is left after SetQKField(nullptr): true keeps the control shown, false hides it.
  bool KeepsVisibilityWithoutField;  // the caption and units labels
};

// Built once, at the first call. It holds makers, not widgets, so each test gets controls of its
// own. A new display control is covered by the three loops over this table once it has a row here.
const std::vector<TKind>& Kinds() {
  static const std::vector<TKind> kinds = {
      {"group box", [](QWidget* p) { return new TQKDBGroupBox(p); }, true, false},
      {"panel", [](QWidget* p) { return new TQKDBPanel(p); }, true, false},
      {"bevel", [](QWidget* p) { return new TQKDBBevel(p); }, false, false},
      {"notebook", [](QWidget* p) { return new TQKDBNotebook(p); }, false, false},
      {"speed button", [](QWidget* p) { return new TQKDBSpeedButton(p); }, true, false},
      {"tab set", [](QWidget* p) { return new TQKDBTabSetExt(p); }, false, false},
      {"label", [](QWidget* p) { return new TQKDBLabel(p); }, false, false},
      {"image", [](QWidget* p) { return new TQKDBImage(p); }, false, false},
      {"caption label", [](QWidget* p) { return new TQKDBCaptionLabel(p); }, true, true},
      {"units label", [](QWidget* p) { return new TQKDBUnitsLabel(p); }, true, true},
  };
  return kinds;
}

// Casts across from the widget to its binding base, which QWidget does not know of. The control
// must derive from both classes, since the result is dereferenced at once.
TFieldControlBase& Binding(QWidget* control) { return *dynamic_cast<TFieldControlBase*>(control); }

class DisplayControlsTest : public test::TFieldsBaseTest {};

// Runs each kind of control through the same table: the field's Visible comes first, then the two
// hiding options, each of which hides only in its own state.
TEST_F(DisplayControlsTest, EveryDisplayControlFollowsTheVisibilityRule) {
  struct Case {
    const char* Name;
    bool Visible;
    // Options to switch on for the case; 0 leaves both hiding options off.
    uint32_t HideOptions;
    bool OwnValue;  // the field holds a value of its own (else empty, or its default)
    bool WithDefault;
    bool Shown;
  };
  const Case cases[] = {
      {"visible", true, 0, true, false, true},
      {"not visible", false, 0, true, false, false},
      {"hidden when empty, empty", true, TQKField0::kOptHideContrtolsIfEmpty, false, false, false},
      {"hidden when empty, with a value", true, TQKField0::kOptHideContrtolsIfEmpty, true, false, true},
      {"hidden when default, showing it", true, TQKField0::kOptHideContrtolsIfDefaultValue, false, true, false},
      {"hidden when default, with a value", true, TQKField0::kOptHideContrtolsIfDefaultValue, true, true, true},
      {"empty, not hidden for it", true, 0, false, false, true},
  };
  for (const TKind& kind : Kinds()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.Name) + ": " + c.Name);
      // An empty text leaves the field without a value of its own. With a default of 7 it then
      // shows that default, which is what the second hiding option looks for; with kNoValueInt it
      // is simply empty.
      Count->DefaultValue = c.WithDefault ? 7 : kNoValueInt;
      Count->SetAsString(c.OwnValue ? "3" : "");
      Count->SetVisible(c.Visible);
      // Count is shared by all kinds and cases, so both options are cleared before the case's own
      // are set. Otherwise the option of an earlier case would go on hiding the controls of later
      // ones.
      Count->SetOption(TQKField0::kOptHideContrtolsIfEmpty | TQKField0::kOptHideContrtolsIfDefaultValue, false);
      Count->SetOption(c.HideOptions, true);
      std::unique_ptr<QWidget> control(kind.Make(&Parent));
      // Bound last, when the field is fully set up, so the binding alone must bring the control to
      // the right state, with no refresh afterwards.
      Binding(control.get()).SetQKField(Count);
      EXPECT_EQ(Shown(*control), c.Shown);
    }
  }
}

// Takes the field away from a bound control and checks what remains of its visibility and text.
TEST_F(DisplayControlsTest, WithoutAFieldOnlyTheCaptionAndUnitsLabelsStayShownAndTheyShowNoText) {
  for (const TKind& kind : Kinds()) {
    SCOPED_TRACE(kind.Name);
    std::unique_ptr<QWidget> control(kind.Make(&Parent));
    Binding(control.get()).SetQKField(Area);
    Area->SetVisible(false);
    Area->RefreshControls(false, false);
    // Shown by hand while the field is hidden. A control found hidden after the next line was
    // therefore hidden by the unbinding, and one still shown was left alone by it.
    control->setVisible(true);
    Binding(control.get()).SetQKField(nullptr);
    EXPECT_EQ(Shown(*control), kind.KeepsVisibilityWithoutField);
    // Gives null for kinds that do not derive from this class, and they skip the caption check.
    if (auto* label = dynamic_cast<TCustomDBCaptionLabel*>(control.get())) {
      EXPECT_EQ(label->Caption, "");
    }
    // Area serves the next kind too and must not reach it hidden.
    Area->SetVisible(true);
  }
}

TEST_F(DisplayControlsTest, TheEnabledStateIsFollowedByTheControlsThatTakeIt) {
  for (const TKind& kind : Kinds()) {
    SCOPED_TRACE(kind.Name);
    std::unique_ptr<QWidget> control(kind.Make(&Parent));
    Binding(control.get()).SetQKField(Area);
    Area->SetEnabled(false);
    // Kinds that do not follow the field must still be enabled here, so the expectation is the
    // flag turned round.
    EXPECT_EQ(control->isEnabled(), !kind.FollowsEnabled);
    // Checks the way back and also resets Area for the next kind.
    Area->SetEnabled(true);
    EXPECT_TRUE(control->isEnabled());
  }
}

// Unlike the table test, the values change while the box is bound, so each change must reach it by
// itself. Without a value the default 7 shows and the box hides, 12 brings it back, and clearing
// the value returns to the default and hides it again.
TEST_F(DisplayControlsTest, AGroupBoxHiddenForTheDefaultReappearsWhenAValueIsEntered) {
  Count->DefaultValue = 7;
  Count->SetOption(TQKField0::kOptHideContrtolsIfDefaultValue, true);
  TQKDBGroupBox box(&Parent);
  box.SetQKField(Count);
  EXPECT_FALSE(Shown(box));
  Count->SetAsInteger(12);
  EXPECT_TRUE(Shown(box));
  Count->SetAsString("");
  EXPECT_FALSE(Shown(box));
}

TEST_F(DisplayControlsTest, CaptionAndUnitsLabelsShowTheFieldsTextsAndFollowTheirChanges) {
  TQKDBCaptionLabel caption(&Parent);
  TQKDBUnitsLabel units(&Parent);
  caption.SetQKField(Area);
  units.SetQKField(Area);
  EXPECT_EQ(caption.Caption, "Powierzchnia");
  EXPECT_EQ(units.Caption, "m2");
  // Kept to compare with the width after the longer caption is set.
  const int width = caption.width();
  Area->SetCaption(ToCp1250("Powierzchnia podłogi"));  // a state refresh
  Area->SetUnits("dm2");
  EXPECT_EQ(caption.Caption, ToCp1250("Powierzchnia podłogi"));
  EXPECT_EQ(units.Caption, "dm2");
  EXPECT_GT(caption.width(), width);  // sized to its text
  // Bound through a container, the labels show the inner field's texts.
  auto* container = module.CreateComponent<TQKFieldContainer>("C_Count");
  // The container takes its texts from Count, whose caption is "Liczba"; the label, bound to Area
  // until now, must drop the old text when it is bound anew.
  container->SetQKField(Count);
  caption.SetQKField(container);
  EXPECT_EQ(caption.Caption, "Liczba");
}

// The label measures its text once per text and font: a refresh with both
// unchanged keeps the size, a new text or a larger font sizes it again, and
// going back to the first text and font gives the first size.
TEST_F(DisplayControlsTest, ACaptionLabelSizesItselfAgainOnlyForANewTextOrFont) {
  TQKDBCaptionLabel caption(&Parent);
  caption.SetQKField(Area);
  const QSize first = caption.size();
  ASSERT_GT(first.width(), 0);
  // Squeezed by hand to show that a refresh gives the label its measured size back even when text
  // and font have not changed.
  caption.resize(1, 1);
  caption.ShowFieldValue();
  EXPECT_EQ(caption.size(), first);
  QFont larger = caption.font();
  // A QFont is sized either in points or in pixels, and pointSize() is -1 for the latter, so the
  // unit in use is the one to double.
  if (larger.pointSize() > 0)
    larger.setPointSize(larger.pointSize() * 2);
  else
    larger.setPixelSize(larger.pixelSize() * 2);
  caption.setFont(larger);
  // Called by hand, so that the new size is in place before it is checked.
  caption.ShowFieldValue();
  EXPECT_GT(caption.width(), first.width());
  EXPECT_GT(caption.height(), first.height());
  const QSize large = caption.size();
  Area->SetCaption("P");
  EXPECT_LT(caption.width(), large.width());
  // The font is the same, so a shorter text makes the label narrower but not lower.
  EXPECT_EQ(caption.height(), large.height());
  Area->SetCaption("Powierzchnia");
  EXPECT_EQ(caption.size(), large);
  // A default QFont sets nothing of its own, so the label goes back to the font it had at the
  // start.
  caption.setFont(QFont());
  caption.ShowFieldValue();
  EXPECT_EQ(caption.size(), first);
}

// The counterpart of the caption label: this one follows its field in other ways but never takes
// over the caption.
TEST_F(DisplayControlsTest, APlainBoundLabelKeepsItsOwnCaption) {
  TQKDBLabel label(&Parent);
  label.Caption = "Opis";
  label.SetQKField(Area);
  Area->SetCaption("Inny");
  EXPECT_EQ(label.Caption, "Opis");
}

TEST_F(DisplayControlsTest, FieldCaptionMakesGroupBoxesAndPanelsShowTheFieldsCaption) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    TQKDBGroupBox box(&Parent);
    TQKDBPanel panel(&Parent);
    // Set before the binding, so the case with false proves that neither the binding nor the
    // switch overwrites the control's own caption.
    box.Caption = panel.Caption = ToCp1250("Własny");
    box.SetQKField(Area);
    panel.SetQKField(Area);
    // Switched after the binding, so the setter itself must bring in the field's caption.
    box.SetFieldCaption(on);
    panel.SetFieldCaption(on);
    const std::string expected = on ? "Powierzchnia" : ToCp1250("Własny");
    EXPECT_EQ(box.Caption, expected);
    EXPECT_EQ(panel.Caption, expected);
  }
}

TEST_F(DisplayControlsTest, APanelTakesOnlyTheColoursItsFieldSets) {
  struct Case {
    const char* Name;
    bool FieldColor;
    TColor Back, Font;  // the field's
    TColor PanelBack, PanelFont;
  };
  // Colours that occur nowhere in the field's settings, so a result shows clearly whether it came
  // from the panel or from the field.
  const TColor ownBack = RGB(1, 2, 3), ownFont = RGB(4, 5, 6);
  // clNone means that the field sets no colour. Background and font are decided separately: with a
  // red background and no font colour, the panel turns red but keeps its own font colour.
  const Case cases[] = {
      {"colours not set", true, clNone, clNone, ownBack, ownFont},
      {"background only", true, RGB(200, 0, 0), clNone, RGB(200, 0, 0), ownFont},
      {"font only", true, clNone, RGB(0, 0, 200), ownBack, RGB(0, 0, 200)},
      {"both", true, RGB(200, 0, 0), RGB(0, 0, 200), RGB(200, 0, 0), RGB(0, 0, 200)},
      {"FieldColor off", false, RGB(200, 0, 0), RGB(0, 0, 200), ownBack, ownFont},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Area->SetBackGroundColor(c.Back);
    Area->SetFontColor(c.Font);
    // A new panel for each case, because an earlier one may already have taken the field's
    // colours.
    TQKDBPanel panel(&Parent);
    panel.Color = ownBack;
    panel.FontColor = ownFont;
    panel.SetQKField(Area);
    panel.SetFieldColor(c.FieldColor);
    EXPECT_EQ(panel.Color, c.PanelBack);
    EXPECT_EQ(panel.FontColor, c.PanelFont);
  }
}

TEST_F(DisplayControlsTest, APanelFollowsVisibilityOnlyAsField) {
  Area->SetOption(TQKField0::kOptHideContrtolsIfEmpty, true);  // Area is empty
  TQKDBPanel panel(&Parent);
  // Must come before the binding: Area is empty with the hiding option on, so a panel that follows
  // its field would be hidden as soon as it is bound.
  panel.SetVisibleAsField(false);
  panel.SetQKField(Area);
  EXPECT_TRUE(Shown(panel));
  Area->SetVisible(false);
  Area->RefreshControls(false, false);
  EXPECT_TRUE(Shown(panel));
  // Switched on, the panel takes the field's Visible at once, without the hiding options.
  Area->SetVisible(true);
  // Hidden by hand, so that being shown below can only be the work of SetVisibleAsField.
  panel.setVisible(false);
  panel.SetVisibleAsField(true);
  EXPECT_TRUE(Shown(panel));
  // Its next refresh applies the whole rule.
  Area->RefreshControls(false, false);
  // Area is visible but empty, so the full rule now hides the panel that the switch had shown.
  EXPECT_FALSE(Shown(panel));
}

TEST_F(DisplayControlsTest, GroupBoxBevelAndImageShowTheirHintOnlyWhileHintsAreOn) {
  Parent.resize(200, 100);
  // A child of a hidden window does not count as visible, so the parent is shown before the
  // controls are tried.
  Parent.show();
  const std::function<QWidget*(QWidget*)> makers[] = {
      [](QWidget* p) { return new TQKDBGroupBox(p); },
      [](QWidget* p) { return new TQKDBBevel(p); },
      [](QWidget* p) { return new TQKDBImage(p); },
  };
  for (const auto& make : makers) {
    for (const bool hints : {false, true}) {
      std::unique_ptr<QWidget> control(make(&Parent));
      SCOPED_TRACE(std::string(control->metaObject()->className()) + (hints ? " hints on" : " hints off"));
      control->setGeometry(0, 0, 50, 50);
      control->setToolTip("Opis");
      control->show();
      // The switch is global, not per control, so it is set anew before each event.
      CoreGlobals().ShowHints = hints;
      QToolTip::hideText();
      // The event is sent straight to the control in place of waiting for the mouse to rest on it.
      // It carries the same point twice, in the control's own and in screen coordinates.
      QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(control.get(), &help);
      EXPECT_EQ(QToolTip::isVisible(), hints);
      QToolTip::hideText();
    }
  }
}

}  // namespace
}  // namespace hqz
