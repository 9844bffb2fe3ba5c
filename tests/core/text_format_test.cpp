// Numbers and times as the screens write them, and decimal text read without the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <optional>

#include "core/TextFormat.h"

using ZEV::TextFormat;

// Checks number and time texts, and the decimal reader, with tables that pair an input with the
// exact result wanted. The tests share no state, but the last one changes the C locale of the
// whole process and must put it back.
TEST(TextFormat, GeneralNumbersKeepSevenSignificantDigits) {
  struct Case {
    float value;
    const char* want;
  };
  // Seven digits are the limit: 1234567 is written in full, while 10000000 turns to the exponent
  // form. On the small side the change comes between 0.0001 and 0.00001. Negative zero loses its
  // sign.
  const Case cases[] = {{20, "20"},           {2.5f, "2.5"},          {0.1f, "0.1"},
                        {1234567, "1234567"}, {12345678, "1.234568E+07"}, {-0.5f, "-0.5"},
                        {10000000, "1E+07"},  {0.0001f, "0.0001"},    {0.00001f, "1E-05"},
                        {0, "0"},             {-0.0f, "0"},           {199.99f, "199.99"}};
  for (const Case& c : cases) EXPECT_EQ(TextFormat::General(c.value), c.want) << c.value;
}

TEST(TextFormat, TimeSpansCutTheFractionAndShowTheHoursWithinTheDay) {
  struct Case {
    float seconds;
    const char* hms;
    const char* ms;
  };
  // 90000 s is 25 hours; the full day is dropped and 01:00:00 remains. The short form drops the
  // hours too, so 3725 s gives 02:05. Negative times show as zero.
  const Case cases[] = {{0, "00:00:00", "00:00"},      {179.6f, "00:02:59", "02:59"},
                        {3725, "01:02:05", "02:05"},   {90000, "01:00:00", "00:00"},
                        {-4.5f, "00:00:00", "00:00"},  {86399.9f, "23:59:59", "59:59"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextFormat::HoursMinutesSeconds(c.seconds), c.hms) << c.seconds;
    EXPECT_EQ(TextFormat::MinutesSeconds(c.seconds), c.ms) << c.seconds;
  }
}

TEST(TextFormat, DecimalTextIsReadWhateverTheLocale) {
  // A locale with a decimal comma must not change what is read.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because the next setlocale call may overwrite the text behind the returned
  // pointer.
  std::string saved = previous ? previous : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  struct Case {
    const char* text;
    std::optional<double> want;
  };
  // The whole text must be a number: "9x" and "2,5" give nothing, not 9 or 2. Blanks around it and
  // a leading plus are accepted.
  const Case cases[] = {{"90", 90.0},  {"0", 0.0},         {"-5", -5.0},           {"2.5", 2.5},
                        {" 7 ", 7.0},  {"+3", 3.0},        {"1e2", 100.0},         {"abc", std::nullopt},
                        {"", std::nullopt}, {"9x", std::nullopt}, {"2,5", std::nullopt}, {"nan", std::nullopt},
                        {"inf", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(TextFormat::ParseDecimal(c.text), c.want) << '"' << c.text << '"';
  std::setlocale(LC_NUMERIC, saved.c_str());
}
