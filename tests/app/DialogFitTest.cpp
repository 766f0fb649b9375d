// The name dialog shows every text whole in every language: in each
// shipped translation and the pseudo-language, each label, button and
// field cue fits its control, the controls stay within the dialog and
// clear of each other, and a language written from right to left gets the
// controls mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Dialog.h"
#include "support/NameDialogGame.h"
#include "support/TranslatedLanguage.h"

namespace {

class DialogFitTest : public testing::TestWithParam<const char*>, public NameDialogGame {};

bool Overlap(const platform::Dialog::Place& a, const platform::Dialog::Place& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST_P(DialogFitTest, TheNameDialogShowsEveryTextWhole) {
  const std::string code = GetParam();
  const TranslatedLanguage language(code);
  ASSERT_TRUE(language.Loaded(code));
  // Level 1000: the widest number the message shows.
  const platform::Dialog& dialog = LoseAt(999);
  const auto places = dialog.Places();
  ASSERT_EQ(places.size(), 4u);
  for (size_t i = 0; i < places.size(); ++i) {
    const auto& p = places[i];
    SCOPED_TRACE(p.name + ": " + dialog.Text(p.name));
    EXPECT_TRUE(p.textWhole);
    EXPECT_GE(p.left, 0);
    EXPECT_GE(p.top, 0);
    EXPECT_LE(p.left + p.width, dialog.ContentWidth());
    EXPECT_LE(p.top + p.height, dialog.ContentHeight());
    for (size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(Overlap(p, places[j])) << places[j].name;
  }
  // The default button stays at the end the eye finishes on.
  const auto add = std::find_if(places.begin(), places.end(), [](const auto& p) { return p.name == "btnAdd"; });
  const auto skip = std::find_if(places.begin(), places.end(), [](const auto& p) { return p.name == "btnCancel"; });
  ASSERT_NE(add, places.end());
  ASSERT_NE(skip, places.end());
  if (code == "ar" || code == "he")
    EXPECT_LT(add->left, skip->left);
  else
    EXPECT_GT(add->left, skip->left);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogFitTest,
                         testing::Values("en", "pseudo", "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja",
                                         "zh_CN", "ar", "he"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
