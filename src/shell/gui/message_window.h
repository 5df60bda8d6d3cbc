#pragma once
// The program's message window: a message panel above a row of standard
// buttons. Shown modally it answers the id of the pressed button; Esc, and
// closing the window any other way, answer 2.
#include <QDialog>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "shell/gui/message_buttons.h"

class QPushButton;

namespace hqz {

class TF_CustomMessage;

class TF_MessageBoxExt : public QDialog {
  Q_OBJECT
 public:
  // Builds the window for the text and caption (code page 1250): the kind of
  // bits 4-7 of Flags on the panel, the button set of bits 0-3 followed by
  // the extra buttons, sized to the text within the screen of Owner (of the
  // active window when Owner is none) and centred on it, or where the user
  // last moved a message window to (its position is stored as
  // "F_MessageBoxExt"; the size is always the text's).
  TF_MessageBoxExt(QWidget* owner, std::span<const int> extraButtons, uint32_t flags, const std::string& caption,
                   const std::string& text);
  ~TF_MessageBoxExt() override;

  // Shows the window modally and answers the id of the pressed button.
  int Execute();
  // The id of the pressed button; 2 until one is pressed.
  int Answer() const { return answer_; }

  TF_CustomMessage* Panel() const { return panel_; }
  const TSystemButtonsCreator& ButtonsCreator() const { return *buttons_; }
  // The button that answers Id; none when the window has none.
  QPushButton* Button(int id) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 public slots:
  void reject() override;
  // Closes the window and stores its position.
  void done(int result) override;

 private:
  void ButtonClicked(int id);

  TF_CustomMessage* panel_;
  std::unique_ptr<TSystemButtonsCreator> buttons_;
  int answer_ = 2;
};

// The accelerator character of a caption (the character after a single "&"),
// in lower case; none (0) when the caption has no accelerator.
QChar CaptionAccelerator(const QString& caption);

}  // namespace hqz
