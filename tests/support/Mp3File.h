#pragma once

// An MP3 file of the given samples (channels interleaved), encoded by LAME
// at 160 kbps with the tag that tells a decoder the encoder's delay and
// padding, so that it decodes to as many samples as it was given. Empty
// when LAME refuses the rate or the channels.
#include <lame/lame.h>

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

inline QByteArray Mp3File(std::vector<int16_t> samples, int rate, int channels) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
  lame_global_flags* flags = lame.get();
  lame_set_num_channels(flags, channels);
  lame_set_in_samplerate(flags, rate);
  lame_set_out_samplerate(flags, rate);
  lame_set_mode(flags, channels == 1 ? MONO : STEREO);
  lame_set_brate(flags, 160);
  lame_set_quality(flags, 2);
  if (lame_init_params(flags) < 0) return {};
  const int frames = static_cast<int>(samples.size()) / channels;
  std::vector<unsigned char> out(static_cast<size_t>(frames) * 5 / 4 + 7200 + 2 * 2880);
  const int size = static_cast<int>(out.size());
  const int encoded = channels == 2 ? lame_encode_buffer_interleaved(flags, samples.data(), frames, out.data(), size)
                                    : lame_encode_buffer(flags, samples.data(), samples.data(), frames, out.data(), size);
  if (encoded < 0) return {};
  const int flushed = lame_encode_flush(flags, out.data() + encoded, size - encoded);
  if (flushed < 0) return {};
  // The first frame was kept free for the tag, which is known only now.
  unsigned char tag[2880];
  const size_t tagSize = lame_get_lametag_frame(flags, tag, sizeof tag);
  if (tagSize == 0 || tagSize > static_cast<size_t>(encoded + flushed)) return {};
  std::copy(tag, tag + tagSize, out.begin());
  return QByteArray(reinterpret_cast<const char*>(out.data()), encoded + flushed);
}
