/*
 * Lays out text with only a caller's measure. WrapLines splits at line ends, then fills each line
 * word by word, and breaks any line still too wide at code-point starts found by fittingStart.
 * Condensed binary-searches the code-point starts for the longest start that fits with an ellipsis
 * after it.
 */
#include "render/TextLayout.h"

namespace render::TextLayout {
namespace {

// A UTF-8 continuation byte (10xxxxxx); a cut is never placed before one.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::vector<std::string> splitLineEnds(const std::string& text) {
  // Starts with one empty line, so empty text gives one empty line, and "a\n" gives "a" and "".
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF counts as one line end; a lone CR or a lone LF each ends a line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

std::vector<std::string> splitWords(const std::string& line) {
  // Each space ends a word, so a run of spaces gives empty words, and the spaces survive when the
  // words are joined again.
  std::vector<std::string> words(1);
  for (const char c : line) {
    if (c == ' ')
      words.emplace_back();
    else
      words.back() += c;
  }
  return words;
}

// The longest start of line (a whole number of code points, at least one)
// that fits in wrapWidth.
size_t fittingStart(const std::string& line, double wrapWidth, const Measure& width) {
  // The whole line is never measured: breakLongLine calls this only when the line is too wide, so
  // the first try drops its last code point.
  size_t cut = line.size();
  do {
    do --cut;
    while (cut > 0 && isContinuation(line[cut]));
  } while (cut > 0 && width(line.substr(0, cut)) > wrapWidth);
  // Nothing fits: one code point is taken anyway, with its continuation bytes, so the line always
  // gets shorter.
  if (cut == 0) {
    cut = 1;
    while (cut < line.size() && isContinuation(line[cut])) ++cut;
  }
  return cut;
}

// Breaks the line being filled while it is wider than the wrap width.
void breakLongLine(std::string& line, std::vector<std::string>& lines, double wrapWidth, const Measure& width) {
  while (width(line) > wrapWidth && line.size() > 1) {
    const size_t cut = fittingStart(line, wrapWidth, width);
    // A line of one code point cannot be cut; it stays, too wide.
    if (cut >= line.size()) break;
    lines.push_back(line.substr(0, cut));
    line = line.substr(cut);
  }
}

}  // namespace

std::vector<std::string> WrapLines(const std::string& text, double wrapWidth, const Measure& width) {
  std::vector<std::string> paragraphs = splitLineEnds(text);
  // At a width of 0 or less the text is only split at line ends.
  if (wrapWidth <= 0) return paragraphs;
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string line;
    bool started = false;
    for (const std::string& word : splitWords(paragraph)) {
      const std::string joined = started ? line + " " + word : word;
      // The first word of a paragraph goes in whatever its width; a later word joins when the
      // joined line still fits, else the line so far is ended.
      if (!started || width(joined) <= wrapWidth) {
        line = joined;
      } else {
        lines.push_back(line);
        line = word;
      }
      started = true;
      // A word wider than the wrap width is broken here; its last piece stays as the line being
      // filled.
      breakLongLine(line, lines, wrapWidth, width);
    }
    // Each paragraph ends at least one line; an empty paragraph gives an empty line.
    lines.push_back(line);
  }
  return lines;
}

std::string Condensed(const std::string& text, double width, const Measure& measure) {
  if (width <= 0 || measure(text) <= width) return text;
  static const std::string ellipsis = "\u2026";
  // Byte offsets of code-point starts; cuts[0] is 0, the empty start.
  std::vector<size_t> cuts;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!isContinuation(text[i])) cuts.push_back(i);
  }
  // The longest start of the text that fits with the ellipsis after it.
  size_t low = 0;
  size_t high = cuts.size();
  // low always fits or is 0, and high is known not to fit: for "abcd" where only "ab…" fits, mid 2
  // fits (low 2), mid 3 does not (high 3), and "ab" is kept.
  while (low + 1 < high) {
    const size_t mid = (low + high) / 2;
    if (measure(text.substr(0, cuts[mid]) + ellipsis) <= width)
      low = mid;
    else
      high = mid;
  }
  std::string kept = text.substr(0, cuts[low]);
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  // Only the ellipsis is left, and even it is too wide.
  if (kept.empty() && measure(ellipsis) > width) return {};
  return kept + ellipsis;
}

}  // namespace render::TextLayout
