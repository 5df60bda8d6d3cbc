// The in-cell editors of tree lists: which widget a field opens and how it
// is set up, values in and out through the field's check, the button edit's
// pull-down, help and set-text rule, and a lookup choice written at once.
#include "controls/gui/trees/cell_editors.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "controls/gui/trees/cell_button_edit.h"
#include "core/gui/qt_canvas.h"
#include "core/objects/component.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_pull_down.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_list.h"
#include "support/message_test.h"

namespace hqz {
namespace {

// Records what the field's pull-down opens; a lookup list "chooses" Choice.
class TChoosingPopUps : public IFieldPopUps {
 public:
  // The choice is delivered before Open returns, so a test can check the result right after the
  // click. Other kinds are only recorded and leave the editor's text alone.
  bool Open(TFieldPullDownKind kind, TCustomQKField&, const TFieldPullDownRequest& request) override {
    opened.push_back(kind);
    requests.push_back(request);
    if (kind == pdkLookUpList && request.OnSetText) request.OnSetText(nullptr, choice, "");
    return true;
  }
  std::vector<TFieldPullDownKind> opened;
  std::vector<TFieldPullDownRequest> requests;
  std::string choice = "Dwa";
};

class CellEditorsTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    // The previous handler is kept and put back in TearDown, because popUps dies with the fixture.
    previous_ = InstallFieldPopUps(&popUps);
    host.resize(240, 220);
    // Open adds each editor to this layout, so it must exist before the first call.
    host.setLayout(new QVBoxLayout);
  }
  void TearDown() override {
    InstallFieldPopUps(previous_);
    TMessageTest::TearDown();
  }
  // Chooses, creates and then fills the editor, in the order an item view calls its delegate. An
  // empty scope stands for use outside a tree list, where a lookup choice is not written at once.
  QWidget* Open(TCustomQKField& field, const TCellRowScope& scope = {}) {
    QWidget* editor = CreateCellEditor(&host, field, ChooseCellEditor(field), scope);
    host.layout()->addWidget(editor);
    SetCellEditorValue(editor, field);
    return editor;
  }
  // The limits matter to the tests below: 500 is refused on commit, a spin box set to 130 stops at
  // 120.5, and 3 is shown as "3.0". The counter gives each field a name of its own.
  TDataFloatField* Float(TBtnStyle style) {
    auto* f = module.CreateComponent<TDataFloatField>("PF_Float" + std::to_string(++count_));
    f->SetMinValue(-5);
    f->SetMaxValue(120.5);
    f->SetNumFp(1);
    f->SetBtnStyle(style);
    return f;
  }

  // Members are destroyed in reverse order, so host and its editors go before popUps and before
  // the module that created the fields.
  TComponent module;
  TChoosingPopUps popUps;
  QWidget host;

 private:
  IFieldPopUps* previous_ = nullptr;
  int count_ = 0;
};

