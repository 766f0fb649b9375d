#pragma once

// A shipped translation, or a pseudo-language made from the English texts
// (each about 40% longer, with accented and wide letters), installed while
// a TranslatedLanguage lives: for tests that check every text fits.
#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>

#include "platform/Translations.h"

// Each letter without an ascender accented, each text padded to about 1.4 times its length
// with wide letters; placeholders, access letters and line ends kept.
class PseudoTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    static const QString accented = QString::fromUtf8("åbçdéfghíjkłmñöpqŕšţüvŵxýž");
    const QString text = QString::fromUtf8(source);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if ((c == '%' || c == '&') && i + 1 < text.size()) {
        out += c;
        out += text[++i];
      } else if (c.isLower() && c.unicode() < 128) {
        out += accented[c.unicode() - 'a'];
      } else {
        out += c;
      }
    }
    const qsizetype padding = (text.size() * 2 + 4) / 5;
    return out + QString(" ") + QString::fromUtf8("ŵẅḿ").repeated(padding / 3 + 1).left(padding);
  }
};

// The language's translation, or the pseudo-language, while it lives.
class TranslatedLanguage {
 public:
  explicit TranslatedLanguage(const std::string& code) {
    if (code == "pseudo") {
      QCoreApplication::installTranslator(&pseudo);
    } else {
      translations = std::make_unique<platform::Translations>(":/translations", code);
    }
  }
  ~TranslatedLanguage() { QCoreApplication::removeTranslator(&pseudo); }
  bool Loaded(const std::string& code) const {
    return code == "pseudo" || translations->Language() == (code == "en" ? "" : code);
  }

 private:
  PseudoTranslator pseudo;
  std::unique_ptr<platform::Translations> translations;
};

