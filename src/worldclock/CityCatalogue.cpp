// SPDX-License-Identifier: GPL-3.0-or-later
#include "CityCatalogue.h"

#include <iterator>

namespace {

// The list of clock 1. Some names end in a blank that belongs to the key: it is written to
// the settings file with the rest of the key.
constexpr const char *BaseKeys[] = {
    "-12:00Eniwetok",                 // 1
    "-12:00Kwajalein",                // 2
    "-11:00Midway Island",            // 3
    "-11:00Samoa",                    // 4
    "-10:00Hawaii",                   // 5
    "-09:00Alaska",                   // 6
    "-08:00Pacific Time(US,Canada)",  // 7
    "-08:00Tijuana",                  // 8
    "-07:00Arizona",                  // 9
    "-07:00Mountain Time(US,Canada)", // 10
    "-06:00Central Time(US,Canada)",  // 11
    "-06:00Mexico City ",             // 12
    "-06:00Tegucigalpa",              // 13
    "-06:00Saskatchewan",             // 14
    "-05:00Bogota",                   // 15
    "-05:00Lima",                     // 16
    "-05:00Quito",                    // 17
    "-05:00Eastern Time(US,Canada)",  // 18
    "-05:00Indiana (East)",           // 19
    "-04:00Atlantic Time(Canada)",    // 20
    "-04:00Caracas",                  // 21
    "-04:00La Paz",                   // 22
    "-04:00Santiago",                 // 23
    "-03:30Newfoundland",             // 24
    "-03:00Brasilia",                 // 25
    "-03:00Buenos Aires",             // 26
    "-03:00Georgetown",               // 27
    "-02:00Mid-Atlantic",             // 28
    "-01:00Azores",                   // 29
    "-01:00Cape Verde Is.",           // 30
    "+00:00Casablanca",               // 31
    "+00:00Monrovia",                 // 32
    "+00:00Greenwich Mean Time ",     // 33
    "+00:00Dublin",                   // 34
    "+00:00Edinburgh ",               // 35
    "+00:00Lisbon ",                  // 36
    "+00:00London",                   // 37
    "+01:00Amsterdam",                // 38
    "+01:00Berlin",                   // 39
    "+01:00Bern ",                    // 40
    "+01:00Rome ",                    // 41
    "+01:00Stockholm",                // 42
    "+01:00Vienna",                   // 43
    "+01:00Belgrade",                 // 44
    "+01:00Bratislava ",              // 45
    "+01:00Budapest ",                // 46
    "+01:00Ljubljana ",               // 47
    "+01:00Prague",                   // 48
    "+01:00Brussels",                 // 49
    "+01:00Copenhagen",               // 50
    "+01:00Madrid",                   // 51
    "+01:00Paris",                    // 52
    "+01:00Vilnius",                  // 53
    "+01:00Sarajevo",                 // 54
    "+01:00Skopje",                   // 55
    "+01:00Sofija",                   // 56
    "+01:00Warsaw",                   // 57
    "+01:00Zagreb",                   // 58
    "+02:00Athens",                   // 59
    "+02:00Istanbul",                 // 60
    "+02:00Minsk",                    // 61
    "+02:00Bucharest",                // 62
    "+02:00Cairo",                    // 63
    "+02:00Harare",                   // 64
    "+02:00Pretoria",                 // 65
    "+02:00Helsinki",                 // 66
    "+02:00Riga",                     // 67
    "+02:00Tallinn",                  // 68
    "+02:00Jerusalem",                // 69
    "+03:00Baghdad",                  // 70
    "+03:00Kuwait",                   // 71
    "+03:00Riyadh",                   // 72
    "+03:00Moscow",                   // 73
    "+03:00St.Petersburg",            // 74
    "+03:00Volgograd",                // 75
    "+03:00Nairobi",                  // 76
    "+03:30Tehran",                   // 77
    "+04:00Abu Dhabi",                // 78
    "+04:00Muscat",                   // 79
    "+04:00Baku",                     // 80
    "+04:00Tbilisi",                  // 81
    "+04:30Kabul",                    // 82
    "+05:00Ekaterinburg",             // 83
    "+05:00Islamabad",                // 84
    "+05:00Karachi",                  // 85
    "+05:00Tashkent",                 // 86
    "+05:30Bombay",                   // 87
    "+05:30Calcutta",                 // 88
    "+05:30Madras",                   // 89
    "+05:30New Delhi",                // 90
    "+06:00Astana",                   // 91
    "+06:00Almaty",                   // 92
    "+06:00Dhaka",                    // 93
    "+06:00Colombo",                  // 94
    "+07:00Bangkok",                  // 95
    "+07:00Hanoi",                    // 96
    "+07:00Jakarta",                  // 97
    "+08:00Beijing",                  // 98
    "+08:00Chongqing",                // 99
    "+08:00Hong Kong",                // 100
    "+08:00Urumqi",                   // 101
    "+08:00Perth",                    // 102
    "+08:00Singapore",                // 103
    "+08:00Taipei",                   // 104
    "+09:00Osaka",                    // 105
    "+09:00Sapporo",                  // 106
    "+09:00Tokyo",                    // 107
    "+09:00Seoul",                    // 108
    "+09:00Yakutsk",                  // 109
    "+09:30Adelaide",                 // 110
    "+09:30Darwin",                   // 111
    "+10:00Brisbane",                 // 112
    "+10:00Canberra",                 // 113
    "+10:00Melbourne",                // 114
    "+10:00Sydney",                   // 115
    "+10:00Guam",                     // 116
    "+10:00Port Moresby",             // 117
    "+10:00Hobart",                   // 118
    "+10:00Vladivostok",              // 119
    "+11:00Magadan",                  // 120
    "+11:00Solomon Is.",              // 121
    "+11:00New Caledonia",            // 122
    "+12:00Auckland",                 // 123
    "+12:00Wellington",               // 124
    "+12:00Fiji",                     // 125
    "+12:00Kamchatka",                // 126
    "+12:00Marshall Is",              // 127
};
static_assert(std::size(BaseKeys) == CityCount);

// The name shown is the key without sign and offset, except at position 1.
constexpr int OffsetLength = 6;
constexpr const char *FirstText = "Eniwetok ";

// Where the lists of the other clocks differ from the base list.
struct ListDifference
{
    int position;    // 1-based
    unsigned clocks; // bit k-1 set for clock k
    const char *key;
};

constexpr unsigned clockBit(int clock)
{
    return 1u << (clock - 1);
}

constexpr ListDifference Differences[] = {
    {33, clockBit(3) | clockBit(4), "+00:00Greenwich Mean Time"},
    {74, clockBit(2), "+03:00St. Petersburg"},
};

} // namespace

QList<CityEntry> cityList(int clock)
{
    if (clock < 1 || clock > WorldClockCount)
        return {};

    QList<CityEntry> list;
    list.reserve(CityCount);
    for (const char *key : BaseKeys) {
        const QString k = QString::fromLatin1(key);
        list.append({k, k.mid(OffsetLength)});
    }
    for (const ListDifference &difference : Differences) {
        if (difference.clocks & clockBit(clock)) {
            const QString k = QString::fromLatin1(difference.key);
            list[difference.position - 1] = {k, k.mid(OffsetLength)};
        }
    }
    list[0].text = QString::fromLatin1(FirstText);
    return list;
}
