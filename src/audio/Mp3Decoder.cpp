#include "audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace audio {
namespace {

// Output asked of the library per call: about 93 ms of sound, so that a
// stop is seen within a fraction of a millisecond's decoding.
constexpr size_t kChunkBytes = 16384;

// The bytes as a seekable file for libmpg123, which reads the whole stream
// (tags included) as it would from disk, and so finds the encoder's delay
// and padding to cut.
struct Reader {
  std::span<const std::byte> bytes;
  size_t at = 0;

  static mpg123_ssize_t Read(void* self, void* into, size_t count) {
    auto& r = *static_cast<Reader*>(self);
    count = std::min(count, r.bytes.size() - r.at);
    if (count == 0) return 0;  // an empty file's bytes may be no pointer at all
    std::memcpy(into, r.bytes.data() + r.at, count);
    r.at += count;
    return static_cast<mpg123_ssize_t>(count);
  }

  static off_t Seek(void* self, off_t offset, int whence) {
    auto& r = *static_cast<Reader*>(self);
    const off_t size = static_cast<off_t>(r.bytes.size());
    off_t base = 0;
    switch (whence) {
      case SEEK_SET: break;
      case SEEK_CUR: base = static_cast<off_t>(r.at); break;
      case SEEK_END: base = size; break;
      default: return -1;
    }
    // Compared before adding: an offset read from a damaged file may be huge.
    if (offset < -base || offset > size - base) return -1;
    r.at = static_cast<size_t>(base + offset);
    return base + offset;
  }
};

struct HandleDeleter {
  void operator()(mpg123_handle* handle) const {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

// Offers every rate at the one sample format in stereo, so that mono is
// made stereo and any rate is decoded as it is, to be refused unless it is
// ours: the library's resampler counts a file's length block by block, and
// a damaged tag that claimed a huge length held it for 20 s (found by
// fuzz/Mp3Decode.cpp).
bool OfferStereo(mpg123_handle* h) {
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  if (mpg123_format_none(h) != MPG123_OK) return false;
  for (const long rate : std::span(rates, count)) {
    if (mpg123_format(h, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK) return false;
  }
  return true;
}

// A decoder of the bytes, quiet and never resampling.
Handle Open(Reader& reader) {
  Handle handle(mpg123_new(nullptr, nullptr));
  if (!handle) return nullptr;
  mpg123_handle* h = handle.get();
  const bool ready = mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
                     mpg123_param(h, MPG123_REMOVE_FLAGS, MPG123_AUTO_RESAMPLE, 0) == MPG123_OK && OfferStereo(h) &&
                     mpg123_replace_reader_handle(h, &Reader::Read, &Reader::Seek, nullptr) == MPG123_OK &&
                     mpg123_open_handle(h, &reader) == MPG123_OK;
  return ready ? std::move(handle) : nullptr;
}

// Room for the sound in one allocation, when the file tells its length
// (as the encoder's tag does): growing the samples piece by piece cost as
// much as decoding them. Bounded, since a damaged tag may claim any
// length, well above what the lowest bitrate at 44.1 kHz gives (22 samples
// a byte).
void Reserve(AudioSamples& samples, mpg123_handle* h, size_t bytes) {
  constexpr size_t kMostSamplesPerByte = 100;
  const off_t frames = mpg123_length(h);
  if (frames > 0) {
    samples.reserve(std::min(static_cast<size_t>(frames) * kAudioChannels, bytes * kMostSamplesPerByte));
  }
}

bool IsOurFormat(mpg123_handle* h) {
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  return mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK && rate == kAudioRate &&
         channels == kAudioChannels && encoding == MPG123_ENC_SIGNED_16;
}

}  // namespace

std::optional<AudioSamples> Mp3Decoder::Decode(std::span<const std::byte> bytes, const std::atomic<bool>& stop) {
  Reader reader{bytes};
  const Handle handle = Open(reader);
  if (!handle) return std::nullopt;
  AudioSamples samples;
  Reserve(samples, handle.get(), bytes.size());
  int16_t chunk[kChunkBytes / sizeof(int16_t)];
  for (;;) {
    if (stop) return std::nullopt;
    size_t got = 0;
    const int result = mpg123_read(handle.get(), chunk, sizeof chunk, &got);
    if (result == MPG123_NEW_FORMAT && !IsOurFormat(handle.get())) return std::nullopt;
    samples.insert(samples.end(), chunk, chunk + got / sizeof(int16_t));
    if (result == MPG123_DONE) break;
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) return std::nullopt;
  }
  samples.resize(samples.size() - samples.size() % kAudioChannels);
  if (samples.empty()) return std::nullopt;
  samples.shrink_to_fit();  // kept for the whole run
  return samples;
}

}  // namespace audio
