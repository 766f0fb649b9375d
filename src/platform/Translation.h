#pragma once

#include <initializer_list>
#include <string>

// Marks a text that is translated where it is used (platform::Translate
// with the same context), for texts kept as constants; Qt's lupdate reads
// it as QT_TRANSLATE_NOOP.
#define PEMOLA_TRANSLATE_NOOP(context, text) text
// The same with a comment for the translator (QT_TRANSLATE_NOOP3).
#define PEMOLA_TRANSLATE_NOOP3(context, text, comment) text

// Texts in the player's language, for every layer: the translations loaded
// at launch (platform::Translations) are looked up by context and English
// text, as Qt's translation tools find them. With no translation loaded, or
// none for the text, the English text itself.
namespace platform {

// comment tells a translator which of several meanings is meant; with a
// count n of 0 or more, the form for that count is taken and "%n" in it is
// the count, written in the player's locale.
std::string Translate(const char* context, const char* text, const char* comment = nullptr, int n = -1);

// The text with %1, %2 ... replaced by the values, as Qt's QString::arg
// does: a translation may put them in another order.
std::string WithArgs(const std::string& text, std::initializer_list<std::string> values);

// Whether the player's language is written from right to left.
bool RightToLeft();

// A whole number and a decimal number in the player's locale: its digits
// and decimal sign, without grouping (so 1000, as an English player sees
// it today).
std::string LocalNumber(long long value);
std::string LocalNumber(double value, int decimals);

}  // namespace platform
