/*
 * Records a private server's sink monitor by running parec, which writes raw 16-bit little-endian
 * stereo at 44.1 kHz into a file in a temporary folder. The constructor returns with Running false
 * unless a tenth of a second of audio reaches that file. Left rereads the whole file on each call,
 * so it can be called while recording goes on. The destructor stops parec.
 */
#include "MonitorRecording.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

constexpr int kStartDeadlineMs = 20000;
// Two channels of two bytes each.
constexpr qint64 kFrameBytes = 4;

}  // namespace

MonitorRecording::MonitorRecording(const PrivateSoundServer& server) {
  if (!dir.isValid()) return;
  parec.setProcessEnvironment(server.ClientEnvironment());
  parec.setStandardOutputFile(dir.filePath("monitor.raw"));
  parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  parec.start("parec", {"--raw", "--format=s16le", "--rate=44100", "--channels=2", "--latency-msec=20",
                        "--device=" + PrivateSoundServer::Monitor()});
  if (!parec.waitForStarted()) return;
  // Recording has begun once a tenth of a second has come in.
  const QDeadlineTimer deadline(kStartDeadlineMs);
  // 44100 / 10 * 4 = 17640 bytes. Polls every 10 ms and gives up if parec exits or 20 s pass.
  while (QFileInfo(dir.filePath("monitor.raw")).size() < kRate / 10 * kFrameBytes) {
    if (parec.state() != QProcess::Running || deadline.hasExpired()) return;
    QThread::msleep(10);
  }
  running = true;
}

MonitorRecording::~MonitorRecording() {
  if (parec.state() == QProcess::NotRunning) return;
  parec.terminate();
  // Asks parec to stop first and kills it only if it has not ended within waitForFinished's
  // default wait. The second wait reaps the process.
  if (!parec.waitForFinished()) parec.kill();
  parec.waitForFinished();
}

std::vector<int16_t> MonitorRecording::Left() const {
  QFile file(dir.filePath("monitor.raw"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // Integer division drops a trailing partial frame.
  std::vector<int16_t> left(static_cast<size_t>(bytes.size() / kFrameBytes));
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  for (size_t i = 0; i < left.size(); ++i) {
    // Low byte first: the bytes 0x10, 0xFF give 0xFF10, which is -240. Bytes 2 and 3 of each
    // frame, the right channel, are skipped.
    left[i] = static_cast<int16_t>(data[i * kFrameBytes] | (data[i * kFrameBytes + 1] << 8));
  }
  return left;
}