TEST_F(CellEditorsTest, EachKindOpensItsWidgetSetUpFromTheField) {
  TDataFloatField* dots = Float(btnsDots);
  dots->SetAsFloat(2.5);
  auto* buttonEdit = dynamic_cast<TQKDBcxButtonEdit*>(Open(*dots));
  ASSERT_NE(buttonEdit, nullptr);
  // The host is not shown yet, so isVisible() would be false here in any case; isHidden() tells
  // whether the button itself was hidden.
  EXPECT_FALSE(buttonEdit->Button().isHidden());
  EXPECT_EQ(buttonEdit->Button().text(), "...");

  TDataFloatField* spin = Float(btnsSpin);
  spin->SetAsFloat(12.5);
  // The widget follows from field type and button style together: the same float type opened a
  // button edit with dots and opens a spin box here.
  auto* real = qobject_cast<QDoubleSpinBox*>(Open(*spin));
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(real->minimum(), -5);
  EXPECT_EQ(real->maximum(), 120.5);
  EXPECT_EQ(real->decimals(), 1);
  EXPECT_EQ(real->value(), 12.5);

  auto* integerField = module.CreateComponent<TDataIntegerField>("PF_Count");
  integerField->SetBtnStyle(btnsSpin);
  integerField->SetAlignment(taRightJustify);
  integerField->SetAsInteger(7);
  auto* integer = qobject_cast<QSpinBox*>(Open(*integerField));
  ASSERT_NE(integer, nullptr);
  EXPECT_EQ(integer->value(), 7);
  // The field gives only the horizontal side; the vertical centring is added by the editor.
  EXPECT_EQ(integer->alignment(), Qt::AlignRight | Qt::AlignVCenter);

  auto* boolean = module.CreateComponent<TDataBooleanField>("PF_Flag");
  boolean->SetBtnStyle(btnsSpin);
  boolean->SetAsBoolean(true);
  // A boolean opens a check box even with the spin style; the commit test gets one without setting
  // a style at all.
  auto* box = qobject_cast<QCheckBox*>(Open(*boolean));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isChecked());

  // A text field with a spin button is a button edit whose button stays as the last one set.
  auto* text = module.CreateComponent<TDataStringField>("PF_Text");
  text->SetBtnStyle(btnsSpin);
  text->SetMaxLength(6);
  text->SetCharCase(ecUpperCase);
  auto* kept = dynamic_cast<TQKDBcxButtonEdit*>(Open(*text));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Button().text(), "...");
  EXPECT_EQ(kept->Edit().maxLength(), 6);
  // Real key strokes are sent because the upper case is applied while typing.
  QTest::keyClicks(&kept->Edit(), "abc");
  EXPECT_EQ(kept->Edit().text(), "ABC");
  // The new style is checked on a newly opened editor, not on the one already open.
  text->SetBtnStyle(btnsNo);
  EXPECT_TRUE(dynamic_cast<TQKDBcxButtonEdit*>(Open(*text))->Button().isHidden());

  host.show();
  QDir().mkpath(HQZ_SHOT_DIR);
  EXPECT_TRUE(host.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/controls_tree_cell_editors.png"));
}

TEST_F(CellEditorsTest, CommitsGoThroughTheFieldsCheck) {
  TDataFloatField* field = Float(btnsSpin);
  field->SetAsFloat(1);
  auto* real = qobject_cast<QDoubleSpinBox*>(Open(*field));
  real->setValue(42.5);
  EXPECT_TRUE(CommitCellEditor(real, *field));
  // 42.5 lies between -5 and 120.5 and fits one decimal, so it arrives unchanged.
  EXPECT_EQ(field->GetAsFloat(), 42.5);

  TDataFloatField* typed = Float(btnsDots);
  typed->SetAsFloat(3);
  auto* edit = dynamic_cast<TQKDBcxButtonEdit*>(Open(*typed));
  EXPECT_EQ(edit->Text(), "3.0");
  // 500 is above the maximum of 120.5: the commit returns false, one message box appears and the
  // field keeps 3.
  edit->SetText("500");
  EXPECT_FALSE(CommitCellEditor(edit, *typed));
  EXPECT_EQ(typed->GetAsFloat(), 3);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  // The same editor can be committed again after a refusal. An expression is worked out first, so
  // "2*4" is stored as 8.
  edit->SetText("2*4");
  EXPECT_TRUE(CommitCellEditor(edit, *typed));
  EXPECT_EQ(typed->GetAsFloat(), 8);

  // An empty field stays empty unless the spin is turned.
  auto* count = module.CreateComponent<TDataIntegerField>("PF_Count");
  count->SetBtnStyle(btnsSpin);
  auto* spin = qobject_cast<QSpinBox*>(Open(*count));
  // A spin box always holds some number, so an empty field has to be shown as blank text to be
  // told from zero.
  EXPECT_EQ(spin->text(), "");
  // Committing the untouched spin succeeds without writing; had it written the spin's number, the
  // field would no longer be empty.
  EXPECT_TRUE(CommitCellEditor(spin, *count));
  EXPECT_TRUE(count->IsEmpty());
  spin->setValue(3);
  EXPECT_TRUE(CommitCellEditor(spin, *count));
  EXPECT_EQ(count->GetAsInteger(), 3);

  auto* boolean = module.CreateComponent<TDataBooleanField>("PF_Flag");
  auto* box = qobject_cast<QCheckBox*>(Open(*boolean));
  box->setChecked(true);
  EXPECT_TRUE(CommitCellEditor(box, *boolean));
  EXPECT_TRUE(boolean->GetAsBoolean());
}

