// Every shipped translation is drawn with real glyphs: each text, in the
// game's rounded face and in the system face, shaped as the screens shape
// it, finds each character in the faces chosen for its language: no
// missing-glyph box. The script faces are the language's own (the Han
// characters of Japanese and of Chinese come from different faces).
#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FontChoice.h"
#include "platform/Translations.h"

namespace {

const QString Folder = QStringLiteral(PEMOLA_SOURCE_RESOURCES "/../translations");

// The translated texts of a .ts file, every plural form included.
std::vector<QString> TranslatedTexts(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::vector<QString> texts;
  bool inTranslation = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"translation") inTranslation = true;
    if (xml.isEndElement() && xml.name() == u"translation") inTranslation = false;
    if (inTranslation && xml.isCharacters() && !xml.isWhitespace()) texts.push_back(xml.text().toString());
  }
  return texts;
}

struct Shaped {
  bool missing = false;
  QString facesOfNonLatin;
};

Shaped Shape(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  Shaped shaped;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (quint32 glyph : run.glyphIndexes()) shaped.missing = shaped.missing || glyph == 0;
    const QString family = run.rawFont().familyName();
    if (family.startsWith("Noto Sans") && !shaped.facesOfNonLatin.contains(family))
      shaped.facesOfNonLatin += family + ";";
  }
  return shaped;
}

// Hebrew, Arabic, and the kana and Han characters of Japanese and Chinese.
bool InOwnScript(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x0590 && u <= 0x06FF) || (u >= 0x3040 && u <= 0x9FFF);
}

struct Language {
  const char* code;
  const char* scriptFace;  // the face its own script must come from, if any
};

class ScriptCoverageTest : public testing::TestWithParam<Language> {};

TEST_P(ScriptCoverageTest, EveryTranslatedCharacterHasAGlyph) {
  const Language language = GetParam();
  const platform::Translations translations(":/translations", language.code);
  ASSERT_EQ(translations.Language(), language.code) << "no translation built for it";
  const std::vector<QString> texts = TranslatedTexts(Folder + "/pemola_" + language.code + ".ts");
  ASSERT_FALSE(texts.empty());
  const QFont faces[] = {platform::ChooseFont({"Arial Rounded MT Bold", 24, true}),
                         platform::ChooseFont({"System", 24})};
  for (const QFont& face : faces) {
    for (const QString& text : texts) {
      const Shaped shaped = Shape(text, face);
      EXPECT_FALSE(shaped.missing) << face.family().toStdString() << ": " << text.toStdString();
      if (language.scriptFace && std::any_of(text.begin(), text.end(), InOwnScript)) {
        EXPECT_TRUE(shaped.facesOfNonLatin.contains(language.scriptFace))
            << text.toStdString() << " drawn from " << shaped.facesOfNonLatin.toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScriptCoverageTest,
                         testing::Values(Language{"de", nullptr}, Language{"fr", nullptr}, Language{"es", nullptr},
                                         Language{"it", nullptr}, Language{"pt_BR", nullptr},
                                         Language{"nl", nullptr}, Language{"pl", nullptr},
                                         Language{"ru", nullptr}, Language{"ja", "Noto Sans CJK JP"},
                                         Language{"zh_CN", "Noto Sans CJK SC"},
                                         Language{"ar", "Noto Sans Arabic"}, Language{"he", "Noto Sans Hebrew"}),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
