#include "core/gui/qt_launcher.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"

namespace hqz {
namespace {

// Takes the links of some schemes in place of the desktop's programs, so the
// test sees exactly what Qt would hand over and nothing is started.
class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  explicit TUrlCatcher(std::vector<QString> schemes) : schemes_(std::move(schemes)) {
    for (const QString& s : schemes_) QDesktopServices::setUrlHandler(s, this, "Catch");
  }
  ~TUrlCatcher() override {
    for (const QString& s : schemes_) QDesktopServices::unsetUrlHandler(s);
  }
  std::vector<std::string> Urls;

 public slots:
  void Catch(const QUrl& url) { Urls.push_back(url.toEncoded().toStdString()); }

 private:
  std::vector<QString> schemes_;
};

class QtLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    InstallQtLauncher();
  }
  void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(QtLauncherTest, InstallsTheProgramsOneLauncher) {
  EXPECT_EQ(InstalledLauncher(), &QtLauncher());
  EXPECT_EQ(InstallQtLauncher(), &QtLauncher());
}

// Qt must pass the engine's encoded links on byte for byte: neither decoding a
// percent code (which could turn data into a delimiter) nor encoding again.
TEST_F(QtLauncherTest, HandsTheEnginesLinksOnUnchanged) {
  TUrlCatcher catcher({"https", "skype"});
  EXPECT_TRUE(WebSearch(ToCp1250("grzejnik płytowy \"C22\" & 100%"), true));
  EXPECT_TRUE(WebSearch(ToCp1250("a+b c/d#e"), false));
  EXPECT_TRUE(OpenMapSearch(ToCp1250("Łódź"), ToCp1250("al. Kościuszki 5/7")));
  EXPECT_TRUE(OpenMapQuery(ToCp1250("Kraków"), ToCp1250("Rynek Główny 1")));
  EXPECT_TRUE(SkypeCall("+48 12 345 67 89"));
  const std::vector<std::string> expected = {
      "https://www.google.com/search?hl=pl&inlang=pl&q=%22grzejnik%20p%C5%82ytowy%20%22C22%22%20%26%20100%25%22",
      "https://www.google.com/search?hl=pl&inlang=pl&q=a%2Bb+c+d%23e",
      "https://www.zumi.pl/namapie.html?qt=&loc=%B3%F3d%BC%2C+al.+ko%B6ciuszki+5+7&Submit=Szukaj&cId=&sId=&x=0&y=0",
      "https://www.google.com/maps?q=Krak%C3%B3w+Rynek+G%C5%82%C3%B3wny+1",
      "skype:+48123456789?call",
  };
  EXPECT_EQ(catcher.Urls, expected);
}

TEST_F(QtLauncherTest, RefusesWhatIsNotAWellFormedLink) {
  TUrlCatcher catcher({"https"});
  for (const char* url : {"", "no scheme", "relative/path", "https://host/a b", "https://host/%zz"})
    EXPECT_FALSE(QtLauncher().OpenUrl(url)) << url;
  EXPECT_TRUE(catcher.Urls.empty());
}

}  // namespace
}  // namespace hqz

#include "qt_launcher_test.moc"