TEST_F(CellEditorsTest, TheButtonRunsThePullDownAndF1TheHelpInsideTheRowScope) {
  auto* text = module.CreateComponent<TDataStringField>("PF_Text");
  text->SetBtnStyle(btnsDots);
  std::vector<std::string> log;
  // The handler receives the text shown in the editor and answers through the callback with a text
  // and a prefix, here "20" and "DN ".
  text->OnHelp = [&](TCustomQKField&, const TQKFieldSetTextCallback& setText, const std::string& shown) {
    log.push_back("help " + shown);
    setText(nullptr, "20", "DN ");
  };
  int scopes = 0;
  // The scope wraps the editor's actions and must call what it is given, otherwise neither the
  // pull-down nor the help would run.
  auto* edit = dynamic_cast<TQKDBcxButtonEdit*>(Open(*text, [&](const std::function<void()>& action) {
    ++scopes;
    action();
  }));
  edit->SetText("15");
  QTest::mouseClick(&edit->Button(), Qt::LeftButton);
  ASSERT_EQ(popUps.opened, (std::vector<TFieldPullDownKind>{pdkTextEditor}));
  // The request carries the text in the editor, not that of the field, which is still empty at
  // this point.
  EXPECT_EQ(popUps.requests[0].Text, "15");
  EXPECT_EQ(popUps.requests[0].W, edit->width());
  EXPECT_EQ(scopes, 1);
  // F1 acts on release only; the prefix comes in front of the chosen text.
  QTest::keyPress(&edit->Edit(), Qt::Key_F1);
  EXPECT_TRUE(log.empty());
  QTest::keyRelease(&edit->Edit(), Qt::Key_F1);
  EXPECT_EQ(log, (std::vector<std::string>{"help 15"}));
  EXPECT_EQ(edit->Text(), "DN 20");
  // One scope for the click and one for the help; putting the help's answer into the editor takes
  // no further one.
  EXPECT_EQ(scopes, 2);
  // The text already begins with the prefix, so it is not put in front twice: "DN 32" does not
  // become "DN DN 32".
  edit->SetTextFromChoice("DN 32", "DN ");
  EXPECT_EQ(edit->Text(), "DN 32");
  // Two line feeds: nothing was chosen.
  edit->SetTextFromChoice("\n\n", "");
  EXPECT_EQ(edit->Text(), "DN 32");
  // A text field is written only when the edit is posted.
  EXPECT_EQ(text->GetText(), "");
}

TEST_F(CellEditorsTest, ALookupChoiceIsWrittenAtOnceInATreeList) {
  TLookUp lookUp;
  lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Jeden", 1));
  lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Dwa", 2));
  auto* field = module.CreateComponent<TDataLookUpField>("PF_Kind");
  field->SetLookUp(&lookUp);
  field->SetBtnStyle(btnsArrowDown);
  // The field starts on the other item, so that the change to "Dwa" can be seen.
  field->SetText("Jeden");
  int scopes = 0;
  auto* edit = dynamic_cast<TQKDBcxButtonEdit*>(Open(*field, [&](const std::function<void()>& action) {
    ++scopes;
    action();
  }));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Button().arrowType(), Qt::DownArrow);
  QTest::mouseClick(&edit->Button(), Qt::LeftButton);
  ASSERT_EQ(popUps.opened, (std::vector<TFieldPullDownKind>{pdkLookUpList}));
  EXPECT_EQ(edit->Text(), "Dwa");
  EXPECT_EQ(field->GetText(), "Dwa");
  // A click on the text field above took one scope; the second here belongs to the choice, which
  // is written to the field within the scope too.
  EXPECT_EQ(scopes, 2);
  // Outside a tree list the choice waits for the post.
  auto* plain = dynamic_cast<TQKDBcxButtonEdit*>(Open(*field));
  // The choice must differ from the "Dwa" already in the field, or a write could not be told from
  // none.
  popUps.choice = "Jeden";
  QTest::mouseClick(&plain->Button(), Qt::LeftButton);
  EXPECT_EQ(plain->Text(), "Jeden");
  EXPECT_EQ(field->GetText(), "Dwa");
}

