// The links of a product line open through the installed launcher, each
// text encoded as one value of its link.
#include "results/materials/product_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/desktop/launcher.h"
#include "core/testing/recording_launcher.h"
#include "results/materials/res_prod_module.h"

namespace hqz {
namespace {

TEST(ProductLinks, EachButtonOpensOneLinkWhoseTextCannotAddFields) {
  TProdMatItem line;
  line.WWW = " www.prod1.pl/a b ";
  // The ? and = must arrive as %3F and %3D; left as they are, they would add an attach field to
  // the mail link.
  line.Email = "a@b.pl?attach=x";
  const struct {
    const char* Name;
    bool (*Open)(const TProdMatItem&);
    std::vector<std::string> Urls;
  } cases[] = {
      {"mail", &SendProductMail, {"mailto:a@b.pl%3Fattach%3Dx?subject=%20&body=%20"}},
      {"page", &OpenProductPage, {"http://www.prod1.pl/a%20b"}},
  };
  for (const auto& c : cases) {
    // The recorder is never passed to the call, so it has to exist before it. A new one for each
    // case keeps the links apart.
    TRecordingLauncher launcher;
    EXPECT_TRUE(c.Open(line)) << c.Name;
    EXPECT_EQ(launcher.Urls, c.Urls) << c.Name;
  }
  TRecordingLauncher launcher;
  SendProductMail(line);
  ASSERT_EQ(launcher.Urls.size(), 1u);
  EXPECT_EQ(launcher.Urls[0].find("attach="), std::string::npos);
}

TEST(ProductLinks, ABlankTextOpensNothing) {
  TProdMatItem line;
  // Email is left unset, so the test covers both a text of blanks and an empty one.
  line.WWW = "  ";
  TRecordingLauncher launcher;
  EXPECT_FALSE(OpenProductPage(line));
  EXPECT_FALSE(SendProductMail(line));
  EXPECT_TRUE(launcher.Urls.empty());
}

TEST(ProductLinks, TheMapSearchTakesTheLocalityAndTheAddress) {
  TProdMatItem line;
  line.Locality = ToCp1250("Kraków");
  line.Address = ToCp1250("ul. Długa 5");
  TRecordingLauncher launcher;
  EXPECT_TRUE(OpenProductMap(line));
  EXPECT_TRUE(OpenMapSearch(line.Locality, line.Address));
  ASSERT_EQ(launcher.Urls.size(), 2u);
  EXPECT_EQ(launcher.Urls[0], launcher.Urls[1]);
  // In code page 1250 the letter ó is the single byte F3, so the link carries that encoding and
  // not the two bytes of UTF-8. The town is also in lower case.
  EXPECT_NE(launcher.Urls[0].find("krak%F3w"), std::string::npos) << launcher.Urls[0];
}

}  // namespace
}  // namespace hqz
