#pragma once
// The program options window "Parametry pracy programu" (TF_ConfigHQZ) with
// the font choice embedded in it (TF_SelectFont). The window shows the
// options of the system module and the room numbering of the project's
// common data in field-bound controls that hold their input until OK: OK
// writes only when every control of both records accepts its input (else
// the window stays open), Cancel leaves every option as it was. The boxes of
// what the main window shows are plain check boxes written on OK.
#include <QDialog>
#include <QWidget>
#include <utility>
#include <vector>

#include "controls/gui/fields/db_edits.h"
#include "core/drawing/canvas.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace hqz {

class TCustomQKField;
class TDM_System;
class TQKDBCheckBox;
class TQKDBRadioButton;

// The font choice: name (fixed-pitch fonts, as tables use), style and size
// (2 to 73 points) over a preview.
class TF_SelectFont : public QWidget {
  Q_OBJECT
 public:
  explicit TF_SelectFont(QWidget* parent = nullptr);
  // The preview takes the font.
  void SetFont(const TFont& font);
  // Name, style and size (10 for a negative size) of the preview into Font,
  // in the Central European character set.
  void GetFont(TFont& font) const;

  QComboBox* NameBox() const { return name_; }
  QComboBox* StyleBox() const { return style_; }
  QSpinBox* SizeBox() const { return size_; }
  QPlainTextEdit* Mem_FontPreview() const { return preview_; }

 private:
  void UpdatePreview();
  QComboBox* name_;
  QComboBox* style_;
  QSpinBox* size_;
  QPlainTextEdit* preview_;
};

// A bound edit of the options window: what the user types stays in the
// edit, also after leaving it, until OK hands it to the field (Commit), so
// that Cancel leaves the option as it was. An entry that OK refuses keeps
// its text and shows the error look, its page in front.
class TConfigDBEdit : public TQKDBEdit {
  Q_OBJECT
 public:
  explicit TConfigDBEdit(QWidget* parent = nullptr);
  // Held: only Commit writes.
  void UpdateField() override {}
  void Commit() { TQKDBEdit::UpdateField(); }
  void ShowFieldValue() override;
  bool AcceptsInput(bool showMessages) override;

 protected:
  // Entering again keeps a typed text that is not written yet, where the
  // edit would show the field's formula.
  void DoEnter() override;

 private:
  bool typed_ = false;
};

// The room-numbering options of the common data (none when it has none).
struct TRoomNumbering {
  TCustomQKField* IncRoomNo100 = nullptr;
  TCustomQKField* IncRoomNo1000 = nullptr;
};

class TF_ConfigHQZ : public QDialog {
  Q_OBJECT
 public:
  // The page shown first comes from store 1, the placement from
  // "ControlSize\F_ConfigHQZ".
  TF_ConfigHQZ(TDM_System& system, const TRoomNumbering& numbering, const TFont& tableFont, QWidget* parent = nullptr);

  QTabWidget* Pages() const { return pages_; }
  TF_SelectFont* SelectFont() const { return selectFont_; }
  // The plain check box of a shown part of the main window; none for others.
  QCheckBox* CheckBoxOf(const TCustomQKField& field) const;
  // The bound check box of an option field; none for a field it does not bind.
  TQKDBCheckBox* BoundCheckBoxOf(const TCustomQKField& field) const;
  TQKDBEdit* AutoSaveTime() const { return autoSaveTime_; }
  TQKDBEdit* MinHintHidePause() const { return minHintHidePause_; }
  QSlider* HintTrackBar() const { return hintTrackBar_; }
  QGroupBox* PL_Hints() const { return hintsGroup_; }
  TQKDBRadioButton* IncRoomNo100() const { return incRoomNo100_; }
  TQKDBRadioButton* IncRoomNo1000() const { return incRoomNo1000_; }

  // OK is refused (the window stays open) while a bound control refuses its input.
  void done(int result) override;

 private:
  QCheckBox* AddCheck(QWidget* box, TCustomQKField& field);
  TQKDBCheckBox* AddBoundCheck(QWidget* box, TCustomQKField& field);
  TConfigDBEdit* AddEdit(QWidget* box, TCustomQKField& field);
  bool ControlsAccept() const;
  void WriteOptions();

  TDM_System& system_;
  TRoomNumbering numbering_;
  QTabWidget* pages_;
  TF_SelectFont* selectFont_;
  std::vector<std::pair<QCheckBox*, TCustomQKField*>> checks_;
  std::vector<TQKDBCheckBox*> boundChecks_;
  TConfigDBEdit* autoSaveTime_ = nullptr;
  TConfigDBEdit* minHintHidePause_ = nullptr;
  QSlider* hintTrackBar_ = nullptr;
  QGroupBox* hintsGroup_ = nullptr;
  TQKDBRadioButton* incRoomNo100_ = nullptr;
  TQKDBRadioButton* incRoomNo1000_ = nullptr;
};

}  // namespace hqz
