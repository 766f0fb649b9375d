/*
 * Formats fields into a string buffer, which goes to the stream once it holds BufferSize bytes and
 * again at Flush. After the first failed write the stream gets nothing more, yet the buffer is
 * still cleared, so it stays small.
 */
#include "store/CsvWriter.h"

#include <cerrno>

void CsvWriter::Field(std::string_view text) {
  if (recordStarted) Put(",");
  recordStarted = true;
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return Put(text);
  Put("\"");
  // Each piece is written up to and including a quote, then one more quote is written, so a"b goes
  // out as "a""b".
  for (size_t at = 0;;) {
    const size_t quote = text.find('"', at);
    Put(text.substr(at, quote == std::string_view::npos ? std::string_view::npos : quote + 1 - at));
    if (quote == std::string_view::npos) break;
    Put("\"");
    at = quote + 1;
  }
  Put("\"");
}

void CsvWriter::Field(int64_t number) { Field(std::string_view(std::to_string(number))); }

void CsvWriter::EndRecord() {
  Put("\r\n");
  recordStarted = false;
}

bool CsvWriter::Flush() {
  Drain();
  if (!failed && std::fflush(out) != 0) Fail();
  return !failed;
}

void CsvWriter::Put(std::string_view bytes) {
  buffer.append(bytes);
  if (buffer.size() >= BufferSize) Drain();
}

void CsvWriter::Drain() {
  // The buffer is cleared even when nothing is written, so a failed writer keeps discarding bytes.
  if (!buffer.empty() && !failed && std::fwrite(buffer.data(), 1, buffer.size(), out) != buffer.size()) Fail();
  buffer.clear();
}

void CsvWriter::Fail() {
  failed = true;
  error = errno;
}
