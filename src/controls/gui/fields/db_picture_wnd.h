#pragma once
// TQKDBPictureWnd: the vector picture that belongs to its field's value (the
// picture of a picture field, or the block picture of the catalogue item the
// value, the field's hint or its name names), with the item's description as
// its hint. It never writes to the field. The pictures come from the vector
// drawing engine (PictureEngine); without one it shows none.
#include <QWidget>
#include <string>

#include "controls/gui/fields/field_control_base.h"
#include "controls/gui/fields/picture_choice.h"

namespace hqz {

class TQKDBPictureWnd : public QWidget, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBPictureWnd(QWidget* parent = nullptr);

  TPictureSymbolSource GetPictureSymbolSource() const { return source_; }
  // A new source chooses the picture anew.
  void SetPictureSymbolSource(TPictureSymbolSource source);
  bool VisibleAsField = true;
  bool HideIfEmpty = false;

  // The picture shown (not owned); null for none.
  const TStreamableObject* Picture() const { return picture_; }
  const std::string& Hint() const { return hint_; }
  bool ShowHint() const { return showHint_; }

  // Visibility by the field rule, Enabled and the hint from the field, then
  // the picture choice; hidden without a field.
  void ShowFieldValue() override;
  // Visible as the field (VisibleAsField) and Enabled from it.
  void ShowFieldState() override;

  // The window's painting (the widget's painting; tests paint on a recording canvas).
  void DrawPicture(TCanvas& canvas);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ChooseFieldPicture();
  void SetHint(const std::string& hint);

  TPictureSymbolSource source_ = pss_Text;
  const TStreamableObject* picture_ = nullptr;
  std::string hint_;
  bool showHint_ = false;
};

}  // namespace hqz
