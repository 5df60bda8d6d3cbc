#pragma once
// The program options window "Parametry pracy programu" (TF_ConfigHQZ) with
// the font choice embedded in it (TF_SelectFont). The window shows the
// options of the system module and the room numbering of the project's
// common data; OK writes them back, Cancel leaves every option as it was.
#include <QDialog>
#include <QWidget>

#include "core/drawing/canvas.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace hqz {

class TCustomQKField;
class TDM_System;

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
  // The check box of an option field; none for a field the window does not show.
  QCheckBox* CheckBoxOf(const TCustomQKField& field) const;
  QSpinBox* AutoSaveTime() const { return autoSaveTime_; }
  QSpinBox* MinHintHidePause() const { return minHintHidePause_; }
  QSlider* HintTrackBar() const { return hintTrackBar_; }
  QGroupBox* PL_Hints() const { return hintsGroup_; }
  QRadioButton* IncRoomNo100() const { return incRoomNo100_; }
  QRadioButton* IncRoomNo1000() const { return incRoomNo1000_; }

  void done(int result) override;

 private:
  QCheckBox* AddCheck(QWidget* box, TCustomQKField& field);
  void WriteOptions();

  TDM_System& system_;
  TRoomNumbering numbering_;
  QTabWidget* pages_;
  TF_SelectFont* selectFont_;
  std::vector<std::pair<QCheckBox*, TCustomQKField*>> checks_;
  QSpinBox* autoSaveTime_ = nullptr;
  QSpinBox* minHintHidePause_ = nullptr;
  QSlider* hintTrackBar_ = nullptr;
  QGroupBox* hintsGroup_ = nullptr;
  QRadioButton* incRoomNo100_ = nullptr;
  QRadioButton* incRoomNo1000_ = nullptr;
};

}  // namespace hqz