// The delegate of a plain item view that edits row i with field i, as the
// tree list's delegate does.
class TFieldDelegate : public QStyledItemDelegate {
 public:
  // The delegate keeps plain pointers and owns nothing, so the fields must outlive it. There must
  // be one for each row of the model, since the row number is used as index unchecked.
  explicit TFieldDelegate(std::vector<TCustomQKField*> fields) : fields_(std::move(fields)) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    TCustomQKField& field = *fields_[static_cast<size_t>(index.row())];
    return CreateCellEditor(parent, field, ChooseCellEditor(field));
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    SetCellEditorValue(editor, *fields_[static_cast<size_t>(index.row())]);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    TCustomQKField& field = *fields_[static_cast<size_t>(index.row())];
    // The cell is updated only after the field has accepted the value, and with the field's own
    // display text rather than the typed one. After a refusal the model keeps its old text.
    if (CommitCellEditor(editor, field)) model->setData(index, ToQString(field.GetDisplayText()));
  }

 private:
  std::vector<TCustomQKField*> fields_;
};

TEST_F(CellEditorsTest, APlainTreeViewEditsItsCellsThroughTheEditors) {
  TDataFloatField* power = Float(btnsSpin);
  power->SetAsFloat(4);
  auto* flag = module.CreateComponent<TDataBooleanField>("PF_Flag");
  // The order sets the rows: 0 edits power, 1 edits flag.
  TFieldDelegate delegate({power, flag});
  QStandardItemModel model(2, 1);
  model.setItem(0, new QStandardItem(ToQString(power->GetDisplayText())));
  model.setItem(1, new QStandardItem(ToQString(flag->GetDisplayText())));
  QTreeView view;
  view.setModel(&model);
  // Qt takes ownership of neither the model nor the delegate, so both are declared before the view
  // and outlive it.
  view.setItemDelegate(&delegate);
  view.resize(220, 120);
  view.show();

  view.edit(model.index(0, 0));
  // The view makes the editor a child of its viewport, so it can be found by type; only one spin
  // box is open at this time.
  auto* spin = view.findChild<QDoubleSpinBox*>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->value(), 4);
  spin->setValue(130);  // beyond the field's maximum: the spin stops at 120.5
  QDir().mkpath(HQZ_SHOT_DIR);
  EXPECT_TRUE(view.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/controls_tree_cell_editor_in_view.png"));
  // These signals are what a delegate sends when the user finishes editing. The view answers the
  // first by calling setModelData and the second by closing the editor, so the order matters.
  emit delegate.commitData(spin);
  emit delegate.closeEditor(spin);
  // The spin had already cut 130 to 120.5, so the field's check sees a value within its range and
  // the cell shows the same number.
  EXPECT_EQ(power->GetAsFloat(), 120.5);
  EXPECT_EQ(FromQString(model.item(0)->text()), power->GetDisplayText());

  view.edit(model.index(1, 0));
  auto* box = view.findChild<QCheckBox*>();
  ASSERT_NE(box, nullptr);
  box->setChecked(true);
  emit delegate.commitData(box);
  // The check box takes the same way through setModelData, with the second row leading to the
  // second field.
  EXPECT_TRUE(flag->GetAsBoolean());
}

}  // namespace
}  // namespace hqz
