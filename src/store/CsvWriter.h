#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Writes CSV as RFC 4180 has it, to a stream it does not own: fields
// separated by commas, records ended by CR LF, a field quoted when it holds
// a comma, a quote, CR or LF, its quotes doubled. Text goes out as the
// UTF-8 it is given. Only a small buffer is kept, whatever is written.
class CsvWriter {
 public:
  explicit CsvWriter(std::FILE* out) : out(out) {}
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  void Field(std::string_view text);
  void Field(int64_t number);
  void EndRecord();
  // Hands the buffer to the stream and flushes it; false when any write
  // so far failed.
  bool Flush();
  bool Failed() const { return failed; }
  // The errno of the first failed write, 0 when none failed.
  int Error() const { return error; }

 private:
  void Put(std::string_view bytes);
  void Drain();
  void Fail();

  static constexpr size_t BufferSize = 64 << 10;
  std::FILE* out;
  std::string buffer;
  bool recordStarted = false;
  bool failed = false;
  int error = 0;
};
