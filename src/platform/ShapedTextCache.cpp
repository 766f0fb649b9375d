/*
 * Shapes each line of text once per key of font and text. It keeps the glyph runs, the outlines of
 * glyphs taken from other faces, and the ascent. Everything is held in one static map that is
 * emptied whole when full and emptied again by a Qt post routine.
 */
#include "platform/ShapedTextCache.h"

#include <QCoreApplication>
#include <QRawFont>
#include <QTextLayout>
#include <unordered_map>

#include "platform/FontChoice.h"

namespace platform {
namespace {

std::unordered_map<std::string, ShapedTextCache::Line>& Kept() {
  static std::unordered_map<std::string, ShapedTextCache::Line> lines;
  // The static's initialiser registers the post routine once, on the first call.
  static const bool releasedOnExit = (qAddPostRoutine([] { Kept().clear(); }), true);
  (void)releasedOnExit;
  return lines;
}

QPainterPath FallbackOutlines(const QList<QGlyphRun>& runs, const QFont& chosen) {
  const QString family = QRawFont::fromFont(chosen).familyName();
  QPainterPath outlines;
  for (const QGlyphRun& run : runs) {
    const QRawFont face = run.rawFont();
    // The match is on family name: runs in the chosen font's family are skipped, so only the
    // fallback faces' glyphs are gathered.
    if (face.familyName() == family) continue;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
      outlines.addPath(face.pathForGlyph(glyphs[i]).translated(positions[i]));
  }
  return outlines;
}

}  // namespace

const ShapedTextCache::Line& ShapedTextCache::Get(const Font& font, const std::string& text) {
  std::unordered_map<std::string, Line>& lines = Kept();
  std::string key = FontTextKey(font, text);
  if (const auto found = lines.find(key); found != lines.end()) return found->second;
  // When the map is full every line is dropped at once, so a reference from an earlier Get is no
  // longer valid after a later Get that misses.
  if (lines.size() >= MaxLines) lines.clear();
  QTextLayout layout(QString::fromStdString(text), ChooseFont(font));
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // A line that did not come out valid gives an ascent of 0.
  Line shaped{runs, FallbackOutlines(runs, ChooseFont(font)), line.isValid() ? line.ascent() : 0};
  return lines.emplace(std::move(key), std::move(shaped)).first->second;
}

}  // namespace platform
