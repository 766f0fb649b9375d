// The fonts the drawing asks for are the ones the player sees: the rounded
// face or its bold stand-in, and real glyphs for the title's circled digits.
#include "platform/FontChoice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>

TEST(FontChoiceTest, RoundedFaceOrItsBoldStandIn) {
  const QFontInfo shown(platform::ChooseFont({"Arial Rounded MT Bold", 20}));
  if (QFontDatabase::hasFamily("Arial Rounded MT Bold")) {
    EXPECT_EQ(shown.family(), "Arial Rounded MT Bold");
  } else {
    EXPECT_EQ(shown.family(), "Comfortaa");
    EXPECT_GE(shown.weight(), QFont::Bold);
  }
  EXPECT_EQ(shown.pixelSize(), 20);
}

TEST(FontChoiceTest, CircledDigitsHaveRealGlyphs) {
  const QFont title = platform::ChooseFont({"Arial Rounded MT Bold", 20});
  for (char32_t digit = U'\u2780'; digit <= U'\u2784'; ++digit) {
    QTextLayout layout(QString::fromUcs4(&digit, 1), title);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_EQ(runs.size(), 1) << std::hex << unsigned(digit);
    EXPECT_TRUE(runs[0].rawFont().supportsCharacter(digit))
        << std::hex << unsigned(digit) << " drawn from " << runs[0].rawFont().familyName().toStdString();
    EXPECT_NE(runs[0].glyphIndexes().value(0), 0u) << "the missing-glyph box";
  }
}

// The title as the header shapes it: every glyph, the circled digits
// included, comes from a bold face (the digits from the fallback, which
// must not drop to a regular face).
TEST(FontChoiceTest, TitleWithCountdownMarksIsBoldThroughout) {
  const QFont title = platform::ChooseFont({"Arial Rounded MT Bold", 40});
  QTextLayout layout(QString::fromUtf8(" \u2782 Level 12 \u2782 "), title);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  ASSERT_FALSE(runs.isEmpty());
  bool digitsSeen = false;
  for (const QGlyphRun& run : runs) {
    const QRawFont face = run.rawFont();
    const std::string name = (face.familyName() + " " + face.styleName()).toStdString();
    EXPECT_GE(face.weight(), QFont::Bold) << name;
    digitsSeen = digitsSeen || face.supportsCharacter(U'\u2782');
  }
  EXPECT_TRUE(digitsSeen);
}
