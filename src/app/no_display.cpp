/*
 * Tells whether Qt runs on the offscreen platform, and answers message boxes without a window by
 * writing the text to stderr and returning the first standard button.
 */
#include "app/no_display.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/base/codepage.h"
#include "core/text/markup_text.h"
#include "shell/gui/message_buttons.h"

namespace hqz {

bool WithoutDisplay() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

int TErrorOutputBoxes::Show(const std::string& text, const std::string&, uint32_t flags) {
  const std::vector<int> buttons = StandardButtonSet(flags);
  // Flags that yield no buttons are answered with OK.
  const int answer = buttons.empty() ? idOK : buttons.front();
  std::string shown;
  for (const char c : MarkupToPlainText(text))
    if (c != '\r') shown += c;
  // A single button, or one without a standard entry, adds no caption; a caption "&Yes" is shown
  // as " [Yes]".
  if (const TStandardButton* button = buttons.size() > 1 ? FindStandardButton(answer) : nullptr) {
    std::string caption = button->Caption;
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    shown += " [" + caption + "]";
  }
  std::fprintf(stderr, "%s\n", ToUtf8(shown).c_str());
  return answer;
}

TErrorOutputBoxes& ErrorOutputBoxes() {
  static TErrorOutputBoxes boxes;
  return boxes;
}

}  // namespace hqz
