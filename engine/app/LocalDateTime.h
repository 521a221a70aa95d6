#pragma once
// A wall-clock date and time in the player's time zone, as the game reads DateTime.Now:
// month 1..12, day 1..31, dayOfWeek 0 = Sunday, dayOfYear 1..366.
#include <compare>
#include <ctime>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;
    int dayOfYear = 1;

    static LocalDateTime FromTm(const std::tm& tm, int millisecond = 0) {
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                tm.tm_sec,         millisecond,   tm.tm_wday, tm.tm_yday + 1};
    }
    bool SameDay(const LocalDateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
    // Earlier times compare less; the fields run from the year down.
    auto operator<=>(const LocalDateTime&) const = default;
};

}  // namespace engine
