#include "platform/SystemTextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/FontChoice.h"
#include "render/TextMeasureCache.h"

namespace platform {

// Drawing code measures the same font many times in a row, and the same
// texts in a few fonts at every paint; the metrics of the last font asked
// for are kept, and the widths and fitting sizes measured lately. A paint
// of the about screen measures a few hundred texts as it wraps its lines,
// so the widths kept are well above that.
struct SystemTextMetrics::Cache {
  static constexpr size_t MaxWidths = 4096;
  static constexpr size_t MaxFits = 1024;
  Font font;
  std::optional<QFontMetricsF> metrics;
  // The face the player's language needs for its script, when it has one:
  // a line is as tall as the taller of the two faces makes it.
  std::optional<QFontMetricsF> script;
  render::TextMeasureCache<double> widths{MaxWidths};
  render::TextMeasureCache<int> fits{MaxFits};

  const QFontMetricsF& For(const Font& wanted) {
    if (!metrics || wanted.name != font.name || wanted.size != font.size || wanted.bold != font.bold) {
      font = wanted;
      const QFont chosen = ChooseFont(wanted);
      metrics.emplace(chosen);
      script.reset();
      if (chosen.families().size() > 1) {
        QFont face = chosen;
        face.setFamilies({chosen.families().at(1)});
        script.emplace(face);
      }
    }
    return *metrics;
  }

  double Ascent(const Font& wanted) {
    const double primary = For(wanted).ascent();
    return script ? std::max(primary, script->ascent()) : primary;
  }

  double Height(const Font& wanted) {
    const double primary = For(wanted).height();
    if (!script) return primary;
    return Ascent(wanted) + std::max(metrics->descent(), script->descent());
  }

  double Width(const Font& wanted, const std::string& text) {
    std::string key = FontTextKey(wanted, text);
    if (const std::optional<double> found = widths.Find(key)) return *found;
    const double width = For(wanted).horizontalAdvance(QString::fromStdString(text));
    widths.Put(std::move(key), width);
    return width;
  }
};

SystemTextMetrics::SystemTextMetrics() : cache(std::make_unique<Cache>()) {}

SystemTextMetrics::~SystemTextMetrics() = default;

double SystemTextMetrics::Height(const Font& font) const { return cache->Height(font); }

double SystemTextMetrics::Ascent(const Font& font) const { return cache->Ascent(font); }

double SystemTextMetrics::Width(const Font& font, const std::string& text) const {
  return cache->Width(font, text);
}

// Kept per width: a paused window shows the same board width paint after paint.
int SystemTextMetrics::LargestSizeFitting(const Font& font, const std::string& text, double width, int low,
                                          int high) const {
  Font face = font;
  face.size = 0;
  std::string key = FontTextKey(face, text) + '\0' + std::to_string(width) + ' ' + std::to_string(low) + ' ' +
                    std::to_string(high);
  if (const std::optional<int> found = cache->fits.Find(key)) return *found;
  const int size = TextMetrics::LargestSizeFitting(font, text, width, low, high);
  cache->fits.Put(std::move(key), size);
  return size;
}

}  // namespace platform
