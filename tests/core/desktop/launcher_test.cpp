/*
 * Checks the texts and links built for web searches, maps and phone calls, without opening
 * anything. The encoders are tested first on their own, then through the functions that place
 * their output in a link and hand it to the installed launcher. TRecordingLauncher installs itself
 * while it lives and keeps the addresses it is given, so it must be created before the function
 * under test is called. Input passes through Cp, since the engine expects code page 1250.
 */
#include "core/desktop/launcher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/testing/recording_launcher.h"

namespace hqz {
namespace {

// Source literals are UTF-8; the engine's texts are code page 1250.
std::string Cp(const char* utf8) { return ToCp1250(utf8); }

// Starts and ends each test with reset core globals.
class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCoreGlobals(); }
  void TearDown() override { ResetCoreGlobals(); }
};

TEST(QueryEncodeTest, WordBreaksPhrasesAndReservedCharacters) {
  // Without phrase, blanks, "/" and "-" separate words and become "+". As a phrase, the text is
  // put in encoded quotes (%22), blanks become %20, "-" stays and "/" is encoded. Other reserved
  // characters get percent codes of their UTF-8 bytes: "ż", the single byte BF in code page 1250,
  // comes out as %C5%BC. Line breaks and tabs do not count as blanks.
  struct Case {
    const char* text;
    bool phrase;
    const char* encoded;
  } const cases[] = {
      {"ab cd/ef-gh", false, "ab+cd+ef+gh"},
      {"ab cd/ef-gh", true, "%22ab%20cd%2Fef-gh%22"},
      {"", false, ""},
      {"", true, "%22%22"},
      {"Az09._~", false, "Az09._~"},
      // "+" would read as a blank, "&", "=" and "#" would end the value.
      {"C++ & co=1#x?", false, "C%2B%2B+%26+co%3D1%23x%3F"},
      {"100% \"pewne\"", true, "%22100%25%20%22pewne%22%22"},
      {"zażółć gęślą", false, "za%C5%BC%C3%B3%C5%82%C4%87+g%C4%99%C5%9Bl%C4%85"},
      {"\r\n\t", false, "%0D%0A%09"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QueryEncode(Cp(c.text), c.phrase), c.encoded) << c.text << (c.phrase ? " as phrase" : "");
}

TEST(QueryEncodeTest, UndefinedCodePageBytesStayDistinct) {
  // Code page 1250 assigns no character to 81 and 98. They pass as U+0081 and U+0098, whose UTF-8
  // forms are C2 81 and C2 98, instead of merging into one replacement character.
  EXPECT_EQ(QueryEncode(std::string("\x81\x98"), false), "%C2%81%C2%98");
}

TEST(MapQueryEncodeTest, PolishLettersByTheirIso8859_2Codes) {
  // The text is trimmed, lowercased and recoded to ISO 8859-2. The recoding matters: "ą" is B9 in
  // code page 1250 but B1 in ISO 8859-2, where B9 means "š". Trimming comes before characters are
  // replaced, so an opening quote still leaves a leading "+". Each separator gives its own "+": "
  // / " becomes "+++".
  struct Case {
    const char* text;
    const char* encoded;
  } const cases[] = {
      {" Łódź", "%B3%F3d%BC"},  // trimmed first: no leading "+"
      {"ąćęłńóśźż", "%B1%E6%EA%B3%F1%F3%B6%BC%BF"},
      {"ĄĆĘŁŃÓŚŹŻ", "%B1%E6%EA%B3%F1%F3%B6%BC%BF"},
      {"Bielsko-Biała / ul. Nowa ", "bielsko+bia%B3a+++ul.+nowa"},
      // Letters on which the two code pages differ.
      {"ŠŤŽšťžĽľ", "%B9%BB%BE%B9%BB%BE%B5%B5"},
      {"Čeňek Říha", "%E8e%F2ek+%F8%EDha"},
      // What would end or split the value is encoded.
      {"Kraków, 3&4=5#6?7%8+9", "krak%F3w%2C+3%264%3D5%236%3F7%258%2B9"},
      // Characters ISO 8859-2 lacks count as blanks.
      {"„Na Skarpie” 3–5 €", "+na+skarpie++3+5++"},
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MapQueryEncode(Cp(c.text)), c.encoded) << c.text;
}

TEST(PhoneNumberCharsTest, KeepsOnlyDigitsAndPlus) {
  EXPECT_EQ(PhoneNumberChars("+48 (12) 345-67-89"), "+48123456789");
  // The digits 12 and the later 1 run together into 121; everything between them is dropped, not
  // treated as an end of the number.
  EXPECT_EQ(PhoneNumberChars("12?chat&x=1;rm -rf /"), "121");
  EXPECT_EQ(PhoneNumberChars("echo123"), "123");
  EXPECT_EQ(PhoneNumberChars("tel."), "");
}

TEST_F(LauncherTest, EachLauncherOpensItsLink) {
  TRecordingLauncher launcher;
  // The calls are kept as functions so that the log can be cleared right before each one. In
  // OpenMapSearch the town is trimmed before ", " and the street follow, hence no "+" before %2C.
  // OpenMapQuery joins its two texts with a blank and uses UTF-8 codes instead.
  struct Case {
    const char* name;
    std::function<bool()> open;
    const char* url;
  } const cases[] = {
      {"WebSearch", [] { return WebSearch(Cp("grzejnik płytowy/C22"), false); },
       "https://www.google.com/search?hl=pl&inlang=pl&q=grzejnik+p%C5%82ytowy+C22"},
      {"WebSearch as phrase", [] { return WebSearch(Cp("grzejnik płytowy"), true); },
       "https://www.google.com/search?hl=pl&inlang=pl&q=%22grzejnik%20p%C5%82ytowy%22"},
      {"OpenMapSearch", [] { return OpenMapSearch(Cp(" Łódź "), Cp("Piotrkowska 10")); },
       "https://www.zumi.pl/namapie.html?qt=&loc=%B3%F3d%BC%2C+piotrkowska+10&Submit=Szukaj&cId=&sId=&x=0&y=0"},
      {"OpenMapQuery", [] { return OpenMapQuery(Cp("Kraków"), Cp("Rynek Główny 1")); },
       "https://www.google.com/maps?q=Krak%C3%B3w+Rynek+G%C5%82%C3%B3wny+1"},
      {"SkypeCall", [] { return SkypeCall("+48 12 345 67 89"); }, "skype:+48123456789?call"},
  };
  for (const Case& c : cases) {
    launcher.Urls.clear();
    EXPECT_TRUE(c.open()) << c.name;
    // An assertion that ends the test, as Urls[0] must not be read from an empty list.
    ASSERT_EQ(launcher.Urls.size(), 1u) << c.name;
    EXPECT_EQ(launcher.Urls[0], c.url) << c.name;
  }
}

// True when every character is one a link keeps as data: unreserved, "+", or
// a complete percent code.
bool OnlyEncodedData(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~' || c == '+')
      continue;
    // A percent code needs two hexadecimal digits after the sign. For "%4" i + 2 equals the size,
    // 2, and the text is rejected; for "%2F" it is 2 against a size of 3, and the digits are
    // examined.
    if (c != '%' || i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
      return false;
    // Moves to the second digit; the loop's own step then goes past it.
    i += 2;
  }
  return true;
}

TEST_F(LauncherTest, DataCannotChangeSchemeHostOrQueryKeys) {
  TRecordingLauncher launcher;
  // Each text tries to add a key, change the host or scheme, or break the line. "%2F%3A%40" is
  // encoded already, so its percent signs must be encoded again to remain data.
  const char* const hostile[] = {
      "x&q=evil&hl=en",      "@evil.example/",  "//evil.example/path", "#fragment",    "?a=b",
      "javascript:alert(1)", "a\r\nHost: evil", "%2F%3A%40",           "\"' <script>", "file:///etc/passwd",
  };
  for (const char* h : hostile) {
    const std::string text = Cp(h);
    struct Link {
      std::function<bool()> open;
      std::string prefix, suffix;
    } const links[] = {
        {[&] { return WebSearch(text, false); }, "https://www.google.com/search?hl=pl&inlang=pl&q=", ""},
        {[&] { return WebSearch(text, true); }, "https://www.google.com/search?hl=pl&inlang=pl&q=", ""},
        {[&] { return OpenMapSearch(text, text); },
         "https://www.zumi.pl/namapie.html?qt=&loc=", "&Submit=Szukaj&cId=&sId=&x=0&y=0"},
        {[&] { return OpenMapQuery(text, text); }, "https://www.google.com/maps?q=", ""},
    };
    for (const Link& link : links) {
      launcher.Urls.clear();
      link.open();
      ASSERT_EQ(launcher.Urls.size(), 1u) << h;
      const std::string& url = launcher.Urls[0];
      ASSERT_EQ(url.compare(0, link.prefix.size(), link.prefix), 0) << url;
      // Rules out a prefix and suffix that overlap, for which the unsigned length computed below
      // would wrap around to a huge number.
      ASSERT_GE(url.size(), link.prefix.size() + link.suffix.size()) << url;
      ASSERT_EQ(url.compare(url.size() - link.suffix.size(), link.suffix.size(), link.suffix), 0) << url;
      // Only the part between the fixed prefix and suffix comes from the input; a bare "&", "=",
      // "#", "/", ":" or "@" there would fail.
      EXPECT_TRUE(OnlyEncodedData(url.substr(link.prefix.size(), url.size() - link.prefix.size() - link.suffix.size())))
          << url;
    }
  }
  launcher.Urls.clear();
  EXPECT_TRUE(SkypeCall("123?chat&id=x@evil.example;456"));
  EXPECT_EQ(launcher.LastUrl(), "skype:123456?call");
}

TEST_F(LauncherTest, ANumberWithoutDigitsOpensNothing) {
  TRecordingLauncher launcher;
  // A lone "+" is not enough: without any digit the call returns false and the launcher is not
  // asked.
  for (const char* number : {"", "+", "brak", "?call"}) EXPECT_FALSE(SkypeCall(number)) << number;
  EXPECT_TRUE(launcher.Urls.empty());
}

TEST_F(LauncherTest, ResultIsTheLaunchersAndFalseWithoutOne) {
  EXPECT_EQ(InstalledLauncher(), nullptr);
  EXPECT_FALSE(WebSearch("x", false));
  EXPECT_FALSE(OpenUrl("https://www.google.com/"));
  {
    // Built with false, this launcher still records the address but reports failure, and that
    // answer must reach the caller.
    TRecordingLauncher refusing(false);
    EXPECT_FALSE(SkypeCall("123"));
    EXPECT_EQ(refusing.Urls.size(), 1u);
    {
      TRecordingLauncher inner;
      EXPECT_EQ(InstalledLauncher(), &inner);
      EXPECT_TRUE(OpenMapQuery("a", "b"));
    }
    // Launchers nest: destroying the inner one puts back the one installed before it, so they must
    // go in the reverse order of their creation, as scopes ensure here.
    EXPECT_EQ(InstalledLauncher(), &refusing);
  }
  EXPECT_EQ(InstalledLauncher(), nullptr);
}

}  // namespace
}  // namespace hqz
