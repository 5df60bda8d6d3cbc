#include "core/text/markup_text.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"

namespace hqz {
namespace {

// Test texts are written in UTF-8 ("¤" is the closing byte 0xA4).
std::string M(const char* utf8) { return ToCp1250(utf8); }

struct TTextCase {
  const char* Input;
  const char* Expected;
};

TEST(MarkupToPlainText, RemovesCodesAndKeepsText) {
  const TTextCase cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"a !Bbold!b word", "a bold word"},
      {"ends bold!b", "ends bold"},
      {"!I!U!S!i!u!s", ""},
      {"x!+2!=", "x2"},
      {"H!-2!=O", "H2O"},
      {"!^a!_b!~c", "abc"},
      {"!!", "!"},
      {"a!!b", "a!b"},
      {"!!B stays", "!B stays"},
      {"!C255¤red!c", "red"},
      {"!Cred¤ text", " text"},  // the argument goes even when it is not a number
      {"!Cred", "!Cred"},        // no closing byte: kept as it stands
      {"!P12¤big!p", "big"},
      {"!FArial Narrow¤x!f", "x"},
      {"!G65535¤back!g", "back"},
      {"!x!y", "!x!y"},
      {"end!", "end!"},
      {"&File && more", "&File && more"},
      {"see !Lhttp://a.b/c¤the page!l now", "see the page now"},
      {"¤key¤text", "text"},
      {"¤key¤!Bbold!b", "bold"},
      {"zażółć !Bgęślą!b jaźń", "zażółć gęślą jaźń"},
      // A literal "!L" (from "!!L") is text, not a link head to remove.
      {"!!Lx¤y", "!Lx¤y"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkupToPlainText(M(c.Input)), M(c.Expected)) << c.Input;
}

TEST(RemoveLinkMarkup, LinksAndKeyPrefix) {
  const TTextCase cases[] = {
      {"", ""},
      {"¤", "¤"},
      {"a", "a"},
      {"no links !Bhere!b", "no links !Bhere!b"},
      {"see !Lhttp://x¤here!l now", "see here now"},
      {"!La¤A!l and !Lb¤B!l", "A and B"},
      {"a!lb", "a!lb"},  // no link head: a stray link end stays
      {"!Lnoend", "!Lnoend"},
      {"!Lnoend!l", "!Lnoend"},
      {"¤key¤text", "text"},
      {"¤a¤b¤c", "c"},
      {"¤¤text", "¤¤text"},
      {"¤key", "key"},
      {"¤key!Lt¤x!l", "keyx"},  // the closing byte of the link stops the prefix
      // An argument before the link does not hide the link's own closing byte.
      {"!C255¤red!c !Lt¤x!l", "!C255¤red!c x"},
  };
  for (const auto& c : cases) EXPECT_EQ(RemoveLinkMarkup(M(c.Input)), M(c.Expected)) << c.Input;
}

}  // namespace
}  // namespace hqz
