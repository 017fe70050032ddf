// SPDX-License-Identifier: GPL-3.0-or-later
#include "CityCatalogue.h"

#include "clock/PlaceZone.h"

#include <iterator>

namespace {

// A stored world clock the catalogue offers, and the zone of the system's time-zone database
// of the place it names; "" for a name that means a fixed offset ("Mid-Atlantic").
struct CatalogueKey
{
    const char *key;
    const char *zone;
};

// The list of clock 1. Some names end in a blank that belongs to the key: it is written to
// the settings file with the rest of the key.
//
// Where the place keeps the offset of its key, its own zone is named. Where the place's time
// has moved away from that offset since, or never had it (Eniwetok and Kwajalein, Vilnius,
// Sofija, Minsk, Istanbul, Georgetown, Colombo, Casablanca, Astana and Almaty), the place's
// own time wins. "Samoa"
// at -11:00 is American Samoa; Urumqi keeps Beijing time, its official time. "Mid-Atlantic"
// and "Greenwich Mean Time" name offsets, not places.
constexpr CatalogueKey BaseKeys[] = {
    {"-12:00Eniwetok", "Pacific/Kwajalein"},                  // 1
    {"-12:00Kwajalein", "Pacific/Kwajalein"},                 // 2
    {"-11:00Midway Island", "Pacific/Midway"},                // 3
    {"-11:00Samoa", "Pacific/Pago_Pago"},                     // 4
    {"-10:00Hawaii", "Pacific/Honolulu"},                     // 5
    {"-09:00Alaska", "America/Anchorage"},                    // 6
    {"-08:00Pacific Time(US,Canada)", "America/Los_Angeles"}, // 7
    {"-08:00Tijuana", "America/Tijuana"},                     // 8
    {"-07:00Arizona", "America/Phoenix"},                     // 9
    {"-07:00Mountain Time(US,Canada)", "America/Denver"},     // 10
    {"-06:00Central Time(US,Canada)", "America/Chicago"},     // 11
    {"-06:00Mexico City ", "America/Mexico_City"},            // 12
    {"-06:00Tegucigalpa", "America/Tegucigalpa"},             // 13
    {"-06:00Saskatchewan", "America/Regina"},                 // 14
    {"-05:00Bogota", "America/Bogota"},                       // 15
    {"-05:00Lima", "America/Lima"},                           // 16
    {"-05:00Quito", "America/Guayaquil"},                     // 17
    {"-05:00Eastern Time(US,Canada)", "America/New_York"},    // 18
    {"-05:00Indiana (East)", "America/Indiana/Indianapolis"}, // 19
    {"-04:00Atlantic Time(Canada)", "America/Halifax"},       // 20
    {"-04:00Caracas", "America/Caracas"},                     // 21
    {"-04:00La Paz", "America/La_Paz"},                       // 22
    {"-04:00Santiago", "America/Santiago"},                   // 23
    {"-03:30Newfoundland", "America/St_Johns"},               // 24
    {"-03:00Brasilia", "America/Sao_Paulo"},                  // 25
    {"-03:00Buenos Aires", "America/Argentina/Buenos_Aires"}, // 26
    {"-03:00Georgetown", "America/Guyana"},                   // 27
    {"-02:00Mid-Atlantic", ""},                               // 28
    {"-01:00Azores", "Atlantic/Azores"},                      // 29
    {"-01:00Cape Verde Is.", "Atlantic/Cape_Verde"},          // 30
    {"+00:00Casablanca", "Africa/Casablanca"},                // 31
    {"+00:00Monrovia", "Africa/Monrovia"},                    // 32
    {"+00:00Greenwich Mean Time ", ""},                       // 33
    {"+00:00Dublin", "Europe/Dublin"},                        // 34
    {"+00:00Edinburgh ", "Europe/London"},                    // 35
    {"+00:00Lisbon ", "Europe/Lisbon"},                       // 36
    {"+00:00London", "Europe/London"},                        // 37
    {"+01:00Amsterdam", "Europe/Amsterdam"},                  // 38
    {"+01:00Berlin", "Europe/Berlin"},                        // 39
    {"+01:00Bern ", "Europe/Zurich"},                         // 40
    {"+01:00Rome ", "Europe/Rome"},                           // 41
    {"+01:00Stockholm", "Europe/Stockholm"},                  // 42
    {"+01:00Vienna", "Europe/Vienna"},                        // 43
    {"+01:00Belgrade", "Europe/Belgrade"},                    // 44
    {"+01:00Bratislava ", "Europe/Bratislava"},               // 45
    {"+01:00Budapest ", "Europe/Budapest"},                   // 46
    {"+01:00Ljubljana ", "Europe/Ljubljana"},                 // 47
    {"+01:00Prague", "Europe/Prague"},                        // 48
    {"+01:00Brussels", "Europe/Brussels"},                    // 49
    {"+01:00Copenhagen", "Europe/Copenhagen"},                // 50
    {"+01:00Madrid", "Europe/Madrid"},                        // 51
    {"+01:00Paris", "Europe/Paris"},                          // 52
    {"+01:00Vilnius", "Europe/Vilnius"},                      // 53
    {"+01:00Sarajevo", "Europe/Sarajevo"},                    // 54
    {"+01:00Skopje", "Europe/Skopje"},                        // 55
    {"+01:00Sofija", "Europe/Sofia"},                         // 56
    {"+01:00Warsaw", "Europe/Warsaw"},                        // 57
    {"+01:00Zagreb", "Europe/Zagreb"},                        // 58
    {"+02:00Athens", "Europe/Athens"},                        // 59
    {"+02:00Istanbul", "Europe/Istanbul"},                    // 60
    {"+02:00Minsk", "Europe/Minsk"},                          // 61
    {"+02:00Bucharest", "Europe/Bucharest"},                  // 62
    {"+02:00Cairo", "Africa/Cairo"},                          // 63
    {"+02:00Harare", "Africa/Harare"},                        // 64
    {"+02:00Pretoria", "Africa/Johannesburg"},                // 65
    {"+02:00Helsinki", "Europe/Helsinki"},                    // 66
    {"+02:00Riga", "Europe/Riga"},                            // 67
    {"+02:00Tallinn", "Europe/Tallinn"},                      // 68
    {"+02:00Jerusalem", "Asia/Jerusalem"},                    // 69
    {"+03:00Baghdad", "Asia/Baghdad"},                        // 70
    {"+03:00Kuwait", "Asia/Kuwait"},                          // 71
    {"+03:00Riyadh", "Asia/Riyadh"},                          // 72
    {"+03:00Moscow", "Europe/Moscow"},                        // 73
    {"+03:00St.Petersburg", "Europe/Moscow"},                 // 74
    {"+03:00Volgograd", "Europe/Volgograd"},                  // 75
    {"+03:00Nairobi", "Africa/Nairobi"},                      // 76
    {"+03:30Tehran", "Asia/Tehran"},                          // 77
    {"+04:00Abu Dhabi", "Asia/Dubai"},                        // 78
    {"+04:00Muscat", "Asia/Muscat"},                          // 79
    {"+04:00Baku", "Asia/Baku"},                              // 80
    {"+04:00Tbilisi", "Asia/Tbilisi"},                        // 81
    {"+04:30Kabul", "Asia/Kabul"},                            // 82
    {"+05:00Ekaterinburg", "Asia/Yekaterinburg"},             // 83
    {"+05:00Islamabad", "Asia/Karachi"},                      // 84
    {"+05:00Karachi", "Asia/Karachi"},                        // 85
    {"+05:00Tashkent", "Asia/Tashkent"},                      // 86
    {"+05:30Bombay", "Asia/Kolkata"},                         // 87
    {"+05:30Calcutta", "Asia/Kolkata"},                       // 88
    {"+05:30Madras", "Asia/Kolkata"},                         // 89
    {"+05:30New Delhi", "Asia/Kolkata"},                      // 90
    {"+06:00Astana", "Asia/Almaty"},                          // 91
    {"+06:00Almaty", "Asia/Almaty"},                          // 92
    {"+06:00Dhaka", "Asia/Dhaka"},                            // 93
    {"+06:00Colombo", "Asia/Colombo"},                        // 94
    {"+07:00Bangkok", "Asia/Bangkok"},                        // 95
    {"+07:00Hanoi", "Asia/Ho_Chi_Minh"},                      // 96
    {"+07:00Jakarta", "Asia/Jakarta"},                        // 97
    {"+08:00Beijing", "Asia/Shanghai"},                       // 98
    {"+08:00Chongqing", "Asia/Shanghai"},                     // 99
    {"+08:00Hong Kong", "Asia/Hong_Kong"},                    // 100
    {"+08:00Urumqi", "Asia/Shanghai"},                        // 101
    {"+08:00Perth", "Australia/Perth"},                       // 102
    {"+08:00Singapore", "Asia/Singapore"},                    // 103
    {"+08:00Taipei", "Asia/Taipei"},                          // 104
    {"+09:00Osaka", "Asia/Tokyo"},                            // 105
    {"+09:00Sapporo", "Asia/Tokyo"},                          // 106
    {"+09:00Tokyo", "Asia/Tokyo"},                            // 107
    {"+09:00Seoul", "Asia/Seoul"},                            // 108
    {"+09:00Yakutsk", "Asia/Yakutsk"},                        // 109
    {"+09:30Adelaide", "Australia/Adelaide"},                 // 110
    {"+09:30Darwin", "Australia/Darwin"},                     // 111
    {"+10:00Brisbane", "Australia/Brisbane"},                 // 112
    {"+10:00Canberra", "Australia/Sydney"},                   // 113
    {"+10:00Melbourne", "Australia/Melbourne"},               // 114
    {"+10:00Sydney", "Australia/Sydney"},                     // 115
    {"+10:00Guam", "Pacific/Guam"},                           // 116
    {"+10:00Port Moresby", "Pacific/Port_Moresby"},           // 117
    {"+10:00Hobart", "Australia/Hobart"},                     // 118
    {"+10:00Vladivostok", "Asia/Vladivostok"},                // 119
    {"+11:00Magadan", "Asia/Magadan"},                        // 120
    {"+11:00Solomon Is.", "Pacific/Guadalcanal"},             // 121
    {"+11:00New Caledonia", "Pacific/Noumea"},                // 122
    {"+12:00Auckland", "Pacific/Auckland"},                   // 123
    {"+12:00Wellington", "Pacific/Auckland"},                 // 124
    {"+12:00Fiji", "Pacific/Fiji"},                           // 125
    {"+12:00Kamchatka", "Asia/Kamchatka"},                    // 126
    {"+12:00Marshall Is", "Pacific/Majuro"},                  // 127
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
    CatalogueKey entry;
};

constexpr unsigned clockBit(int clock)
{
    return 1u << (clock - 1);
}

constexpr ListDifference Differences[] = {
    {33, clockBit(3) | clockBit(4), {"+00:00Greenwich Mean Time", ""}},
    {74, clockBit(2), {"+03:00St. Petersburg", "Europe/Moscow"}},
};

template <typename Text> Text withoutTrailingBlanks(Text text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Whether a stored clock is the key, blanks at its end aside: the settings file gives back
// its values without them ("+01:00Bern " is read as "+01:00Bern").
template <typename Key> bool sameKey(QStringView stored, Key key)
{
    return withoutTrailingBlanks(stored).compare(withoutTrailingBlanks(key)) == 0;
}

} // namespace

QList<CityEntry> cityList(int clock)
{
    if (clock < 1 || clock > WorldClockCount)
        return {};

    QList<CityEntry> list;
    list.reserve(CityCount);
    for (const CatalogueKey &entry : BaseKeys) {
        const QString k = QString::fromLatin1(entry.key);
        list.append({k, k.mid(OffsetLength)});
    }
    for (const ListDifference &difference : Differences) {
        if (difference.clocks & clockBit(clock)) {
            const QString k = QString::fromLatin1(difference.entry.key);
            list[difference.position - 1] = {k, k.mid(OffsetLength)};
        }
    }
    list[0].text = QString::fromLatin1(FirstText);
    return list;
}

bool isSameWorldClock(QStringView stored, QStringView key)
{
    return sameKey(stored, key);
}

bool isSameWorldClock(QStringView stored, QLatin1StringView key)
{
    return sameKey(stored, key);
}

QByteArray catalogueZone(QStringView stored)
{
    for (const CatalogueKey &entry : BaseKeys) {
        if (isSameWorldClock(stored, QLatin1StringView(entry.key)))
            return staticZoneId(entry.zone);
    }
    for (const ListDifference &difference : Differences) {
        if (isSameWorldClock(stored, QLatin1StringView(difference.entry.key)))
            return staticZoneId(difference.entry.zone);
    }
    return {};
}
