// CSV as RFC 4180 has it: which fields are quoted and how, and records
// ended by CR LF; and a failed write is reported.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "store/CsvWriter.h"

namespace {

std::string written(const std::vector<std::vector<std::string>>& records) {
  char* bytes = nullptr;
  size_t size = 0;
  // open_memstream grows a buffer as the stream is written; bytes and size are final only after
  // fclose, so text is copied after it and the buffer freed with free.
  std::FILE* out = open_memstream(&bytes, &size);
  {
    // The writer ends with the inner scope, before fclose closes the stream it writes to.
    CsvWriter csv(out);
    for (const auto& record : records) {
      for (const std::string& field : record) csv.Field(field);
      csv.EndRecord();
    }
    EXPECT_TRUE(csv.Flush());
  }
  std::fclose(out);
  std::string text(bytes, size);
  std::free(bytes);
  return text;
}

TEST(CsvWriterTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    std::string field;
    std::string csv;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"two words", "two words"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"line\r\nbreak", "\"line\r\nbreak\""},
      {"lf\nonly", "\"lf\nonly\""},
      {"Ünïcödé ✓", "Ünïcödé ✓"},
      {" spaces kept ", " spaces kept "},
  };
  for (const auto& c : cases) EXPECT_EQ(written({{c.field}}), c.csv + "\r\n") << c.field;
}

TEST(CsvWriterTest, RecordsEndInCrLf) {
  EXPECT_EQ(written({{"a", "b", ""}, {"", "", ""}, {"1"}}), "a,b,\r\n,,\r\n1\r\n");
}

TEST(CsvWriterTest, ManyRecordsPassThroughTheBufferWhole) {
  std::vector<std::vector<std::string>> records;
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    records.push_back({std::to_string(i), "x,y"});
    // The expected text is 248890 bytes: 88890 digits plus eight bytes per record for the comma,
    // the quoted x,y and CR LF.
    expected += std::to_string(i) + ",\"x,y\"\r\n";
  }
  EXPECT_EQ(written(records), expected);
}

TEST(CsvWriterTest, AFullDeviceIsReported) {
  // Linux's /dev/full opens but fails every write with ENOSPC.
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  CsvWriter csv(full);
  // The loop stops at the first failure the writer reports, and Flush must then return false as
  // well.
  for (int i = 0; i < 100000 && !csv.Failed(); ++i) {
    csv.Field("some text");
    csv.EndRecord();
  }
  EXPECT_FALSE(csv.Flush());
  std::fclose(full);
}

}  // namespace
